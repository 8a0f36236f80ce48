// The settings file reader: any bytes are read without a fault, a complete
// record written back reads the same, and whatever is read is valid UTF-8
// once converted as the program converts it.
#include "FuzzChecks.h"

#include "app/core/SettingsRecord.h"
#include "app/core/Windows1252.h"

using namespace fernmoor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
    fuzz::check(IsValidUtf8(text), "converted text is not UTF-8");

    const SettingsReadResult read = ParseSettingsRecord(text);
    fuzz::check(read.fieldsRead >= 0 && read.fieldsRead <= 4, "field count");
    const std::string line = FormatSettingsRecord(read.values);
    fuzz::check(line.size() >= 2 && line.substr(line.size() - 2) == "\r\n", "record ends in CR LF");
    fuzz::check(line.find_first_of("\r\n") == line.size() - 2, "record is one line", line);

    // What is written reads back as it was written, the left-out quotes and
    // line breaks aside.
    const SettingsReadResult back = ParseSettingsRecord(line);
    fuzz::check(back.complete(), "written record reads incomplete", line);
    fuzz::check(FormatSettingsRecord(back.values) == line, "record does not read back", line);
    fuzz::check(back.values.printerFontChoice == read.values.printerFontChoice &&
                    back.values.defaultCompounding == read.values.defaultCompounding,
                "numbers do not read back", line);
    return 0;
}
