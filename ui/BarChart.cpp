/*
 * Turns chart content into a picture in two passes: one works out where the parts go, the other
 * paints from those positions. PaintBarChart maps its area to device pixels, has LayOutBarChart
 * fill a BarChartLayout and then paints from back to front, so later parts cover earlier ones. The
 * layout gives room away in turn: title at the top, legend at the right, axis title and tick texts
 * at the left, labels below, and the plot gets the rest. Bars, fills and points share one index,
 * as do tick texts and tick positions, so these lists must stay equally long.
 */
#include "ui/BarChart.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

// The graph window's chart area at 96 dpi; the layout's sizes are for it.
constexpr double DesignWidth = 634;
constexpr double DesignHeight = 424;

// A grey from 0 (black) to 255 (white) and the pattern drawn over it; SolidPattern means the plain
// grey, as fillFront draws no lines for it.
struct Greys {
    int grey;
    Qt::BrushStyle pattern;
};

// Colours that stay apart from each other, and for black-and-white print
// greys of clearly different darkness with patterns, so that neighbouring
// bars and their legend swatches can be told apart on paper.
// clang-format off
constexpr std::array<QRgb, 12> ownColours{
    0x4e79a7, 0xf28e2b, 0xe15759, 0x76b7b2, 0x59a14f, 0xedc948,
    0xb07aa1, 0xff9da7, 0x9c755f, 0x17becf, 0x2f4b7c, 0xa0cbe8,
};
// Indexed with the same number as ownColours, which BarFillOf wraps at ownColours.size(), so both
// tables must keep the same length.
constexpr std::array<Greys, 12> ownGreys{{
    {70, Qt::SolidPattern},   {235, Qt::BDiagPattern},   {150, Qt::SolidPattern},
    {255, Qt::CrossPattern},  {110, Qt::FDiagPattern},   {200, Qt::DiagCrossPattern},
    {40, Qt::SolidPattern},   {255, Qt::HorPattern},     {180, Qt::SolidPattern},
    {255, Qt::FDiagPattern},  {120, Qt::BDiagPattern},   {220, Qt::VerPattern},
}};
// clang-format on

const QColor balanceBlue(52, 120, 190);
const QColor balanceGrey(150, 150, 150);

// Colours of the parts around the bars. paletteFor fills the members by name, and designated
// initialisers must follow this order.
struct Palette {
    QColor background;
    QColor frame;
    QColor plot;
    QColor wall;
    QColor floor;
    QColor grid;
    QColor axis;
    QColor text;
    QColor title;
};

Palette paletteFor(PrintStyle style) {
    if (style == PrintStyle::Colour)
        return {.background = QColor(255, 255, 255),
                .frame = QColor(200, 206, 214),
                .plot = QColor(246, 248, 251),
                .wall = QColor(240, 243, 248),
                .floor = QColor(222, 227, 235),
                .grid = QColor(218, 223, 231),
                .axis = QColor(90, 96, 105),
                .text = QColor(45, 50, 60),
                .title = QColor(25, 45, 85)};
    return {.background = QColor(255, 255, 255),
            .frame = QColor(160, 160, 160),
            .plot = QColor(255, 255, 255),
            .wall = QColor(245, 245, 245),
            .floor = QColor(225, 225, 225),
            .grid = QColor(190, 190, 190),
            .axis = QColor(60, 60, 60),
            .text = QColor(0, 0, 0),
            .title = QColor(0, 0, 0)};
}

QFont chartFont(double points, bool bold) {
    QFont f = designFont(QStringLiteral("MS Sans Serif"), points, bold);
    // Grey edges only, so that a black-and-white chart has no coloured
    // pixels and screen and paper look alike.
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    return f;
}

// One point with a legend text is enough; the legend then lists points without one too, as a
// swatch with no text.
bool hasLegend(const ChartContent& content) {
    return std::any_of(content.points.begin(), content.points.end(),
                       [](const ChartPoint& p) { return !p.legend.empty(); });
}

