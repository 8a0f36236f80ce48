#pragma once
// The mortgage comparisons window (MortComp): each press of "&Calculate"
// computes the mortgage typed on the left and appends it as a row of the
// upper grid, up to twelve side by side; the lower grid lists, per row that
// applied additional payments, the years and amounts applied. The rows can
// be charted and printed until an input changes. The rows, the lower grid's
// texts and the report lines live in a ComparisonModel.

#include "app/core/AppState.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/PrintHeadingDialog.h"
#include "engine/Schedule.h"
#include "present/Comparison.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLineEdit;
class QTextEdit;
class QPushButton;

namespace ui {
class Form;
class Grid;
} // namespace ui

namespace fernmoor {

class ValueBoxes;

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonWindow(AppState& state, QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    ui::Form& form() const { return *form_; }
    const ComparisonModel& model() const { return model_; }
    /// The principal, rate and term as taken over from the value boxes.
    const ScheduleInput& inputs() const { return inputs_; }
    const ExtraPayments& extraPayments() const { return inputs_.extraPayments; }
    /// The graph window "&Show Graph" last opened, while it is open.
    GraphWindow* graphWindow() const { return graph_; }

signals:
    /// The window has been left through its exit (or its frame).
    void exited();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void setUpUpperGrid();
    void setUpLowerGrid();
    void emptyUpperGrid();

    void clearResults();
    void quickHelp();
    void showHelpText();
    void additionalPayments();
    void calculate();
    void showRow(int row);
    void showLowerGrid();
    void showGraph();
    void openComparisonChart(const ComparisonChart& chart);
    void print();
    ScheduleInput pressInput() const;

    AppState& state_;
    std::unique_ptr<ui::Form> form_;
    ComparisonModel model_;
    ScheduleInput inputs_;
    int editStarted_ = 0;               ///< 0: the next typed key first empties the box
    int helpShown_ = 0;                 ///< 1 while the quick help covers the grids
    std::unique_ptr<ValueBoxes> boxes_; ///< the value boxes' editing protocol
    bool exited_ = false;
    QPointer<GraphWindow> graph_;

    QLineEdit* principal_ = nullptr;
    QComboBox* rate_ = nullptr;
    QComboBox* term_ = nullptr;
    QComboBox* compounding_ = nullptr;
    QComboBox* frequency_ = nullptr;
    QTextEdit* help_ = nullptr;
    ui::Grid* upper_ = nullptr;
    ui::Grid* lower_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* graphButton_ = nullptr;
};

} // namespace fernmoor
