/*
 * Checks the icons and the SVG drawing made from one 32 by 32 XPM picture. picture() decodes that
 * XPM once, and both tests compare pixels against it.
 */
#include "tools/icons/ThemeIcons.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

#include "help/fernmoor.xpm"

using namespace fernmoor;

const QImage& picture() {
    // ARGB32 gives each pixel its alpha and matches the format of the image drawn in the SVG test,
    // which the comparison of whole images there needs.
    static const QImage image = QImage(fernmoor_xpm).convertToFormat(QImage::Format_ARGB32);
    return image;
}

TEST(ThemeIcons, EveryThemeSizeAndWholeMultiplesKeepThePixelsSharp) {
    ASSERT_EQ(picture().size(), QSize(32, 32));
    for (int size : ThemeIconSizes) {
        const QImage icon = ThemeIcon(picture(), size);
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
        // A size such as 48 has no whole scale, so only its dimensions and alpha channel are
        // checked.
        if (size % 32 != 0)
            continue;
        // At size 64 the scale is 2, and icon pixel (5, 3) must equal picture pixel (2, 1).
        const int scale = size / 32;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                ASSERT_EQ(icon.pixel(x, y), picture().pixel(x / scale, y / scale))
                    << size << " at " << x << "," << y;
    }
    // The small sizes keep the transparent corner and the opaque ground line.
    const QImage small = ThemeIcon(picture(), 16);
    EXPECT_EQ(qAlpha(small.pixel(15, 0)), 0);
    EXPECT_EQ(qAlpha(small.pixel(8, 14)), 255);
}

// Drawing the SVG's rectangles back onto a transparent picture gives the
// picture again: no pixel lost, doubled or coloured wrongly by the merged runs.
TEST(ThemeIcons, TheDrawingHoldsEveryPixel) {
    const QString svg = SvgDrawing(picture());
    EXPECT_TRUE(svg.contains(R"(viewBox="0 0 32 32")"));
    QImage drawn(32, 32, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    const QRegularExpression rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="(#[0-9a-f]{6})"/>)re");
    int rects = 0;
    for (const QRegularExpressionMatch& m : rect.globalMatch(svg)) {
        ++rects;
        const int x = m.captured(1).toInt(), y = m.captured(2).toInt();
        for (int i = 0; i < m.captured(3).toInt(); ++i) {
            ASSERT_EQ(qAlpha(drawn.pixel(x + i, y)), 0) << "drawn twice at " << x + i << "," << y;
            drawn.setPixel(x + i, y, QColor(m.captured(4)).rgba());
        }
    }
    // A rectangle written in another form would slip past the pattern, and this count would show
    // it.
    EXPECT_EQ(svg.count("<rect"), rects);
    // The limit is 341 by integer division, against 1024 for one rectangle per pixel.
    EXPECT_LT(rects, 32 * 32 / 3) << "runs of equal pixels are merged";
    EXPECT_EQ(drawn, picture());
}

} // namespace
