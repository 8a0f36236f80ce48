#pragma once
// The messages a failed calculation shows, the same in every window and in
// the command-line tool.

#include "engine/Schedule.h"

namespace fernmoor {

/// Too many years: shown titled with the window's caption.
inline constexpr const char* TermLimitMessage = "Wrong entry, 40 Years limit.";
/// Any other failure.
inline constexpr const char* WrongEntryMessage = "Wrong entry, try again";
inline constexpr const char* WrongEntryTitle = "Help";

/// The message of a failed calculation.
inline const char* CalculationErrorMessage(CalculationError error) {
    return error == CalculationError::TermLimit ? TermLimitMessage : WrongEntryMessage;
}

} // namespace fernmoor