// Points without a label are numbered from 1, so index 4 reads "5".
QString labelText(const ChartPoint& point, int index) {
    if (!point.label.empty())
        return QString::fromStdString(point.label);
    return QString::number(index + 1);
}

// The legend at the right edge: as many columns as the entries need, at
// most 40 % of the chart's width. Longer texts are cut with "..."; entries
// for which no column is left (hundreds of points) are left out.
void layOutLegend(BarChartLayout& l, const ChartContent& content, const QFontMetricsF& fm,
                  const QRectF& area, double k) {
    // Called only when hasLegend is true, so n is at least 1 and the legend ends up with at least
    // one entry.
    const int n = static_cast<int>(content.points.size());
    const double swatch = std::round(10 * k);
    const double lineHeight = std::max(fm.height(), swatch) + 4 * k;
    const double inner = 6 * k;
    const double colGap = 10 * k;
    const double most = area.width();
    const double narrowest = swatch + 5 * k + fm.horizontalAdvance(QStringLiteral("Row...."));
    const int rows = std::max(1, static_cast<int>((area.height() - 2 * inner) / lineHeight));
    // A row of columns has one gap fewer than columns, hence the added colGap. With most 240,
    // inner 6, colGap 10 and narrowest 50 this is 238 / 60, so 3 columns; four would need 242.
    const int mostCols =
        std::max(1, static_cast<int>((most - 2 * inner + colGap) / (narrowest + colGap)));
    // Rounded up: 25 entries in 20 rows need 2 columns. Whatever exceeds rows * cols is not shown.
    const int cols = std::min((n + rows - 1) / rows, mostCols);
    const int shown = std::min(n, rows * cols);
    double textWidth = 0;
    for (int i = 0; i < shown; ++i)
        textWidth = std::max(
            textWidth, fm.horizontalAdvance(QString::fromStdString(content.points[i].legend)));
    double colWidth = swatch + 5 * k + textWidth;
    double width = cols * colWidth + (cols - 1) * colGap + 2 * inner;
    if (width > most) {
        // Too wide for the area: the columns share what is left after margins and gaps, and
        // elidedText cuts the texts to the new width.
        colWidth = (most - 2 * inner - (cols - 1) * colGap) / cols;
        width = most;
    }
    const double height = std::min(rows, n) * lineHeight + 2 * inner;
    l.legendBox = QRectF(area.right() - width, area.center().y() - height / 2, width, height);
    for (int i = 0; i < shown; ++i) {
        // Entries run down a column before the next begins: with 20 rows, entry 23 sits in column
        // 1, row 3, both counted from 0.
        const double x = l.legendBox.left() + inner + (i / rows) * (colWidth + colGap);
        const double y = l.legendBox.top() + inner + (i % rows) * lineHeight;
        LegendEntry e;
        e.swatch = QRectF(x, std::round(y + (lineHeight - swatch) / 2), swatch, swatch);
        const double textLeft = x + swatch + 5 * k;
        const double room = std::max(0.0, x + colWidth - textLeft);
        const QString full = QString::fromStdString(content.points[i].legend);
        e.text.text = fm.elidedText(full, Qt::ElideRight, room);
        e.text.box = QRectF(textLeft, y, room, lineHeight);
        // Must match the fill LayOutBarChart gives bar i, which it does by passing withLegend as
        // true once the legend has entries.
        e.fill = BarFillOf(i, content.printStyle, true);
        l.legend.push_back(e);
    }
}

