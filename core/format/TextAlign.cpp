#include "format/TextAlign.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fernmoor {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte length of the first `count` code points of `text`.
std::size_t prefixBytes(std::string_view text, int count) {
    std::size_t i = 0;
    for (int seen = 0; i < text.size(); ++i) {
        if (!isContinuationByte(text[i]) && seen++ == count)
            break;
    }
    return i;
}

} // namespace

int CharacterCount(std::string_view text) {
    // Eight bytes at a time: a continuation byte is 10xxxxxx, so its top bit
    // is set and the bit below it (shifted up into the top bit) is clear.
    constexpr std::uint64_t TopBits = 0x8080808080808080;
    std::size_t continuations = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        // One bit a byte, summed into the top byte by the multiplication.
        const std::uint64_t marks = (word & ~(word << 1) & TopBits) >> 7;
        continuations += static_cast<std::size_t>((marks * 0x0101010101010101) >> 56);
    }
    for (; i < text.size(); ++i)
        continuations += isContinuationByte(text[i]) ? 1 : 0;
    return static_cast<int>(text.size() - continuations);
}

std::string RightAlign(std::string_view text, int width) {
    if (width <= 0)
        return {};
    int length = CharacterCount(text);
    if (length >= width)
        return std::string(text.substr(0, prefixBytes(text, width)));
    return std::string(width - length, ' ') + std::string(text);
}

std::string RightAlignFigure(std::string_view figure, int width) {
    const int length = CharacterCount(figure);
    std::string out;
    out.reserve(figure.size() + (length < width ? width - length : 0));
    if (length < width)
        out.append(width - length, ' ');
    out.append(figure);
    return out;
}

int FigureStartColumn(int column, int width, std::string_view figure) {
    return FigureStartColumn(column, width, CharacterCount(figure));
}

int FigureStartColumn(int column, int width, int characters) {
    const int rightEdge = column + std::max(width, 0) - 1;
    return std::max(1, rightEdge - characters + 1);
}

} // namespace fernmoor
