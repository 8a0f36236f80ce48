#pragma once
// Horizontal text alignment, numbered as the windows number it.

#include <Qt>

namespace ui {

enum class Align { Left = 0, Right = 1, Centre = 2 };

/// The Qt flag for an alignment (horizontal part only).
constexpr Qt::Alignment toQt(Align a) {
    switch (a) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace ui
