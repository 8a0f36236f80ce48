#pragma once
// What a screen reader announces for each grid: what the grid shows.

namespace fernmoor {

inline constexpr const char* ScheduleGridName = "Payment schedule";
inline constexpr const char* ComparedMortgagesGridName = "Compared mortgages";
inline constexpr const char* AppliedPaymentsGridName = "Additional Payments Applied";
inline constexpr const char* AdditionalPaymentsGridName = "Additional payments";

} // namespace fernmoor
