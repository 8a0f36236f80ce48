#pragma once
// The bar chart, painted with QPainter into any rectangle, so that the
// screen, the printer and an image show the same chart: a title, a value
// axis with round ticks and gridlines, one bar per point (flat, or extruded
// blocks with shaded top and side faces), the point labels under the bars
// (thinned out or turned upright where they would not fit side by side) and,
// when the points have legend texts, a legend beside the plot that gives
// every bar a colour (or a grey and a pattern) of its own.
//
// Sizes follow the rectangle and the device: the chart is laid out for the
// graph window's 634 x 424 pixels at 96 dpi and scales with the rectangle
// (fonts and lines by at most a factor of 2 either way), at any resolution.

#include "ui/ChartAxis.h"
#include "ui/ChartSettings.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;

namespace ui {

/// How a bar is filled: a colour, and over it a pattern in black or white.
struct BarFill {
    QColor colour;
    Qt::BrushStyle pattern = Qt::NoBrush;
    QColor patternColour;
};

/// The fill of bar `index` (from 0). Without a legend every bar has the
/// same fill; with one, each bar has its own (twelve before they repeat).
BarFill BarFillOf(int index, PrintStyle style, bool withLegend);

/// The shades of a three-dimensional bar's top and side faces.
QColor TopFaceColour(const QColor& front);
QColor SideFaceColour(const QColor& front);

/// A text and the box it covers (for upright text, the turned box).
struct ChartText {
    QString text;
    QRectF box;
    bool upright = false; ///< turned to read from bottom to top
};

struct LegendEntry {
    QRectF swatch;
    ChartText text;
    BarFill fill;
};

/// Where every part of the chart goes, in the painter's coordinates.
struct BarChartLayout {
    double scale = 1; ///< device pixels per design pixel
    QFont titleFont;
    QFont textFont; ///< ticks, labels and legend
    QFont axisTitleFont;
    ChartText title;
    ChartText axisTitle;
    QRectF plot;      ///< the front plane of the plotting area
    double depth = 0; ///< how far the blocks reach back (0 for flat bars)
    ValueAxis axis;
    double zeroY = 0; ///< the base line the bars stand on
    std::vector<double> tickY;
    std::vector<ChartText> tickTexts;
    std::vector<QRectF> bars;      ///< front faces; empty for a 0 or no number
    std::vector<BarFill> fills;    ///< one per bar
    std::vector<ChartText> labels; ///< the point labels shown (some may be left out)
    std::vector<LegendEntry> legend;
    QRectF legendBox;
};

/// Lays the chart out in `rect` for `device` (its resolution sizes the
/// fonts). A rectangle below 1 or above a million pixels either way, or
/// not of numbers, gets an empty layout (and PaintBarChart draws nothing).
BarChartLayout LayOutBarChart(const QRectF& rect, const ChartContent& content,
                              QPaintDevice* device);

/// Paints the chart into `rect` (in the painter's coordinates; a painter
/// that scales gives the chart the size of the scaled rectangle, with fonts
/// for the device's resolution). Nothing is drawn outside the rectangle.
void PaintBarChart(QPainter& painter, const QRectF& rect, const ChartContent& content);

/// The chart as an image of `size` pixels at 96 dpi.
QImage RenderBarChart(const ChartContent& content, QSize size);

} // namespace ui
