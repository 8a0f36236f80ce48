/*
 * Collects mortgage scenarios one under another so that they can be compared. Each press of the
 * calculate button hands the typed loan to model_, which decides whether a row is added and what
 * message goes with it. The upper grid then shows one row per scenario, the lower grid the
 * additional payments applied. The model is the source of the grid rows, the CSV text, the chart
 * request and the report, so none of them reads back what a grid displays. The WorkWindow base
 * supplies the input boxes, the help box and the start of a calculation.
 */
#include "app/windows/ComparisonWindow.h"

#include "app/windows/QuickHelpBox.h"
#include "present/ComparisonReport.h"
#include "present/CsvTexts.h"
#include "present/GridNames.h"
#include "present/ModelTexts.h"
#include "present/MortgageDefaults.h"

#include "ui/AccessibleNames.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/GridCopy.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/QtText.h"
#include "ui/WindowGrowth.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace fernmoor {

namespace {

using ui::ControlKind;
namespace looks = ui::looks;

const ui::WindowLayout ComparisonLayout{"", {60, 345, 9510, 6825}, ui::Colour::Cyan};

constexpr ui::Look dialogButton{.back = ui::Colour::Cyan, .font = ui::FontChoice::Dialog};
// Hidden until help is asked for, the box lies over both grids: its height of 6315 reaches 3870 +
// 2445, the bottom edge of Grid2.
constexpr ui::Look helpBox{.back = ui::Colour::Cyan, .hidden = true};
constexpr ui::Look daysCell{.text = ui::Colour::Red, .border = true, .align = ui::Align::Centre};
constexpr ui::Look factorCell{.border = true, .align = ui::Align::Centre};
constexpr ui::Look gridHeading{
    .back = ui::Colour::LightGrey, .border = true, .align = ui::Align::Centre};

// clang-format off
const ui::ControlRow ComparisonControls[] = {
    {0,  "InPrincipal", ControlKind::TextBox,       "",                     135,  1260, 1680, 315,  looks::yellow},
    {1,  "InRate",      ControlKind::DropDownCombo, "",                     135,  2160, 1680, 315,  looks::yellow},
    {2,  "InTerm",      ControlKind::DropDownCombo, "",                     120,  3060, 1680, 315,  looks::yellow},
    {3,  "ComPeriod",   ControlKind::DropDownList,  "      Monthly",        135,  3960, 1680, 315,  looks::yellow},
    {4,  "FreqPmt",     ControlKind::DropDownList,  "      Monthly",        135,  4860, 1680, 315,  looks::yellow},
    {5,  "AddPrePay1",  ControlKind::Button,        "&Additional Payments", 30,   5580, 1875, 375,  dialogButton},
    {6,  "Calc1",       ControlKind::Button,        "&Calculate",           7785, 6390, 1545, 375,  looks::cyan},
    {7,  "Help1",       ControlKind::Button,        "Quick &Help",          5940, 6390, 1545, 375,  looks::cyan},
    {8,  "Graphs1",     ControlKind::Button,        "&Show Graph",          4050, 6390, 1545, 375,  looks::cyan},
    {9,  "Prt1",        ControlKind::Button,        "To &Printer",          2070, 6390, 1545, 375,  looks::cyan},
    {10, "Exitbut1",    ControlKind::Button,        "E&xit to Menu",        225,  6390, 1545, 375,  looks::cyan},
    {11, "Label1",      ControlKind::Label,         "",                     0,    720,  1950, 945,  looks::captionPanel},
    {12, "Label3",      ControlKind::Label,         "",                     0,    1665, 1950, 900,  looks::captionPanel},
    {13, "Label4",      ControlKind::Label,         "",                     0,    2565, 1950, 900,  looks::captionPanel},
    {14, "Label5",      ControlKind::Label,         " Interest compounding  periods per year.", 0, 3465, 1950, 900, looks::captionPanel},
    {15, "Label6",      ControlKind::Label,         " Frequency and type    of each payment.",  0, 4365, 1950, 900, looks::captionPanel},
    {16, "Label7",      ControlKind::Label,         "",                     0,    6300, 9510, 525,  looks::buttonStrip},
    {17, "Grid1",       ControlKind::Grid,          "",                     1935, 0,    7575, 3615},
    {18, "HlpTxtBox",   ControlKind::MultiLineBox,  "",                     1935, 0,    7575, 6315, helpBox},
    {19, "InDays",      ControlKind::Label,         "",                     45,   450,  645,  240,  daysCell},
    {20, "Grid2",       ControlKind::Grid,          "",                     1935, 3870, 7575, 2445},
    {21, "Label8",      ControlKind::Label,         "*  Additional  Payments  Applied", 1935, 3600, 7575, 285, gridHeading},
    {22, "Label9",      ControlKind::Label,         " Interest rate   factor.", 720, 0, 1230, 735, looks::captionPanel},
    {23, "PeriodicR",   ControlKind::Label,         "",                     765,  450,  1140, 240,  factorCell},
    {24, "Label10",     ControlKind::Label,         " Days     in year.",   0,    0,    735,  735,  looks::captionPanel},
};
// clang-format on

constexpr const char* TermItems[] = {"25", "30", "40"};
// The order is that of the cells in a model row, and there must be eight entries here and in
// UpperWidening, because the set-up loop runs over columns 0 to 7.
constexpr const char* UpperHeaders[] = {
    "Row Compound Frequency",          "Amorti- zation Period",
    "Retired at end of Year",          "Number Annual Paymts",
    "  Amount     of    Mortgage",     "Annual Interest Rate",
    " Principal  + Interest  Payment", "Total     Interest  Payments"};
// Twips added to the grid's default width, columns 0 to 7.
constexpr int UpperWidening[] = {450, 110, 160, 260, 675, 160, 440, 730};
constexpr int UpperRows = 13; // the header row and twelve scenarios
constexpr int UpperHeaderHeight = 690;
constexpr int LowerHeaderHeight = 240;
// The lower grid is made of pairs, a year column and an amount column. One pair takes 400 + 1020 =
// 1420, so five pairs (7100) fit side by side in the grid's 7575.
constexpr int YearColumnWidth = 400;
constexpr int AmountColumnWidth = 1020;

// These strings repeat control names from the table above. A control renamed there has to be
// renamed here as well, and in the constructor and methods that fetch it by name.
const WorkWindowControls FrameControls{.compounding = "ComPeriod",
                                       .help = "HlpTxtBox",
                                       .helpButton = "Help1",
                                       .printButton = "Prt1",
                                       .graphButton = "Graphs1",
                                       .calculateButton = "Calc1",
                                       .additionalPaymentsButton = "AddPrePay1",
                                       .exitButton = "Exitbut1",
                                       .covered = {"Grid1", "Grid2"}};

} // namespace

