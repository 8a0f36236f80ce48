#pragma once
// The writer both reports fill their pages with: the report's first page
// with the printer set-up and the typed heading, later pages with or
// without the set-up, lines at columns, and the page length the page
// breaks count against.

#include "present/Report.h"

#include <optional>
#include <string>

namespace fernmoor {

/// A typed heading stays on its line: control characters print as blanks.
std::string PrintableHeading(std::string heading);

class ReportPageWriter {
public:
    /// A page length below 1 counts as StandardFontPageLength.
    ReportPageWriter(Report& report, int linesPerPage);
    /// The same pages written straight onto `text`, as ReportText writes them.
    ReportPageWriter(std::string& text, int linesPerPage);

    /// The first page: the printer set-up's empty line, the heading at
    /// column 2 and an empty line.
    void startReport(const std::string& heading);
    /// A new page; one that starts with the printer set-up begins with its
    /// empty line.
    void startPage(bool withPrinterSetup);

    void line(ReportLine line);
    /// A line the caller keeps building on (a table row's room, reused).
    void lineCopy(const ReportLine& line);
    void empty();
    /// A line holding `text` at `column`; an empty text makes an empty line.
    void at(int column, std::string text);

    int linesPerPage() const { return linesPerPage_; }
    /// The number of the page being written, from 1.
    int pageNumber() const { return pages_; }

private:
    Report* report_ = nullptr;
    std::optional<ReportTextWriter> text_; // instead of the report
    int linesPerPage_;
    int pages_ = 0;
};

} // namespace fernmoor
