#include "app/windows/TableWindow.h"

#include "app/core/DateText.h"
#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/PaymentDateDialog.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/QuickHelpBox.h"
#include "app/windows/ReportPrinting.h"
#include "app/windows/SharedRoutines.h"
#include "app/windows/ValueBoxes.h"
#include "present/CalculationMessages.h"
#include "present/ListEntries.h"
#include "present/TableReport.h"

#include "ui/AccessibleNames.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/TextPrinter.h"
#include "ui/WaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace fernmoor {

namespace {

constexpr const char* RateItems[] = {"6 ", "7 ", "8 ", "9 ", "10 "};
constexpr const char* ColumnHeaders[] = {"Interest Payment", "Principal Payment",
                                         "Remaining Balance", "Cumulative Interest",
                                         "Cumulative Principal"};
// Twips added to the grid's default width, columns 0 to 5.
constexpr int ColumnWidening[] = {550, 550, 650, 700, 700, 700};
constexpr const char* ResultCellNames[] = {"InDays",    "PeriodicR",   "NumPmtsYear", "EndMortYear",
                                           "InMonthPI", "AllPayments", "TotSavd"};

constexpr const char* QuickHelpCaption = "Quick &Help";
constexpr const char* CloseHelpCaption = "Close &Help";
constexpr const char* ShowDatesCaption = "&View Payment dates";
constexpr const char* ShowNumbersCaption = "&View Payment No.";

constexpr const char* NoGraphData = "No Data to work with. Calculate.";

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TableWindow::TableWindow(AppState& state, const TableWindowProfile& profile, QWidget* parent)
    : QWidget(parent), state_(state), profile_(profile), helpText_(HelpText(profile)) {
    setObjectName(profile.objectName);
    form_ =
        std::make_unique<ui::Form>(*this, TableWindowLayout(profile), TableWindowControls(profile));
    principal_ = form_->get<QLineEdit>("InPrincipal");
    rate_ = form_->get<QComboBox>("InRate");
    term_ = form_->get<QComboBox>("InTerm");
    compounding_ = form_->get<QComboBox>("Comperiod");
    frequency_ = form_->get<QComboBox>("FreqPmt");
    help_ = form_->get<QTextEdit>("TxtBox");
    grid_ = form_->get<ui::Grid>(profile.gridName);
    helpButton_ = form_->get<QPushButton>(profile.helpName);
    printButton_ = form_->get<QPushButton>(profile.printName);
    graphButton_ = form_->get<QPushButton>("Graphs");
    dateButton_ = form_->get<QPushButton>("DateNumber");

    // A size smaller than the window font, so the whole help fits the box
    // and its first sentence takes the two lines above the principal's value.
    help_->setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8, false));
    for (const char* name : ResultCellNames)
        form_->get<ui::Label>(name)->setWordWrap(false);
    for (const auto& [name, description] : HelpDescriptions(profile))
        ui::describe(*form_, qs(name), qs(description));
    help_->setAccessibleName(ui::accessibleCaption(QuickHelpCaption));
    // The term in the profile's unit.
    boxes_ = std::make_unique<ValueBoxes>(
        ValueBoxControls{principal_, rate_, term_, compounding_, frequency_, help_,
                         form_->get<QPushButton>(profile.calcName)},
        ValueBoxWindow{.termUnit = profile.termUnit,
                       .editStarted = &work_.editStarted,
                       .stored = {&work_.principal, &work_.ratePercent, &work_.termYears},
                       .clearResults = [this] { clearResults(); },
                       .currencySymbol = &state_.settings.CurrencySymbol,
                       .messageParent = this});

    connect(rate_, &QComboBox::activated, this, [this] { clearResults(); });
    connect(term_, &QComboBox::activated, this, [this] {
        // A new period from the list drops the additional payments.
        work_.extraPayments = ExtraPayments{};
        work_.extraPaymentCount = 0;
        clearResults();
    });
    connect(compounding_, &QComboBox::activated, this, [this] { clearResults(); });
    connect(frequency_, &QComboBox::activated, this, [this] { clearResults(); });
    connect(form_->get<QRadioButton>("Option1"), &QRadioButton::clicked, this,
            [this] { chooseTableKind(TableKind::PerPayment); });
    connect(form_->get<QRadioButton>("Option2"), &QRadioButton::clicked, this,
            [this] { chooseTableKind(TableKind::Yearly); });
    connect(dateButton_, &QPushButton::clicked, this, &TableWindow::toggleDates);
    connect(form_->get<QPushButton>("AddPrePay"), &QPushButton::clicked, this,
            &TableWindow::additionalPayments);
    connect(form_->get<QPushButton>(profile.calcName), &QPushButton::clicked, this,
            &TableWindow::calculate);
    connect(helpButton_, &QPushButton::clicked, this, &TableWindow::quickHelp);
    connect(graphButton_, &QPushButton::clicked, this, &TableWindow::showGraph);
    connect(printButton_, &QPushButton::clicked, this, &TableWindow::printTable);
    connect(form_->get<QPushButton>("ExitButt"), &QPushButton::clicked, this, &QWidget::close);

    load();
}