// Point labels: side by side when they fit; otherwise upright when that
// lets more of them show, else every second, fifth, ... one. Returns the
// height the labels need under the plot.
double layOutLabels(BarChartLayout& l, const ChartContent& content, const QFontMetricsF& fm,
                    const QRectF& plot, double maxUpright, double k) {
    const int n = static_cast<int>(content.points.size());
    if (n == 0)
        return 0;
    const double slot = plot.width() / n;
    const double gap = 4 * k;
    std::vector<QString> texts;
    double widest = 0;
    for (int i = 0; i < n; ++i) {
        texts.push_back(labelText(content.points[i], i));
        widest = std::max(widest, fm.horizontalAdvance(texts.back()));
    }
    // How many slots one label takes: a need of 50 plus a gap of 4 over slots of 20 is 2.7, so 3.
    // The 1e-9 keeps an exact fit from being rounded up by floating-point error.
    const auto strideFor = [&](double need) {
        return std::max(1, static_cast<int>(std::ceil((need + gap) / slot - 1e-9)));
    };
    const int sideStride = strideFor(widest);
    const int uprightStride = strideFor(fm.height());
    // Turned only when more labels show that way. With widest 50, text height 14, gap 4 and slots
    // of 20, side by side shows each third label, upright each one.
    const bool upright = sideStride > 1 && uprightStride < sideStride;
    // Round strides (1, 2, 5, 10, ...) so that numbered labels read 1, 3, 5
    // or 1, 6, 11 rather than an irregular run.
    int stride = upright ? uprightStride : sideStride;
    // Takes the first round number not below the stride, so 3 becomes 5; a stride above 1000 stays
    // as it is.
    for (int round : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        if (round >= stride) {
            stride = round;
            break;
        }
    }
    const double length = upright ? std::min(widest, maxUpright) : fm.height();
    const double top = plot.bottom() + 4 * k;
    for (int i = 0; i < n; i += stride) {
        const double centre = plot.left() + (i + 0.5) * slot;
        ChartText t;
        t.upright = upright;
        if (upright) {
            t.text = fm.elidedText(texts[i], Qt::ElideRight, length);
            // The box is turned too: the text height is its width and the text length its height.
            t.box = QRectF(centre - fm.height() / 2, top, fm.height(), length);
        } else {
            const double room = stride * slot - gap;
            t.text = fm.elidedText(texts[i], Qt::ElideRight, room);
            const double w = std::min(fm.horizontalAdvance(t.text), room);
            t.box = QRectF(centre - w / 2, top, w, fm.height());
        }
        l.labels.push_back(t);
    }
    return length + 4 * k;
}

// On paper a dark edge, so that white and light grey bars stand out.
QColor outlineOf(const BarFill& fill, PrintStyle style) {
    return style == PrintStyle::Colour ? fill.colour.darker(150) : QColor(40, 40, 40);
}

void drawText(QPainter& p, const ChartText& t, int align) {
    if (t.text.isEmpty())
        return;
    if (!t.upright) {
        p.drawText(t.box, align | Qt::TextSingleLine, t.text);
        return;
    }
    p.save();
    // The origin moves to the box's bottom left corner and the x axis then points up, so the box's
    // height is the text's width. AlignRight therefore puts the end of the text at the top, which
    // for point labels is next to the plot.
    p.translate(t.box.left(), t.box.bottom());
    p.rotate(-90);
    p.drawText(QRectF(0, 0, t.box.height(), t.box.width()), align | Qt::TextSingleLine, t.text);
    p.restore();
}

void fillBar(QPainter& p, const QPolygonF& shape, const QColor& colour) {
    p.setBrush(colour);
    p.drawPolygon(shape);
}

