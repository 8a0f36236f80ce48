#include "app/windows/ComparisonWindow.h"

#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/QuickHelpBox.h"
#include "app/windows/ReportPrinting.h"
#include "app/windows/SharedRoutines.h"
#include "app/windows/ValueBoxes.h"
#include "format/NumberFormat.h"
#include "format/TextAlign.h"
#include "present/CalculationMessages.h"
#include "present/ComparisonReport.h"
#include "present/ListEntries.h"
#include "present/ModelTexts.h"

#include "ui/AccessibleNames.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/TextPrinter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace fernmoor {

namespace {

using ui::ControlKind;
namespace looks = ui::looks;

const ui::WindowLayout ComparisonLayout{"", {60, 345, 9510, 6825}, ui::Colour::Cyan};

constexpr ui::Look dialogButton{.back = ui::Colour::Cyan, .font = ui::FontChoice::Dialog};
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

constexpr const char* RateItems[] = {"6 ", "7 ", "8 ", "9 ", "10 "};
constexpr const char* TermItems[] = {"25", "30", "40"};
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
constexpr int YearColumnWidth = 400;
constexpr int AmountColumnWidth = 1020;

constexpr const char* QuickHelpCaption = "Quick &Help";
constexpr const char* CloseHelpCaption = "Close &Help";
constexpr const char* NoPrintData = " No data to Print. Calculate.";
constexpr const char* HelpTitle = "Help";

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

ComparisonWindow::ComparisonWindow(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), model_(state.settings.CurrencySymbol.toStdString()) {
    setObjectName("MortComp");
    form_ = std::make_unique<ui::Form>(*this, ComparisonLayout, ComparisonControls);
    principal_ = form_->get<QLineEdit>("InPrincipal");
    rate_ = form_->get<QComboBox>("InRate");
    term_ = form_->get<QComboBox>("InTerm");
    compounding_ = form_->get<QComboBox>("ComPeriod");
    frequency_ = form_->get<QComboBox>("FreqPmt");
    help_ = form_->get<QTextEdit>("HlpTxtBox");
    upper_ = form_->get<ui::Grid>("Grid1");
    lower_ = form_->get<ui::Grid>("Grid2");
    helpButton_ = form_->get<QPushButton>("Help1");
    printButton_ = form_->get<QPushButton>("Prt1");
    graphButton_ = form_->get<QPushButton>("Graphs1");

    // Smaller than the window font, as in the tables windows, so the whole
    // help fits the box with its example values level with the boxes.
    help_->setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8, false));
    for (const auto& [name, description] : ComparisonHelpDescriptions())
        ui::describe(*form_, qs(name), qs(description));
    help_->setAccessibleName(ui::accessibleCaption(QuickHelpCaption));
    // The term in years.
    boxes_ = std::make_unique<ValueBoxes>(
        ValueBoxControls{principal_, rate_, term_, compounding_, frequency_, help_,
                         form_->get<QPushButton>("Calc1")},
        ValueBoxWindow{.termUnit = TermUnit::Years,
                       .editStarted = &editStarted_,
                       .stored = {&inputs_.principal, &inputs_.ratePercent, &inputs_.termYears},
                       .clearResults = [this] { clearResults(); },
                       .currencySymbol = &state_.settings.CurrencySymbol,
                       .messageParent = this});

    for (QComboBox* list : {rate_, term_, compounding_, frequency_})
        connect(list, &QComboBox::activated, this, [this] { clearResults(); });
    connect(form_->get<QPushButton>("AddPrePay1"), &QPushButton::clicked, this,
            &ComparisonWindow::additionalPayments);
    connect(form_->get<QPushButton>("Calc1"), &QPushButton::clicked, this,
            &ComparisonWindow::calculate);
    connect(helpButton_, &QPushButton::clicked, this, &ComparisonWindow::quickHelp);
    connect(graphButton_, &QPushButton::clicked, this, &ComparisonWindow::showGraph);
    connect(printButton_, &QPushButton::clicked, this, &ComparisonWindow::print);
    connect(form_->get<QPushButton>("Exitbut1"), &QPushButton::clicked, this, &QWidget::close);

    load();
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::load() {
    setUpUpperGrid();
    setUpLowerGrid();
    setWindowTitle(ComparisonCaption);

    const std::string symbol = state_.settings.CurrencySymbol.toStdString();
    inputs_ = ComparisonStartInput(state_.settings.DefaultCompounding, state_.dayCount.row());
    boxes_->show(EntryBox::Principal, "   " + symbol + "100,000.00");
    form_->get<ui::Label>("Label1")->setText(" Principal amount of     mortgage.");
    form_->get<ui::Label>("Label3")->setText(" Annual interest           rate(%)");
    form_->get<ui::Label>("Label4")->setText(" Amortization period     in years.");
    // The items first: a list that receives its first item shows it.
    for (const char* item : RateItems)
        rate_->addItem(item);
    boxes_->show(EntryBox::Rate, "         10.125%");
    for (const char* item : TermItems)
        term_->addItem(item);
    boxes_->show(EntryBox::Term, "            25");

    for (std::string_view entry : CompoundingEntries)
        compounding_->addItem(qs(entry));
    for (std::string_view entry : FrequencyEntries)
        frequency_->addItem(qs(entry));
    compounding_->setCurrentText(qs(CompoundingEntry(inputs_.compounding)));
    frequency_->setCurrentIndex(0);
    editStarted_ = 0;
    helpShown_ = 0;
}

