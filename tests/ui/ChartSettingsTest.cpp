// The chart settings as the graph window writes them: the current point and
// auto-advance, writes outside the points, the number of points changing
// between runs of writes, and the draw request that makes them show.

#include "ui/ChartSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using ui::ChartKind;
using ui::ChartSettings;
using ui::PrintStyle;

namespace {

// Reads content(), the settings as written so far, so the tests see a write without having to
// request a drawing first.
std::vector<std::string> labelsOf(const ChartSettings& chart) {
    std::vector<std::string> out;
    for (const auto& p : chart.content().points)
        out.push_back(p.label);
    return out;
}

std::vector<double> valuesOf(const ChartSettings& chart) {
    std::vector<double> out;
    for (const auto& p : chart.content().points)
        out.push_back(p.value);
    return out;
}

} // namespace

TEST(chart_settings, auto_advance_fills_points_in_order_and_ignores_writes_past_the_last) {
    ChartSettings chart;
    chart.setNumPoints(3);
    chart.setAutoAdvance(true);
    chart.setCurrentPoint(1);
    EXPECT_TRUE(chart.writeLabel("1"));
    EXPECT_TRUE(chart.writeLabel("2"));
    EXPECT_TRUE(chart.writeLabel("3"));
    // The third write moves the current point to 4, one past the last. The refused writes that
    // follow must leave it there.
    EXPECT_EQ(chart.currentPoint(), 4);
    EXPECT_FALSE(chart.writeLabel("4"));
    EXPECT_FALSE(chart.writeValue(99));
    EXPECT_EQ(chart.currentPoint(), 4);
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"1", "2", "3"}));
    // The refused 99 may not turn up in any point, and a point whose value was never written reads
    // 0.
    EXPECT_EQ(valuesOf(chart), (std::vector<double>{0, 0, 0}));
}

TEST(chart_settings, without_auto_advance_writes_stay_on_the_current_point) {
    ChartSettings chart;
    chart.setNumPoints(3);
    chart.setCurrentPoint(2);
    chart.writeValue(10);
    chart.writeValue(20);
    chart.writeLegend("Row  2");
    EXPECT_EQ(chart.currentPoint(), 2);
    // The second write replaces the first. Points are counted from 1 but stored from 0, so current
    // point 2 is points[1].
    EXPECT_EQ(valuesOf(chart), (std::vector<double>{0, 20, 0}));
    EXPECT_EQ(chart.content().points[1].legend, "Row  2");
}

TEST(chart_settings, a_current_point_outside_the_points_writes_nothing) {
    for (int point : {0, -3, 4, 1000}) {
        ChartSettings chart;
        chart.setNumPoints(3);
        // Auto-advance is on so that a refused write which still moved the point would be noticed:
        // starting at 0, the label would step to 1 and the legend would then be accepted.
        chart.setAutoAdvance(true);
        chart.setCurrentPoint(point);
        EXPECT_FALSE(chart.writeLabel("x")) << point;
        EXPECT_FALSE(chart.writeLegend("x")) << point;
        EXPECT_FALSE(chart.writeValue(5)) << point;
        EXPECT_EQ(chart.currentPoint(), point);
        EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"", "", ""})) << point;
    }
}

// The window writes the labels, sets the number of points again and then
// writes the values: the labels must survive.
TEST(chart_settings, setting_the_number_of_points_keeps_what_the_points_hold) {
    ChartSettings chart;
    chart.setNumPoints(2);
    chart.setAutoAdvance(true);
    chart.setCurrentPoint(1);
    chart.writeLabel("1");
    chart.writeLabel("2");
    // Asking for the same number again may not clear the labels, nor is it relied on to rewind:
    // the two labels left the current point at 3, so it is set to 1 again before the values.
    chart.setNumPoints(2);
    chart.setCurrentPoint(1);
    chart.writeValue(250000);
    chart.writeValue(240000);
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(valuesOf(chart), (std::vector<double>{250000, 240000}));

    // Growing adds an empty point at the end and leaves the others alone; shrinking drops points
    // from the end.
    chart.setNumPoints(3);
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(valuesOf(chart), (std::vector<double>{250000, 240000, 0}));
    chart.setNumPoints(1);
    EXPECT_EQ(labelsOf(chart), (std::vector<std::string>{"1"}));
}

