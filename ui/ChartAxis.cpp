/*
 * Picks a value axis with round steps that includes zero, places values on it and writes its tick
 * numbers. chooseValueAxis sets low, high and step; intervals, tick and fraction derive the rest
 * from those three. Values pass through chartableValue first, which keeps the arithmetic finite.
 */
#include "ui/ChartAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {

constexpr double Largest = 1e300;
// axisNumber shows at most four decimals, so a finer step would give neighbouring ticks equal
// texts.
constexpr double SmallestStep = 1e-4;
constexpr int MostIntervals = 100;

// The smallest of 1, 2, 5 x 10^k that is at least `raw`.
double roundStep(double raw) {
    // raw must be above 0 for log10. For 37.5 the magnitude is 10 and f 3.75, so the step is 50.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    const double nice = f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 5.0 ? 5.0 : 10.0;
    return nice * magnitude;
}

int decimalsFor(double step) {
    // Steps are 1, 2 or 5 x 10^k, so -k decimals show them exactly.
    const int k = static_cast<int>(std::floor(std::log10(step) + 1e-9));
    // A step of 0.05 gives k = -2 and so two decimals; steps of 1 or more give none.
    return std::clamp(-k, 0, 4);
}

std::string grouped(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

int ValueAxis::intervals() const {
    if (!(step > 0))
        return 1;
    const double n = std::round((high - low) / step);
    return static_cast<int>(std::clamp(n, 1.0, double(MostIntervals)));
}

double ValueAxis::tick(int i) const {
    // The last tick returns high itself, free of the rounding in low + step * i.
    return i >= intervals() ? high : low + step * i;
}

double ValueAxis::fraction(double value) const {
    const double v = chartableValue(value);
    if (!(high > low))
        return 0;
    return std::clamp((v - low) / (high - low), 0.0, 1.0);
}

double chartableValue(double value) {
    if (!std::isfinite(value))
        return 0;
    return std::clamp(value, -Largest, Largest);
}

ValueAxis chooseValueAxis(std::span<const double> values, int maxIntervals) {
    maxIntervals = std::clamp(maxIntervals, 1, MostIntervals);
    // Starting both at 0 keeps zero on the axis, where the bars stand.
    double lo = 0;
    double hi = 0;
    for (double v : values) {
        const double c = chartableValue(v);
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    if (hi == lo)
        hi = lo + 1; // only zeros: a plain 0 to 1 axis
    // Values are cut to 1e300, so the range and the ticks stay finite.
    const double step = std::max(roundStep((hi - lo) / maxIntervals), SmallestStep);
    ValueAxis axis;
    // For 12 and 75 with six intervals, 12.5 is raised to 20 and the axis runs from 0 to 80.
    axis.step = step;
    axis.low = std::floor(lo / step) * step;
    axis.high = std::ceil(hi / step) * step;
    if (axis.high <= axis.low)
        axis.high = axis.low + step;
    return axis;
}

std::string axisNumber(double value, double step) {
    value = chartableValue(value);
    if (!(step > 0) || !std::isfinite(step))
        step = 1;
    if (std::abs(value) < step / 2)
        value = 0; // no "-0"
    char buffer[64];
    if (std::abs(value) >= 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.3G", value);
        return buffer;
    }
    const int decimals = decimalsFor(step);
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(value));
    std::string text = buffer;
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string rest = point == std::string::npos ? std::string() : text.substr(point);
    std::string out = grouped(whole) + rest;
    // A value that rounds to zeros gets no minus sign.
    if (value < 0 && out.find_first_not_of("0.,") != std::string::npos)
        out.insert(out.begin(), '-');
    return out;
}

} // namespace ui
