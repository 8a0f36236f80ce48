// The bar chart as drawn: bars found by scanning the image for their
// colour, in the right order and of the right relative heights, for flat and
// three-dimensional bars; the shaded faces of the blocks; black and white
// print; the legend; labels that never overlap; odd values and odd sizes;
// and the widget, which shows the settings only after a draw request.

#include "ui/BarChart.h"
#include "ui/BarChartWidget.h"
#include "ui/ChartSettings.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace ui;

// Lets a QVariant hold the vector, which is how test data columns carry their values. It stands
// outside the anonymous namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Some tests below repeat these numbers: the printer test divides by 634 and 424, and the scaled
// painter draws into half of them, 317 by 212. Change them together.
const QSize ChartSize(634, 424);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds a chart whose labels count from 1 and whose legend texts are empty, so the bars share one
// colour and findBars can pick them all out with a single search.
ChartContent chartOf(const std::vector<double>& values, ChartKind kind = ChartKind::Flat,
                     PrintStyle style = PrintStyle::Colour) {
    ChartContent c;
    c.title = "Mortgage balance at start of each Year";
    c.kind = kind;
    c.printStyle = style;
    for (std::size_t i = 0; i < values.size(); ++i)
        c.points.push_back({std::to_string(i + 1), "", values[i]});
    return c;
}

// Builds a chart with legend texts and no axis labels. The values rise from 107000 for row 1 to
// 184000 for row 12, so each bar is tall enough to be found by its colour.
ChartContent comparisonOf(int rows, ChartKind kind, PrintStyle style) {
    ChartContent c;
    c.title = " Total mortgage interest paid";
    c.verticalAxisTitle = "Value $";
    c.kind = kind;
    c.printStyle = style;
    for (int r = 1; r <= rows; ++r)
        c.points.push_back({"", "Row  " + std::to_string(r), 100000.0 + 7000 * r});
    return c;
}

// A bar as found in the image: the columns it covers and the most pixels of
// its colour any of them has.
struct FoundBar {
    // Left, right, top and bottom are inclusive pixel positions, so a bar is right - left + 1
    // columns wide. The height counts matching pixels in the fullest column and leaves out any
    // other colour drawn across the bar.
    int left;
    int right;
    int height;
    int top;
    int bottom;
    int centre() const { return (left + right) / 2; }
};

// Bars of `colour` from left to right: runs of columns holding that colour.
std::vector<FoundBar> findBars(const QImage& image, const QColor& colour) {
    // Only exact matches count, so outlines, shaded faces and blended edge pixels are skipped. Two
    // bars of one colour are told apart only if at least one column between them lacks that
    // colour.
    const QRgb want = colour.rgb();
    std::vector<FoundBar> bars;
    bool inBar = false;
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        // Both start outside the image so that the first matching pixel replaces them. They are
        // read only when the column held at least one match.
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == want) {
                ++count;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (count == 0) {
            inBar = false;
            continue;
        }
        if (!inBar)
            bars.push_back({x, x, 0, top, bottom});
        inBar = true;
        // The reference is taken after push_back, which may move the elements. A new bar starts
        // with height 0 and gets its first column's count here.
        FoundBar& b = bars.back();
        b.right = x;
        b.height = std::max(b.height, count);
        b.top = std::min(b.top, top);
        b.bottom = std::max(b.bottom, bottom);
    }
    return bars;
}

int countColour(const QImage& image, const QRect& area, const QColor& colour) {
    int n = 0;
    // Clipping to the image lets callers pass areas that reach past its edge without reading
    // invalid pixels. QRect's right and bottom are inclusive, hence the <= in both loops.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == colour.rgb();
    return n;
}

// Gives the fill of bars without legend texts, which is the same for the whole chart; index 0
// stands for all of them.
QColor barColour(PrintStyle style = PrintStyle::Colour) {
    return BarFillOf(0, style, false).colour;
}

