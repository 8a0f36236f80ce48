#pragma once
// Money: an exact fixed-point amount with four decimals, held as a signed
// 64-bit count of ten-thousandths. Every amount the calculation stores goes
// through this type, so sums and comparisons are exact to the last digit.

#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace fernmoor {

/// Thrown when an amount leaves the 64-bit range. The calculation catches it
/// and reports a wrong entry; it never escapes the engine.
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("amount out of range") {}
};

class Money {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;

    /// The amount whose count of ten-thousandths is `units`.
    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    /// A whole number of currency units.
    static Money fromInteger(std::int64_t whole);
    /// The nearest ten-thousandth to the exact value of `x`, halves to even;
    /// nothing when `x` is not finite or out of range.
    static std::optional<Money> tryFromDouble(double x);
    /// As tryFromDouble, throwing MoneyOverflow instead of returning nothing.
    /// Inline: most values are decided from the rounded product alone.
    static Money fromDouble(double x) {
        const double scaled = x * static_cast<double>(Scale);
        if (std::abs(scaled) < FastLimit) {
            const double nearest = (scaled + RoundingShift) - RoundingShift;
            if (std::abs(scaled - nearest) < 0.5 - TieMargin)
                return Money(static_cast<std::int64_t>(nearest));
        }
        return fromDoubleExact(x);
    }
    /// fromDouble of `count` values at once, out[i] from x[i], two at a time
    /// in the vector registers where there are some.
    static void fromDoubles(const double* x, Money* out, std::size_t count);

    constexpr std::int64_t units() const { return units_; }
    double toDouble() const;
    /// Exact decimal text with four decimals, e.g. "-12.3400".
    std::string toExactString() const;

    Money operator-() const;
    Money& operator+=(Money other);
    Money& operator-=(Money other);
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
    /// Product rounded to four decimals, halves to even.
    friend Money operator*(Money a, Money b);
    friend Money operator*(Money a, std::int64_t factor);

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    // Below 2^40 ten-thousandths the product x * 10000 is off the exact one
    // by at most 2^-13; a product whose nearest integer is nearer than one
    // half by more than that is rounded alike, so only near-ties take the
    // exact path. Adding and taking away 1.5 * 2^52 rounds to the nearest
    // integer in the hardware, with no branch on which way the data goes.
    static constexpr double FastLimit = 1099511627776.0; // 2^40
    static constexpr double TieMargin = 1.0 / 2048;
    static constexpr double RoundingShift = 6755399441055744.0; // 1.5 * 2^52

    constexpr explicit Money(std::int64_t units) : units_(units) {}
    static Money fromDoubleExact(double x);
    std::int64_t units_ = 0;
};

} // namespace fernmoor
