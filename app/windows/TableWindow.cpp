/*
 * Runs a loan window from its value boxes to a schedule in the grid, the result cells, a printout
 * or a chart. Each calculation reads the boxes into a ScheduleInput, computes the result, turns it
 * into texts and keeps all three in work_, from which the grid, the CSV copy, the report and the
 * chart are fed. Nothing counts as a current result until the grid is filled and work_.rowCount is
 * set. Changing the table kind or the date display clears the results, and the user has to
 * calculate again.
 */
#include "app/windows/TableWindow.h"

#include "app/core/DateText.h"
#include "app/windows/PaymentDateDialog.h"
#include "app/windows/QuickHelpBox.h"
#include "present/CalculationMessages.h"
#include "present/CsvTexts.h"
#include "present/GridNames.h"
#include "present/ListEntries.h"
#include "present/TableReport.h"

#include "ui/AccessibleNames.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/GridCopy.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/QtText.h"
#include "ui/WaitCursor.h"
#include "ui/WindowGrowth.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace fernmoor {

namespace {

constexpr const char* ColumnHeaders[] = {"Interest Payment", "Principal Payment",
                                         "Remaining Balance", "Cumulative Interest",
                                         "Cumulative Principal"};
// Twips added to the grid's default width, columns 0 to 5.
constexpr int ColumnWidening[] = {550, 550, 650, 700, 700, 700};
// Labels looked up by name, so each entry must match a row of TableWindowControls; a new result
// cell has to be added here too, or clearing the results will leave its old figure standing.
constexpr const char* ResultCellNames[] = {"InDays",    "PeriodicR",   "NumPmtsYear", "EndMortYear",
                                           "InMonthPI", "AllPayments", "TotSavd"};

constexpr const char* ShowDatesCaption = "&View Payment dates";
constexpr const char* ShowNumbersCaption = "&View Payment No.";

WorkWindowControls frameControls(const TableWindowProfile& profile) {
    return {.compounding = "Comperiod",
            .help = "TxtBox",
            .helpButton = profile.helpName,
            .printButton = profile.printName,
            .graphButton = "Graphs",
            .calculateButton = profile.calcName,
            .additionalPaymentsButton = "AddPrePay",
            .exitButton = "ExitButt",
            .covered = {profile.gridName}};
}

} // namespace

// The base class is built from the parameter, since profile_ is not bound yet at that point.
// profile_ is a reference, so the profile must outlive the window; the two profiles defined as
// namespace constants do.
TableWindow::TableWindow(AppState& state, const TableWindowProfile& profile, QWidget* parent)
    : WorkWindow(state, profile.objectName, TableWindowLayout(profile),
                 TableWindowControls(profile), frameControls(profile), profile.termUnit, parent),
      profile_(profile), helpText_(HelpText(profile)) {
    grid_ = form().get<ui::Grid>(profile.gridName);
    ui::nameGrid(*grid_, ScheduleGridName);
    for (const char* name : ResultCellNames)
        form().get<ui::Label>(name)->setWordWrap(false);
    for (const auto& [name, description] : HelpDescriptions(profile))
        ui::describe(form(), ui::toQString(name), ui::toQString(description));
    // An enlarged window gives its room to the table and the help; the
    // button strip stays along the bottom edge.
    const ui::Growth growth[] = {{profile.gridName, 0, 0, 1, 1}, {"TxtBox", 0, 0, 1, 1},
                                 {"Label7", 0, 1, 1, 0},         {profile.calcName, 0, 1},
                                 {profile.helpName, 0, 1},       {"Graphs", 0, 1},
                                 {profile.printName, 0, 1},      {"ExitButt", 0, 1}};
    new ui::WindowGrowth(form(), growth);
    // Both callbacks read work_ when they are called, so the copied table is that of the last
    // calculation and is offered only while rowCount is not 0.
    new ui::GridCopy(*grid_, {.available = [this] { return hasReport(); },
                              .text = [this] { return TableCsv(work_.result, work_.input); },
                              .suggestedName = QStringLiteral("schedule.csv")});

    // A new period from the list drops the additional payments.
    connect(&termBox(), &QComboBox::activated, this, &TableWindow::dropAdditionalPayments);
    connect(form().get<QRadioButton>("Option1"), &QRadioButton::clicked, this,
            [this] { chooseTableKind(TableKind::PerPayment); });
    connect(form().get<QRadioButton>("Option2"), &QRadioButton::clicked, this,
            [this] { chooseTableKind(TableKind::Yearly); });
    connect(form().get<QPushButton>("DateNumber"), &QPushButton::clicked, this,
            &TableWindow::toggleDates);
    connect(form().get<QPushButton>(profile.calcName), &QPushButton::clicked, this,
            &TableWindow::calculate);

    setUpGrid();
    // setChecked does not emit clicked, so chooseTableKind does not run here. The button agrees
    // with the state only because TableWork starts as TableKind::Yearly; change the two together.
    form().get<QRadioButton>("Option2")->setChecked(true);
    setWindowTitle(profile_.caption);
    form().get<ui::Label>("Label1")->setText(profile_.principalCaption);
    form().get<ui::Label>("Label2")->setText(" Annual interest           rate(%)");
    form().get<ui::Label>("Label3")->setText(profile_.termCaption);
    load({profile_.principal, profile_.principalText}, {profile_.termYears, profile_.termText},
         profile_.termItems, profile_.usesDefaultCompounding);
}

