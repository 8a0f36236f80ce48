/*
 * Maps the look's named colours to RGB and builds a palette of fixed colours. lookPalette() fills
 * all groups first, then overrides the disabled group, and last applies the window colour that
 * colour() gives, so later calls win over earlier ones.
 */
#include "ui/Colours.h"

#include <initializer_list>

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

QPalette lookPalette(Colour window) {
    const QColor face(240, 240, 240);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor greyText(120, 120, 120);
    // This constructor gives all groups the same colours, in the order window text, button, light,
    // dark, mid, text, bright text, base, window.
    QPalette p(black, face, white, QColor(160, 160, 160), QColor(200, 200, 200), black, white,
               white, face);
    p.setColor(QPalette::Shadow, QColor(105, 105, 105));
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    p.setColor(QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    // Must follow the calls that set a role for all groups, which would overwrite the disabled
    // colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, greyText);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Blue has qGray 39 and gets white text; cyan has 167 and keeps black. The white goes to all
    // groups, so it replaces the disabled grey of WindowText too.
    if (const QColor w = colour(window); w.isValid()) {
        p.setColor(QPalette::Window, w);
        // Text straight on a dark window (the blue ones) is white.
        if (qGray(w.rgb()) < 100)
            p.setColor(QPalette::WindowText, white);
    }
    return p;
}

} // namespace ui
