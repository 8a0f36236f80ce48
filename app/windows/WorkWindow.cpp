/*
 * Carries a work window from its opening values through input, help, printing and charting to its
 * exit, and calls the derived window's virtual functions for whatever differs. Changes from the
 * value boxes and the lists meet in clearResults(), which also closes the quick help. Two flags
 * steer it: helpShown_ says whether the help is wanted and helpOpen_ whether it is on screen, and
 * the moment when they differ is what makes clearResults() close it. The edit flag lives in
 * boxes_, and clearResults() turns it on, so callers that want it off must do so afterwards.
 */
#include "app/windows/WorkWindow.h"

#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/ReportPrinting.h"
#include "present/Comparison.h"
#include "present/ListEntries.h"
#include "present/TableReport.h"

#include "ui/AccessibleNames.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MessageBox.h"
#include "ui/QtText.h"
#include "ui/TextPrinter.h"
#include "ui/WaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace fernmoor {

namespace {

constexpr const char* RateItems[] = {"6 ", "7 ", "8 ", "9 ", "10 "};
// Money counts in ten-thousandths, so 101250 units are the 10.125 shown in the text.
const OpeningValue OpeningRate{Money::fromUnits(101250), "         10.125%"};

// The ampersand marks H as the shortcut letter, and both captions keep the same one, so Alt+H
// opens and closes the help.
constexpr const char* QuickHelpCaption = "Quick &Help";
constexpr const char* CloseHelpCaption = "Close &Help";
constexpr const char* NoDataTitle = "Help";

// A list entry carries the engine's value (its index in the list) as data.
template <std::size_t N>
void fillList(QComboBox& list, const std::array<std::string_view, N>& entries) {
    // compounding() and frequency() cast this index straight to their enums, so the order of the
    // entries must follow the enum values.
    for (std::size_t i = 0; i < N; ++i)
        list.addItem(ui::toQString(entries[i]), int(i));
}

} // namespace

WorkWindow::WorkWindow(AppState& state, const char* objectName, const ui::WindowLayout& layout,
                       std::span<const ui::ControlRow> controls, const WorkWindowControls& names,
                       TermUnit termUnit, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(objectName);
    // The form creates the controls, so it must exist before any of the lookups by name below.
    form_ = std::make_unique<ui::Form>(*this, layout, controls);
    principal_ = form_->get<QLineEdit>("InPrincipal");
    rate_ = form_->get<QComboBox>("InRate");
    term_ = form_->get<QComboBox>("InTerm");
    compounding_ = form_->get<QComboBox>(names.compounding);
    frequency_ = form_->get<QComboBox>("FreqPmt");
    help_ = form_->get<QTextEdit>(names.help);
    helpButton_ = form_->get<QPushButton>(names.helpButton);
    printButton_ = form_->get<QPushButton>(names.printButton);
    graphButton_ = form_->get<QPushButton>(names.graphButton);
    for (const char* name : names.covered)
        covered_.push_back(form_->get(name));
    auto* calculate = form_->get<QPushButton>(names.calculateButton);

    // Smaller than the window font, so the whole help fits the box with its
    // example values level with the value boxes.
    help_->setFont(ui::designFont(QStringLiteral("MS Sans Serif"), 8, false));
    help_->setAccessibleName(ui::accessibleCaption(QuickHelpCaption));
    boxes_ = std::make_unique<ValueBoxes>(
        ValueBoxControls{principal_, rate_, term_, compounding_, frequency_, help_, calculate},
        termUnit, state_.settings.currencySymbol);
    connect(boxes_.get(), &ValueBoxes::resultsInvalid, this, &WorkWindow::clearResults);
    // activated fires only on a user's choice, so filling the lists in load() clears nothing.
    // clearResults() also turns the edit flag on, which is what lets a rate or term picked from
    // its list be taken over when the box is left.
    for (QComboBox* list : {rate_, term_, compounding_, frequency_})
        connect(list, &QComboBox::activated, this, &WorkWindow::clearResults);

    connect(helpButton_, &QPushButton::clicked, this, &WorkWindow::quickHelp);
    connect(printButton_, &QPushButton::clicked, this, &WorkWindow::print);
    connect(graphButton_, &QPushButton::clicked, this, &WorkWindow::showGraph);
    connect(form_->get<QPushButton>(names.additionalPaymentsButton), &QPushButton::clicked, this,
            &WorkWindow::additionalPayments);
    connect(form_->get<QPushButton>(names.exitButton), &QPushButton::clicked, this,
            &QWidget::close);
}

