/*
 * Sends each page and line to one of two targets fixed at construction: a Report that collects
 * them, or a text that receives them at once through a ReportTextWriter. Whether text_ holds a
 * value decides the path in every method that writes. A page must be started before the first
 * line, because the report path appends to the last page and back() needs one to exist.
 */
#include "present/ReportPageWriter.h"

#include <algorithm>

namespace fernmoor {

std::string PrintableHeading(std::string heading) {
    for (char& c : heading)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return heading;
}

ReportPageWriter::ReportPageWriter(Report& report, int linesPerPage)
    : report_(&report), linesPerPage_(linesPerPage > 0 ? linesPerPage : StandardFontPageLength) {}

ReportPageWriter::ReportPageWriter(std::string& text, int linesPerPage)
    : text_(std::in_place, text),
      linesPerPage_(linesPerPage > 0 ? linesPerPage : StandardFontPageLength) {}

void ReportPageWriter::line(ReportLine line) {
    if (text_)
        text_->line(line);
    else
        report_->back().lines.push_back(std::move(line));
}

void ReportPageWriter::lineCopy(const ReportLine& line) {
    if (text_)
        text_->line(line);
    else
        report_->back().lines.push_back(line);
}

void ReportPageWriter::empty() {
    if (text_)
        text_->line({});
    else
        report_->back().lines.emplace_back();
}

void ReportPageWriter::startReport(const std::string& heading) {
    startPage(true);
    at(2, PrintableHeading(heading));
    empty();
}

void ReportPageWriter::startPage(bool withPrinterSetup) {
    // The first page writes no form feed, so that breaks stand between pages and not before them.
    if (text_ && pages_ > 0)
        text_->pageBreak();
    else if (!text_)
        report_->push_back({withPrinterSetup, {}});
    ++pages_;
    if (withPrinterSetup)
        empty(); // the printer set-up's own line
}

void ReportPageWriter::at(int column, std::string text) {
    if (text.empty())
        return empty();
    line({{std::max(column, 1), std::move(text)}});
}

} // namespace fernmoor
