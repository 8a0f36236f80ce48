#pragma once
// The mortgage comparisons window (MortComp): each press of "&Calculate"
// computes the mortgage typed on the left and appends it as a row of the
// upper grid, up to twelve side by side; the lower grid lists, per row that
// applied additional payments, the years and amounts applied. The rows can
// be charted and printed until an input changes. The rows, the lower grid's
// texts and the report lines live in a ComparisonModel.

#include "app/windows/WorkWindow.h"
#include "engine/Schedule.h"
#include "present/Comparison.h"

namespace fernmoor {

class ComparisonWindow : public WorkWindow {
    Q_OBJECT
public:
    explicit ComparisonWindow(AppState& state, QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    const ComparisonModel& model() const { return model_; }

private:
    void setUpUpperGrid();
    void setUpLowerGrid();

    void emptyGrids() override;
    void dropResults() override { model_.clearResults(); }
    void showHelpText() override;
    bool hasReport() const override { return model_.rowCount() != 0; }
    Report buildReport(int linesPerPage) override;
    std::optional<GraphRequest> graphRequest() const override;

    void calculate();
    void showRow(int row);
    void showLowerGrid();

    ComparisonModel model_;
    ui::Grid* upper_ = nullptr;
    ui::Grid* lower_ = nullptr;
};

} // namespace fernmoor
