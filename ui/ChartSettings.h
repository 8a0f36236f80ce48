#pragma once
// The settings of the bar chart control, without any widget: the points
// (label, legend text, value), the titles, the kind and the print style,
// written the way the windows write them: a current point that an
// auto-advance switch moves on after every label, legend or value write, and
// a draw request written last that makes the chart show what was written.
// ui::BarChartWidget shows one of these; tests can drive it without a display.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class ChartKind {
    Flat = 3,   ///< two-dimensional bars
    ThreeD = 4, ///< bars drawn as extruded blocks
};

enum class PrintStyle {
    Monochrome = 0, ///< greys and patterns that print well in black and white
    Colour = 1,
};

struct ChartPoint {
    std::string label;  ///< shown under the bar
    std::string legend; ///< shown in the legend beside the chart
    double value = 0;
};

/// What the chart draws.
struct ChartContent {
    std::vector<ChartPoint> points;
    std::string title;
    std::string verticalAxisTitle;
    ChartKind kind = ChartKind::Flat;
    PrintStyle printStyle = PrintStyle::Colour;
};

class ChartSettings {
public:
    /// More points than any window draws; a larger count is cut to this.
    static constexpr int MaxPoints = 1000;
    /// The draw requests: the windows write 2 after a flat chart and 3
    /// after a three-dimensional one; both draw the settings as they are.
    static constexpr int DrawFlat = 2;
    static constexpr int DrawThreeD = 3;

    ChartSettings() = default;
    // The draw listener belongs to one widget.
    ChartSettings(const ChartSettings&) = delete;
    ChartSettings& operator=(const ChartSettings&) = delete;

    /// The chart holds one data set, number 1; other numbers are ignored.
    int dataSet() const { return 1; }
    void setDataSet(int) {}

    int numPoints() const { return static_cast<int>(content_.points.size()); }
    /// Changes the number of points (0 to MaxPoints). Points that stay keep
    /// their label, legend and value; new points are empty with value 0.
    void setNumPoints(int count);

    /// The point the next write goes to, counted from 1. It may lie outside
    /// 1..numPoints() (after the last point, or when set so): a write there
    /// is ignored and does not move it.
    int currentPoint() const { return current_; }
    void setCurrentPoint(int point) { current_ = point; }

    void setAutoAdvance(bool on) { autoAdvance_ = on; }

    /// Write to the current point, then move to the next one when
    /// auto-advance is on. Return whether the current point existed.
    bool writeLabel(std::string_view text);
    bool writeLegend(std::string_view text);
    bool writeValue(double value);

    void setTitle(std::string_view title) { content_.title = title; }
    void setVerticalAxisTitle(std::string_view title) { content_.verticalAxisTitle = title; }
    void setKind(ChartKind kind) { content_.kind = kind; }
    void setPrintStyle(PrintStyle style) { content_.printStyle = style; }

    /// The settings as written so far.
    const ChartContent& content() const { return content_; }

    /// A draw request: DrawFlat or DrawThreeD make the chart show the
    /// settings as they are now (drawn()) and call the draw listener; other
    /// values are ignored. Returns whether the chart was drawn.
    bool requestDraw(int request);
    /// The last draw request that drew, 0 before the first.
    int lastDrawRequest() const { return lastDrawRequest_; }
    /// How many draw requests have drawn.
    int drawCount() const { return drawCount_; }
    /// What the chart shows: the settings at the last draw request (empty
    /// before the first one).
    const ChartContent& drawn() const { return drawn_; }

    /// Called after every draw request that drew (a widget repaints there).
    void setDrawListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    ChartPoint* currentForWrite();

    ChartContent content_;
    ChartContent drawn_;
    int current_ = 1;
    bool autoAdvance_ = false;
    int lastDrawRequest_ = 0;
    int drawCount_ = 0;
    std::function<void()> listener_;
};

} // namespace ui
