#pragma once
// Additional lump-sum payments by year of the term: one amount for each year
// 1..45, and the year numbers the additional payments dialog shows beside
// them (0 until the dialog numbers the years of a term).

#include "money/Money.h"

#include <array>

namespace fernmoor {

class ExtraPayments {
public:
    static constexpr int MaxYear = 45;

    /// The amount for `year`; 0 for a year outside 1..45.
    Money amount(int year) const { return inRange(year) ? amounts_[year] : Money{}; }
    /// Sets the amount for `year`; a year outside 1..45 is ignored.
    void setAmount(int year, Money value) {
        if (inRange(year))
            amounts_[year] = value;
    }

    /// The number shown for `year` (0 before the years were numbered).
    int yearNumber(int year) const { return inRange(year) ? numbers_[year] : 0; }
    /// Numbers the years 1..years of a term (at most 45).
    void numberYears(int years) {
        for (int y = 1; y <= years && y <= MaxYear; ++y)
            numbers_[y] = y;
    }

    /// How many of the years 1..years hold an amount other than 0.
    int countWithAmount(int years) const {
        int count = 0;
        for (int y = 1; y <= years && y <= MaxYear; ++y)
            count += amounts_[y] != Money{} ? 1 : 0;
        return count;
    }
    /// Sets the amounts of the years 1..years back to 0; later years keep theirs.
    void eraseAmounts(int years) {
        for (int y = 1; y <= years && y <= MaxYear; ++y)
            amounts_[y] = Money{};
    }

    friend bool operator==(const ExtraPayments&, const ExtraPayments&) = default;

private:
    static bool inRange(int year) { return year >= 1 && year <= MaxYear; }

    std::array<Money, MaxYear + 1> amounts_{};
    std::array<int, MaxYear + 1> numbers_{};
};

} // namespace fernmoor
