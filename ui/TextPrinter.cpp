/*
 * Scales a drawing to a page by one factor in both directions.
 */
#include "ui/TextPrinter.h"

#include <algorithm>
#include <cmath>

namespace ui {

QRectF FitDrawing(const QSizeF& designSize, const QRectF& page) {
    const bool usable = designSize.width() > 0 && designSize.height() > 0 &&
                        std::isfinite(designSize.width()) && std::isfinite(designSize.height());
    if (!usable || page.isEmpty())
        return {};
    // The tighter direction decides: 100 x 100 on a 1000 x 800 page scales by min(10, 8) = 8,
    // giving 800 x 800, set in 100 from the left.
    const double scale =
        std::min(page.width() / designSize.width(), page.height() / designSize.height());
    const QSizeF size = designSize * scale;
    return {page.left() + (page.width() - size.width()) / 2, page.top(), size.width(),
            size.height()};
}

} // namespace ui
