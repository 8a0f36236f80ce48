#pragma once
// The column and page logic that every printer backend shares: it turns
// printAt / print / endLine / newPage / endJob into whole lines, page
// starts and job ends, which the backend puts on paper or records.

#include "ui/TextPrinter.h"

#include <QString>

#include <vector>

namespace ui {

/// A run of text that starts at a column (1-based) of a line.
struct LineSegment {
    int column;
    QString text;
};

class ColumnPrinter : public TextPrinter {
public:
    void printAt(int column, const QString& text) override;
    void print(const QString& text) override;
    void endLine() override;
    int page() const override { return page_; }
    void newPage() override;
    void reserveLines(int lines) override;
    void endJob() override;

    /// Whether a job is open (something was printed since the last endJob).
    bool jobOpen() const { return jobOpen_; }

protected:
    /// Called at the first print of a job.
    virtual void startJob() = 0;
    /// Called at the first print on every page after the first.
    virtual void startPage() = 0;
    /// One finished line: its runs in column order (none for an empty line).
    virtual void writeLine(const std::vector<LineSegment>& segments) = 0;
    /// Called when an open job ends.
    virtual void finishJob() = 0;

    /// While writeLine() runs: the lines still reserved on the page, the
    /// one being written included; 0 when nothing is reserved.
    int reservedLines() const { return reserved_; }

private:
    void beginOutput();
    void place(const QString& text);
    void flushLine();

    std::vector<LineSegment> line_;
    int position_ = 1; // column of the next character
    int page_ = 1;
    int reserved_ = 0;
    bool jobOpen_ = false;
    bool pageBreakPending_ = false;
};

} // namespace ui