// The lines of a hatch pattern over `r`, drawn as lines at the chart's
// scale (`k` device pixels per design pixel): a brush's own pattern is
// eight device pixels whatever the device, a fifth of a millimetre on a
// printer's page, where the bars' patterns would print as plain greys.
// The lines are laid from the device's origin, so neighbouring areas of
// one pattern line up.
void hatch(QPainter& p, const QRectF& r, Qt::BrushStyle style, const QColor& colour, double k) {
    const bool horizontal = style == Qt::HorPattern || style == Qt::CrossPattern;
    const bool vertical = style == Qt::VerPattern || style == Qt::CrossPattern;
    const bool falling = style == Qt::FDiagPattern || style == Qt::DiagCrossPattern; // "\"
    const bool rising = style == Qt::BDiagPattern || style == Qt::DiagCrossPattern;  // "/"
    const double step = 6 * k;
    // Along an axis diagonal lines lie sqrt(2) times further apart than at right angles to them,
    // so 6 design pixels between the lines need a pitch of about 8.5 in c.
    const double diagonalStep = step * std::sqrt(2.0);
    p.save();
    // Diagonal lines run over the full width of r and can pass its top and bottom, so the clip
    // cuts them; IntersectClip keeps the chart's own clip in force.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(colour, std::max(1.0, std::round(k)), Qt::SolidLine, Qt::FlatCap));
    const auto from = [](double low, double pitch) { return std::floor(low / pitch) * pitch; };
    if (horizontal)
        for (double y = from(r.top(), step); y <= r.bottom(); y += step)
            p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    if (vertical)
        for (double x = from(r.left(), step); x <= r.right(); x += step)
            p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    // A falling line holds y - x = c, a rising one y + x = c.
    if (falling)
        for (double c = from(r.top() - r.right(), diagonalStep); c <= r.bottom() - r.left();
             c += diagonalStep)
            p.drawLine(QPointF(r.left(), r.left() + c), QPointF(r.right(), r.right() + c));
    if (rising)
        for (double c = from(r.top() + r.left(), diagonalStep); c <= r.bottom() + r.right();
             c += diagonalStep)
            p.drawLine(QPointF(r.left(), c - r.left()), QPointF(r.right(), c - r.right()));
    p.restore();
}

void fillFront(QPainter& p, const QRectF& r, const BarFill& fill, double k) {
    p.fillRect(r, fill.colour);
    if (fill.pattern != Qt::NoBrush && fill.pattern != Qt::SolidPattern)
        hatch(p, r, fill.pattern, fill.patternColour, k);
}

// A rectangle the chart can be laid out in: at least a pixel each way and
// at most a million (a poster at printer resolution).
bool drawable(const QRectF& r) {
    // NaN sizes fail the >= tests and infinite ones the <= tests, so only the position needs
    // isfinite.
    return std::isfinite(r.left()) && std::isfinite(r.top()) && r.width() >= 1 && r.height() >= 1 &&
           r.width() <= 1e6 && r.height() <= 1e6;
}

} // namespace

BarFill BarFillOf(int index, PrintStyle style, bool withLegend) {
    // Negative indexes count as 0, and bar 12 has the fill of bar 0 again.
    const std::size_t i = static_cast<std::size_t>(std::max(index, 0)) % ownColours.size();
    if (style == PrintStyle::Colour) {
        if (!withLegend)
            return {balanceBlue, Qt::SolidPattern, QColor()};
        return {QColor::fromRgb(ownColours[i]), Qt::SolidPattern, QColor()};
    }
    if (!withLegend)
        return {balanceGrey, Qt::SolidPattern, QColor()};
    const Greys g = ownGreys[i];
    // The lines contrast with their grey: 110 gets white ones, 235 black ones.
    return {QColor(g.grey, g.grey, g.grey), g.pattern,
            g.grey >= 128 ? QColor(0, 0, 0) : QColor(255, 255, 255)};
}

QColor TopFaceColour(const QColor& front) {
    return front.lighter(125);
}

QColor SideFaceColour(const QColor& front) {
    return front.darker(145);
}

