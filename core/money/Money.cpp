#include "money/Money.h"

#include <cmath>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fernmoor {

namespace {

__extension__ typedef __int128 Int128;

// 2^63 as a double: every double strictly below it in magnitude converts to int64.
constexpr double Int64Limit = 9223372036854775808.0;
// From 2^52 on a double has no fractional part.
constexpr double NoFractionLimit = 4503599627370496.0;

// Rounds a quotient of 128-bit integers to the nearest integer, halves to even.
std::int64_t divideHalfEven(Int128 numerator, Int128 denominator) {
    Int128 quotient = numerator / denominator;
    Int128 remainder = numerator % denominator;
    Int128 twice = remainder * 2;
    if (twice < 0)
        twice = -twice;
    bool negative = (numerator < 0) != (denominator < 0);
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        quotient += negative ? -1 : 1;
    if (quotient > INT64_MAX || quotient < INT64_MIN)
        throw MoneyOverflow();
    return static_cast<std::int64_t>(quotient);
}

} // namespace

Money Money::fromInteger(std::int64_t whole) {
    std::int64_t units;
    if (__builtin_mul_overflow(whole, Scale, &units))
        throw MoneyOverflow();
    return Money(units);
}

std::optional<Money> Money::tryFromDouble(double x) {
    if (!std::isfinite(x))
        return std::nullopt;
    // x * 10000 in double is rounded; fma recovers its exact rounding error,
    // so the decision is taken on the exact product: scaled + error.
    const double scaled = x * static_cast<double>(Scale);
    const double error = std::fma(x, static_cast<double>(Scale), -scaled);
    const double whole = std::floor(scaled);
    if (!(std::fabs(whole) < Int64Limit))
        return std::nullopt;
    // Below 2^52 the double keeps the product's fraction and the error only
    // matters where that fraction sits exactly on one half. Above it the
    // double is a whole number and the error carries the rest.
    std::int64_t units = static_cast<std::int64_t>(whole);
    double fraction = scaled - whole;
    double tieBreak = error;
    if (std::fabs(scaled) >= NoFractionLimit) {
        const double errorWhole = std::floor(error);
        if (__builtin_add_overflow(units, static_cast<std::int64_t>(errorWhole), &units))
            return std::nullopt;
        fraction = error - errorWhole;
        tieBreak = 0;
    }
    const bool odd = (units % 2) != 0;
    const bool up = fraction > 0.5 || (fraction == 0.5 && (tieBreak > 0 || (tieBreak == 0 && odd)));
    if (up && __builtin_add_overflow(units, 1, &units))
        return std::nullopt;
    return Money(units);
}

static_assert(sizeof(Money) == sizeof(std::int64_t)); // written as int64 below

void Money::fromDoubles(const double* x, Money* out, std::size_t count) {
    std::size_t done = 0;
#if defined(__SSE2__)
    // Two values at a time. With 1.5 * 2^52 added, the nearest integer n
    // sits in the low bits: the sum's bits are those of 1.5 * 2^52 plus n.
    const __m128d scale = _mm_set1_pd(static_cast<double>(Scale));
    const __m128d shift = _mm_set1_pd(RoundingShift);
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX));
    const __m128d limit = _mm_set1_pd(FastLimit);
    const __m128d clear = _mm_set1_pd(0.5 - TieMargin);
    const __m128i shiftBits = _mm_castpd_si128(shift);
    for (; done + 2 <= count; done += 2) {
        const __m128d scaled = _mm_mul_pd(_mm_loadu_pd(x + done), scale);
        const __m128d shifted = _mm_add_pd(scaled, shift);
        const __m128d off = _mm_sub_pd(scaled, _mm_sub_pd(shifted, shift));
        const __m128d fast = _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(scaled, magnitude), limit),
                                        _mm_cmplt_pd(_mm_and_pd(off, magnitude), clear));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done),
                         _mm_sub_epi64(_mm_castpd_si128(shifted), shiftBits));
        if (_mm_movemask_pd(fast) != 3) { // a near-tie: the exact path decides
            out[done] = fromDouble(x[done]);
            out[done + 1] = fromDouble(x[done + 1]);
        }
    }
#endif
    for (; done < count; ++done)
        out[done] = fromDouble(x[done]);
}

Money Money::fromDoubleExact(double x) {
    if (auto m = tryFromDouble(x))
        return *m;
    throw MoneyOverflow();
}

double Money::toDouble() const {
    // One correctly rounded division: the double nearest the decimal value
    // for every amount below 2^53 ten-thousandths.
    return static_cast<double>(units_) / static_cast<double>(Scale);
}

std::string Money::toExactString() const {
    std::uint64_t magnitude =
        units_ < 0 ? 0 - static_cast<std::uint64_t>(units_) : static_cast<std::uint64_t>(units_);
    std::string fraction = std::to_string(magnitude % Scale);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (units_ < 0 ? "-" : "") + std::to_string(magnitude / Scale) + "." + fraction;
}

Money Money::operator-() const {
    if (units_ == INT64_MIN)
        throw MoneyOverflow();
    return Money(-units_);
}

// On overflow the amount keeps its old value.
Money& Money::operator+=(Money other) {
    std::int64_t sum;
    if (__builtin_add_overflow(units_, other.units_, &sum))
        throw MoneyOverflow();
    units_ = sum;
    return *this;
}

Money& Money::operator-=(Money other) {
    std::int64_t difference;
    if (__builtin_sub_overflow(units_, other.units_, &difference))
        throw MoneyOverflow();
    units_ = difference;
    return *this;
}

Money operator*(Money a, Money b) {
    Int128 product = static_cast<Int128>(a.units_) * b.units_;
    return Money(divideHalfEven(product, Money::Scale));
}

Money operator*(Money a, std::int64_t factor) {
    std::int64_t units;
    if (__builtin_mul_overflow(a.units_, factor, &units))
        throw MoneyOverflow();
    return Money(units);
}

} // namespace fernmoor
