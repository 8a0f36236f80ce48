#include "present/Report.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fernmoor {

// Lays out lines the way the printer does: a print position moves along the
// current line, and passing a column breaks the line.
void ReportTextWriter::line(const ReportLine& line) {
    for (const ReportSegment& segment : line)
        printAt(segment.column, segment.text);
    endLine();
}

void ReportTextWriter::printAt(int column, const std::string& text) {
    column = std::max(column, 1);
    if (position_ > column)
        endLine();
    position_ = column;
    place(text);
}

void ReportTextWriter::endLine() {
    out_ += '\n';
    lineCharacters_ = 0;
    position_ = 1;
}

// The text goes straight onto the output: the line being laid out is the
// output's end.
void ReportTextWriter::place(const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        // The run up to a line break, its characters (UTF-8 lead bytes)
        // counted on the way.
        std::size_t i = start;
        int characters = 0;
        // Eight bytes at a time while none is a CR or LF (a byte equal to
        // one makes its XOR zero, which the borrow test finds); continuation
        // bytes (10xxxxxx) are counted as in CharacterCount.
        constexpr std::uint64_t Ones = 0x0101010101010101;
        constexpr std::uint64_t TopBits = 0x8080808080808080;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            const std::uint64_t cr = word ^ (Ones * '\r');
            const std::uint64_t lf = word ^ (Ones * '\n');
            if ((((cr - Ones) & ~cr) | ((lf - Ones) & ~lf)) & TopBits)
                break;
            const std::uint64_t marks = (word & ~(word << 1) & TopBits) >> 7;
            characters += 8 - static_cast<int>((marks * Ones) >> 56);
        }
        for (; i < text.size() && text[i] != '\r' && text[i] != '\n'; ++i)
            characters += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 ? 1 : 0;
        if (i > start) {
            if (lineCharacters_ < position_ - 1) {
                out_.append(static_cast<std::size_t>(position_ - 1 - lineCharacters_), ' ');
                lineCharacters_ = position_ - 1;
            }
            out_.append(text, start, i - start);
            lineCharacters_ += characters;
            position_ += characters;
        }
        if (i == text.size())
            return;
        endLine();
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
}

int PrintedLineCount(const std::vector<ReportLine>& lines) {
    const std::string text = ReportText({{false, lines}});
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string ReportText(const Report& report) {
    std::size_t lines = 0;
    for (const ReportPage& page : report)
        lines += page.lines.size() + 1;
    std::string out;
    out.reserve(lines * 80); // about a printed line's width each
    for (std::size_t p = 0; p < report.size(); ++p) {
        ReportTextWriter lines(out);
        if (p > 0)
            lines.pageBreak();
        for (const ReportLine& line : report[p].lines)
            lines.line(line);
    }
    return out;
}

} // namespace fernmoor
