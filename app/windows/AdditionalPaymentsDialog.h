#pragma once
// The additional payments dialog: one lump-sum payment per year of the
// term, typed as a year number and an amount. Each amount goes into the
// caller's ExtraPayments as soon as it is entered; closing the dialog in
// any way counts the years 1..n that hold an amount.

#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;

namespace ui {
class Form;
class Grid;
} // namespace ui

namespace fernmoor {

class ExtraPayments;

class AdditionalPaymentsDialog : public QDialog {
    Q_OBJECT
public:
    /// Shows the years of a term of `termInYears` (rounded half to even,
    /// kept within the 45 years the table holds) and edits `payments`, which
    /// must outlive the dialog.
    AdditionalPaymentsDialog(ExtraPayments& payments, double termInYears,
                             QWidget* parent = nullptr);
    ~AdditionalPaymentsDialog() override;

    /// The number of years the dialog shows (n).
    int years() const { return years_; }
    /// Years 1..n holding an amount, as counted when the dialog closed
    /// (0 after "Erase all"); before that, the count at opening.
    int extraPaymentCount() const { return count_; }

    ui::Form& form() const { return *form_; }

    /// Closing through the window frame counts the amounts as "OK" does.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpGrid();
    void fitAmounts();
    bool yearKey(QKeyEvent& key);
    bool paymentKey(QKeyEvent& key);
    void leaveYear();
    void leavePayment();
    void finish();
    void eraseAll();

    ExtraPayments& payments_;
    int years_ = 0;
    int selectedYear_ = 0;
    int count_ = 0;
    std::unique_ptr<ui::Form> form_;
    QLineEdit* year_ = nullptr;
    QLineEdit* payment_ = nullptr;
    ui::Grid* grid_ = nullptr;
    QWidget* strip_ = nullptr;        ///< the button strip along the bottom
    std::array<int, 3> baseWidths_{}; ///< the dialog's, the grid's and the strip's, as laid out
};

/// What the additional payments dialog leaves for its caller.
struct AdditionalPaymentsResult {
    int extraPaymentCount = 0; ///< years 1..years holding an amount
    int years = 0;             ///< the years shown (the grid has years + 1 rows of them)
};

/// Runs the dialog modally on `payments` for a term of `termInYears`.
AdditionalPaymentsResult EditAdditionalPayments(ExtraPayments& payments, double termInYears,
                                                QWidget* parent);

} // namespace fernmoor
