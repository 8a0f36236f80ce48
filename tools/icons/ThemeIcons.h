#pragma once
// The program's 32-pixel picture at the sizes an icon theme holds, and as a
// vector drawing with one square per pixel, so it scales without blurring.

#include <QImage>
#include <QString>

namespace fernmoor {

/// The sizes of the theme's bitmap icons, in pixels.
inline constexpr int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

/// `picture` at `size` x `size`: whole multiples keep every pixel square and
/// sharp; other sizes are smoothed down from the next sharp enlargement.
QImage ThemeIcon(const QImage& picture, int size);

/// `picture` as an SVG document: one rectangle per run of equal pixels in a
/// row, transparent pixels left out.
QString SvgDrawing(const QImage& picture);

} // namespace fernmoor
