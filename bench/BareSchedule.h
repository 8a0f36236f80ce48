#pragma once
// The baseline of the engine's benchmark: a weekly schedule written out by
// hand, as anyone would write it without this program's checks. It does the
// arithmetic the cells need and nothing more, and gives the engine's cells
// for plain weekly tables (no additional payments), as a test checks.

#include "engine/Schedule.h"

#include <vector>

namespace bench {

/// Rows 0..last of a weekly (PaymentFrequency::OneWeek) per-payment table
/// with dates; row 0 is zero, as the engine leaves it.
std::vector<fernmoor::ScheduleRow> BareWeeklySchedule(const fernmoor::ScheduleInput& in);

} // namespace bench
