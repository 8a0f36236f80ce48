#pragma once
// The one-line record of the settings file: four comma-separated fields,
// integer, quoted text, quoted text, integer, ended by CR LF.

#include <cstdint>
#include <string>
#include <string_view>

namespace fernmoor {

struct SettingsRecord {
    std::int16_t printerFontChoice = 0;
    std::string userName;
    std::string currencySymbol;
    std::int16_t defaultCompounding = 0;
};

struct SettingsReadResult {
    SettingsRecord values; ///< fields read before a failure keep their values
    int fieldsRead = 0;    ///< 4 when the whole record was read
    bool complete() const { return fieldsRead == 4; }
};

/// Reads the first line of `content`. Quoted fields may hold commas; blanks
/// around fields are skipped; an unquoted text field runs to the next comma.
/// A missing field, or a number that is not a 16-bit decimal integer, ends
/// the read at that field. Anything after the fourth field is ignored.
SettingsReadResult ParseSettingsRecord(std::string_view content);

/// The record line, CR LF included. Double quotes and line breaks cannot be
/// stored inside a quoted field, so they are left out of the texts.
std::string FormatSettingsRecord(const SettingsRecord& record);

} // namespace fernmoor