void ComparisonWindow::setUpUpperGrid() {
    upper_->setCols(8);
    upper_->setRows(UpperRows);
    upper_->setRowHeight(0, UpperHeaderHeight);
    for (int c = 0; c < 8; ++c) {
        upper_->setColumnWidth(c, ui::GridData::DefaultColumnWidth + UpperWidening[c]);
        upper_->setColumnAlignment(c, c <= 3 ? ui::Align::Centre : ui::Align::Right);
        upper_->setHeaderAlignment(c, ui::Align::Centre);
        upper_->setCell(0, c, UpperHeaders[c]);
    }
    upper_->collapseSelection();
}

// At load, and again whenever a row's pair may have grown the grid.
void ComparisonWindow::setUpLowerGrid() {
    lower_->setCols(model_.lowerGridColumns());
    lower_->setRows(model_.lowerGridRows());
    lower_->setRowHeight(0, LowerHeaderHeight);
    for (int c = 0; c < lower_->cols(); ++c) {
        lower_->setColumnWidth(c, c % 2 == 0 ? YearColumnWidth : AmountColumnWidth);
        lower_->setColumnAlignment(c, ui::Align::Right);
        lower_->setHeaderAlignment(c, ui::Align::Centre);
    }
    lower_->collapseSelection();
}

// Every data cell at once, through the selection; the header row stays.
void ComparisonWindow::emptyUpperGrid() {
    upper_->setSelection(1, 0, upper_->rows() - 1, upper_->cols() - 1);
    upper_->setFillMode(ui::FillMode::Selection);
    upper_->setText(QString());
    upper_->setFillMode(ui::FillMode::CurrentCell);
    upper_->collapseSelection();
}

// ---- Results and help ----

// The rows stay in both grids; only the chart and the printout are
// withheld until the next calculation.
void ComparisonWindow::clearResults() {
    editStarted_ = 1;
    if (helpShown_ == 1)
        return;
    help_->clear();
    if (model_.rows() == 0)
        emptyUpperGrid();
    if (helpButton_->text() == CloseHelpCaption) {
        helpButton_->setText(QuickHelpCaption);
        printButton_->setEnabled(true);
        graphButton_->setEnabled(true);
        help_->hide();
        upper_->show();
        lower_->show();
        editStarted_ = 0;
    }
    helpShown_ = 0;
    model_.clearResults();
}

void ComparisonWindow::quickHelp() {
    helpShown_ = helpShown_ == 1 ? 0 : 1;
    if (helpButton_->text() != QuickHelpCaption) {
        clearResults(); // brings the grids back
        return;
    }
    helpButton_->setText(CloseHelpCaption);
    printButton_->setEnabled(false);
    graphButton_->setEnabled(false);
    upper_->hide();
    lower_->hide();
    help_->show();
    help_->raise();
    help_->setFocus(Qt::OtherFocusReason);
    showHelpText();
}

// The help's example values stand level with the principal, rate and term
// boxes beside it.
void ComparisonWindow::showHelpText() {
    const int top = help_->viewport()->mapTo(this, QPoint(0, 0)).y();
    const std::array<int, 3> lines = ComparisonHelpValueLines();
    const QWidget* boxes[] = {principal_, rate_, term_};
    std::vector<HelpLineAnchor> anchors;
    for (std::size_t i = 0; i < lines.size(); ++i)
        anchors.push_back({lines[i], double(boxes[i]->geometry().center().y() - top)});
    ShowQuickHelp(*help_, qs(ComparisonHelpText()), anchors);
}