// The header only declares ui::Form, and unique_ptr needs the complete type to delete it.
WorkWindow::~WorkWindow() = default;

// Meant to run once per window: the items are appended, so a second call would list them twice.
void WorkWindow::load(const OpeningValue& principal, const OpeningValue& term,
                      std::span<const char* const> termItems, bool usesDefaultCompounding) {
    const std::string symbol = state_.settings.currencySymbol.toStdString();
    boxes_->set(EntryBox::Principal, principal.value, "   " + symbol + principal.text);
    // The items first: a list that receives its first item shows it.
    for (const char* item : RateItems)
        rate_->addItem(item);
    boxes_->set(EntryBox::Rate, OpeningRate.value, OpeningRate.text);
    for (const char* item : termItems)
        term_->addItem(item);
    boxes_->set(EntryBox::Term, term.value, term.text);
    fillList(*compounding_, CompoundingEntries);
    fillList(*frequency_, FrequencyEntries);
    const int choice = state_.settings.defaultCompounding;
    // Settings from 1 to 4 are used as list indexes; 0, 5 or a negative number falls back to the
    // first entry.
    const bool listed = usesDefaultCompounding && choice >= 1 && choice <= 4;
    compounding_->setCurrentIndex(listed ? choice : 0);
    frequency_->setCurrentIndex(0);
    // Comes last so that the first key typed in a box replaces its opening text.
    boxes_->setEditStarted(false);
}

Compounding WorkWindow::compounding() const {
    return static_cast<Compounding>(compounding_->currentData().toInt());
}

PaymentFrequency WorkWindow::frequency() const {
    return static_cast<PaymentFrequency>(frequency_->currentData().toInt());
}

// Reads the values last taken over, so text still being edited does not count until its box is
// left. The day count is fetched afresh on each call, and firstPayDate is not set here.
ScheduleInput WorkWindow::loanInput() const {
    ScheduleInput in;
    in.principal = value(EntryBox::Principal);
    in.ratePercent = value(EntryBox::Rate);
    in.termYears = value(EntryBox::Term);
    in.compounding = compounding();
    in.frequency = frequency();
    in.dayCount = state_.dayCount.row();
    in.extraPayments = extraPayments_;
    return in;
}

// ---- Additional payments ----

// The dialog edits the window's payments for the term in the box; nothing
// is calculated again.
void WorkWindow::additionalPayments() {
    // Clearing turns the edit flag on, so endEdit() has to come second.
    clearResults();
    endEdit();
    extraPaymentCount_ =
        EditAdditionalPayments(extraPayments_, value(EntryBox::Term).toDouble(), this)
            .extraPaymentCount;
}

void WorkWindow::dropAdditionalPayments() {
    // Payments and count are reset together, so the count cannot describe payments that are gone.
    extraPayments_ = ExtraPayments{};
    extraPaymentCount_ = 0;
}

// ---- Results and help ----

void WorkWindow::clearResults() {
    // With the help shown, an input change stops after the result cells and the edit flag; the
    // grids and the stored results wait until the help closes.
    clearResultCells();
    boxes_->setEditStarted(true);
    if (helpShown_)
        return;
    help_->clear();
    emptyGrids();
    // Reached with the help still open only when quickHelp() or startCalculation() has just
    // lowered helpShown_.
    if (helpOpen_) {
        closeHelp();
        boxes_->setEditStarted(false);
    }
    helpShown_ = false;
    dropResults();
}

void WorkWindow::startCalculation() {
    // Lowered first, or clearResults() would return early and leave the help and the old results
    // in place.
    helpShown_ = false;
    clearResults();
    boxes_->setEditStarted(false);
}