TableWindow::~TableWindow() = default;

// Meant to run once: each column is widened from its current width, so a second call would add the
// same twips again. Row 0 is the header row, and ColumnHeaders covers columns 1 to 5, hence the
// index c - 1.
void TableWindow::setUpGrid() {
    grid_->setCols(6);
    grid_->setRows(26);
    grid_->setRowHeight(0, 510);
    for (int c = 0; c < 6; ++c) {
        grid_->setColumnWidth(c, grid_->columnWidth(c) + ColumnWidening[c]);
        grid_->setColumnAlignment(c, c == 0 ? ui::Align::Centre : ui::Align::Right);
        grid_->setHeaderAlignment(c, ui::Align::Centre);
    }
    grid_->setCell(0, 0, profile_.loadFirstHeader);
    for (int c = 1; c < 6; ++c)
        grid_->setCell(0, c, ColumnHeaders[c - 1]);
    grid_->collapseSelection();
}

// ---- Results, help and options ----

void TableWindow::clearResultCells() {
    for (const char* name : ResultCellNames)
        showCell(name, "");
}

void TableWindow::emptyGrids() {
    emptyGridData(*grid_);
}

// Only the count is reset. The old input, result and shown texts stay in work_, so code that uses
// them must check rowCount first, as hasReport and graphRequest do.
void TableWindow::dropResults() {
    work_.rowCount = 0;
}

// The help's example values (its lines 2 to 4) stand level with the value
// boxes, the boxes' spacing apart.
void TableWindow::showHelpText() {
    // Adds up the line breaks before a help entry to find its paragraph. The mortgage help gives 2
    // for entry 1 and 2 + 4 + 4 = 10 for entry 3; the loan help starts with a break and gives 3
    // and 11.
    auto lineOf = [this](int helpLine) {
        int line = profile_.helpStartsWithLineBreak ? 1 : 0;
        for (int i = 0; i < helpLine; ++i)
            line += profile_.help[i].lineBreaks;
        return line;
    };
    QTextEdit& help = helpBox();
    HelpValuePlacement placement;
    placement.firstValueLine = lineOf(1);
    placement.lastValueLine = lineOf(3);
    // The boxes' distance is divided by the breaks between the first two values, so four breaks
    // make each line a quarter of it. The cast keeps the fraction, and entry 1 of the help must
    // have at least one break.
    placement.pitch = (rateBox().y() - principalBox().y()) / double(profile_.help[1].lineBreaks);
    placement.firstValueCentre =
        principalBox().geometry().center().y() - help.viewport()->mapTo(this, QPoint(0, 0)).y();
    ShowQuickHelp(help, ui::toQString(helpText_), placement);
}

// The results go with the old kind, so a yearly table is not left standing under the per-payment
// option; the new kind takes effect at the next calculation.
void TableWindow::chooseTableKind(TableKind kind) {
    work_.tableKind = kind;
    clearResults();
    endEdit();
}

