#pragma once
// The frame the tables windows and the comparisons window share: the value
// boxes with their values and edit flag, the two lists carrying their
// engine values, the quick help that covers the window's grids, clearing
// the results, the printout's flow, the hand-off to the graph window and
// the exit. A window built on it supplies its layout, its calculation, what
// its grids and result cells show, its report and its chart.
//
// Clearing the results runs on every input change, the quick help's close
// and the start of a calculation: the window's result cells are emptied,
// an edit counts as started, and unless the help is shown the help box and
// the window's grids are emptied, a help that was open closes (no edit in
// progress then) and the results are withheld from printing and charting.

// Qt's headers first, for moc (see ValueBoxes.h).
#include <QPointer>
#include <QWidget>

#include "app/core/AppState.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/ValueBoxes.h"
#include "engine/Frequency.h"
#include "engine/Schedule.h"
#include "present/Report.h"

#include "ui/Layout.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace ui {
class Form;
class Grid;
} // namespace ui

namespace fernmoor {

/// The names of the controls the frame drives, in one window's layout.
struct WorkWindowControls {
    const char* compounding;
    const char* help; ///< the multi-line box the quick help is shown in
    const char* helpButton;
    const char* printButton;
    const char* graphButton;
    const char* calculateButton;
    const char* additionalPaymentsButton;
    const char* exitButton;
    std::vector<const char*> covered; ///< what the quick help covers
};

/// A value box as it opens: the value and the text shown (for the
/// principal, the text after the currency symbol).
struct OpeningValue {
    Money value;
    std::string text;
};

class WorkWindow : public QWidget {
    Q_OBJECT
public:
    ~WorkWindow() override;

    ui::Form& form() const { return *form_; }
    /// The value boxes: their values and the edit flag.
    const ValueBoxes& boxes() const { return *boxes_; }
    /// True while the quick help covers the grids.
    bool helpShown() const { return helpShown_; }
    /// The graph window this window last opened, while it is open.
    GraphWindow* graphWindow() const { return graph_; }
    const ExtraPayments& extraPayments() const { return extraPayments_; }
    /// Years with an amount, as the additional payments dialog last counted.
    int extraPaymentCount() const { return extraPaymentCount_; }
    /// True while there are results to print and chart (RowCount is not 0).
    bool hasResults() const { return hasReport(); }

signals:
    /// The window has been left through its exit (or its frame).
    void exited();

protected:
    /// Builds the window from its layout and starts the value boxes'
    /// protocol; every list choice clears the results. The window loads
    /// its opening values with load().
    WorkWindow(AppState& state, const char* objectName, const ui::WindowLayout& layout,
               std::span<const ui::ControlRow> controls, const WorkWindowControls& names,
               TermUnit termUnit, QWidget* parent);

    /// Puts the opening values in the boxes and fills the lists, showing a
    /// monthly frequency and monthly compounding, or the settings' default
    /// compounding when the window `usesDefaultCompounding`. No edit is in
    /// progress then.
    void load(const OpeningValue& principal, const OpeningValue& term,
              std::span<const char* const> termItems, bool usesDefaultCompounding);

    void clearResults();
    /// The start of a calculation: the help goes and the results with it.
    void startCalculation();
    /// Ends the current edit, as the option buttons and dialogs do.
    void endEdit() { boxes_->setEditStarted(false); }

    Money value(EntryBox box) const { return boxes_->value(box); }
    Compounding compounding() const;
    PaymentFrequency frequency() const;
    /// The loan the boxes and lists hold, with the additional payments and
    /// the day count in force.
    ScheduleInput loanInput() const;
    void dropAdditionalPayments();

    /// Every data cell of `grid` emptied at once, through the selection;
    /// the header row stays.
    static void emptyGridData(ui::Grid& grid);

    QLineEdit& principalBox() const { return *principal_; }
    QComboBox& rateBox() const { return *rate_; }
    QComboBox& termBox() const { return *term_; }
    QTextEdit& helpBox() const { return *help_; }
    AppState& state() const { return state_; }

private:
    // What the window adds to clearing the results.
    virtual void clearResultCells() {}
    virtual void emptyGrids() = 0;
    virtual void dropResults() = 0;

    /// Writes the quick help into the help box.
    virtual void showHelpText() = 0;

    /// True while there are results to print.
    virtual bool hasReport() const = 0;
    /// The report of the current results, after the print heading was
    /// asked for and the printer set up for pages of `linesPerPage` lines.
    virtual Report buildReport(int linesPerPage) = 0;

    /// The chart of the current results, or nothing when there is none.
    virtual std::optional<GraphRequest> graphRequest() const = 0;

    void quickHelp();
    void closeHelp();
    void additionalPayments();
    void print();
    void showGraph();
    void closeEvent(QCloseEvent* event) override;

    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    std::unique_ptr<ValueBoxes> boxes_;
    bool helpShown_ = false; ///< the help button last toggled the help on
    bool helpOpen_ = false;  ///< the help box covers the grids
    bool exited_ = false;
    QPointer<GraphWindow> graph_;
    ExtraPayments extraPayments_;
    int extraPaymentCount_ = 0;

    QLineEdit* principal_ = nullptr;
    QComboBox* rate_ = nullptr;
    QComboBox* term_ = nullptr;
    QComboBox* compounding_ = nullptr;
    QComboBox* frequency_ = nullptr;
    QTextEdit* help_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* graphButton_ = nullptr;
    std::vector<QWidget*> covered_;
};

} // namespace fernmoor
