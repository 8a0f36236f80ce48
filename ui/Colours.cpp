#include "ui/Colours.h"

namespace ui {

QColor colour(Colour c) {
    switch (c) {
    case Colour::Yellow:
        return QColor(255, 255, 0);
    case Colour::White:
        return QColor(255, 255, 255);
    case Colour::Cyan:
        return QColor(0, 255, 255);
    case Colour::LightGrey:
        return QColor(192, 192, 192);
    case Colour::Blue:
        return QColor(0, 0, 255);
    case Colour::Black:
        return QColor(0, 0, 0);
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Default:
        break;
    }
    return QColor();
}

} // namespace ui
