#include "ui/BarChartWidget.h"

#include <QPainter>

namespace ui {

BarChartWidget::BarChartWidget(QWidget* parent) : QWidget(parent) {
    // The chart paints every pixel of its area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    settings_.setDrawListener([this] { update(); });
}

void BarChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBarChart(painter, QRectF(rect()), settings_.drawn());
}

} // namespace ui
