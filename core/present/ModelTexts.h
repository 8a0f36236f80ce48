#pragma once
// The three small texts that describe the payment model on screen, built
// from the engine's numbers.

#include "engine/Schedule.h"

#include <string>

namespace fernmoor {

/// The days-in-year label: "Normal" for monthly payments, else the day
/// count ("365", or "365.25").
std::string DaysInYearText(bool normalInterestYear, float daysInYear);

/// The interest rate factor: the unrounded periodic rate, "0.########"; a
/// factor of 10 or more with as many decimals as fit in ten characters.
std::string RateFactorText(double periodicRate);

/// Payments per year, "###" right-aligned in 12 characters.
std::string PaymentsPerYearText(int periodsPerYear);

} // namespace fernmoor