bool rectsOverlap(const QRectF& a, const QRectF& b) {
    // Boxes that merely touch, or overlap by a rounding error of up to 0.01, do not count.
    // Disjoint rectangles intersect to an empty one, so both sizes are then 0.
    return a.intersected(b).width() > 0.01 && a.intersected(b).height() > 0.01;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. Some tests render an image and search it by colour;
// others ask LayOutBarChart for positions and draw nothing. The class has no members, so the tests
// don't depend on their order.
class BarChartTest : public QObject {
    Q_OBJECT
private slots:
    void barsHaveTheHeightsOfTheirValues_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<int>("kind");
        std::vector<double> falling;
        // The values fall faster each year, from 250000 down to 250000 - 216000 - 28800 = 5200, so
        // the last bar is about 2 percent of the tallest.
        for (int y = 0; y < 25; ++y)
            falling.push_back(250000 - 9000.0 * y - 50.0 * y * y);
        const std::vector<std::pair<const char*, std::vector<double>>> series{
            {"25 years falling", falling},
            {"one point", {1000}},
            {"two points", {250000, 240000}},
            {"huge next to tiny", {1e9, 1, 2, 3e7}},
            {"45 bars", std::vector<double>(45, 5000)},
            {"uneven", {10, 70, 30, 100, 55}},
        };
        for (const auto& [name, values] : series) {
            // The kind travels as an int and is cast back in the test. Each series is run once
            // flat and once as blocks, with the kind in the row's name.
            QTest::newRow(QByteArray(name) + " flat") << values << int(ChartKind::Flat);
            QTest::newRow(QByteArray(name) + " 3d") << values << int(ChartKind::ThreeD);
        }
    }
    void barsHaveTheHeightsOfTheirValues() {
        QFETCH(std::vector<double>, values);
        QFETCH(int, kind);
        const QImage image =
            RenderBarChart(chartOf(values, static_cast<ChartKind>(kind)), ChartSize);
        const std::vector<FoundBar> bars = findBars(image, barColour());
        QCOMPARE(bars.size(), values.size());

        double most = 0;
        for (double v : values)
            most = std::max(most, v);
        int tallest = 0;
        for (const FoundBar& b : bars)
            tallest = std::max(tallest, b.height);
        // The heights below are only compared with each other, so without this check a chart
        // squeezed into a few pixels could pass.
        QVERIFY(tallest > ChartSize.height() / 2);
        // The outline (one pixel above and below) is not the fill colour.
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // The tallest bar sets the scale, with its outline added. If its fill were 300 pixels,
            // a value of 70 out of 100 should measure 0.7 x 302 = 211.4, and a fill of 210 plus 2
            // for the outline would pass.
            const double expected = values[i] / most * (tallest + 2);
            // A bar only one pixel high is taken as it is. The value 1 beside 1e9 is expected at
            // about 0 pixels, so 1 is within the tolerance of 2, but 1 + 2 would not be.
            const int measured = bars[i].height == 1 ? 1 : bars[i].height + 2;
            QVERIFY2(std::abs(measured - expected) <= 2.0,
                     qPrintable(QStringLiteral("bar %1: %2 pixels, expected %3")
                                    .arg(i + 1)
                                    .arg(measured)
                                    .arg(expected)));
            QVERIFY(bars[i].height >= 1); // a tiny value still shows
        }
        // All stand on one base line, evenly spaced from left to right.
        for (const FoundBar& b : bars)
            QVERIFY(std::abs(b.bottom - bars[0].bottom) <= 1);
        // Two bars are evenly spaced whatever their distance, so the check needs three. Every
        // centre is compared with a line from the first bar to the last, which also catches a slow
        // drift that comparing neighbours would miss.
        if (bars.size() >= 3) {
            const double spacing =
                double(bars.back().centre() - bars.front().centre()) / (bars.size() - 1);
            for (std::size_t i = 0; i < bars.size(); ++i)
                QVERIFY(std::abs(bars[i].centre() - (bars[0].centre() + i * spacing)) <= 1.5);
        }
    }

    // Zero and not-a-number draw no bar but keep their place; a negative
    // value hangs below the base line the others stand on.
    void zeroNotANumberAndNegativeValues() {
        for (int kind : {int(ChartKind::Flat), int(ChartKind::ThreeD)}) {
            const QImage image = RenderBarChart(
                chartOf({100, 0, 50, NaN, -50, 100}, static_cast<ChartKind>(kind)), ChartSize);
            const std::vector<FoundBar> bars = findBars(image, barColour());
            // The four bars found are the values 100, 50, -50 and 100, in places 1, 3, 5 and 6 of
            // the chart.
            QCOMPARE(bars.size(), std::size_t(4));
            // This is the width of two places, because the zero between the first two bars keeps
            // its own. The not-a-number does the same for the next pair, while the last two bars
            // are neighbours and so half as far apart.
            const double spacing = bars[1].centre() - bars[0].centre();
            QVERIFY(spacing > 0);
            QVERIFY(std::abs((bars[2].centre() - bars[1].centre()) - spacing) <= 1.5);
            QVERIFY(std::abs((bars[3].centre() - bars[2].centre()) - spacing / 2) <= 1.5);
            QVERIFY(std::abs(bars[1].height - bars[2].height) <= 1); // 50 and -50
            // The negative bar must start where the positive one ends, with a pixel of tolerance
            // for the outline and rounding.
            QVERIFY(bars[2].top >= bars[1].bottom - 1);              // below the base line
            QVERIFY(std::abs(bars[0].bottom - bars[1].bottom) <= 1);
        }
    }

    void allZeroValuesDrawAnAxisAndNoBars() {
        ChartContent content = chartOf({0, 0, 0});
        QImage image(ChartSize, QImage::Format_RGB32);
        const BarChartLayout layout = LayOutBarChart(QRectF(image.rect()), content, &image);
        // With nothing but zeros there is no largest value to scale by, so the axis falls back to
        // the range from 0.0 to 1.0 and still gets at least three ticks.
        QVERIFY(layout.tickTexts.size() >= 3);
        QCOMPARE(layout.tickTexts.front().text, QStringLiteral("0.0"));
        QCOMPARE(layout.tickTexts.back().text, QStringLiteral("1.0"));
        QVERIFY(findBars(RenderBarChart(content, ChartSize), barColour()).empty());
    }

    // The blocks have a lighter top face above and a darker side face to the
    // right of each front face; flat bars have neither.
    void threeDimensionalBarsHaveShadedTopAndSideFaces() {
        const std::vector<double> values{100, 80, 60, 40};
        const QColor top = TopFaceColour(barColour());
        const QColor side = SideFaceColour(barColour());
        // The faces must differ from the front in lightness, or the colour counts below would mix
        // them up with the bar itself.
        QVERIFY(top.lightness() > barColour().lightness());
        QVERIFY(side.lightness() < barColour().lightness());

        const QImage flat = RenderBarChart(chartOf(values, ChartKind::Flat), ChartSize);
        QCOMPARE(countColour(flat, flat.rect(), top), 0);
        QCOMPARE(countColour(flat, flat.rect(), side), 0);

        const QImage solid = RenderBarChart(chartOf(values, ChartKind::ThreeD), ChartSize);
        for (const FoundBar& b : findBars(solid, barColour())) {
            // The depth of a block is not known here, so the bar's own width sets the size of the
            // areas searched.
            const int w = b.right - b.left;
            // The area above is twice as wide as the bar because the top face leans to the right,
            // and it ends just above the front face.
            const QRect above(b.left, b.top - w, w + w, w);
            const QRect right(b.right + 1, b.top, w, b.bottom - b.top);
            // The top face is slanted and does not fill its area, so more than one bar width of
            // pixels is enough. The side face needs a count of more than half the bar's height.
            QVERIFY2(countColour(solid, above, top) > w, "no top face");
            QVERIFY2(countColour(solid, right, side) > (b.bottom - b.top) / 2, "no side face");
        }
    }

    // Black-and-white print has no coloured pixel at all, with the bars in
    // the same places as in colour.
    void blackAndWhitePrintUsesGreysOnly() {
        for (int kind : {int(ChartKind::Flat), int(ChartKind::ThreeD)}) {
            for (bool comparison : {false, true}) {
                // Builds the same chart in either style, so the positions found in the coloured
                // image can be looked up in the grey one.
                const auto make = [&](PrintStyle style) {
                    return comparison ? comparisonOf(12, static_cast<ChartKind>(kind), style)
                                      : chartOf({250000, 200000, 120000},
                                                static_cast<ChartKind>(kind), style);
                };
                const QImage mono = RenderBarChart(make(PrintStyle::Monochrome), ChartSize);
                int coloured = 0;
                for (int y = 0; y < mono.height(); ++y)
                    for (int x = 0; x < mono.width(); ++x) {
                        const QColor p = mono.pixelColor(x, y);
                        // A pixel is grey exactly when red, green and blue are equal. The
                        // comparison adds 1 for each pixel where they are not, and this covers
                        // text and lines as well as bars.
                        coloured += p.red() != p.green() || p.green() != p.blue();
                    }
                QCOMPARE(coloured, 0);

                const ChartContent colourContent = make(PrintStyle::Colour);
                const QImage colour = RenderBarChart(colourContent, ChartSize);
                for (std::size_t i = 0; i < colourContent.points.size(); ++i) {
                    const BarFill fill = BarFillOf(int(i), PrintStyle::Colour, comparison);
                    // The colour must be clearly saturated; a near grey would make the comparison
                    // of the two styles say little.
                    QVERIFY(fill.colour.hsvSaturation() > 60);
                    const std::vector<FoundBar> found = findBars(colour, fill.colour);
                    QVERIFY(!found.empty());
                    // The mono bar covers the same place (its centre pixel is
                    // its grey, or its pattern's black or white).
                    const FoundBar& b = found.front();
                    const QColor there = mono.pixelColor(b.centre(), (b.top + b.bottom) / 2);
                    const BarFill greyFill = BarFillOf(int(i), PrintStyle::Monochrome, comparison);
                    QVERIFY(there == greyFill.colour || there == greyFill.patternColour);
                }
            }
        }
    }

    // With legend texts every bar gets its own colour, shown again in the
    // legend beside the plot, with the legend text.
    void legendGivesEachBarItsOwnColour() {
        const ChartContent content = comparisonOf(12, ChartKind::Flat, PrintStyle::Colour);
        const QImage image = RenderBarChart(content, ChartSize);
        // The probe is never drawn on. It only gives the layout a device on which to measure text.
        QImage probe(ChartSize, QImage::Format_RGB32);
        const BarChartLayout layout = LayOutBarChart(QRectF(probe.rect()), content, &probe);
        QCOMPARE(layout.legend.size(), std::size_t(12));
        QVERIFY(layout.legendBox.left() > layout.plot.right());
        const QRect legendArea = layout.legendBox.toAlignedRect();
        const QRect plotArea = layout.plot.toAlignedRect();
        for (int i = 0; i < 12; ++i) {
            // Each colour is compared with all the earlier ones, so all twelve must differ
            // pairwise. The search for bars by colour depends on that.
            const QColor c = BarFillOf(i, PrintStyle::Colour, true).colour;
            for (int j = 0; j < i; ++j)
                QVERIFY(c != BarFillOf(j, PrintStyle::Colour, true).colour);
            // The limits leave room for outlines and rounding: a bar needs more than 100 pixels of
            // its colour in the plot, and a swatch more than 20 in the legend.
            QVERIFY2(countColour(image, plotArea, c) > 100, "bar missing");
            QVERIFY2(countColour(image, legendArea, c) > 20, "legend swatch missing");
            QCOMPARE(layout.legend[i].text.text, QStringLiteral("Row  %1").arg(i + 1));
            QVERIFY(legendArea.contains(layout.legend[i].text.box.toAlignedRect()));
        }
        // Many legend texts stay inside the legend box, and the box beside
        // the plot inside the chart.
        for (int rows : {45, 1000}) {
            const ChartContent many = comparisonOf(rows, ChartKind::ThreeD, PrintStyle::Colour);
            const BarChartLayout l = LayOutBarChart(QRectF(probe.rect()), many, &probe);
            // At least 45 entries must be listed whether there are 45 rows or 1000. Beyond 45 the
            // legend may leave some out, but those it lists must still fit.
            QVERIFY(l.legend.size() >= std::min<std::size_t>(45, rows));
            QVERIFY(QRectF(probe.rect()).contains(l.legendBox));
            // Blocks reach past the right edge of the plot by their depth, so the legend has to
            // start beyond that and not merely beyond the plot.
            QVERIFY(l.legendBox.left() > l.plot.right() + l.depth);
            for (const LegendEntry& e : l.legend) {
                QVERIFY(l.legendBox.contains(e.swatch));
                QVERIFY(l.legendBox.contains(e.text.box));
            }
        }
        // Without legend texts there is no legend and one colour for all.
        const ChartContent plain = chartOf({1, 2, 3});
        const BarChartLayout plainLayout = LayOutBarChart(QRectF(probe.rect()), plain, &probe);
        QVERIFY(plainLayout.legend.empty());
        QCOMPARE(findBars(RenderBarChart(plain, ChartSize), barColour()).size(), std::size_t(3));
    }

    void labelsNeverOverlapAndStayInTheChart_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QSize>("size");
        // The fewest labels the chart may show when they are too crowded to show all: 15 of 45 is
        // every third, and 9 of 45 at half size is every fifth.
        QTest::addColumn<int>("fewestShown");
        QTest::newRow("25 years") << 25 << "" << ChartSize << 25;
        QTest::newRow("45 years") << 45 << "" << ChartSize << 15;
        QTest::newRow("45 years, half size") << 45 << "" << ChartSize / 2 << 9;
        QTest::newRow("12 long texts") << 12 << "Start of year " << ChartSize << 12;
        QTest::newRow("45 long texts") << 45 << "Start of year " << ChartSize << 15;
        QTest::newRow("1000 points") << 1000 << "" << ChartSize << 10;
    }
    void labelsNeverOverlapAndStayInTheChart() {
        QFETCH(int, count);
        QFETCH(QString, prefix);
        QFETCH(QSize, size);
        QFETCH(int, fewestShown);
        // The values are all equal because only the labels matter here; their texts are replaced
        // just below.
        ChartContent content = chartOf(std::vector<double>(count, 100));
        for (int i = 0; i < count; ++i)
            content.points[i].label = (prefix + QString::number(i + 1)).toStdString();
        QImage probe(size, QImage::Format_RGB32);
        for (ChartKind kind : {ChartKind::Flat, ChartKind::ThreeD}) {
            content.kind = kind;
            const BarChartLayout l = LayOutBarChart(QRectF(probe.rect()), content, &probe);
            QVERIFY(int(l.labels.size()) >= fewestShown);
            // When labels are left out, the first one is still kept.
            QCOMPARE(l.labels.front().text, prefix + "1");
            for (std::size_t i = 0; i < l.labels.size(); ++i) {
                QVERIFY(QRectF(probe.rect()).contains(l.labels[i].box));
                QVERIFY(l.labels[i].box.top() >= l.plot.bottom());
                // Every pair is compared and not only neighbours, so labels also may not collide
                // if they are placed in more than one line.
                for (std::size_t j = i + 1; j < l.labels.size(); ++j)
                    QVERIFY2(!rectsOverlap(l.labels[i].box, l.labels[j].box),
                             qPrintable(l.labels[i].text + " / " + l.labels[j].text));
            }
        }
    }

    // Tick texts are round, grouped, evenly spaced, and do not run into
    // each other.
    void valueAxisTicks() {
        const ChartContent content = chartOf({250000, 180000, 90000});
        QImage probe(ChartSize, QImage::Format_RGB32);
        const BarChartLayout l = LayOutBarChart(QRectF(probe.rect()), content, &probe);
        QStringList texts;
        for (const ChartText& t : l.tickTexts)
            texts << t.text;
        // A largest value of 250000 gives steps of 50,000, and the axis ends exactly on it with no
        // empty step above.
        QCOMPARE(texts, (QStringList{"0", "50,000", "100,000", "150,000", "200,000", "250,000"}));
        for (std::size_t i = 1; i < l.tickTexts.size(); ++i) {
            QVERIFY(!rectsOverlap(l.tickTexts[i].box, l.tickTexts[i - 1].box));
            QVERIFY(l.tickTexts[i].box.right() < l.plot.left());
        }
        // Ticks are listed from the bottom up while y grows downwards. The first and last lie on
        // the edges of the plot, so the whole height is scale.
        QCOMPARE(l.tickY.front(), l.plot.bottom());
        QCOMPARE(l.tickY.back(), l.plot.top());
    }

    // The same chart at printer resolution is laid out in the same
    // proportions, with fonts scaled to match.
    void printerResolutionGivesTheSameProportions() {
        const ChartContent content = comparisonOf(12, ChartKind::ThreeD, PrintStyle::Colour);
        QImage screen(ChartSize, QImage::Format_RGB32);
        // 600 dpi is 6.25 times 96 dpi. The width of 634 x 6.25 = 3962.5 is rounded to whole
        // pixels, which is why the checks below divide by the paper's own width and height.
        QImage paper(ChartSize * 6.25, QImage::Format_RGB32); // 600 dpi
        // An image takes its resolution from its dots per metre, here about 23622. Without it the
        // fonts would be sized for a screen and look tiny on the large page.
        paper.setDotsPerMeterX(qRound(600 / 0.0254));
        paper.setDotsPerMeterY(qRound(600 / 0.0254));
        const BarChartLayout a = LayOutBarChart(QRectF(screen.rect()), content, &screen);
        const BarChartLayout b = LayOutBarChart(QRectF(paper.rect()), content, &paper);
        // Positions are compared as fractions of the chart, and 0.02 allows about 12 pixels of
        // 634. Text is measured differently at each resolution, so the edges can't match exactly.
        const auto near = [](double x, double y) { return std::abs(x - y) < 0.02; };
        QVERIFY(near(a.plot.left() / 634, b.plot.left() / paper.width()));
        QVERIFY(near(a.plot.right() / 634, b.plot.right() / paper.width()));
        QVERIFY(near(a.plot.top() / 424, b.plot.top() / paper.height()));
        QVERIFY(near(a.plot.bottom() / 424, b.plot.bottom() / paper.height()));
        QVERIFY(near(a.legendBox.left() / 634, b.legendBox.left() / paper.width()));
        // Fonts that were relatively larger or smaller could change how many ticks fit, so the
        // counts have to agree.
        QCOMPARE(a.tickTexts.size(), b.tickTexts.size());
    }

    // A painter that scales draws the chart the size of the scaled
    // rectangle, not with fonts scaled twice.
    void aScaledPainterDrawsTheSameChart() {
        const ChartContent content = chartOf({300, 250, 120, 60}, ChartKind::ThreeD);
        QImage scaled(ChartSize, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is filled before anything is painted or
        // searched.
        scaled.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished before the image is read.
            // Scaling by 2 turns 317 by 212 into the 634 by 424 of the chart it is compared with.
            QPainter p(&scaled);
            p.scale(2, 2);
            PaintBarChart(p, QRectF(0, 0, 317, 212), content);
        }
        const std::vector<FoundBar> a = findBars(RenderBarChart(content, ChartSize), barColour());
        const std::vector<FoundBar> b = findBars(scaled, barColour());
        QCOMPARE(b.size(), a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            QVERIFY(std::abs(a[i].left - b[i].left) <= 1);
            QVERIFY(std::abs(a[i].top - b[i].top) <= 1);
            QVERIFY(std::abs(a[i].bottom - b[i].bottom) <= 1);
        }
    }

    // Odd rectangles and devices: nothing crashes, nothing is drawn
    // outside the rectangle.
    void oddSizesAndDevices() {
        // The values 1e308 and -1e308 are each valid, but their difference is more than a double
        // can hold and becomes infinite, so the scale has to cope with that too.
        const ChartContent content = chartOf({250000, NaN, -1e308, 1e308, 0});
        for (QSize size : {QSize(1, 1), QSize(12, 9), QSize(80, 40), QSize(3000, 200)}) {
            const QImage image = RenderBarChart(content, size);
            QCOMPARE(image.size(), size);
        }
        QImage canvas(200, 200, QImage::Format_RGB32);
        // On black, anything painted outside the rectangle shows, including the chart's white
        // background.
        canvas.fill(Qt::black);
        {
            QPainter p(&canvas);
            PaintBarChart(p, QRectF(50, 50, 100, 100), content);
            // Empty and negative rectangles must paint nothing. Both lie outside the area that is
            // allowed to change, so a stray pixel would be found below.
            PaintBarChart(p, QRectF(10, 10, 0, 0), content);
            PaintBarChart(p, QRectF(10, 10, -20, 30), content);
        }
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (!QRect(50, 50, 100, 100).contains(x, y))
                    QCOMPARE(canvas.pixel(x, y), qRgb(0, 0, 0));

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // These rectangles have not-a-number in a size or a position, an extent far too large, or
        // a width of less than one pixel. The layout must come back without bars or labels, and
        // painting must simply return.
        for (const QRectF& r : {QRectF(0, 0, nan, 100), QRectF(nan, 0, 100, 100),
                                QRectF(0, 0, 1e12, 1e12), QRectF(0, 0, 0.5, 300)}) {
            const BarChartLayout l = LayOutBarChart(r, content, &canvas);
            QVERIFY(l.bars.empty() && l.labels.empty());
            QPainter p(&canvas);
            PaintBarChart(p, r, content);
        }

        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath("chart.pdf"));
        // The resolution is set before the painter starts, because the page size in pixels used
        // below depends on it.
        pdf.setResolution(600);
        {
            QPainter p(&pdf);
            PaintBarChart(p, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height() / 2)),
                          comparisonOf(12, ChartKind::ThreeD, PrintStyle::Monochrome));
        }
        // The PDF is complete once the painter's block has ended, so its size can be read here.
        // More than 1000 bytes shows that something was written, not that it looks right.
        QVERIFY(QFileInfo(dir.filePath("chart.pdf")).size() > 1000);
    }

    // The widget shows its settings only once a draw request comes, and
    // then what they were at that request.
    void widgetShowsTheSettingsAtTheDrawRequest() {
        BarChartWidget widget;
        widget.setObjectName("Graph1");
        widget.resize(ChartSize);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        ChartSettings& chart = widget.settings();
        // With auto advance on, each write moves to the next point, so the loops below never name
        // a point themselves.
        chart.setNumPoints(3);
        chart.setAutoAdvance(true);
        chart.setCurrentPoint(1);
        for (const char* label : {"1", "2", "3"})
            chart.writeLabel(label);
        // Writing the labels moved the current point on, so it goes back to 1 before the values
        // are written; otherwise they would not start at the first point.
        chart.setCurrentPoint(1);
        for (double v : {300.0, 200.0, 100.0})
            chart.writeValue(v);
        chart.setKind(ChartKind::Flat);
        // All the data is in place by now, yet nothing may appear because no draw has been
        // requested.
        QVERIFY(findBars(widget.grab().toImage(), barColour()).empty());

        chart.requestDraw(ChartSettings::DrawFlat);
        const QImage flat = widget.grab().toImage();
        QCOMPARE(findBars(flat, barColour()).size(), std::size_t(3));
        QCOMPARE(countColour(flat, flat.rect(), SideFaceColour(barColour())), 0);

        // Changing the kind alone must leave the flat chart on the screen, so no side faces are
        // found until the next request.
        chart.setKind(ChartKind::ThreeD);
        QCOMPARE(countColour(widget.grab().toImage(), flat.rect(), SideFaceColour(barColour())), 0);
        chart.requestDraw(ChartSettings::DrawThreeD);
        QVERIFY(countColour(widget.grab().toImage(), flat.rect(), SideFaceColour(barColour())) >
                100);
    }

    // Black and white is a print style: the screen keeps its colours, and
    // the chart printed from the widget is drawn in the style written.
    void printStyleShapesOnlyThePrintout() {
        BarChartWidget widget;
        widget.resize(ChartSize);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        ChartSettings& chart = widget.settings();
        chart.setNumPoints(2);
        chart.setAutoAdvance(true);
        chart.setCurrentPoint(1);
        chart.writeValue(200);
        chart.writeValue(100);
        // Both styles go through the same steps. Monochrome comes first, so the second pass also
        // shows that the printout gets its colours back.
        for (PrintStyle style : {PrintStyle::Monochrome, PrintStyle::Colour}) {
            chart.setPrintStyle(style);
            chart.requestDraw(ChartSettings::DrawFlat);
            // The screen must show two coloured bars in both passes, whatever the print style.
            QCOMPARE(findBars(widget.grab().toImage(), barColour()).size(), std::size_t(2));
            // The page is twice the size of the widget, so the printout is drawn into a rectangle
            // of a different size from the one on the screen.
            QImage printed(ChartSize * 2, QImage::Format_RGB32);
            printed.fill(Qt::white);
            {
                QPainter painter(&printed);
                widget.printTo(painter, QRectF(printed.rect()));
            }
            if (style == PrintStyle::Colour) {
                // Smoothed edges may hold a stray column of the colour.
                std::vector<FoundBar> bars = findBars(printed, barColour());
                // Real bars are much wider than the one or two columns removed here.
                std::erase_if(bars, [](const FoundBar& b) { return b.right - b.left < 2; });
                QCOMPARE(bars.size(), std::size_t(2));
                // The values are 200 and 100, so twice the second height over the first should be
                // about 1. Rounding makes this a rough check that accepts any ratio from about a
                // quarter to three quarters.
                QCOMPARE(qRound(2.0 * bars[1].height / bars[0].height), 1);
            } else {
                QVERIFY(findBars(printed, barColour()).empty());
                // The grey is counted over the whole image, and more than 1000 pixels means that
                // bars were drawn and not merely that the colour is gone.
                QVERIFY(countColour(printed, printed.rect(), barColour(style)) > 1000);
            }
        }
    }
};

// Supplies a main function with the application object that widgets need, and runs the slots of
// the class. The moc file is included below because a Q_OBJECT class defined in a source file
// needs its generated code there.
QTEST_MAIN(BarChartTest)
#include "BarChartTest.moc"
