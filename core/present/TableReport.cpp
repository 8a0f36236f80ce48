#include "present/TableReport.h"

#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/ListEntries.h"
#include "present/ModelTexts.h"
#include "present/ReportPageWriter.h"

#include <algorithm>
#include <array>

namespace fernmoor {

namespace {

// The additional payments block moves to a new page by this fixed line
// count, whatever the lines per page.
constexpr int ExtraBlockPageLimit = 57;
constexpr int PageNumberColumn = 40;

const std::string Separator(75, '_');
constexpr const char* ColumnHeading1 =
    " Payment    Interest   Principal     Remaining    Cumulative     Cumulative";
constexpr const char* YearlyHeading2 =
    "  Year       Payment     Payment       Balance      Interest      Principal";
constexpr const char* PerPaymentHeading2 =
    "No. Year     Payment     Payment       Balance      Interest      Principal";
constexpr const char* DateHeading2 =
    "   Date      Payment     Payment       Balance      Interest      Principal";

// What differs between the mortgage report and the personal loan report.
struct ReportWording {
    const char* title;
    std::array<const char*, 3> inputHeadings;
    std::array<const char*, 3> resultHeadings;
    int interestColumn;
    int interestWidth;
    int principalColumn;
    int principalWidth;
};

// clang-format off
const ReportWording MortgageWording{
    " Mortgage Table",
    {"Principal      Annual        Amortization   Interest           Frequency",
     "amount of      interest      period in      compounding        and type of",
     "mortgage.      rate(%).      years.         periods in year.   each payment"},
    {"Days   Interest    No. of     No. years  Principal   Total paid    Total of",
     "in     rate        payments   to final   + Interest  over life     interest",
     "year   factor      each year  payment    payment     of mortgage   savings"},
    13, 9, 25, 9};

const ReportWording LoanWording{
    " Personal Loan Table",
    {"Principal      Annual        Length of      Interest           Frequency",
     "amount of      interest      the loan       compounding        and type of",
     "the loan.      rate(%).      in months.     periods in year.   each payment"},
    {"Days   Interest    No. of     No. months Principal   Total paid    Total of",
     "in     rate        payments   to final   + Interest  over life     interest",
     "year   factor      each year  payment    payment     of the loan   savings"},
    14, 8, 26, 8};
// clang-format on

// One printed line, built from left to right. Nothing is ever printed over
// text already on the line: a text that would start on or before the last
// character used starts one blank after it.
class LineBuilder {
public:
    LineBuilder() { line_.reserve(6); } // a table row's segments, allocated once
    /// Empty again, keeping the room (and the texts' room) for the next line.
    void clear() {
        line_.clear();
        end_ = 0;
    }
    const ReportLine& line() const { return line_; }
    LineBuilder& text(int column, std::string text) {
        if (text.empty())
            return *this;
        column = std::max(column, 1);
        if (column <= end_)
            column = end_ + 2;
        end_ = column + CharacterCount(text) - 1;
        line_.push_back({column, std::move(text)});
        return *this;
    }

    /// `figure` right-aligned in the field of `width` characters at `column`.
    /// A figure wider than its field is never cut: it keeps the field's right
    /// edge and starts earlier, but not before column 1, and always one blank
    /// after the text before it (which then moves its right edge on).
    LineBuilder& figure(int column, int width, std::string_view figure) {
        if (figure.empty())
            return *this; // a value the calculation did not reach
        int start = FigureStartColumn(column, width, figure);
        if (end_ > 0)
            start = std::max(start, end_ + 2);
        return text(start, std::string(figure));
    }

    /// `text` right after what the line holds, with no separator.
    LineBuilder& append(std::string_view text) {
        if (line_.empty())
            return this->text(1, std::string(text));
        line_.back().text += text;
        end_ += CharacterCount(text);
        return *this;
    }

