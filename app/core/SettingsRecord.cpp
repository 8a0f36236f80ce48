/*
 * Converts between the settings record and its one line of text. Parsing takes the first line,
 * lets a FieldReader hand out its fields from left to right, and stops at the first field that is
 * missing or not a number where one is needed. Formatting writes the same order, with both texts
 * quoted so that commas and outer blanks survive.
 */
#include "app/core/SettingsRecord.h"

#include <charconv>
#include <optional>

namespace fernmoor {

namespace {

// A cursor over one line. It holds only a view, so the text must outlive the reader.
class FieldReader {
public:
    explicit FieldReader(std::string_view line) : line_(line) {}

    // The next field's raw text, quotes removed; nothing when the line has
    // no further field.
    std::optional<std::string> next() {
        if (exhausted_)
            return std::nullopt;
        skipBlanks();
        std::string field;
        if (pos_ < line_.size() && line_[pos_] == '"') {
            // Without a closing quote the field takes the rest of the line. Anything between the
            // closing quote and the next comma is dropped.
            auto close = line_.find('"', pos_ + 1);
            if (close == std::string_view::npos)
                close = line_.size();
            field = std::string(line_.substr(pos_ + 1, close - pos_ - 1));
            pos_ = std::min(close + 1, line_.size());
            skipBlanks();
            auto comma = line_.find(',', pos_);
            finishAt(comma);
        } else {
            auto comma = line_.find(',', pos_);
            field = std::string(
                line_.substr(pos_, comma == std::string_view::npos ? comma : comma - pos_));
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
                field.pop_back();
            finishAt(comma);
        }
        return field;
    }

private:
    void skipBlanks() {
        while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == '\t'))
            ++pos_;
    }
    void finishAt(std::size_t comma) {
        // Only a missing comma ends the line. After a trailing comma there is still one more
        // field, an empty one, which is valid as text but not as a number.
        if (comma == std::string_view::npos)
            exhausted_ = true;
        else
            pos_ = comma + 1;
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    bool exhausted_ = false;
};

std::optional<std::int16_t> integerField(const std::string& text) {
    std::int16_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // A plus sign may stand before the digits, but not before a minus sign.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-')
            return std::nullopt;
    }
    // from_chars accepts a minus sign but no plus, so the plus is skipped above. Out-of-range
    // values such as 40000 and leftovers as in 3x are both refused.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::string storable(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c != '"' && c != '\r' && c != '\n')
            out += c;
    }
    return out;
}

} // namespace

SettingsReadResult ParseSettingsRecord(std::string_view content) {
    SettingsReadResult result;
    std::string_view line = content.substr(0, content.find_first_of("\r\n"));
    if (line.find_first_not_of(" \t") == std::string_view::npos)
        return result;
    FieldReader reader(line);
    // The target changes only on success, so a failed field keeps its default.
    auto readInteger = [&reader](std::int16_t& target) {
        auto field = reader.next();
        auto value = field ? integerField(*field) : std::nullopt;
        if (value)
            target = *value;
        return value.has_value();
    };
    auto readText = [&reader](std::string& target) {
        auto field = reader.next();
        if (field)
            target = *field;
        return field.has_value();
    };
    // Fields in file order; the first that cannot be read ends the record.
    auto counted = [&result](bool read) {
        result.fieldsRead += read ? 1 : 0;
        return read;
    };
    // The && chain stops at the first failure: 1,"Ann","$" gives fieldsRead 3 and leaves
    // defaultCompounding at 0.
    SettingsRecord& v = result.values;
    (void)(counted(readInteger(v.printerFontChoice)) && counted(readText(v.userName)) &&
           counted(readText(v.currencySymbol)) && counted(readInteger(v.defaultCompounding)));
    return result;
}

std::string FormatSettingsRecord(const SettingsRecord& record) {
    return std::to_string(record.printerFontChoice) + ",\"" + storable(record.userName) + "\",\"" +
           storable(record.currencySymbol) + "\"," + std::to_string(record.defaultCompounding) +
           "\r\n";
}

} // namespace fernmoor
