#include "present/Report.h"

#include <algorithm>

namespace fernmoor {

namespace {

// Lays out lines of one page the way the printer does: a print position
// moves along the current line, and passing a column breaks the line.
class TextLines {
public:
    explicit TextLines(std::string& out) : out_(out) {}

    void printAt(int column, const std::string& text) {
        column = std::max(column, 1);
        if (position_ > column)
            endLine();
        position_ = column;
        place(text);
    }

    void endLine() {
        out_ += '\n';
        lineCharacters_ = 0;
        position_ = 1;
    }

private:
    // The text goes straight onto the output: the line being laid out is the
    // output's end.
    void place(const std::string& text) {
        std::size_t start = 0;
        for (;;) {
            // The run up to a line break, its characters (UTF-8 lead bytes)
            // counted on the way.
            std::size_t i = start;
            int characters = 0;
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

    std::string& out_;
    int lineCharacters_ = 0; // characters on the line so far, kept rather than counted again
    int position_ = 1;       // column of the next character
};

} // namespace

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
        if (p > 0)
            out += "\f\n";
        TextLines lines(out);
        for (const ReportLine& line : report[p].lines) {
            for (const ReportSegment& segment : line)
                lines.printAt(segment.column, segment.text);
            lines.endLine();
        }
    }
    return out;
}

} // namespace fernmoor
