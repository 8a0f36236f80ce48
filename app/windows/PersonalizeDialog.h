#pragma once
// The Personalize dialog: default compounding, interest-year day count,
// printer font, currency symbol and the name on the menu. The choices take
// effect at once; leaving the dialog saves them to the settings file.

#include "app/core/AppState.h"

#include <QDialog>

#include <memory>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace ui {
class Form;
}

namespace fernmoor {

class PersonalizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit PersonalizeDialog(AppState& state, QWidget* parent = nullptr);
    ~PersonalizeDialog() override;

    /// Whether the settings file was written when the dialog closed.
    bool saved() const { return saved_; }

    ui::Form& form() const { return *form_; }

    /// Leaving through the title bar saves like the exit button.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    bool symbolKey(QKeyEvent& key);
    bool nameKey(QKeyEvent& key);
    bool enterName(QFocusEvent& focus);
    void leaveSymbol();
    void leaveName();
    void save();

    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    QLineEdit* symbol_ = nullptr;
    QLineEdit* name_ = nullptr;
    /// Whether an entry in the symbol box has begun: until then the first
    /// typed key replaces the shown symbol.
    bool editStarted_ = false;
    bool saved_ = false;
    bool closing_ = false;
};

} // namespace fernmoor
