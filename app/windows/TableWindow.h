#pragma once
// The mortgage tables window (CdnMort) and the personal loan tables window
// (Loans): one class, given the profile of the window it is. The user types
// a loan into three value boxes, picks the compounding and the payment
// frequency, and "&Calculate" lists the schedule in the grid with seven
// result cells above it. The window keeps its own working state; the
// shared settings (currency symbol, day count, first payment date, printer)
// come from AppState.

#include "app/windows/WorkWindow.h"

#include "app/windows/TableWindowProfile.h"
#include "engine/Schedule.h"
#include "present/TablePresentation.h"

#include <string>

namespace fernmoor {

/// What the window works with between its events; the loan itself is in
/// the value boxes.
struct TableWork {
    TableKind tableKind = TableKind::Yearly;
    bool showDates = false;

    // The last calculation: what went in, what came out and what was shown.
    ScheduleInput input;
    ScheduleResult result;
    TablePresentation shown;
    int rowCount = 0; ///< 0 = no current results (print and graph refuse)
};

class TableWindow : public WorkWindow {
    Q_OBJECT
public:
    /// Loads the window with the opening values of `profile`.
    TableWindow(AppState& state, const TableWindowProfile& profile, QWidget* parent = nullptr);
    ~TableWindow() override;

    const TableWindowProfile& profile() const { return profile_; }
    const TableWork& work() const { return work_; }
    /// The quick help exactly as written, CR LF pairs included.
    const std::string& helpText() const { return helpText_; }

private:
    void setUpGrid();

    void clearResultCells() override;
    void emptyGrids() override;
    void dropResults() override;
    void showHelpText() override;
    bool hasReport() const override { return work_.rowCount != 0; }
    Report buildReport(int linesPerPage) override;
    std::optional<GraphRequest> graphRequest() const override;

    void chooseTableKind(TableKind kind);
    void toggleDates();

    void calculate();
    ScheduleInput scheduleInput() const;
    PresentationOptions presentationOptions() const;
    void showResultCells(const ResultCells& cells);
    void showCell(const char* name, const std::string& text);
    void fillGrid(const TablePresentation& shown);

    const TableWindowProfile& profile_;
    TableWork work_;
    std::string helpText_;
    ui::Grid* grid_ = nullptr;
};

} // namespace fernmoor
