#include "app/windows/GraphWindow.h"

#include "ui/BarChartWidget.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/TextPrinter.h"
#include "ui/WaitCursor.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace fernmoor {

namespace {

using ui::ControlKind;
namespace looks = ui::looks;

const ui::WindowLayout GraphLayout{"Graphs", {60, 345, 9510, 6825}, ui::Colour::Blue};

constexpr ui::Look hiddenCyan{.back = ui::Colour::Cyan, .hidden = true};

// The chart above a strip of four buttons.
// clang-format off
const ui::ControlRow GraphControls[] = {
    {0, "Graph1",   ControlKind::Chart,  "",                  0,    0,    9510, 6360},
    {1, "ThreeDee", ControlKind::Button, "Show Graph in &3D", 7245, 6390, 2130, 375, looks::cyan},
    {3, "Sav2D",    ControlKind::Button, "Show Graph in &2D", 4950, 6390, 2220, 375, hiddenCyan},
    {5, "Ptr",      ControlKind::Button, "&To Printer",       1800, 6390, 1230, 375, looks::cyan},
    {6, "ExitBut",  ControlKind::Button, "E&xit to Menu",     135,  6390, 1455, 375, looks::cyan},
    {7, "Label1",   ControlKind::Label,  "",                  0,    6345, 9505, 480, looks::buttonStrip},
};
// clang-format on

constexpr const char* PrinterTitle = "Printer";
constexpr const char* ContinueQuestion = "Continue with Printout.";
constexpr const char* ColourQuestion = "Print in Color.";

// Share of the screen's height the window has while it is printed.
constexpr double PrintHeightShare = 0.94;

bool opensAWindow(ChartCaller caller) {
    return caller == ChartCaller::Comparisons || caller == ChartCaller::PersonalLoans ||
           caller == ChartCaller::MortgageTables;
}

} // namespace

GraphWindow::GraphWindow(AppState& state, GraphRequest request, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName("Graphics");
    ui::FormOptions options;
    options.chart = [](QWidget* parent) { return new ui::BarChartWidget(parent); };
    form_ = std::make_unique<ui::Form>(*this, GraphLayout, GraphControls, options);
    chart_ = form_->get<ui::BarChartWidget>("Graph1");
    threeDee_ = form_->get<QPushButton>("ThreeDee");
    sav2D_ = form_->get<QPushButton>("Sav2D");

    connect(threeDee_, &QPushButton::clicked, this, &GraphWindow::show3D);
    connect(sav2D_, &QPushButton::clicked, this, &GraphWindow::show2D);
    connect(form_->get<QPushButton>("Ptr"), &QPushButton::clicked, this, &GraphWindow::print);
    connect(form_->get<QPushButton>("ExitBut"), &QPushButton::clicked, this, &QWidget::close);

    // Loading: the opener's chart, flat.
    adopt(std::move(request));
    if (opensAWindow(caller_)) {
        drawFlat();
        shown_ = comparison_ ? ShownChart::ComparisonFlat : ShownChart::BalanceFlat;
    }
}

GraphWindow::~GraphWindow() = default;

namespace {
// The program has one graph window, whichever window opened it.
QPointer<GraphWindow> programGraphWindow;
} // namespace

