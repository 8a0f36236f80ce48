#pragma once
// The main menu: the program's first window and its hub. Its load runs the
// start-up sequence; its buttons open the work windows, the guide, the about
// box and the Personalize dialog, and end the program.

#include "AppState.h"

#include <QWidget>

#include <memory>

namespace ui {
class Form;
}

namespace fernmoor {

class bakgnd;

class MenuMain : public QWidget {
    Q_OBJECT
public:
    /// Loads the menu: runs the start-up sequence and shows the background
    /// window. The caller shows the menu.
    explicit MenuMain(AppState& state, QWidget* parent = nullptr);
    ~MenuMain() override;

    /// Shows the user's name under the buttons, or hides the label when the
    /// name is empty.
    void showUserName();

    ui::Form& form() const { return *form_; }
    bakgnd& background() const { return *background_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void personalize();
    void endProgram();

    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    std::unique_ptr<bakgnd> background_;
};

} // namespace fernmoor
