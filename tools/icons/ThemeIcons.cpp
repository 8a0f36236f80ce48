/*
 * Turns one small picture into the forms an icon theme needs: square bitmaps of a given size and
 * an SVG text. Both functions first convert to 32-bit ARGB, so pixels are read alike whatever the
 * picture's own format.
 */
#include "tools/icons/ThemeIcons.h"

#include <QTextStream>

namespace fernmoor {

QImage ThemeIcon(const QImage& picture, int size) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const int side = source.width();
    if (size % side == 0)
        return source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The next whole multiple above `size`: a side of 32 asked for 48 is enlarged to 64, then
    // smoothed down; asked for 16 it stays at 32.
    const int sharp = side * (size / side + 1);
    return source.scaled(sharp, sharp, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString SvgDrawing(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << source.width() << "\" height=\""
        << source.height() << "\" viewBox=\"0 0 " << source.width() << ' ' << source.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width();) {
            const QRgb colour = source.pixel(x, y);
            int end = x + 1;
            // `end` is one past the run, so the width is `end - x`.
            while (end < source.width() && source.pixel(end, y) == colour)
                ++end;
            if (qAlpha(colour) != 0) {
                out << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x
                    << "\" height=\"1\" fill=\"" << QColor(colour).name() << '"';
                // name() gives the colour without its alpha, so partial transparency needs its own
                // attribute.
                if (qAlpha(colour) != 255)
                    out << " fill-opacity=\"" << qAlpha(colour) / 255.0 << '"';
                out << "/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

} // namespace fernmoor
