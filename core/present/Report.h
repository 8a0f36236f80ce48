#pragma once
// A printed report as plain data: pages of lines, each line runs of text at
// 1-based printer columns. The report builders fill it without Qt; the
// windows send it to the printer and fernmoor-table writes it as text, so
// paper and command line hold the same lines.

#include <string>
#include <vector>

namespace fernmoor {

/// A run of text starting at a 1-based printer column.
struct ReportSegment {
    int column;
    std::string text;
    friend bool operator==(const ReportSegment&, const ReportSegment&) = default;
};

/// One printed line; no segments is an empty line.
using ReportLine = std::vector<ReportSegment>;

struct ReportPage {
    bool startsWithPrinterSetup = false; ///< the first line is the printer set-up's empty line
    std::vector<ReportLine> lines;       ///< every printed line, that empty line included
};

/// Empty: nothing to print.
using Report = std::vector<ReportPage>;

/// The message shown (or written) when there is nothing to print.
inline constexpr const char* NoDataToPrintMessage = " No data to Print. Calculate.";

/// The lines a report counts on a page before it breaks it, as the printer
/// set-up chooses them for the printer font: the printer's standard font
/// (also when the set-up fails), or Courier New 11 pt.
inline constexpr int StandardFontPageLength = 53;
inline constexpr int CourierNewPageLength = 58;

/// Plain text: each line (segments placed at their columns with blanks) then
/// LF, and a line holding only "\f" between pages. Placed as the printer
/// places them: a segment whose column is already passed starts on the next
/// line, and a CR LF (or lone CR or LF) inside a text starts a new line.
std::string ReportText(const Report& report);

/// Writes lines straight onto a text as ReportText lays them out, without
/// keeping them as a Report first.
class ReportTextWriter {
public:
    explicit ReportTextWriter(std::string& out) : out_(out) {}
    void line(const ReportLine& line);
    /// Ends the page: the next line starts a new one.
    void pageBreak() { out_ += "\f\n"; }

private:
    void printAt(int column, const std::string& text);
    void place(const std::string& text);
    void endLine();

    std::string& out_;
    int lineCharacters_ = 0; // characters on the line so far, kept rather than counted again
    int position_ = 1;       // column of the next character
};

/// The lines `lines` take on paper, placed as ReportText places them.
int PrintedLineCount(const std::vector<ReportLine>& lines);

} // namespace fernmoor
