#pragma once
// What the mortgage and personal loan windows show for one calculation: the
// seven result cells, the grid rows, the total row and the listing of the
// applied additional payments. Written once here so the windows, the
// command-line tool and the reports all show the same texts.

#include "engine/Schedule.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace fernmoor {

enum class TermUnit { Years, Months };

struct PresentationOptions {
    std::string currencySymbol = "$";
    TermUnit termUnit = TermUnit::Years; ///< months: the personal loan window
    /// Text of a payment date in the grid (the system's short date on screen).
    std::function<std::string(DayNumber)> dateText;
    /// Years with an amount, as the additional payments dialog last counted them.
    int extraPaymentCount = 0;
};

/// The result cells (control names InDays, PeriodicR, NumPmtsYear,
/// InMonthPI, EndMortYear, AllPayments, TotSavd). A cell the calculation
/// did not reach is empty.
struct ResultCells {
    std::string daysInYear;
    std::string rateFactor;
    std::string paymentsPerYear;
    std::string payment;
    std::string toFinalPayment; ///< years, or months for a loan kept in months
    std::string totalPaid;
    std::string interestSavings;
};

using GridLine = std::array<std::string, 6>;

struct PlacedLine {
    int gridRow = 0;
    GridLine cells;
};

struct TablePresentation {
    ResultCells cells;
    bool hasTable = false;         ///< the rows below are valid
    std::string firstColumnHeader; ///< header of grid column 0 after the calculation
    int gridRowCount = 0;          ///< rows the grid needs, header row included
    std::vector<GridLine> rows;    ///< grid rows 1..GridRows
    PlacedLine totalRow;           ///< two rows below the table
    /// The additional payments the schedule applied, in year order, under
    /// their heading; nothing when the dialog counted no amounts.
    std::vector<PlacedLine> extraListing;
    /// The same listing as report lines: the heading, an empty line, a line per year.
    std::vector<std::string> extraReportLines;
    int extraLineCount = 0; ///< years listed
};

/// The texts of one calculation, as far as it got.
TablePresentation PresentSchedule(const ScheduleResult& result, const ScheduleInput& input,
                                  const PresentationOptions& options);

/// The rows a shown table offers to print and chart: the engine's count, but
/// a yearly table of a loan shorter than half a year still has its one row
/// (a started year is a row of its own). 0 when no table is shown.
int ShownRowCount(const TablePresentation& shown, const ScheduleResult& result, TableKind kind);

/// Header of grid column 0 after a calculation.
std::string FirstColumnHeader(TableKind kind, bool showDates, TermUnit unit);

} // namespace fernmoor
