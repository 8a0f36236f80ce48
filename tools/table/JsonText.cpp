/*
 * Copies text byte by byte between quotes, so bytes of 0x80 and above, as in UTF-8, pass through
 * unchanged.
 */
#include "tools/table/JsonText.h"

#include <cstdio>

namespace fernmoor {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, where char is signed, a byte such as 0xC3 would be negative and be
            // escaped as a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace fernmoor