    ReportLine take() { return std::move(line_); }

private:
    ReportLine line_;
    int end_ = 0; // last column holding text, 0 for none
};

class TableReportBuilder {
public:
    /// Into `report`, or a std::string written as ReportText writes it.
    template <typename Target>
    TableReportBuilder(const TableReportRequest& request, Target& target)
        : input_(request.input), result_(request.result), shown_(request.shown),
          options_(request.options), months_(options_.termUnit == TermUnit::Months),
          wording_(months_ ? LoanWording : MortgageWording), out_(target, request.linesPerPage) {}

    void build(const std::string& heading) {
        out_.startReport(heading);
        // The counter is an estimate of the lines used, not a count: 3 for
        // the heading and 22 for the inputs and results, so the first table
        // row is line 26. The page breaks follow it exactly.
        counter_ = 3 + 22;
        inputsAndResults();
        columnHeadings();
        const int rows = rowsToPrint();
        for (int r = 1; r <= rows; ++r)
            tableRow(r);
        totals(rows);
        additionalPayments();
    }

private:
    void inputsAndResults() {
        out_.at(32, wording_.title);
        out_.at(2, Separator);
        out_.empty();
        for (const char* heading : wording_.inputHeadings)
            out_.at(2, heading);
        out_.empty();
        inputLine();
        out_.at(2, Separator);
        out_.empty();
        for (const char* heading : wording_.resultHeadings)
            out_.at(2, heading);
        out_.empty();
        resultLine();
    }

    // The term in the term box's unit: whole years, or months.
    void inputLine() {
        const std::string& symbol = options_.currencySymbol;
        LineBuilder line;
        line.figure(2, 11, symbol + FormatNumber(input_.principal, "###,,###.00"));
        line.figure(15, 8, FormatNumber(input_.ratePercent, "###.000")).append("%");
        line.figure(29, 4, FormatNumber(input_.termYears * (months_ ? 12 : 1), "###"));
        line.text(40, RightAlign(CompoundingEntry(input_.compounding), 16));
        line.text(61, RightAlign(FrequencyEntry(input_.frequency), 16));
        out_.line(line.take());
    }

    // The values of the result cells, formatted as the report prints them:
    // the two rate texts as the cells show them, the figures in the
    // report's own patterns.
    void resultLine() {
        const std::string& symbol = options_.currencySymbol;
        const double years =
            static_cast<double>(result_.paymentsRecorded) / std::max(result_.periodsPerYear, 1);
        LineBuilder line;
        line.text(2, DaysInYearText(result_.normalInterestYear, result_.daysInYear));
        line.figure(9, 10, RateFactorText(result_.periodicRate));
        line.figure(19, 7, FormatNumber(static_cast<double>(result_.periodsPerYear), "###.00"));
        line.figure(31, 6, FormatNumber(months_ ? years * 12 : years, "###.00"));
        line.figure(40, 10, symbol + FormatNumber(result_.payment, "##,,###.00"));
        if (result_.reached(CalculationStage::TotalsKnown)) {
            line.figure(53, 12, symbol + FormatNumber(result_.totalPaid, "###,,###.00"));
            line.figure(65, 12, symbol + FormatNumber(result_.interestSavings, "####,,###.00"));
        }
        out_.line(line.take());
    }

    void columnHeadings() {
        out_.at(2, Separator);
        out_.empty();
        headingLines();
        out_.empty();
    }

    // The column headings and their rule.
    void headingLines() {
        out_.at(2, ColumnHeading1);
        out_.at(2, input_.showDates                            ? DateHeading2
                   : input_.tableKind == TableKind::PerPayment ? PerPaymentHeading2
                                                               : YearlyHeading2);
        out_.at(2, Separator);
    }

    // Every calculated row: the payments of a per-payment table, or each
    // started year of a yearly one.
    int rowsToPrint() const {
        const int available = static_cast<int>(std::min(
            shown_.rows.size(), result_.schedule.empty() ? 0 : result_.schedule.size() - 1));
        return std::clamp(result_.gridRows, 0, available);
    }

