/*
 * Maps enum values to list texts and back by position: the number of a value is its index in the
 * array. Both directions therefore rely on each list keeping the order of its enum.
 */
#include "present/ListEntries.h"

namespace fernmoor {

namespace {

// The texts of a list are in the order of the enum's values.
template <class Value, std::size_t N>
std::string_view textOf(Value value, const std::array<std::string_view, N>& texts) {
    // A negative value becomes a huge index in the cast, so the one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? texts[index] : std::string_view{};
}

// The text must match exactly: "Monthly" without its padding is not found among the window entries
// and gives nullopt.
template <class Value, std::size_t N>
std::optional<Value> valueOf(std::string_view text, const std::array<std::string_view, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (texts[i] == text)
            return static_cast<Value>(i);
    }
    return std::nullopt;
}

} // namespace

std::string_view CompoundingEntry(Compounding compounding) {
    return textOf(compounding, CompoundingEntries);
}
std::string_view FrequencyEntry(PaymentFrequency frequency) {
    return textOf(frequency, FrequencyEntries);
}
std::optional<Compounding> CompoundingOfEntry(std::string_view entry) {
    return valueOf<Compounding>(entry, CompoundingEntries);
}
std::optional<PaymentFrequency> FrequencyOfEntry(std::string_view entry) {
    return valueOf<PaymentFrequency>(entry, FrequencyEntries);
}
std::optional<Compounding> CompoundingOfName(std::string_view name) {
    return valueOf<Compounding>(name, CompoundingNames);
}
std::optional<PaymentFrequency> FrequencyOfName(std::string_view name) {
    return valueOf<PaymentFrequency>(name, FrequencyNames);
}

} // namespace fernmoor
