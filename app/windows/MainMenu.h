#pragma once
// The main menu: the program's first window and its hub. Its load runs the
// start-up sequence; its buttons open the work windows, the guide, the about
// box and the Personalize dialog, and end the program.

#include "app/core/AppState.h"

#include <QWidget>

#include <memory>

namespace ui {
class Form;
}

namespace fernmoor {

class BackgroundWindow;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    /// Loads the menu: runs the start-up sequence and shows the background
    /// window. The caller shows the menu.
    explicit MainMenu(AppState& state, QWidget* parent = nullptr);
    ~MainMenu() override;

    /// Shows the user's name under the buttons, or hides the label when the
    /// name is empty.
    void showUserName();

    ui::Form& form() const { return *form_; }
    BackgroundWindow& background() const { return *background_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void personalize();
    void endProgram();

    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    std::unique_ptr<BackgroundWindow> background_;
};

} // namespace fernmoor
