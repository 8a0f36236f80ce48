#include "format/TextAlign.h"

#include <algorithm>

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
    int count = 0;
    for (char c : text)
        count += isContinuationByte(c) ? 0 : 1;
    return count;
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
    const int rightEdge = column + std::max(width, 0) - 1;
    return std::max(1, rightEdge - CharacterCount(figure) + 1);
}

} // namespace fernmoor