void WorkWindow::emptyGridData(ui::Grid& grid) {
    // Row 0 is the header. A grid of 13 rows and 4 columns gets cells (1,0) to (12,3) selected and
    // emptied; a grid with only the header has nothing to select.
    if (grid.rows() > 1) {
        grid.setSelection(1, 0, grid.rows() - 1, grid.cols() - 1);
        grid.setFillMode(ui::FillMode::Selection);
        grid.setText(QString());
        // Without this, a later setText() would go on filling the selection instead of one cell.
        grid.setFillMode(ui::FillMode::CurrentCell);
    }
    grid.collapseSelection();
}

void WorkWindow::quickHelp() {
    // The first click makes helpShown_ true while helpOpen_ is still false, so the help opens. The
    // second makes it false while helpOpen_ is true, so clearResults() passes its early return,
    // closes the help and drops the results.
    helpShown_ = !helpShown_;
    if (helpOpen_) {
        clearResults(); // brings the grids back
        return;
    }
    helpOpen_ = true;
    helpButton_->setText(CloseHelpCaption);
    // While the help is open, an input change does not drop the results, so they may no longer
    // match the boxes; both buttons stay off until closing the help has dropped them.
    printButton_->setEnabled(false);
    graphButton_->setEnabled(false);
    for (QWidget* w : covered_)
        w->hide();
    help_->show();
    help_->raise();
    // This reason counts as leaving a value box, so an edit still in progress there is taken over.
    help_->setFocus(Qt::OtherFocusReason);
    showHelpText();
}

void WorkWindow::closeHelp() {
    helpOpen_ = false;
    helpButton_->setText(QuickHelpCaption);
    // The buttons come back even without results; print() and showGraph() then answer with a
    // message.
    printButton_->setEnabled(true);
    graphButton_->setEnabled(true);
    help_->hide();
    for (QWidget* w : covered_)
        w->show();
}

// ---- Printout, chart and exit ----

// The heading first, then the printer set-up, then the report's pages.
void WorkWindow::print() {
    // Tested before the heading dialog, so nobody fills in a heading for an empty report.
    if (!hasReport()) {
        ui::MessageBox::show(this, NoDataToPrintMessage, NoDataTitle);
        return;
    }
    // The answer is kept in the shared state, cancelled or not, and is handed to the dialog again
    // next time.
    state_.printHeading = AskPrintHeading(this, state_.printHeading);
    if (state_.printHeading.cancelled || !state_.printerFactory)
        return;
    std::unique_ptr<ui::TextPrinter> printer = state_.printerFactory();
    // The set-up yields the lines per page, which the report needs before it can be divided into
    // pages.
    const Report report = buildReport(PrinterSetup(state_.settings, *printer));
    ui::WaitCursor hourglass;
    SendReport(report, state_.settings, *printer);
}

// The graph window opens over this one; its exit shows this window again.
void WorkWindow::showGraph() {
    std::optional<GraphRequest> request = graphRequest();
    if (!request) {
        ui::MessageBox::show(this, NoChartDataMessage, NoChartDataTitle);
        return;
    }
    request->opener = this;
    request->showOpener = [opener = QPointer<WorkWindow>(this)] {
        // The guarded pointer turns null when this window is deleted, so a chart that outlives it
        // does nothing here.
        if (!opener)
            return;
        opener->show();
        opener->raise();
        opener->activateWindow();
    };
    graph_ = GraphWindow::open(state_, std::move(*request));
}

// The exit (or the window frame): the menu comes back. The window is
// deleted with its results.
void WorkWindow::closeEvent(QCloseEvent* event) {
    // Every close is accepted, but exited_ lets the steps below run once, so exited() is not
    // emitted twice.
    event->accept();
    if (exited_)
        return;
    exited_ = true;
    // A chart this window opened last has no caller to go back to any more;
    // one another window opened since keeps that caller.
    if (GraphWindow* graph = GraphWindow::openWindow(); graph && graph->openedBy(this))
        graph->openerClosed();
    // Emitted last, when a chart opened by this window has already been told that its opener is
    // gone.
    emit exited();
}

} // namespace fernmoor
