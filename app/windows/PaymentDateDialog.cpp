#include "app/windows/PaymentDateDialog.h"

#include "app/core/DateText.h"
#include "app/core/TypedDate.h"
#include "format/KeyFilters.h"

#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/TypedKey.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace fernmoor {

namespace {

using ui::ControlKind;

const ui::WindowLayout DateWindow{"Date Input", {3240, 2595, 2985, 1725}, ui::Colour::LightGrey};

// "OK" comes first in the focus order, so it has the focus when the dialog opens.
const ui::ControlRow DateControls[] = {
    {0,
     "OkExit",
     ControlKind::Button,
     "&OK",
     840,
     1200,
     1245,
     435,
     {.font = ui::FontChoice::Dialog}},
    {1, "Label1", ControlKind::Label, " Type in the date of   the first payment", 510, 60, 1815,
     495, ui::looks::captionPanel},
    {2, "InDate", ControlKind::TextBox, "", 870, 660, 1185, 315, ui::looks::yellow},
};

constexpr std::int16_t CtrlV = 22;

// Keys that put text into the box, as opposed to Ctrl shortcuts such as
// copy or select-all: they replace a shown date.
bool typesText(std::int16_t code) {
    return code >= 32 || code == KeyBackspace || code == CtrlV;
}

bool leavesTheBox(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

QString FirstPayDateText(QDate date, QDate today) {
    const QString shortText = ShortDateText(date);
    if (ReadDateText(shortText, today) == date)
        return shortText;
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

PaymentDateDialog::PaymentDateDialog(const QString& firstPayDate, const Clock& clock,
                                     QWidget* parent)
    : QDialog(parent), firstPayDate_(firstPayDate), clock_(clock) {
    setObjectName("DateInput");
    form_ = std::make_unique<ui::Form>(*this, DateWindow, DateControls);
    date_ = form_->get<QLineEdit>("InDate");
    ui::acceptTypedKeysOnly(*date_);
    date_->installEventFilter(this);
    connect(form_->get<QPushButton>("OkExit"), &QPushButton::clicked, this, &QDialog::accept);
    editStarted_ = false;
    date_->setText(shownDate(firstPayDate_));
}

PaymentDateDialog::~PaymentDateDialog() {
    date_->removeEventFilter(this);
}

// The date text in the short date format; a text that is no date shows as it is.
QString PaymentDateDialog::shownDate(const QString& dateText) const {
    const QDate today = clock_.today();
    const std::optional<QDate> date = ReadDateText(dateText, today);
    return date ? FirstPayDateText(*date, today) : dateText;
}

bool PaymentDateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == date_) {
        if (event->type() == QEvent::KeyPress)
            return dateKey(static_cast<QKeyEvent&>(*event));
        if (event->type() == QEvent::FocusOut && !closing_ &&
            leavesTheBox(static_cast<QFocusEvent&>(*event)))
            leaveDate();
    }
    return QDialog::eventFilter(watched, event);
}

// Returns true when the key is used up here.
bool PaymentDateDialog::dateKey(QKeyEvent& key) {
    const auto code = ui::typedCharacter(key);
    if (!code)
        return false;
    if (*code == KeyEnter) {
        form_->get<QPushButton>("OkExit")->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (!editStarted_ && typesText(*code)) {
        date_->clear();
        editStarted_ = true;
    }
    return false;
}

void PaymentDateDialog::leaveDate() {
    const QDate today = clock_.today();
    const std::optional<QDate> date = ReadTypedDate(date_->text(), today);
    editStarted_ = false;
    if (!date) {
        ui::MessageBox::show(this, "Not a valid date, try again. ", "Entry error");
        date_->setText(shownDate(firstPayDate_));
        date_->setFocus(Qt::OtherFocusReason);
        return;
    }
    firstPayDate_ = FirstPayDateText(*date, today);
    date_->setText(firstPayDate_);
}

// Without this, closing the dialog with a date that does not read would
// check it as the box loses the focus, refuse it and keep the dialog open:
// a dialog that could not be left.
void PaymentDateDialog::reject() {
    closing_ = true;
    QDialog::reject();
    closing_ = false;
}

QString AskFirstPaymentDate(const QString& firstPayDate, const Clock& clock, QWidget* parent) {
    PaymentDateDialog dialog(firstPayDate, clock, parent);
    ui::runModal(dialog);
    return dialog.firstPayDate();
}

} // namespace fernmoor