ComparisonWindow::ComparisonWindow(AppState& state, QWidget* parent)
    : WorkWindow(state, "MortComp", ComparisonLayout, ComparisonControls, FrameControls,
                 TermUnit::Years, parent),
      model_(state.settings.currencySymbol.toStdString()) {
    upper_ = form().get<ui::Grid>("Grid1");
    lower_ = form().get<ui::Grid>("Grid2");
    ui::nameGrid(*upper_, ComparedMortgagesGridName);
    ui::nameGrid(*lower_, AppliedPaymentsGridName);
    for (const auto& [name, description] : ComparisonHelpDescriptions())
        ui::describe(form(), ui::toQString(name), ui::toQString(description));
    // An enlarged window shares its room between the two grids (the help
    // covers both); the button strip stays along the bottom edge.
    const ui::Growth growth[] = {
        {"Grid1", 0, 0, 1, 0.5},   {"Label8", 0, 0.5, 1, 0}, {"Grid2", 0, 0.5, 1, 0.5},
        {"HlpTxtBox", 0, 0, 1, 1}, {"Label7", 0, 1, 1, 0},   {"Calc1", 0, 1},
        {"Help1", 0, 1},           {"Graphs1", 0, 1},        {"Prt1", 0, 1},
        {"Exitbut1", 0, 1}};
    // If the window becomes 100 pixels taller, Grid1 grows by 50, Label8 and Grid2 move down by
    // 50, Grid2 grows by the other 50, and the strip and its buttons move down by the full 100.
    new ui::WindowGrowth(form(), growth);
    // Both grids offer the same CSV text, which covers the whole comparison and not just the grid
    // it is copied from. The callbacks read the model when they are called, so they give the rows
    // held at that moment.
    for (ui::Grid* grid : {upper_, lower_})
        new ui::GridCopy(*grid, {.available = [this] { return hasReport(); },
                                 .text = [this] { return ComparisonCsv(model_); },
                                 .suggestedName = QStringLiteral("comparison.csv")});
    connect(form().get<QPushButton>("Calc1"), &QPushButton::clicked, this,
            &ComparisonWindow::calculate);

    setUpUpperGrid();
    setUpLowerGrid();
    setWindowTitle(ComparisonCaption);
    form().get<ui::Label>("Label1")->setText(" Principal amount of     mortgage.");
    form().get<ui::Label>("Label3")->setText(" Annual interest           rate(%)");
    form().get<ui::Label>("Label4")->setText(" Amortization period     in years.");
    const ScheduleInput start = DefaultMortgageInput();
    // The box texts are written out beside the numbers they stand for. A change to the default
    // principal or term needs these texts changed with it, or the boxes would show something else
    // than the defaults.
    load({start.principal, "100,000.00"}, {start.termYears, "            25"}, TermItems, true);
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::setUpUpperGrid() {
    upper_->setCols(8);
    upper_->setRows(UpperRows);
    upper_->setRowHeight(0, UpperHeaderHeight);
    for (int c = 0; c < 8; ++c) {
        upper_->setColumnWidth(c, ui::GridData::DefaultColumnWidth + UpperWidening[c]);
        // The first four columns hold periods, years and counts and are centred; the last four
        // hold money and the rate, aligned right so that the digits line up.
        upper_->setColumnAlignment(c, c <= 3 ? ui::Align::Centre : ui::Align::Right);
        upper_->setHeaderAlignment(c, ui::Align::Centre);
        upper_->setCell(0, c, UpperHeaders[c]);
    }
    upper_->collapseSelection();
}

// At load, and again whenever a row's pair may have grown the grid.
void ComparisonWindow::setUpLowerGrid() {
    // The model gives the size, so it has to hold the new row before this runs.
    lower_->setCols(model_.lowerGridColumns());
    lower_->setRows(model_.lowerGridRows());
    lower_->setRowHeight(0, LowerHeaderHeight);
    for (int c = 0; c < lower_->cols(); ++c) {
        // Even columns hold years and odd ones amounts: columns 0 and 1 form the first pair, 2 and
        // 3 the second. Every call puts the widths back to these values, undoing any earlier
        // widening.
        lower_->setColumnWidth(c, c % 2 == 0 ? YearColumnWidth : AmountColumnWidth);
        lower_->setColumnAlignment(c, ui::Align::Right);
        lower_->setHeaderAlignment(c, ui::Align::Centre);
    }
    lower_->collapseSelection();
}

// ---- Results and help ----

// The rows stay in both grids; only the chart and the printout are
// withheld until the next calculation.
void ComparisonWindow::emptyGrids() {
    // Before the first scenario there are no rows to keep, so the upper grid is emptied.
    // calculate() gives it its rows back when the first scenario is added.
    if (model_.rows() == 0)
        emptyGridData(*upper_);
}

// The help's example values stand level with the principal, rate and term
// boxes beside it.
void ComparisonWindow::showHelpText() {
    QTextEdit& help = helpBox();
    // The top of the help's visible area in window coordinates. Subtracting it turns a box's
    // centre into a height within the help: a centre at 95 with the top at 2 gives 93. This holds
    // while the boxes are direct children of the window.
    const int top = help.viewport()->mapTo(this, QPoint(0, 0)).y();
    const std::array<int, 3> lines = ComparisonHelpValueLines();
    // Paired by index with the line numbers above, so both lists must keep the order principal,
    // rate, term.
    const QWidget* boxes[] = {&principalBox(), &rateBox(), &termBox()};
    std::vector<HelpLineAnchor> anchors;
    for (std::size_t i = 0; i < lines.size(); ++i)
        anchors.push_back({lines[i], double(boxes[i]->geometry().center().y() - top)});
    ShowQuickHelp(help, ui::toQString(ComparisonHelpText()), anchors);
}

// ---- The calculation ----

void ComparisonWindow::calculate() {
    startCalculation();
    // Read before the model calculates, since a successful press raises the count; afterwards the
    // first scenario could not be told from a later one.
    const int rowsBefore = model_.rows();
    const ComparisonPress press = model_.calculate(loanInput());

    const ScheduleResult& result = press.result;
    // Tested apart from the outcome: once the rates are known, the days and the factor are shown
    // even if the press adds no row.
    if (result.reached(CalculationStage::RatesKnown)) {
        form().get<ui::Label>("InDays")->setText(
            ui::toQString(DaysInYearText(result.normalInterestYear, result.daysInYear)));
        form()
            .get<ui::Label>("PeriodicR")
            ->setText(ui::toQString(RateFactorText(result.periodicRate)));
    }
    // Rows are only ever added at the end, so the model's new row count is also the number of the
    // grid row to fill.
    if (press.outcome == PressOutcome::RowAdded) {
        if (rowsBefore == 0) // emptied when the calculation started
            upper_->setRows(UpperRows);
        showRow(model_.rows());
        // A scenario without applied additional payments leaves the lower grid as it is.
        if (result.appliedExtraCount > 0)
            showLowerGrid();
    }
    upper_->collapseSelection();
    // The message comes last, so the labels and grids already show the new state while the user
    // reads it.
    if (!press.message.empty())
        ui::MessageBox::show(this, ui::toQString(press.message), ui::toQString(press.title));
}

void ComparisonWindow::showRow(int row) {
    // Grid row 0 holds the headers, so scenarios count from 1 while the model's list counts from
    // 0: row 3 shows element 2. The row must therefore be at least 1 and already in the model.
    const ComparisonRowCells& cells = model_.gridRows()[static_cast<std::size_t>(row - 1)];
    for (int c = 0; c < 8; ++c)
        upper_->setCell(row, c, ui::toQString(cells[static_cast<std::size_t>(c)]));
    // A figure wider than its column widens the column: none is cut.
    upper_->widenColumnsToText();
}

// Sizes the grid anew and writes all its cells again, not just the latest pair, because a new
// scenario can change the number of rows as well as columns.
void ComparisonWindow::showLowerGrid() {
    setUpLowerGrid();
    for (const LowerGridCell& cell : model_.lowerGridCells())
        lower_->setCell(cell.row, cell.col, ui::toQString(cell.text));
    // Has to follow both the set-up, which resets the column widths, and the filling, since the
    // widening goes by the text in the cells.
    lower_->widenColumnsToText();
    lower_->collapseSelection();
}

// ---- Chart and printout ----

// The chart has this window as its caller and is handed each row's label
// and total interest.
std::optional<GraphRequest> ComparisonWindow::graphRequest() const {
    // Whether there is anything to draw is the model's decision; without a chart the caller gets
    // an empty optional.
    const std::optional<ComparisonChart> chart = model_.chart();
    if (!chart)
        return std::nullopt;
    GraphRequest request;
    request.caller = ChartCaller::Comparisons;
    request.title = ui::toQString(chart->title);
    request.currencySymbol = ui::toQString(model_.currencySymbol());
    for (const ComparisonChartPoint& point : chart->points)
        request.comparisonRows.push_back({point.legend, Money::fromDouble(point.value)});
    // Taken from the same points as comparisonRows, so the count and the list agree.
    request.rowCount = static_cast<int>(chart->points.size());
    return request;
}

// The heading is read from the shared state at each call, so a report carries the heading in force
// when it is built. The page length is passed through to the report builder, which works from the
// model.
Report ComparisonWindow::buildReport(int linesPerPage) {
    return BuildComparisonReport(model_, state().printHeading.text.toStdString(), linesPerPage);
}

} // namespace fernmoor
