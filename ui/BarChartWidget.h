#pragma once
// The chart control: a widget that shows its ChartSettings as they were at
// the last draw request. Writing settings alone changes nothing on screen.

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartSettings settings_;
};

} // namespace ui
