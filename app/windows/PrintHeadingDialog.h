#pragma once
// The print header dialog: asks for the one-line heading of a printout, or
// cancels it, and hands the answer back to the window that prints.

#include "app/core/AppState.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QLineEdit;

namespace ui {
class Form;
}

namespace fernmoor {

class PrintHeadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintHeadingDialog(QWidget* parent = nullptr);
    ~PrintHeadingDialog() override;

    /// The answer of the button that closed the dialog; nothing while it is
    /// open or when it was closed without either button.
    const std::optional<PrintHeading>& answer() const { return answer_; }

    ui::Form& form() const { return *form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(PrintHeading heading);

    std::unique_ptr<ui::Form> form_;
    QLineEdit* heading_ = nullptr;
    std::optional<PrintHeading> answer_;
};

/// Asks for a report heading. Closing the dialog without either button
/// gives `previous`, the answer of the last printout (before the first one,
/// an empty heading), so the printout goes on or stops as that one did.
PrintHeading AskPrintHeading(QWidget* parent, const PrintHeading& previous = {});

} // namespace fernmoor
