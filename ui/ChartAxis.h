#pragma once
// The value axis of the bar chart: a range from zero or below to zero or
// above, cut into a few equal steps of 1, 2 or 5 times a power of ten, and
// the tick texts with thousands grouping ("100,000"). No Qt.

#include <span>
#include <string>

namespace ui {

struct ValueAxis {
    double low = 0;  ///< the lowest tick, zero or below
    double high = 1; ///< the highest tick, above low
    double step = 0.2;

    /// The number of steps from low to high.
    int intervals() const;
    /// Tick `i` (0 = low, intervals() = high).
    double tick(int i) const;
    /// Where `value` lies: 0 at low, 1 at high, clamped to 0..1; a value
    /// that is not a number lies at zero.
    double fraction(double value) const;
};

/// The values a chart can place: what is not a finite number counts as 0,
/// and magnitudes beyond 1e300 are cut to it, so the axis stays finite.
double chartableValue(double value);

/// An axis that shows every value of `values` and zero, with at most
/// about `maxIntervals` steps (at least 1). All values zero (or none) give
/// 0 to 1. The step is never below 0.0001, the smallest money amount.
ValueAxis chooseValueAxis(std::span<const double> values, int maxIntervals = 6);

/// A tick text: as many decimals as `step` needs (at most 4), commas
/// between thousands, "-" before negatives ("-50,000", "0.25"). Magnitudes
/// from 1e15 up are written in exponent form ("2.5E+20").
std::string axisNumber(double value, double step);

} // namespace ui
