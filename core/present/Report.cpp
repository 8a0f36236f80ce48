#include "present/Report.h"

#include "format/TextAlign.h"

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
        out_ += line_;
        out_ += '\n';
        line_.clear();
        lineCharacters_ = 0;
        position_ = 1;
    }

private:
    void place(const std::string& text) {
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const bool end = i == text.size();
            if (!end && text[i] != '\r' && text[i] != '\n')
                continue;
            const std::string_view run(text.data() + start, i - start);
            if (!run.empty()) {
                if (lineCharacters_ < position_ - 1) {
                    line_.append(static_cast<std::size_t>(position_ - 1 - lineCharacters_), ' ');
                    lineCharacters_ = position_ - 1;
                }
                line_ += run;
                const int characters = CharacterCount(run);
                lineCharacters_ += characters;
                position_ += characters;
            }
            if (end)
                break;
            endLine();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }

    std::string& out_;
    std::string line_;
    int lineCharacters_ = 0; // characters in line_, kept rather than counted again
    int position_ = 1;       // column of the next character
};

} // namespace

int PrintedLineCount(const std::vector<ReportLine>& lines) {
    const std::string text = ReportText({{false, lines}});
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string ReportText(const Report& report) {
    std::string out;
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
