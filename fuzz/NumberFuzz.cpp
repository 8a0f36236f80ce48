// Text to number: any text reads as a number (never NaN); blanks anywhere do
// not change it, and what follows a currency symbol is not read.
#include "FuzzChecks.h"

#include "format/NumberFormat.h"

#include <cmath>

using namespace fernmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::size_t blankAt = in.ConsumeIntegral<std::uint8_t>();
    const std::string text = in.ConsumeRemainingBytesAsString();
    const double value = TextToNumber(text);
    fuzz::check(!std::isnan(value), "reads as NaN", text);

    std::string blanked = text;
    blanked.insert(std::min(blankAt, blanked.size()), " ");
    const double again = TextToNumber(blanked);
    fuzz::check(again == value || (std::isnan(again) && std::isnan(value)),
                "a blank changes the number", text);
    fuzz::check(TextToNumber(text + "$123") == value, "a currency symbol does not end it", text);
    return 0;
}
