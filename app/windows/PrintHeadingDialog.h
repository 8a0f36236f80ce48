#pragma once
// The print header dialog: asks for the one-line heading of a printout, or
// cancels it. The result is left in PrintHeading: the typed line, or "1"
// for a cancelled printout.

#include "app/core/AppState.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace ui {
class Form;
}

namespace fernmoor {

class PrintHeadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintHeadingDialog(AppState& state, QWidget* parent = nullptr);
    ~PrintHeadingDialog() override;

    ui::Form& form() const { return *form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    QLineEdit* heading_ = nullptr;
};

/// Asks for a report heading; false when the printout is to be abandoned
/// (PrintHeading is "1"). Closing the dialog without either button leaves
/// PrintHeading as the previous printout left it.
bool AskPrintHeading(AppState& state, QWidget* parent);

} // namespace fernmoor
