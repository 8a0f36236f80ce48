#pragma once
// The chart control: a widget that shows its ChartSettings as they were at
// the last draw request. Writing settings alone changes nothing on screen.
// The print style is what its name says: the screen always shows colours,
// and printTo() draws in the style written (colour, or black and white).

#include "ui/BarChart.h"
#include "ui/ChartSettings.h"

#include <QWidget>

namespace ui {

class BarChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit BarChartWidget(QWidget* parent = nullptr);

    ChartSettings& settings() { return settings_; }
    const ChartSettings& settings() const { return settings_; }

    /// The chart as the screen shows it.
    ChartContent shownContent() const;
    /// Paints the chart as printed into `area`, at the painter's resolution.
    void printTo(QPainter& painter, const QRectF& area) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartSettings settings_;
};

} // namespace ui