TEST(chart_settings, number_of_points_stays_between_none_and_the_most) {
    struct Case {
        int asked;
        int kept;
    };
    // A number out of range is moved to the nearest limit, not refused: -5 becomes 0, and both
    // MaxPoints + 1 and 1 << 30 become MaxPoints.
    for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{46, 46},
                         Case{ChartSettings::MaxPoints + 1, ChartSettings::MaxPoints},
                         Case{1 << 30, ChartSettings::MaxPoints}}) {
        ChartSettings chart;
        chart.setNumPoints(c.asked);
        EXPECT_EQ(chart.numPoints(), c.kept) << c.asked;
    }
}

TEST(chart_settings, the_chart_has_one_data_set) {
    ChartSettings chart;
    // The request for a second data set is ignored, and writes go on working on the one there is.
    chart.setDataSet(2);
    EXPECT_EQ(chart.dataSet(), 1);
    chart.setNumPoints(1);
    chart.setCurrentPoint(1);
    EXPECT_TRUE(chart.writeValue(7));
    EXPECT_EQ(chart.content().points[0].value, 7);
}

TEST(chart_settings, writes_show_only_after_a_draw_request) {
    ChartSettings chart;
    int drawings = 0;
    // The listener counts through a reference to the local variable, so each accepted draw request
    // shows up as one more drawing.
    chart.setDrawListener([&] { ++drawings; });
    chart.setNumPoints(2);
    chart.setTitle("Balance");
    chart.setCurrentPoint(1);
    chart.writeValue(5);
    // Writes change content(), while drawn() keeps the state of the last accepted request. Before
    // the first request it has no points at all, although two are already set.
    EXPECT_TRUE(chart.drawn().points.empty());
    EXPECT_EQ(chart.lastDrawRequest(), 0);

    EXPECT_TRUE(chart.requestDraw(ChartSettings::DrawFlat));
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(chart.drawn().points.size(), 2u);
    EXPECT_EQ(chart.drawn().points[0].value, 5);
    EXPECT_EQ(chart.drawn().title, "Balance");
    EXPECT_EQ(chart.drawn().kind, ChartKind::Flat);

    chart.setKind(ChartKind::ThreeD);
    chart.setPrintStyle(PrintStyle::Monochrome);
    chart.setVerticalAxisTitle("Value $");
    // setKind alone does not reach the drawn chart, which stays flat until the next request copies
    // the kind, print style and axis title over together.
    EXPECT_EQ(chart.drawn().kind, ChartKind::Flat);
    EXPECT_TRUE(chart.requestDraw(ChartSettings::DrawThreeD));
    EXPECT_EQ(chart.lastDrawRequest(), 3);
    EXPECT_EQ(chart.drawn().kind, ChartKind::ThreeD);
    EXPECT_EQ(chart.drawn().printStyle, PrintStyle::Monochrome);
    EXPECT_EQ(chart.drawn().verticalAxisTitle, "Value $");
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(chart.drawCount(), 2);
}

TEST(chart_settings, draw_requests_other_than_flat_and_three_d_draw_nothing) {
    ChartSettings chart;
    int drawings = 0;
    chart.setDrawListener([&] { ++drawings; });
    chart.setNumPoints(1);
    // 4 is the direct neighbour of DrawThreeD, which the test above reads back as 3. A refused
    // request must neither call the listener nor be remembered as the last one.
    for (int request : {0, 1, 4, -2, 100})
        EXPECT_FALSE(chart.requestDraw(request)) << request;
    EXPECT_EQ(drawings, 0);
    EXPECT_EQ(chart.lastDrawRequest(), 0);
    EXPECT_TRUE(chart.drawn().points.empty());
}

TEST(chart_settings, odd_values_are_kept_as_written) {
    ChartSettings chart;
    chart.setNumPoints(3);
    chart.setAutoAdvance(true);
    chart.setCurrentPoint(1);
    chart.writeValue(std::nan(""));
    chart.writeValue(-1e308);
    chart.writeValue(HUGE_VAL);
    // Not-a-number compares unequal even to itself, so EXPECT_EQ could not check it. The settings
    // keep such values as they are; leaving them out of the range is the job of chooseValueAxis.
    EXPECT_TRUE(std::isnan(chart.content().points[0].value));
    EXPECT_EQ(chart.content().points[1].value, -1e308);
    EXPECT_TRUE(std::isinf(chart.content().points[2].value));
}