    // The one place that reads schedule rows: the row label's numbers and date.
    std::string rowLabel(const ScheduleRow& row) {
        if (input_.showDates)
            return options_.dateText ? options_.dateText(row.day) : isoDates_.text(row.day);
        const std::string number = FormatNumber(static_cast<double>(row.number), "####");
        if (input_.tableKind == TableKind::Yearly)
            return RightAlignFigure(number, 5);
        return RightAlignFigure(number, 4) +
               RightAlignFigure(FormatNumber(static_cast<double>(row.termYear), "###"), 3);
    }

    // The figures as the grid shows them (without padding).
    void tableRow(int r) {
        ++counter_;
        const GridLine& cells = shown_.rows[r - 1];
        LineBuilder& line = rowLine_;
        line.clear();
        line.text(2, rowLabel(result_.schedule[r]));
        line.figure(wording_.interestColumn, wording_.interestWidth, cells[1]);
        line.figure(wording_.principalColumn, wording_.principalWidth, cells[2]);
        line.figure(36, 12, cells[3]);
        line.figure(50, 12, cells[4]);
        line.figure(65, 12, cells[5]);
        out_.lineCopy(line.line());
        if (counter_ % out_.linesPerPage() == 0) {
            pageNumberLine();
            out_.startPage(true);
            repeatedHeadings();
        }
    }

    // The top of a following page.
    void repeatedHeadings() {
        out_.empty();
        headingLines();
        out_.empty();
        counter_ = 7;
    }

    /// Two empty lines and the page number, closing the current page.
    void pageNumberLine() {
        out_.empty();
        out_.empty();
        out_.at(PageNumberColumn, "Page" + PlainNumberText(out_.pageNumber()));
    }

    // Final balance, total interest and total principal, as the total row shows them.
    void totals(int rows) {
        out_.at(2, Separator);
        out_.empty();
        LineBuilder line;
        line.text(2, "Total:");
        if (rows > 0) {
            const GridLine& total = shown_.totalRow.cells;
            line.figure(36, 12, total[3]);
            line.figure(50, 12, total[4]);
            line.figure(65, 12, total[5]);
        }
        out_.line(line.take());
    }

    void additionalPayments() {
        const std::vector<std::string>& listing = shown_.extraReportLines;
        if (listing.empty())
            return;
        if (shown_.extraLineCount + 4 + counter_ > ExtraBlockPageLimit) {
            pageNumberLine();
            out_.startPage(false);
            repeatedHeadings();
        }
        out_.empty();
        // The heading at column 2, the year lines from the margin (each
        // starts with its own blank), then an empty line.
        for (std::size_t l = 0; l < listing.size(); ++l)
            out_.at(l == 0 ? 2 : 1, listing[l]);
        out_.empty();
    }

    const ScheduleInput& input_;
    const ScheduleResult& result_;
    const TablePresentation& shown_;
    const PresentationOptions& options_;
    const bool months_;
    const ReportWording& wording_;
    ReportPageWriter out_;
    LineBuilder rowLine_; // every table row is built in it
    IsoDateWriter isoDates_;
    int counter_ = 0;
};

} // namespace

namespace {

bool hasReport(const TableReportRequest& request) {
    const ScheduleResult& result = request.result;
    return result.reached(CalculationStage::TableReady) && result.gridRows >= 1 &&
           request.shown.hasTable;
}

} // namespace

Report BuildTableReport(const TableReportRequest& request) {
    Report report;
    if (hasReport(request))
        TableReportBuilder(request, report).build(request.heading);
    return report;
}

std::string TableReportText(const TableReportRequest& request) {
    std::string text;
    if (!hasReport(request))
        return text;
    // About a printed line's width for each row and the page lines around them.
    text.reserve((request.shown.rows.size() * 8 / 7 + 64) * 80);
    TableReportBuilder(request, text).build(request.heading);
    return text;
}

} // namespace fernmoor
