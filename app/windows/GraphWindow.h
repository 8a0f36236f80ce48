#pragma once
// The graph window (Graphics): one bar chart of figures the opener hands
// over, the balance at the start of each year (from the table windows) or
// the total interest of each comparison row (from the comparisons window),
// drawn flat or in three dimensions, printed on one page, and left back to
// the opener. The chart control is driven through its settings, in the order
// the chart routines below write them.

#include "app/core/AppState.h"
#include "present/BalanceChart.h"

#include "ui/ChartSettings.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPushButton;

namespace ui {
class BarChartWidget;
class Form;
} // namespace ui

namespace fernmoor {

/// Which window opened the chart (ChartCaller).
enum class ChartCaller {
    None = 0, ///< the opener has been closed
    Comparisons = 1,
    PersonalLoans = 2,
    MortgageTables = 4,
};

/// What the opener hands over.
struct GraphRequest {
    ChartCaller caller = ChartCaller::None;
    QString title;          ///< ChartTitle
    QString currencySymbol; ///< in the comparison chart's vertical-axis title
    /// The balance chart's schedule (callers PersonalLoans and MortgageTables).
    BalanceChartSource schedule;
    /// The comparison chart's rows 1..rowCount, label and value (caller Comparisons).
    std::vector<ChartRow> comparisonRows;
    int rowCount = 0; ///< the comparison chart's RowCount
    /// Shows the opener again when the graph window is left.
    std::function<void()> showOpener;
    /// The opener, to know it by when it closes (never used otherwise).
    const QWidget* opener = nullptr;
};

/// The chart now shown, which a printout draws again.
enum class ShownChart { BalanceFlat, Balance3D, ComparisonFlat, Comparison3D, ThreeDWithoutCaller };

class GraphWindow : public QWidget {
    Q_OBJECT
public:
    /// Loads the window and draws the opener's chart (flat).
    GraphWindow(AppState& state, GraphRequest request, QWidget* parent = nullptr);
    ~GraphWindow() override;

    /// Shows the program's graph window for an opener: loaded afresh for
    /// `request`, or, when it is still open, brought to the front as it is
    /// (the chart is not drawn again) with this opener's figures, which its
    /// buttons draw from then on; either way its exit then shows this opener.
    static GraphWindow* open(AppState& state, GraphRequest request);
    /// The graph window opened by open() while it is open, else null.
    static GraphWindow* openWindow();

    /// The opener has closed: the caller becomes None, and the exit shows no
    /// other window.
    void openerClosed();
    /// True when `window` opened the chart last.
    bool openedBy(const QWidget* window) const { return window == opener_; }

    ChartCaller caller() const { return caller_; }
    ShownChart shownChart() const { return shown_; }
    /// The chart's RowCount: for the balance chart the number of years.
    int rowCount() const { return rowCount_; }
    bool printsInColour() const { return printStyle_ == ui::PrintStyle::Colour; }

    ui::Form& form() const { return *form_; }
    ui::BarChartWidget& chart() const { return *chart_; }

signals:
    /// The window has been left through its exit (or its frame).
    void exited();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void adopt(GraphRequest request);
    void writeSeries();
    void drawFlat();
    void showChart3D();
    void draw3D();
    void draw3DWithoutCaller();
    void redrawShownChart();

    void show3D();
    void show2D();
    void print();
    void printChart();
    void setOuterHeight(int height);

    AppState& state_;
    ChartCaller caller_ = ChartCaller::None;
    bool comparison_ = false; ///< the comparison chart rather than the balance chart
    QString title_;
    QString currencySymbol_;
    std::vector<ChartRow> chartData_; ///< chart rows 1.. (chartData_[0] is row 1)
    int rowCount_ = 0;
    std::function<void()> showOpener_;
    const QWidget* opener_ = nullptr;
    ui::PrintStyle printStyle_ = ui::PrintStyle::Monochrome;
    bool seriesWritten_ = false; ///< the chart holds the latest caller's rows
    ShownChart shown_ = ShownChart::BalanceFlat;
    bool exited_ = false;

    std::unique_ptr<ui::Form> form_;
    ui::BarChartWidget* chart_ = nullptr;
    QPushButton* threeDee_ = nullptr;
    QPushButton* sav2D_ = nullptr;
};

} // namespace fernmoor