TableWindow::~TableWindow() = default;

void TableWindow::load() {
    work_ = TableWork{};
    setUpGrid();
    form_->get<QRadioButton>("Option2")->setChecked(true);

    setWindowTitle(profile_.caption);
    const std::string symbol = state_.settings.CurrencySymbol.toStdString();
    work_.principal = profile_.principal;
    boxes_->show(EntryBox::Principal, "   " + symbol + profile_.principalText);
    form_->get<ui::Label>("Label1")->setText(profile_.principalCaption);
    form_->get<ui::Label>("Label2")->setText(" Annual interest           rate(%)");
    form_->get<ui::Label>("Label3")->setText(profile_.termCaption);
    // The items first: a list that receives its first item shows it.
    work_.ratePercent = Money::fromUnits(101250);
    for (const char* item : RateItems)
        rate_->addItem(item);
    boxes_->show(EntryBox::Rate, "         10.125%");
    work_.termYears = profile_.termYears;
    for (const char* item : profile_.termItems)
        term_->addItem(item);
    boxes_->show(EntryBox::Term, profile_.termText);
    fillLists();
    work_.editStarted = 0;
}

void TableWindow::fillLists() {
    for (std::string_view entry : CompoundingEntries)
        compounding_->addItem(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    for (std::string_view entry : FrequencyEntries)
        frequency_->addItem(QString::fromUtf8(entry.data(), qsizetype(entry.size())));
    const int choice = state_.settings.DefaultCompounding;
    const bool listed = profile_.usesDefaultCompounding && choice >= 1 && choice <= 4;
    compounding_->setCurrentIndex(listed ? choice : 0);
    frequency_->setCurrentIndex(0);
}

void TableWindow::setUpGrid() {
    grid_->setCols(6);
    grid_->setRows(26);
    grid_->setRowHeight(0, 510);
    for (int c = 0; c < 6; ++c) {
        grid_->setColumnWidth(c, grid_->columnWidth(c) + ColumnWidening[c]);
        grid_->setColumnAlignment(c, c == 0 ? ui::Align::Centre : ui::Align::Right);
        grid_->setHeaderAlignment(c, ui::Align::Centre);
    }
    grid_->setCell(0, 0,
                   work_.tableKind == TableKind::PerPayment
                       ? qs(FirstColumnHeader(TableKind::PerPayment, false, profile_.termUnit))
                       : QString(profile_.loadFirstHeader));
    for (int c = 1; c < 6; ++c)
        grid_->setCell(0, c, ColumnHeaders[c - 1]);
    grid_->collapseSelection();
}

// ---- Results, help and options ----

void TableWindow::clearResults() {
    for (const char* name : ResultCellNames)
        showCell(name, "");
    work_.editStarted = 1;
    if (work_.helpShown == 1)
        return;
    help_->clear();
    emptyGridData();
    if (helpButton_->text() == CloseHelpCaption) {
        helpButton_->setText(QuickHelpCaption);
        printButton_->setEnabled(true);
        graphButton_->setEnabled(true);
        help_->hide();
        grid_->show();
        work_.editStarted = 0;
    }
    work_.helpShown = 0;
    work_.rowCount = 0;
}

// Every data cell at once, through the selection; the header row stays.
void TableWindow::emptyGridData() {
    if (grid_->rows() > 1) {
        grid_->setSelection(1, 0, grid_->rows() - 1, grid_->cols() - 1);
        grid_->setFillMode(ui::FillMode::Selection);
        grid_->setText(QString());
        grid_->setFillMode(ui::FillMode::CurrentCell);
    }
    grid_->collapseSelection();
}

void TableWindow::quickHelp() {
    work_.helpShown = work_.helpShown == 1 ? 0 : 1;
    if (helpButton_->text() != QuickHelpCaption) {
        clearResults(); // brings the grid back
        return;
    }
    helpButton_->setText(CloseHelpCaption);
    printButton_->setEnabled(false);
    graphButton_->setEnabled(false);
    grid_->hide();
    help_->show();
    help_->setFocus(Qt::OtherFocusReason);
    showHelpText();
}

// The help's example values (its lines 2 to 4) stand level with the value
// boxes, the boxes' spacing apart.
void TableWindow::showHelpText() {
    auto lineOf = [this](int helpLine) {
        int line = profile_.helpStartsWithLineBreak ? 1 : 0;
        for (int i = 0; i < helpLine; ++i)
            line += profile_.help[i].lineBreaks;
        return line;
    };
    HelpValuePlacement placement;
    placement.firstValueLine = lineOf(1);
    placement.lastValueLine = lineOf(3);
    placement.pitch = (rate_->y() - principal_->y()) / double(profile_.help[1].lineBreaks);
    placement.firstValueCentre =
        principal_->geometry().center().y() - help_->viewport()->mapTo(this, QPoint(0, 0)).y();
    ShowQuickHelp(*help_, qs(helpText_), placement);
}

void TableWindow::chooseTableKind(TableKind kind) {
    work_.tableKind = kind;
    clearResults();
    work_.editStarted = 0;
}

void TableWindow::toggleDates() {
    clearResults();
    if (dateButton_->text() == ShowDatesCaption) {
        dateButton_->setText(ShowNumbersCaption);
        work_.showDates = true;
        askFirstPaymentDate();
    } else {
        dateButton_->setText(ShowDatesCaption);
        work_.showDates = false;
    }
    work_.editStarted = 0;
}

void TableWindow::additionalPayments() {
    clearResults();
    work_.editStarted = 0;
    editAdditionalPayments();
}

void TableWindow::showGraph() {
    if (work_.rowCount == 0) {
        ui::MessageBox::show(this, NoGraphData, "Advisory");
        return;
    }
    openBalanceChart();
}

// The printout: the heading, then the calculation again (so what is printed
// is what the window shows), then the report's pages.
void TableWindow::printTable() {
    if (work_.rowCount == 0) {
        ui::MessageBox::show(this, NoDataToPrintMessage, "Help");
        return;
    }
    state_.printHeading = AskPrintHeading(this, state_.printHeading);
    if (state_.printHeading.cancelled || !state_.printerFactory)
        return;
    std::unique_ptr<ui::TextPrinter> printer = state_.printerFactory();
    PrinterSetup(state_, *printer);
    calculate();
    ui::WaitCursor hourglass;
    SendReport(BuildTableReport(reportRequest()), state_, *printer);
}

TableReportRequest TableWindow::reportRequest() const {
    TableReportRequest request;
    request.input = &work_.input;
    request.result = &work_.result;
    request.shown = &work_.shown;
    request.termUnit = profile_.termUnit;
    request.currencySymbol = state_.settings.CurrencySymbol.toStdString();
    request.heading = state_.printHeading.text.toStdString();
    request.linesPerPage = state_.LinesPerPage;
    request.termText = term_->currentText().toStdString();
    request.compoundingText = compounding_->currentText().toStdString();
    request.frequencyText = frequency_->currentText().toStdString();
    request.dateText = presentationOptions().dateText;
    return request;
}

// The exit (or the window frame): the window's tables go with it and the
// menu comes back.
void TableWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (exited_)
        return;
    exited_ = true;
    if (GraphWindow* graph = GraphWindow::openWindow())
        graph->openerClosed();
    work_ = TableWork{};
    help_->clear();
    emit exited();
}

