/*
 * Paints the control's last drawn settings on screen or through a given painter; a draw request
 * schedules a repaint, and paintEvent then fetches the content.
 */
#include "ui/BarChartWidget.h"

#include <QPainter>

namespace ui {

BarChartWidget::BarChartWidget(QWidget* parent) : QWidget(parent) {
    // The chart paints every pixel of its area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    settings_.setDrawListener([this] { update(); });
}

ChartContent BarChartWidget::shownContent() const {
    ChartContent content = settings_.drawn();
    // Changes a copy, so printTo() keeps the written style.
    content.printStyle = PrintStyle::Colour;
    return content;
}

void BarChartWidget::printTo(QPainter& painter, const QRectF& area) const {
    PaintBarChart(painter, area, settings_.drawn());
}

void BarChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBarChart(painter, QRectF(rect()), shownContent());
}

} // namespace ui
