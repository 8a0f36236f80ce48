#pragma once
// The mortgage tables window (CdnMort) and the personal loan tables window
// (Loans): one class, given the profile of the window it is. The user types
// a loan into three value boxes, picks the compounding and the payment
// frequency, and "&Calculate" lists the schedule in the grid with seven
// result cells above it. The window keeps its own working state; the
// shared settings (currency symbol, day count, first payment date, printer)
// come from AppState.

#include "app/core/AppState.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/TableWindowProfile.h"
#include "engine/Schedule.h"
#include "present/TableEntry.h"
#include "present/TablePresentation.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace ui {
class Form;
class Grid;
class Label;
} // namespace ui

namespace fernmoor {

class ValueBoxes;

/// What the window works with between its events.
struct TableWork {
    // The loan as taken over from the value boxes.
    Money principal;
    Money ratePercent;
    Money termYears; ///< a loan's months / 12
    TableKind tableKind = TableKind::Yearly;
    bool showDates = false;
    ExtraPayments extraPayments;
    int extraPaymentCount = 0; ///< years with an amount, as the dialog last counted

    int editStarted = 0; ///< 0: the next typed key first empties the box
    int helpShown = 0;   ///< 1 while the quick help replaces the grid

    // The last calculation: what went in, what came out and what was shown.
    ScheduleInput input;
    ScheduleResult result;
    TablePresentation shown;
    int rowCount = 0; ///< 0 = no current results (print and graph refuse)
    std::string chartTitle;
};

class TableWindow : public QWidget {
    Q_OBJECT
public:
    /// Loads the window with the opening values of `profile`.
    TableWindow(AppState& state, const TableWindowProfile& profile, QWidget* parent = nullptr);
    ~TableWindow() override;

    const TableWindowProfile& profile() const { return profile_; }
    const TableWork& work() const { return work_; }
    ui::Form& form() const { return *form_; }
    /// The quick help exactly as written, CR LF pairs included.
    const std::string& helpText() const { return helpText_; }
    /// The graph window this window opened, while it is open.
    GraphWindow* graphWindow() const { return graph_; }

signals:
    /// The window has been left through its exit (or its frame).
    void exited();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void setUpGrid();
    void fillLists();

    void clearResults();
    void emptyGridData();
    void quickHelp();
    void showHelpText();
    void chooseTableKind(TableKind kind);
    void toggleDates();
    void additionalPayments();
    void showGraph();
    void printTable();
    void exitToMenu();

    void calculate();
    ScheduleInput scheduleInput() const;
    PresentationOptions presentationOptions() const;
    void showResultCells(const ResultCells& cells);
    void showCell(const char* name, const std::string& text);
    void fillGrid(const TablePresentation& shown);

    // Where the other windows open.
    void askFirstPaymentDate();
    void editAdditionalPayments();
    void openBalanceChart();

    AppState& state_;
    const TableWindowProfile& profile_;
    std::unique_ptr<ui::Form> form_;
    TableWork work_;
    std::unique_ptr<ValueBoxes> boxes_; ///< the value boxes' editing protocol
    std::string helpText_;
    bool exited_ = false;
    QPointer<GraphWindow> graph_;

    QLineEdit* principal_ = nullptr;
    QComboBox* rate_ = nullptr;
    QComboBox* term_ = nullptr;
    QComboBox* compounding_ = nullptr;
    QComboBox* frequency_ = nullptr;
    QTextEdit* help_ = nullptr;
    ui::Grid* grid_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* graphButton_ = nullptr;
    QPushButton* dateButton_ = nullptr;
};

} // namespace fernmoor