// ---- The calculation ----

ScheduleInput TableWindow::scheduleInput() const {
    ScheduleInput in;
    in.principal = work_.principal;
    in.ratePercent = work_.ratePercent;
    in.termYears = work_.termYears;
    // The lists hold their entries only, so every choice maps to a value.
    in.compounding = CompoundingOfEntry(compounding_->currentText().toStdString())
                         .value_or(Compounding::Monthly);
    in.frequency = FrequencyOfEntry(frequency_->currentText().toStdString())
                       .value_or(PaymentFrequency::Monthly);
    in.dayCount = state_.dayCount.row();
    in.extraPayments = work_.extraPayments;
    in.tableKind = work_.tableKind;
    in.showDates = work_.showDates;
    if (work_.showDates) {
        const QDate today = state_.clock ? state_.clock->today() : QDate::currentDate();
        if (std::optional<QDate> first = ReadDateText(state_.FirstPayDate, today))
            in.firstPayDate = DayNumberOfDate(*first);
    }
    return in;
}

PresentationOptions TableWindow::presentationOptions() const {
    PresentationOptions options;
    options.currencySymbol = state_.settings.CurrencySymbol.toStdString();
    options.termUnit = profile_.termUnit;
    options.dateText = [](DayNumber day) {
        return ShortDateText(DateOfDayNumber(day)).toStdString();
    };
    options.extraPaymentCount = work_.extraPaymentCount;
    return options;
}

