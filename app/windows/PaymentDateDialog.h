#pragma once
// The first payment date dialog: shows the first payment date in the
// system's short date format and takes over every valid date typed; an
// entry that is not a date is refused and the previous date put back.

#include "app/core/Clock.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <memory>

class QLineEdit;

namespace ui {
class Form;
}

namespace fernmoor {

class PaymentDateDialog : public QDialog {
    Q_OBJECT
public:
    /// `firstPayDate` is the date text the dialog starts from; `clock`
    /// places a typed two-digit year and must outlive the dialog.
    PaymentDateDialog(const QString& firstPayDate, const Clock& clock, QWidget* parent = nullptr);
    ~PaymentDateDialog() override;

    /// The last date taken over, as date text (the starting text until then).
    QString firstPayDate() const { return firstPayDate_; }

    ui::Form& form() const { return *form_; }

    /// The frame's close: the typed text is dropped, unchecked, and the
    /// date shown before stays.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool dateKey(QKeyEvent& key);
    void leaveDate();
    QString shownDate(const QString& dateText) const;

    QString firstPayDate_;
    const Clock& clock_;
    bool editStarted_ = false;
    bool closing_ = false; ///< the box loses the focus because the dialog closes
    std::unique_ptr<ui::Form> form_;
    QLineEdit* date_ = nullptr;
};

/// The text a first payment date is kept as: the short date, or, when the
/// short format's two-digit year would read back as another century, the
/// short format with all four digits of the year.
QString FirstPayDateText(QDate date, QDate today);

/// Runs the dialog modally and returns the first payment date text it
/// leaves: the last valid date typed, else `firstPayDate`.
QString AskFirstPaymentDate(const QString& firstPayDate, const Clock& clock, QWidget* parent);

} // namespace fernmoor
