/*
 * Collects text runs in line_ and hands finished lines to the backend through writeLine().
 * Printing passes through beginOutput() first, which opens the job or the next page only when
 * there is output; place() then splits the text at line ends, and flushLine() resets the column.
 */
#include "ui/ColumnPrinter.h"

#include <algorithm>

namespace ui {

void ColumnPrinter::printAt(int column, const QString& text) {
    beginOutput();
    column = std::max(column, 1);
    // A column already passed goes to a new line: after "abc" at 5, position_ is 8, so column 8
    // still fits this line and column 6 does not.
    if (position_ > column)
        flushLine();
    position_ = column;
    place(text);
}

void ColumnPrinter::print(const QString& text) {
    beginOutput();
    place(text);
}

void ColumnPrinter::endLine() {
    beginOutput();
    flushLine();
}

void ColumnPrinter::beginOutput() {
    if (!jobOpen_) {
        startJob();
        jobOpen_ = true;
        pageBreakPending_ = false;
    } else if (pageBreakPending_) {
        startPage();
        pageBreakPending_ = false;
    }
}

void ColumnPrinter::place(const QString& text) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QString run = text.mid(start, i - start);
        if (!run.isEmpty()) {
            // Text that continues right at the end of the last run joins it; a gap left by
            // printAt() starts a new run.
            if (!line_.empty() && line_.back().column + line_.back().text.size() == position_)
                line_.back().text += run;
            else
                line_.push_back({position_, run});
            position_ += static_cast<int>(run.size());
        }
        if (end)
            break;
        flushLine();
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
}

void ColumnPrinter::flushLine() {
    writeLine(line_);
    line_.clear();
    position_ = 1;
    // Lowered after writeLine(), so the count seen there includes the line being written.
    if (reserved_ > 0)
        --reserved_;
}

void ColumnPrinter::newPage() {
    if (!line_.empty() || position_ > 1)
        flushLine();
    // The page start waits for the next print, so a job that ends here gets no blank last page.
    if (jobOpen_)
        pageBreakPending_ = true;
    position_ = 1;
    reserved_ = 0;
    ++page_;
}

void ColumnPrinter::reserveLines(int lines) {
    reserved_ = std::max(lines, 0);
}

void ColumnPrinter::endJob() {
    if (!line_.empty() || position_ > 1)
        flushLine();
    if (jobOpen_)
        finishJob();
    jobOpen_ = false;
    pageBreakPending_ = false;
    position_ = 1;
    reserved_ = 0;
    page_ = 1;
}

} // namespace ui