GraphWindow* GraphWindow::open(AppState& state, GraphRequest request) {
    GraphWindow* window = openWindow();
    if (!window) {
        window = new GraphWindow(state, std::move(request));
        window->setAttribute(Qt::WA_DeleteOnClose);
        programGraphWindow = window;
    } else {
        // The opener names itself as the caller before it shows the window.
        window->adopt(std::move(request));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

GraphWindow* GraphWindow::openWindow() {
    // A window that has been left is on its way out, even before it is deleted.
    return programGraphWindow && !programGraphWindow->exited_ ? programGraphWindow.data() : nullptr;
}

void GraphWindow::openerClosed() {
    caller_ = ChartCaller::None;
    showOpener_ = nullptr;
    opener_ = nullptr;
}

// The caller and its figures: the table windows hand over their schedule
// and the chart rows are built here; the comparisons window hands over its
// rows ready. The chart shown stays until a button draws again.
void GraphWindow::adopt(GraphRequest request) {
    caller_ = request.caller;
    showOpener_ = std::move(request.showOpener);
    opener_ = request.opener;
    if (!opensAWindow(caller_))
        return;
    comparison_ = caller_ == ChartCaller::Comparisons;
    title_ = std::move(request.title);
    currencySymbol_ = std::move(request.currencySymbol);
    if (comparison_) {
        chartData_ = std::move(request.comparisonRows);
        rowCount_ = request.rowCount;
    } else {
        const BalanceChartData balance = BuildBalanceChartData(request.schedule);
        chartData_ = ChartRowsOf(balance);
        rowCount_ = balance.rowCount;
    }
    seriesWritten_ = false;
}

// ---- The chart routines ----

// The caller's rows, titles and print style into the chart: the balance
// chart writes each row's label under its bar, the comparison chart writes
// it as the bar's legend text and titles the axis.
void GraphWindow::writeSeries() {
    // A single row draws two points: the second row holds its end.
    const int n = ChartPointCount(rowCount_);
    const auto row = [this](int i) {
        const std::size_t index = static_cast<std::size_t>(i - 1);
        return index < chartData_.size() ? chartData_[index] : ChartRow{};
    };
    ui::ChartSettings& chart = chart_->settings();
    chart.setDataSet(1);
    chart.setNumPoints(n);
    chart.setTitle(title_.toStdString());
    // (The balance chart has none, also after a comparison chart.)
    chart.setVerticalAxisTitle(comparison_ ? ("Value " + currencySymbol_).toStdString() : "");
    chart.setAutoAdvance(true);
    chart.setCurrentPoint(1);
    chart.setPrintStyle(printStyle_);
    for (int i = 1; i <= n; ++i) {
        if (comparison_)
            chart.writeLegend(row(i).label);
        else
            chart.writeLabel(row(i).label);
    }
    chart.setNumPoints(n);
    chart.setDataSet(1);
    chart.setCurrentPoint(1);
    for (int i = 1; i <= chart.numPoints(); ++i)
        chart.writeValue(row(i).value.toDouble());
    seriesWritten_ = true;
}

// Flat bars of the current caller's chart.
void GraphWindow::drawFlat() {
    if (!threeDee_->isEnabled()) {
        threeDee_->setEnabled(true);
        threeDee_->setFocus();
    }
    sav2D_->setVisible(true);
    if (sav2D_->isEnabled())
        sav2D_->setEnabled(false);
    writeSeries();
    ui::ChartSettings& chart = chart_->settings();
    chart.setKind(ui::ChartKind::Flat);
    chart.requestDraw(ui::ChartSettings::DrawFlat);
}

// Three-dimensional bars of the labels, values and titles already written.
void GraphWindow::showChart3D() {
    sav2D_->setVisible(true);
    if (!sav2D_->isEnabled()) {
        sav2D_->setEnabled(true);
        threeDee_->setEnabled(false);
    }
    sav2D_->setFocus();
    draw3D();
}

void GraphWindow::draw3D() {
    ui::ChartSettings& chart = chart_->settings();
    chart.setPrintStyle(printStyle_);
    chart.setKind(ui::ChartKind::ThreeD);
    chart.requestDraw(ui::ChartSettings::DrawThreeD);
}

// With the opener gone the 3D button turns the chart three-dimensional and
// switches itself off, leaving "Show Graph in 2D" as it was.
void GraphWindow::draw3DWithoutCaller() {
    threeDee_->setEnabled(false);
    draw3D();
}

void GraphWindow::redrawShownChart() {
    switch (shown_) {
    case ShownChart::BalanceFlat:
    case ShownChart::ComparisonFlat:
        drawFlat();
        break;
    case ShownChart::Balance3D:
    case ShownChart::Comparison3D:
        showChart3D();
        break;
    case ShownChart::ThreeDWithoutCaller:
        draw3DWithoutCaller();
        break;
    }
}

// ---- The buttons ----

void GraphWindow::show3D() {
    if (caller_ == ChartCaller::None) {
        draw3DWithoutCaller();
        shown_ = ShownChart::ThreeDWithoutCaller;
        return;
    }
    // A caller that brought the open window to the front has its own chart.
    if (!seriesWritten_)
        writeSeries();
    showChart3D();
    shown_ = comparison_ ? ShownChart::Comparison3D : ShownChart::Balance3D;
}

// The chart of the latest caller. The chart rows are not built again: the
// window keeps its own copy of them, so the flat chart draws the same
// series after the opener closed.
void GraphWindow::show2D() {
    drawFlat();
    shown_ = comparison_ ? ShownChart::ComparisonFlat : ShownChart::BalanceFlat;
}

void GraphWindow::print() {
    using ui::Answer;
    if (ui::MessageBox::show(this, ContinueQuestion, PrinterTitle, ui::Buttons::YesNo,
                             ui::Icon::Question) != Answer::Yes)
        return;
    printStyle_ = ui::MessageBox::show(this, ColourQuestion, PrinterTitle, ui::Buttons::YesNo,
                                       ui::Icon::Question) == Answer::Yes
                      ? ui::PrintStyle::Colour
                      : ui::PrintStyle::Monochrome;
    redrawShownChart();
    ui::WaitCursor hourglass;
    const QScreen* shownOn = screen();
    const int screenHeight = shownOn ? shownOn->geometry().height() : frameGeometry().height();
    setOuterHeight(static_cast<int>(std::lround(PrintHeightShare * screenHeight)));
    printChart();
    setOuterHeight(screenHeight);
}

// The chart on one page, drawn again at the printer's resolution by the
// same painting as on the screen, in the print style chosen.
void GraphWindow::printChart() {
    if (!state_.printerFactory)
        return;
    const std::unique_ptr<ui::TextPrinter> printer = state_.printerFactory();
    printer->printDrawing(QSizeF(chart_->size()), [this](QPainter& painter, const QRectF& area) {
        chart_->printTo(painter, area);
    });
}

// The outer height, frame and title bar included.
void GraphWindow::setOuterHeight(int height) {
    const int frame = std::max(0, frameGeometry().height() - geometry().height());
    resize(width(), std::max(1, height - frame));
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (exited_)
        return;
    exited_ = true;
    if (opensAWindow(caller_) && showOpener_)
        showOpener_();
    emit exited();
}

} // namespace fernmoor