void TableWindow::calculate() {
    ui::WaitCursor hourglass;
    work_.helpShown = 0;
    clearResults();
    work_.editStarted = 0;
    work_.extraLineCount = 0;
    work_.reportText.clear();

    work_.input = scheduleInput();
    work_.result = CalculateSchedule(work_.input);
    work_.shown = PresentSchedule(work_.result, work_.input, presentationOptions());

    const ScheduleResult& result = work_.result;
    showResultCells(work_.shown.cells);
    bool filled = false;
    if (work_.shown.hasTable) {
        try {
            fillGrid(work_.shown);
            filled = true;
        } catch (const ui::GridError&) {
            // A table index out of range is a wrong entry like any other.
        }
    }
    if (filled) {
        work_.rowCount = ShownRowCount(work_.shown, result, work_.tableKind);
        work_.chartTitle = profile_.chartTitle;
    }
    if (filled && result.succeeded()) {
        work_.reportText = work_.shown.extraReportText;
        work_.extraLineCount = work_.shown.extraLineCount;
    }
    grid_->collapseSelection();
    hourglass.restore();

    if (result.error == CalculationError::TermLimit)
        ui::MessageBox::show(this, TermLimitMessage, windowTitle());
    else if (result.error == CalculationError::WrongEntry || (work_.shown.hasTable && !filled))
        ui::MessageBox::show(this, WrongEntryMessage, WrongEntryTitle);
}