// Dates show in place of payment numbers from the next calculation on;
// asking for them asks for the first payment date.
void TableWindow::toggleDates() {
    clearResults();
    work_.showDates = !work_.showDates;
    form()
        .get<QPushButton>("DateNumber")
        ->setText(work_.showDates ? ShowNumbersCaption : ShowDatesCaption);
    // The date is asked for only when dates are switched on, with the earlier date passed in. The
    // answer goes into the shared AppState, not into work_, and is read again by scheduleInput at
    // each calculation.
    if (work_.showDates) {
        // Stands in when the state has no clock; being static, it outlives the dialog call that
        // takes it.
        static const Clock systemClock;
        state().firstPayDate = AskFirstPaymentDate(
            state().firstPayDate, state().clock ? *state().clock : systemClock, this);
    }
    endEdit();
}

// The printout calculates again, so what is printed is what the window shows.
Report TableWindow::buildReport(int linesPerPage) {
    calculate();
    const PresentationOptions options = presentationOptions();
    return BuildTableReport({work_.input, work_.result, work_.shown, options,
                             state().printHeading.text.toStdString(), linesPerPage});
}

// The balance chart of the last calculation. The chart's own row count
// (the years) stays in the graph window: the printout counts this window's
// rows.
std::optional<GraphRequest> TableWindow::graphRequest() const {
    if (work_.rowCount == 0)
        return std::nullopt;
    GraphRequest request;
    request.caller = static_cast<ChartCaller>(profile_.chartCaller);
    request.title = profile_.chartTitle;
    request.currencySymbol = state().settings.currencySymbol;
    request.schedule = BalanceChartSourceOf(work_.result, work_.input);
    return request;
}

// ---- The calculation ----

ScheduleInput TableWindow::scheduleInput() const {
    ScheduleInput in = loanInput();
    in.tableKind = work_.tableKind;
    in.showDates = work_.showDates;
    if (work_.showDates) {
        const QDate today = state().clock ? state().clock->today() : QDate::currentDate();
        // Text that can't be read as a date leaves firstPayDate as loanInput set it, and the
        // calculation goes on without a message from here.
        if (std::optional<QDate> first = ReadDateText(state().firstPayDate, today))
            in.firstPayDate = DayNumberOfDate(*first);
    }
    return in;
}

// Used for the grid and again by buildReport, so the screen and the paper get the same currency
// symbol, term unit and date format.
PresentationOptions TableWindow::presentationOptions() const {
    PresentationOptions options;
    options.currencySymbol = state().settings.currencySymbol.toStdString();
    options.termUnit = profile_.termUnit;
    options.dateText = ShortDateTextWriter();
    options.extraPaymentCount = extraPaymentCount();
    return options;
}

void TableWindow::calculate() {
    ui::WaitCursor hourglass;
    // Has to come before the new figures are stored and shown: fillGrid writes into a grid it
    // expects to be empty already.
    startCalculation();

    work_.input = scheduleInput();
    work_.result = CalculateSchedule(work_.input);
    work_.shown = PresentSchedule(work_.result, work_.input, presentationOptions());

    const ScheduleResult& result = work_.result;
    showResultCells(work_.shown.cells);
    // Stays false when there is no table or when fillGrid throws. rowCount is then not set from
    // this calculation, so a half-filled grid is not counted as a result to print or chart.
    bool filled = false;
    if (work_.shown.hasTable) {
        try {
            fillGrid(work_.shown);
            filled = true;
        } catch (const ui::GridError&) {
            // A table index out of range is a wrong entry like any other.
        }
    }
    if (filled)
        work_.rowCount = ShownRowCount(work_.shown, result, work_.tableKind);
    grid_->collapseSelection();
    // The pointer is put back before the message boxes, which wait for the user.
    hourglass.restore();

    // The term limit is tested first, so a failed calculation brings up one message. A table that
    // was promised but could not be filled is reported as a wrong entry, even if the engine found
    // no error.
    if (result.error == CalculationError::TermLimit)
        ui::MessageBox::show(this, TermLimitMessage, windowTitle());
    else if (result.error == CalculationError::WrongEntry || (work_.shown.hasTable && !filled))
        ui::MessageBox::show(this, WrongEntryMessage, WrongEntryTitle);
}

