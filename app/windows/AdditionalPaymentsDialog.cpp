/*
 * Lets the user type a year and an amount in two boxes and writes each finished pair to the
 * caller's table and to the grid below. The work hangs on focus: an event filter on both boxes
 * checks keys as they are typed, and leaving a box runs leaveYear() or leavePayment(). leaveYear()
 * keeps the accepted year in selectedYear_, which leavePayment() needs to store the amount, so the
 * year has to be left before the payment. The grid only displays; the amounts themselves live in
 * payments_.
 */
#include "app/windows/AdditionalPaymentsDialog.h"

#include "engine/ExtraPayments.h"
#include "format/KeyFilters.h"
#include "format/NumberFormat.h"
#include "present/CalculationMessages.h"
#include "present/GridNames.h"

#include "ui/AccessibleNames.h"
#include "ui/Beep.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/QtText.h"
#include "ui/TypedKey.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace fernmoor {

namespace {

using ui::ControlKind;

const ui::WindowLayout PrePayWindow{
    "Additional Payments", {3525, 690, 2445, 5610}, ui::Colour::LightGrey};

// The two boxes side by side above the grid, the buttons on the strip below.
const ui::ControlRow PrePayControls[] = {
    {0,
     "InYear",
     ControlKind::TextBox,
     "",
     180,
     0,
     780,
     315,
     {.back = ui::Colour::Yellow, .align = ui::Align::Centre, .maxLength = 2}},
    {1,
     "InPayment",
     ControlKind::TextBox,
     "",
     960,
     0,
     1080,
     315,
     {.back = ui::Colour::Yellow, .align = ui::Align::Right, .maxLength = 8}},
    {2, "DoNotUse", ControlKind::Button, "&Erase all", 1230, 5250, 1110, 330, ui::looks::cyan},
    {3, "UsePrePay", ControlKind::Button, "&OK", 120, 5250, 795, 330, ui::looks::cyan},
    {4, "Label1", ControlKind::Label, "", 0, 5190, 2445, 420, ui::looks::buttonStrip},
    {5, "Grid2", ControlKind::Grid, "", 180, 330, 2115, 4815, {.back = ui::Colour::White}},
};

constexpr int MinimumGridRows = 20; // header included
constexpr int HeaderHeight = 480;
constexpr int YearColumnWidening = 200;
constexpr int AmountColumnWidening = 490;

const QString HelpTitle = QStringLiteral("Help");
const QString NoSuchYear = QStringLiteral(" Year number does not exist.");
const QString NeedsYear = QStringLiteral(" Must have a valid year number.");
const QString WrongEntry = QString::fromUtf8(WrongEntryMessage);

// The whole years of a term, half to even; a term beyond the table's years
// shows the years the table holds.
int yearsOfTerm(double termInYears) {
    // Written as a negation so that a NaN term, which fails every comparison, also gives no years,
    // as zero and negative terms do.
    if (!(termInYears > 0))
        return 0;
    // The cap comes before the rounding and the cast, so a huge term cannot overflow the int. A
    // term of 24.5 gives 24 and 25.5 gives 26.
    const double years = RoundHalfEven(std::min(termInYears, double(ExtraPayments::MaxYear)));
    return static_cast<int>(years);
}

double valueOf(const QLineEdit& box) {
    return TextToNumber(box.text().toStdString());
}

// Focus lost to another window or a popup is not the user leaving the box.
bool leavesTheBox(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

AdditionalPaymentsDialog::AdditionalPaymentsDialog(ExtraPayments& payments, double termInYears,
                                                   QWidget* parent)
    : QDialog(parent), payments_(payments), years_(yearsOfTerm(termInYears)) {
    setObjectName("PrePay");
    form_ = std::make_unique<ui::Form>(*this, PrePayWindow, PrePayControls);
    year_ = form_->get<QLineEdit>("InYear");
    payment_ = form_->get<QLineEdit>("InPayment");
    grid_ = form_->get<ui::Grid>("Grid2");
    ui::nameGrid(*grid_, AdditionalPaymentsGridName);
    for (QLineEdit* box : {year_, payment_}) {
        ui::acceptTypedKeysOnly(*box);
        // The filter sees key and focus events before the box does, which is how a refused key is
        // kept out of the text.
        box->installEventFilter(this);
    }
    connect(form_->get<QPushButton>("UsePrePay"), &QPushButton::clicked, this,
            &AdditionalPaymentsDialog::finish);
    connect(form_->get<QPushButton>("DoNotUse"), &QPushButton::clicked, this,
            &AdditionalPaymentsDialog::eraseAll);
    strip_ = form_->get("Label1");
    // Measured before setUpGrid(), which ends in fitAmounts() and there needs these widths and
    // strip_ already set.
    baseWidths_ = {width(), grid_->width(), strip_->width()};
    setUpGrid();
    count_ = payments_.countWithAmount(years_);
}

AdditionalPaymentsDialog::~AdditionalPaymentsDialog() {
    // The boxes outlive this part of the dialog: no focus event may reach it.
    year_->removeEventFilter(this);
    payment_->removeEventFilter(this);
}

void AdditionalPaymentsDialog::setUpGrid() {
    grid_->setCols(2);
    // A term of 25 years takes 26 rows with the header. A term of 10 would take 11 but gets 20,
    // leaving rows 11 to 19 blank.
    grid_->setRows(std::max(years_ + 1, MinimumGridRows));
    grid_->setRowHeight(0, HeaderHeight);
    grid_->setColumnWidth(0, ui::GridData::DefaultColumnWidth + YearColumnWidening);
    grid_->setColumnWidth(1, ui::GridData::DefaultColumnWidth + AmountColumnWidening);
    for (int c = 0; c < 2; ++c) {
        grid_->setColumnAlignment(c, ui::Align::Centre);
        grid_->setHeaderAlignment(c, ui::Align::Centre);
    }
    grid_->view()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setCell(0, 0, "Year Number");
    grid_->setCell(0, 1, "Amount of Payment");
    // The boxes above the columns have no caption of their own: a screen
    // reader names them by the column they fill.
    year_->setAccessibleName(grid_->cell(0, 0));
    payment_->setAccessibleName(grid_->cell(0, 1));
    grid_->collapseSelection();

    // Every shown year carries its number, also when amounts were entered
    // for a shorter term before: an unnumbered year would show, and be
    // listed with its payment, as year 0.
    payments_.numberYears(years_);
    for (int y = 1; y <= years_; ++y) {
        grid_->setCell(y, 0, ui::toQString(PlainNumberText(payments_.yearNumber(y))));
        grid_->setCell(y, 1, ui::toQString(FormatNumber(payments_.amount(y), "###,###.00")));
    }
    fitAmounts();
}

// An amount wider than its column widens the column, and the grid, its
// strip and the dialog grow by what the columns then lack beside the
// scroll bar: no amount is cut.
void AdditionalPaymentsDialog::fitAmounts() {
    grid_->widenColumnsToText();
    const QTableView& view = *grid_->view();
    // The width left for columns inside the frame and beside the scroll bar. With a grid 141
    // pixels wide, a frame of 1 and a scroll bar of 16, the room is 123, so columns totalling 150
    // give an extra of 27.
    const int room = baseWidths_[1] - 2 * view.frameWidth() -
                     view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int extra = std::max(0, view.horizontalHeader()->length() - room);
    // The new widths are counted from the laid-out ones, not the current ones, so repeated calls
    // do not add up their growth.
    resize(baseWidths_[0] + extra, height());
    grid_->resize(baseWidths_[1] + extra, grid_->height());
    strip_->resize(baseWidths_[2] + extra, strip_->height());
}

// A key handler's true ends the key here. Focus events are passed on after the leave handlers have
// run, because the box still has to do its own work on losing focus.
bool AdditionalPaymentsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (watched == year_)
            return yearKey(key);
        if (watched == payment_)
            return paymentKey(key);
    } else if (event->type() == QEvent::FocusOut &&
               leavesTheBox(static_cast<QFocusEvent&>(*event))) {
        if (watched == year_)
            leaveYear();
        else if (watched == payment_)
            leavePayment();
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up here.
bool AdditionalPaymentsDialog::yearKey(QKeyEvent& key) {
    const auto code = ui::typedCharacter(key);
    if (!code)
        return false;
    // Moving the focus makes this box lose it, so leaveYear() runs from here through the event
    // filter. The key is used up so that the dialog does not take Enter as a press of its default
    // button.
    if (*code == KeyEnter) {
        payment_->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (DigitKeyFilter(*code).refused) {
        ui::beep();
        return true;
    }
    return false;
}

bool AdditionalPaymentsDialog::paymentKey(QKeyEvent& key) {
    const auto code = ui::typedCharacter(key);
    if (!code)
        return false;
    // As in the year box, the focus change does the work: leavePayment() stores the amount, and
    // the user is back at the year for the next pair.
    if (*code == KeyEnter) {
        year_->setFocus(Qt::TabFocusReason);
        return true;
    }
    const FilteredKey filtered = DecimalKeyFilter(*code, ui::localeDecimalSeparator());
    if (filtered.refused) {
        ui::beep();
        return true;
    }
    // The filter may answer with a different character. That one is typed and the original used
    // up, or both would land in the box.
    if (filtered.code != *code) {
        ui::typeInstead(*payment_, filtered.code);
        return true;
    }
    return false;
}

void AdditionalPaymentsDialog::leaveYear() {
    const double year = valueOf(*year_);
    // The box takes two characters, so with a 25-year term 26 to 99 can be typed and are refused
    // here. Zero passes, and is turned down by leavePayment() once an amount is entered. A refused
    // year leaves selectedYear_ as it was.
    if (year > years_ || year < 0) {
        ui::MessageBox::show(this, NoSuchYear, HelpTitle);
        year_->setFocus(Qt::OtherFocusReason);
        return;
    }
    selectedYear_ = static_cast<int>(RoundHalfEven(year));
}

void AdditionalPaymentsDialog::leavePayment() {
    // An empty payment box passes silently, so the user can move through it, or be sent back to
    // the year box, without a message.
    if (payment_->text().isEmpty())
        return;
    // selectedYear_ keeps its value after the year box is cleared, so the text of the box is
    // tested too; otherwise a second amount could go to the previous year.
    if (valueOf(*year_) <= 0 || selectedYear_ < 1 || selectedYear_ > years_) {
        ui::MessageBox::show(this, NeedsYear, HelpTitle);
        payment_->clear();
        year_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // An amount that Money cannot represent is turned down before the table or the grid is
    // touched, and the year stays in its box for another try.
    const std::optional<Money> amount = Money::tryFromDouble(valueOf(*payment_));
    if (!amount) {
        ui::MessageBox::show(this, WrongEntry, HelpTitle);
        payment_->clear();
        return;
    }
    payments_.setAmount(selectedYear_, *amount);
    grid_->setCell(selectedYear_, 1, ui::toQString(FormatNumber(*amount, "##,,###.00")));
    fitAmounts();
    year_->clear();
    payment_->clear();
}

void AdditionalPaymentsDialog::finish() {
    count_ = payments_.countWithAmount(years_);
    accept();
}

void AdditionalPaymentsDialog::eraseAll() {
    payments_.eraseAmounts(years_);
    count_ = 0;
    accept();
}

// Escape ends here too. Nothing is rolled back: amounts already entered stay in payments_, which
// is why they are counted again.
void AdditionalPaymentsDialog::reject() {
    count_ = payments_.countWithAmount(years_);
    QDialog::reject();
}

AdditionalPaymentsResult EditAdditionalPayments(ExtraPayments& payments, double termInYears,
                                                QWidget* parent) {
    AdditionalPaymentsDialog dialog(payments, termInYears, parent);
    ui::runModal(dialog);
    // How the dialog was closed does not matter to the result, since the amounts were written to
    // payments while it was open.
    return {dialog.extraPaymentCount(), dialog.years()};
}

} // namespace fernmoor