void ComparisonWindow::additionalPayments() {
    clearResults();
    editStarted_ = 0;
    EditAdditionalPayments(inputs_.extraPayments, inputs_.termYears.toDouble(), this);
}

// ---- The calculation ----

ScheduleInput ComparisonWindow::pressInput() const {
    ScheduleInput in = inputs_;
    // The lists hold their entries only, so every choice maps to a value.
    in.compounding = CompoundingOfEntry(compounding_->currentText().toStdString())
                         .value_or(Compounding::Monthly);
    in.frequency = FrequencyOfEntry(frequency_->currentText().toStdString())
                       .value_or(PaymentFrequency::Monthly);
    in.dayCount = state_.dayCount.row();
    return in;
}

void ComparisonWindow::calculate() {
    helpShown_ = 0;
    clearResults();
    editStarted_ = 0;
    const int rowsBefore = model_.rows();
    const ComparisonPress press = model_.calculate(pressInput());

    const ScheduleResult& result = press.result;
    if (result.reached(CalculationStage::RatesKnown)) {
        form_->get<ui::Label>("InDays")->setText(
            qs(DaysInYearText(result.normalInterestYear, result.daysInYear)));
        form_->get<ui::Label>("PeriodicR")->setText(qs(RateFactorText(result.periodicRate)));
    }
    if (press.outcome == PressOutcome::RowAdded) {
        if (rowsBefore == 0) {
            upper_->setRows(UpperRows);
            emptyUpperGrid();
        }
        showRow(model_.rows());
        if (result.appliedExtraCount > 0)
            showLowerGrid();
    }
    upper_->collapseSelection();
    if (!press.message.empty())
        ui::MessageBox::show(this, qs(press.message), qs(press.title));
}

void ComparisonWindow::showRow(int row) {
    const ComparisonRowCells& cells = model_.gridRows()[static_cast<std::size_t>(row - 1)];
    for (int c = 0; c < 8; ++c)
        upper_->setCell(row, c, qs(cells[static_cast<std::size_t>(c)]));
    // A figure wider than its column widens the column: none is cut.
    upper_->widenColumnsToText();
}

void ComparisonWindow::showLowerGrid() {
    setUpLowerGrid();
    for (const LowerGridCell& cell : model_.lowerGridCells())
        lower_->setCell(cell.row, cell.col, qs(cell.text));
    lower_->widenColumnsToText();
    lower_->collapseSelection();
}

// ---- Chart, printout and exit ----

void ComparisonWindow::showGraph() {
    const std::optional<ComparisonChart> chart = model_.chart();
    if (!chart) {
        ui::MessageBox::show(this, NoChartDataMessage, NoChartDataTitle);
        return;
    }
    openComparisonChart(*chart);
}

// The chart window opens over this window, with this window as its caller,
// handed each row's label and total interest; its exit shows this window
// again.
void ComparisonWindow::openComparisonChart(const ComparisonChart& chart) {
    GraphRequest request;
    request.caller = ChartCaller::Comparisons;
    request.title = qs(chart.title);
    request.currencySymbol = qs(model_.currencySymbol());
    for (const ComparisonChartPoint& point : chart.points)
        request.comparisonRows.push_back({point.legend, Money::fromDouble(point.value)});
    request.rowCount = static_cast<int>(chart.points.size());
    request.showOpener = [opener = QPointer<ComparisonWindow>(this)] {
        if (!opener)
            return;
        opener->show();
        opener->raise();
        opener->activateWindow();
    };
    graph_ = GraphWindow::open(state_, std::move(request));
}

void ComparisonWindow::print() {
    if (model_.rowCount() == 0) {
        ui::MessageBox::show(this, NoPrintData, HelpTitle);
        return;
    }
    state_.printHeading = AskPrintHeading(this, state_.printHeading);
    if (state_.printHeading.cancelled || !state_.printerFactory)
        return;
    std::unique_ptr<ui::TextPrinter> printer = state_.printerFactory();
    PrinterSetup(state_, *printer);
    const Report report =
        BuildComparisonReport(model_, state_.printHeading.text.toStdString(), state_.LinesPerPage);
    SendReport(report, state_, *printer);
}

// The exit (or the window frame): the window's tables go with it and the
// menu comes back.
void ComparisonWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (exited_)
        return;
    exited_ = true;
    // An open chart has no caller to go back to any more.
    if (GraphWindow* graph = GraphWindow::openWindow())
        graph->openerClosed();
    help_->clear();
    model_ = ComparisonModel();
    emit exited();
}

} // namespace fernmoor