void TableWindow::showResultCells(const ResultCells& cells) {
    showCell("InDays", cells.daysInYear);
    showCell("PeriodicR", cells.rateFactor);
    showCell("NumPmtsYear", cells.paymentsPerYear);
    showCell("InMonthPI", cells.payment);
    showCell("EndMortYear", cells.toFinalPayment);
    showCell("AllPayments", cells.totalPaid);
    showCell("TotSavd", cells.interestSavings);
}

// A result cell shows its whole figure. One wider than the cell is set in
// a smaller font, down to a floor that stays legible, and only then widens
// the cell about its centre, so neighbouring cells are covered only by
// figures of absurd size.
void TableWindow::showCell(const char* name, const std::string& text) {
    constexpr qreal SmallestPoints = 6;
    auto* cell = form().get<ui::Label>(name);
    QVariant layoutRect = cell->property("layoutRect");
    // The first call stores the cell's designed place and font as properties. Later calls start
    // from these, so a short figure after a long one gets back the full size and the old width.
    if (!layoutRect.isValid()) {
        layoutRect = cell->geometry();
        cell->setProperty("layoutRect", layoutRect);
        cell->setProperty("layoutFont", cell->font());
    }
    const QRect base = layoutRect.toRect();
    QFont font = cell->property("layoutFont").value<QFont>();
    cell->setText(ui::toQString(text));
    const QMargins m = cell->contentsMargins();
    auto needed = [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(cell->text()) + m.left() + m.right() + 2;
    };
    // Goes down in half points and stops exactly at 6: from 6.3 the next size is 6, not 5.8. A
    // font sized in pixels reports -1 points, so it skips the loop and the cell is widened
    // instead.
    while (needed(font) > base.width() && font.pointSizeF() > SmallestPoints)
        font.setPointSizeF(std::max(SmallestPoints, font.pointSizeF() - 0.5));
    cell->setFont(font);
    QRect rect = base;
    if (needed(font) > base.width()) {
        rect.setWidth(needed(font));
        rect.moveCenter(base.center());
        // Keeps the widened cell inside the window: 100 wide in a window of 600, its left edge
        // stays between 0 and 500. The inner max stops the upper bound going below 0, which
        // std::clamp does not allow, so a cell wider than the window starts at 0.
        rect.moveLeft(std::clamp(rect.left(), 0, std::max(0, width() - rect.width())));
    }
    cell->setGeometry(rect);
}

// The table's rows are handed to the grid as they are, the lines around
// them as cells. The grid was emptied when the calculation started.
void TableWindow::fillGrid(const TablePresentation& shown) {
    // The row count comes first, as the texts below are placed by row index. A GridError from any
    // step leaves the grid partly filled and is caught in calculate.
    grid_->setRows(shown.gridRowCount);
    grid_->setCell(0, 0, ui::toQString(shown.firstColumnHeader));
    auto rows = std::make_shared<ui::GridTexts>(6, grid_->textWidths());
    rows->reserve(static_cast<int>(shown.rows.size()), shown.rows.size() * 6 * 14);
    for (const GridLine& line : shown.rows)
        rows->addRow(line);
    // Row 0 holds the headers, so the table starts at row 1. `rows` is moved from here and must
    // not be used afterwards.
    grid_->showTexts(1, std::move(rows));
    auto texts = [](const GridLine& line) {
        QStringList list;
        list.reserve(int(line.size()));
        for (const std::string& cell : line)
            list.append(ui::toQString(cell));
        return list;
    };
    // Row 0 is the header row, so a gridRow of 0 means there is no total to place.
    if (shown.totalRow.gridRow > 0)
        grid_->setRowTexts(shown.totalRow.gridRow, {texts(shown.totalRow.cells)});
    for (const PlacedLine& line : shown.extraListing)
        grid_->setRowTexts(line.gridRow, {texts(line.cells)});
    // Comes last so that the totals and the extra listing count towards the column widths as well.
    grid_->widenColumnsToText();
}

} // namespace fernmoor
