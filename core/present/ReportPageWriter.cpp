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
    : report_(report), linesPerPage_(linesPerPage > 0 ? linesPerPage : StandardFontPageLength) {}

void ReportPageWriter::startReport(const std::string& heading) {
    startPage(true);
    at(2, PrintableHeading(heading));
    empty();
}

void ReportPageWriter::startPage(bool withPrinterSetup) {
    report_.push_back({withPrinterSetup, {}});
    if (withPrinterSetup)
        empty(); // the printer set-up's own line
}

void ReportPageWriter::at(int column, std::string text) {
    if (text.empty())
        return empty();
    line({{std::max(column, 1), std::move(text)}});
}

} // namespace fernmoor
