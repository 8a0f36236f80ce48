/*
 * Converts between twips and pixels at the resolution a TwipsScale was made with, and sizes
 * windows by it.
 */
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {
constexpr double FallbackDpi = 96.0;
}

// Zero, a negative number and NaN all fail the test and become 96, so toTwips never divides by
// zero.
TwipsScale::TwipsScale(double dotsPerInch) : dpi_(dotsPerInch > 0 ? dotsPerInch : FallbackDpi) {}

TwipsScale TwipsScale::screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return TwipsScale(screen ? screen->logicalDotsPerInch() : FallbackDpi);
}

int TwipsScale::toPixels(int twips) const {
    return static_cast<int>(std::lround(twips * dpi_ / TwipsPerInch));
}

int TwipsScale::toTwips(int pixels) const {
    return static_cast<int>(std::lround(pixels * TwipsPerInch / dpi_));
}

QRect TwipsScale::toPixels(const TwipsRect& rect) const {
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    // At 96 dpi (15 twips a pixel) left 7 and width 22 give edges 0 and 2, so 2 pixels. The width
    // alone would round to 1 and leave a gap before a neighbour at 29.
    const int right = toPixels(rect.left + rect.width);
    const int bottom = toPixels(rect.top + rect.height);
    return QRect(left, top, right - left, bottom - top);
}

void placeWindow(QWidget& window, const TwipsRect& rect, const TwipsScale& scale) {
    const QRect pixels = scale.toPixels(rect);
    window.resize(pixels.size());
    window.move(pixels.topLeft());
}

} // namespace ui
