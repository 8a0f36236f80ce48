#pragma once
// The main menu: the program's first window and its hub. Its buttons open
// the work windows, the guide, the about box and the Personalize dialog, and
// end the program.

#include "app/core/AppState.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace ui {
class Form;
}

namespace fernmoor {

class ComparisonWindow;
class TableWindow;
struct TableWindowProfile;
class WorkWindow;

class MainMenu : public QWidget {
    Q_OBJECT
public:
    /// Builds the menu over `state`, showing the user's name if there is one.
    /// The caller runs the start-up sequence first and shows the menu.
    explicit MainMenu(AppState& state, QWidget* parent = nullptr);
    ~MainMenu() override;

    /// Shows the user's name under the buttons, or hides the label when the
    /// name is empty.
    void showUserName();

    ui::Form& form() const { return *form_; }
    /// The open comparisons window, or nullptr.
    ComparisonWindow* comparisons() const;
    /// The open tables windows, or nullptr.
    TableWindow* mortgageTables() const;
    TableWindow* personalLoanTables() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void personalize();
    void openComparisons();
    /// Shows a tables window, loading it first when it is not open.
    void openTables(QPointer<TableWindow>& window, const TableWindowProfile& profile);
    void watch(WorkWindow& window);
    static void bringUp(QWidget& window);

    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    QPointer<ComparisonWindow> comparisons_;
    QPointer<TableWindow> mortgageTables_;
    QPointer<TableWindow> loanTables_;
};

} // namespace fernmoor