void TableWindow::showResultCells(const ResultCells& cells) {
    showCell("InDays", cells.InDays);
    showCell("PeriodicR", cells.PeriodicR);
    showCell("NumPmtsYear", cells.NumPmtsYear);
    showCell("InMonthPI", cells.InMonthPI);
    showCell("EndMortYear", cells.EndMortYear);
    showCell("AllPayments", cells.AllPayments);
    showCell("TotSavd", cells.TotSavd);
}

// A result cell shows its whole figure. One wider than the cell is set in
// a smaller font, down to a floor that stays legible, and only then widens
// the cell about its centre, so neighbouring cells are covered only by
// figures of absurd size.
void TableWindow::showCell(const char* name, const std::string& text) {
    constexpr qreal SmallestPoints = 6;
    auto* cell = form_->get<ui::Label>(name);
    QVariant layoutRect = cell->property("layoutRect");
    if (!layoutRect.isValid()) {
        layoutRect = cell->geometry();
        cell->setProperty("layoutRect", layoutRect);
        cell->setProperty("layoutFont", cell->font());
    }
    const QRect base = layoutRect.toRect();
    QFont font = cell->property("layoutFont").value<QFont>();
    cell->setText(qs(text));
    const QMargins m = cell->contentsMargins();
    auto needed = [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(cell->text()) + m.left() + m.right() + 2;
    };
    while (needed(font) > base.width() && font.pointSizeF() > SmallestPoints)
        font.setPointSizeF(std::max(SmallestPoints, font.pointSizeF() - 0.5));
    cell->setFont(font);
    QRect rect = base;
    if (needed(font) > base.width()) {
        rect.setWidth(needed(font));
        rect.moveCenter(base.center());
        rect.moveLeft(std::clamp(rect.left(), 0, std::max(0, width() - rect.width())));
    }
    cell->setGeometry(rect);
}

void TableWindow::fillGrid(const TablePresentation& shown) {
    grid_->setRows(shown.gridRowCount);
    emptyGridData();
    grid_->setCell(0, 0, qs(shown.firstColumnHeader));
    auto texts = [](const GridLine& line) {
        QStringList list;
        list.reserve(int(line.size()));
        for (const std::string& cell : line)
            list.append(qs(cell));
        return list;
    };
    std::vector<QStringList> rows;
    rows.reserve(shown.rows.size());
    for (const GridLine& line : shown.rows)
        rows.push_back(texts(line));
    grid_->setRowTexts(1, rows);
    if (shown.totalRow.gridRow > 0)
        grid_->setRowTexts(shown.totalRow.gridRow, {texts(shown.totalRow.cells)});
    for (const PlacedLine& line : shown.extraListing)
        grid_->setRowTexts(line.gridRow, {texts(line.cells)});
    grid_->widenColumnsToText();
}

// ---- Where the other windows open ----

void TableWindow::askFirstPaymentDate() {
    static const Clock systemClock;
    state_.FirstPayDate =
        AskFirstPaymentDate(state_.FirstPayDate, state_.clock ? *state_.clock : systemClock, this);
}

void TableWindow::editAdditionalPayments() {
    work_.extraPaymentCount =
        EditAdditionalPayments(work_.extraPayments, work_.termYears.toDouble(), this)
            .extraPaymentCount;
}

// The graph window opens over this one with the schedule of the last
// calculation; its exit shows this window again. The chart's own row count
// (the years) stays in the graph window: the printout counts this window's
// rows.
void TableWindow::openBalanceChart() {
    GraphRequest request;
    request.caller = static_cast<ChartCaller>(profile_.chartCaller);
    request.title = qs(work_.chartTitle);
    request.currencySymbol = state_.settings.CurrencySymbol;
    request.schedule = BalanceChartSourceOf(work_.result, work_.input);
    request.showOpener = [opener = QPointer<TableWindow>(this)] {
        if (!opener)
            return;
        opener->show();
        opener->raise();
        opener->activateWindow();
    };
    graph_ = GraphWindow::open(state_, std::move(request));
}

} // namespace fernmoor