BarChartLayout LayOutBarChart(const QRectF& rect, const ChartContent& content,
                              QPaintDevice* device) {
    BarChartLayout l;
    if (!drawable(rect))
        return l;
    const double dpi = device ? device->logicalDpiY() : 96;
    const double unit = dpi > 0 ? dpi / 96.0 : 1.0;
    // The tighter direction decides: 1268 x 424 at 96 dpi fits by 1. The limits 0.5 and 2 below
    // apply to s only, so on a larger rectangle the plot goes on growing while fonts and lines
    // stop.
    const double fit =
        std::min(rect.width() / (DesignWidth * unit), rect.height() / (DesignHeight * unit));
    const double s = std::clamp(std::isfinite(fit) ? fit : 1.0, 0.5, 2.0);
    const double k = unit * s;
    l.scale = k;
    // Point sizes take s, not k, because the device's resolution already enters when the font is
    // measured and painted; k would count it twice.
    l.titleFont = chartFont(12 * s, true);
    l.textFont = chartFont(8.25 * s, false);
    l.axisTitleFont = chartFont(9 * s, true);
    const QFontMetricsF titleFm(l.titleFont, device);
    const QFontMetricsF fm(l.textFont, device);
    const QFontMetricsF axisFm(l.axisTitleFont, device);

    const double pad = 10 * k;
    const QRectF inner = rect.adjusted(pad, pad, -pad, -pad);
    double top = inner.top();
    if (!content.title.empty()) {
        l.title.text = titleFm.elidedText(QString::fromStdString(content.title), Qt::ElideRight,
                                          inner.width());
        l.title.box = QRectF(inner.left(), top, inner.width(), titleFm.height());
        top = l.title.box.bottom() + 8 * k;
    }
    top += fm.height() / 2; // room for the top tick's text

    double right = inner.right();
    if (hasLegend(content)) {
        const QRectF area(inner.left() + inner.width() * 0.6, top, inner.width() * 0.4,
                          inner.bottom() - top);
        layOutLegend(l, content, fm, area, k);
        right = l.legendBox.left() - 12 * k;
    }

    const int n = static_cast<int>(content.points.size());
    std::vector<double> values;
    values.reserve(content.points.size());
    for (const ChartPoint& p : content.points)
        values.push_back(p.value);

    // The value axis, for the height the plot has with one line of labels.
    const double roughHeight = inner.bottom() - top - fm.height() - 4 * k;
    // One interval per 38 design pixels of height: 300 at k = 1 allows 7. Upright labels may lower
    // the plot's height later, but the intervals stay.
    const int intervals = std::clamp(static_cast<int>(roughHeight / (38 * k)), 2, 8);
    l.axis = chooseValueAxis(values, intervals);

    double left = inner.left();
    if (!content.verticalAxisTitle.empty()) {
        // Doubles as the sign further down that there is an axis title to place.
        l.axisTitle.upright = true;
        l.axisTitle.text = QString::fromStdString(content.verticalAxisTitle);
        left += axisFm.height() + 6 * k;
    }
    double tickWidth = 0;
    // The widest text sets the plot's left edge, so the texts are made now and their boxes once
    // the plot is known.
    for (int i = 0; i <= l.axis.intervals(); ++i) {
        l.tickTexts.push_back(
            {QString::fromStdString(axisNumber(l.axis.tick(i), l.axis.step)), QRectF(), false});
        tickWidth = std::max(tickWidth, fm.horizontalAdvance(l.tickTexts.back().text));
    }
    left += tickWidth + 6 * k;

    const bool threeD = content.kind == ChartKind::ThreeD;
    const double slotGuess = (right - left) / std::max(n, 1);
    // The back plane lies depth to the right and depth up, so the plot gives up that much at the
    // top and right. A slot of 50 at k = 1 gives 15.
    l.depth = threeD ? std::round(std::clamp(slotGuess * 0.3, 2 * k, 16 * k)) : 0;

    // Whole pixels keep edges sharp without antialiasing; max keeps the plot at least a pixel each
    // way when the texts take all the room.
    QRectF plot(std::round(left), std::round(top + l.depth), 0, 0);
    plot.setRight(std::round(std::max(plot.left() + 1, right - l.depth)));
    plot.setBottom(std::round(std::max(plot.top() + 1, inner.bottom() - fm.height() - 4 * k)));
    const double labelHeight = layOutLabels(l, content, fm, plot, inner.height() * 0.25, k);
    if (labelHeight > fm.height() + 4 * k + 0.5) {
        // Upright labels need more room: raise the plot and lay them out again.
        plot.setBottom(std::round(std::max(plot.top() + 1, inner.bottom() - labelHeight)));
        // layOutLabels appends, so the first run's labels must go. The plot's width is unchanged,
        // so the second run picks the same stride and direction and only moves the labels.
        l.labels.clear();
        layOutLabels(l, content, fm, plot, inner.height() * 0.25, k);
    }
    l.plot = plot;

    const auto yOf = [&](double v) { return plot.bottom() - l.axis.fraction(v) * plot.height(); };
    // The axis includes zero, so the base line lies within the plot.
    l.zeroY = std::round(yOf(0));
    for (int i = 0; i <= l.axis.intervals(); ++i) {
        const double y = std::round(yOf(l.axis.tick(i)));
        l.tickY.push_back(y);
        l.tickTexts[i].box =
            QRectF(plot.left() - 6 * k - tickWidth, y - fm.height() / 2, tickWidth, fm.height());
    }
    if (l.axisTitle.upright) {
        l.axisTitle.box = QRectF(inner.left(), plot.top(), axisFm.height(), plot.height());
    }

    const bool withLegend = !l.legend.empty();
    const double slot = plot.width() / std::max(n, 1);
    // A few points would give slabs: no bar is wider than a sixth of the
    // chart's design width.
    const double barWidth = std::min(slot * (threeD ? 0.6 : 0.7), 100 * k);
    for (int i = 0; i < n; ++i) {
        l.fills.push_back(BarFillOf(i, content.printStyle, withLegend));
        const double v = content.points[i].value;
        if (!std::isfinite(v) || v == 0) {
            // An empty rectangle keeps bars in step with fills and points; PaintBarChart skips it.
            l.bars.emplace_back();
            continue;
        }
        const double x0 = std::round(plot.left() + i * slot + (slot - barWidth) / 2);
        const double x1 =
            std::max(x0 + 1, std::round(plot.left() + i * slot + (slot + barWidth) / 2));
        double y = std::round(yOf(v));
        // A value too small for a pixel still shows as a line on the base.
        if (std::abs(y - l.zeroY) < 1)
            y = v > 0 ? l.zeroY - 1 : l.zeroY + 1;
        // Ordered by min and max so that a negative bar also has a positive height, which isEmpty
        // in PaintBarChart relies on.
        l.bars.emplace_back(QPointF(x0, std::min(y, l.zeroY)), QPointF(x1, std::max(y, l.zeroY)));
    }
    return l;
}

