#include "engine/DayCount.h"

#include <array>

namespace fernmoor {

namespace {

// The factors are the day count divided by 14 and by 7, written to eight
// decimals; they are used as these literals, never recomputed.
constexpr std::array<DayCount, DayCountRows> Table{{
    {0, 365.25f, 26.08928571, 52.17857143},
    {1, 365.0f, 26.07142857, 52.14285714},
    {2, 364.0f, 26.0, 52.0},
    {3, 363.0f, 25.92857143, 51.85714286},
    {4, 362.0f, 25.85714286, 51.71428571},
    {5, 361.0f, 25.78571429, 51.57142857},
    {6, 360.0f, 25.71428571, 51.42857143},
}};

} // namespace

DayCount DayCountRow(int index) {
    if (index < 0 || index >= DayCountRows)
        index = NormalDayCountIndex;
    return Table[index];
}

} // namespace fernmoor