void PaintBarChart(QPainter& painter, const QRectF& area, const ChartContent& content) {
    // Laid out in device pixels, so that a scaled painter does not scale
    // the fonts a second time.
    const QRectF rect = painter.worldTransform().mapRect(area);
    if (!drawable(rect))
        return;
    const BarChartLayout l = LayOutBarChart(rect, content, painter.device());
    const Palette c = paletteFor(content.printStyle);
    const double k = l.scale;
    const double d = l.depth;
    const QRectF& plot = l.plot;

    painter.save();
    // rect is already in device pixels, so the painter's own transform must go or it would apply
    // twice; restore brings it back.
    painter.resetTransform();
    // A clip set by the caller still holds; without one, only the chart's rectangle applies.
    painter.setClipRect(rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(rect, c.background);
    painter.setPen(QPen(c.frame, std::max(1.0, std::round(k))));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen reaches a pixel past the rectangle's right and bottom, hence the -1.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));

    painter.setPen(c.title);
    painter.setFont(l.titleFont);
    drawText(painter, l.title, Qt::AlignCenter);

    // The plotting area: a flat panel, or a back wall, side wall and floor.
    const QPointF back(d, -d);
    painter.setPen(Qt::NoPen);
    if (d > 0) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(c.wall);
        painter.drawRect(plot.translated(back));
        painter.drawPolygon(QPolygonF{plot.topLeft(), plot.topLeft() + back,
                                      plot.bottomLeft() + back, plot.bottomLeft()});
        painter.setBrush(c.floor);
        // The floor lies at the base line, not at the plot's bottom, so negative bars hang beneath
        // it.
        const QPointF zl(plot.left(), l.zeroY);
        const QPointF zr(plot.right(), l.zeroY);
        painter.drawPolygon(QPolygonF{zl, zl + back, zr + back, zr});
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.fillRect(plot, c.plot);
    }

    const double line = std::max(1.0, std::round(k));
    painter.setPen(QPen(c.grid, line));
    for (double y : l.tickY) {
        // In depth each gridline runs up the side wall and then along the back wall, both shifted
        // by d.
        if (d > 0) {
            painter.drawLine(QPointF(plot.left() + d, y - d), QPointF(plot.right() + d, y - d));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.left() + d, y - d));
        } else {
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }

    // Bars from left to right, so each block covers the side of the one
    // before it where they meet.
    for (std::size_t i = 0; i < l.bars.size(); ++i) {
        const QRectF& r = l.bars[i];
        if (r.isEmpty())
            continue;
        const BarFill& fill = l.fills[i];
        if (d > 0) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(QPen(fill.colour.darker(160), 0.5 * k));
            // Side and top come first, so that the front face painted after them covers the edges
            // they share with it.
            fillBar(painter,
                    QPolygonF{r.topRight(), r.topRight() + back, r.bottomRight() + back,
                              r.bottomRight()},
                    SideFaceColour(fill.colour));
            fillBar(painter,
                    QPolygonF{r.topLeft(), r.topLeft() + back, r.topRight() + back, r.topRight()},
                    TopFaceColour(fill.colour));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        fillFront(painter, r, fill, k);
        // On a smaller bar the outline would hide most of the fill, so it gets none.
        if (r.width() > 3 * line && r.height() > 3 * line) {
            painter.setPen(QPen(outlineOf(fill, content.printStyle), line));
            painter.setBrush(Qt::NoBrush);
            // Moved in by half a line so the outline stays within the bar.
            painter.drawRect(r.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        }
    }

    // Drawn after the bars, which would otherwise cover the axis and the base line.
    painter.setPen(QPen(c.axis, line));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), l.zeroY), QPointF(plot.right(), l.zeroY));
    if (d > 0)
        painter.drawLine(QPointF(plot.right(), l.zeroY), QPointF(plot.right() + d, l.zeroY - d));

    painter.setPen(c.text);
    painter.setFont(l.textFont);
    for (const ChartText& t : l.tickTexts)
        drawText(painter, t, Qt::AlignRight | Qt::AlignVCenter);
    for (const ChartText& t : l.labels)
        drawText(painter, t, t.upright ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter);

    painter.setFont(l.axisTitleFont);
    drawText(painter, l.axisTitle, Qt::AlignCenter);

    if (!l.legend.empty()) {
        painter.setPen(QPen(c.frame, line));
        painter.setBrush(c.background);
        painter.drawRect(l.legendBox);
        painter.setFont(l.textFont);
        for (const LegendEntry& e : l.legend) {
            fillFront(painter, e.swatch, e.fill, k);
            // Each round sets pen and brush anew, as the text below changes the pen.
            painter.setPen(QPen(outlineOf(e.fill, content.printStyle), line));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(e.swatch);
            painter.setPen(c.text);
            drawText(painter, e.text, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    painter.restore();
}

QImage RenderBarChart(const ChartContent& content, QSize size) {
    // Sizes below 1 are raised to 1, since QPainter cannot paint on a null image.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintBarChart(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), content);
    return image;
}

} // namespace ui
