/*
 * Turns the look's font choices and colours into fonts and palettes for single widgets. A window
 * gets the whole look palette at once, while a control keeps the palette it has and changes just
 * the roles its kind is painted with. The font choice touches no widget: the caller gets a font to
 * set, or nothing.
 */
#include "ui/Styling.h"

#include "ui/Fonts.h"

#include <QPalette>
#include <QWidget>

namespace ui {

std::optional<QFont> fontFor(FontChoice choice, ControlKind kind) {
    switch (choice) {
    // Under Auto only a button has a font of its own; a label under Auto gets nothing, the same
    // result as Window.
    case FontChoice::Auto:
        if (kind == ControlKind::Button)
            return font(FontRole::SansBold);
        return std::nullopt;
    case FontChoice::Window:
        return std::nullopt;
    case FontChoice::Dialog:
        return font(FontRole::Dialog);
    case FontChoice::SansBold:
        return font(FontRole::SansBold);
    case FontChoice::Title:
        return font(FontRole::Title);
    }
    return std::nullopt;
}

void setWindowBackground(QWidget& window, Colour background) {
    // Every role is set, so the controls inherit the look's colours
    // rather than the desktop's.
    window.setPalette(lookPalette(background));
    window.setAutoFillBackground(true);
}

void applyColours(QWidget& widget, ControlKind kind, Colour back, Colour text) {
    QColor b = colour(back);
    QColor t = colour(text);
    QPalette pal = widget.palette();
    // Both lambdas hold b and t by reference, so a fallback assigned in the switch is the colour
    // they write. A colour that is still invalid leaves its roles as the palette had them.
    auto setBack = [&](std::initializer_list<QPalette::ColorRole> roles) {
        if (b.isValid())
            for (auto r : roles)
                pal.setColor(r, b);
    };
    auto setText = [&](std::initializer_list<QPalette::ColorRole> roles) {
        if (t.isValid())
            for (auto r : roles)
                pal.setColor(r, t);
    };
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Option:
    case ControlKind::Frame:
        if (!b.isValid())
            b = lookPalette().color(QPalette::Window);
        // A control that sets its background sets its text colour too,
        // rather than taking the window's (white on the blue windows).
        if (!t.isValid())
            t = lookPalette().color(QPalette::Text);
        setBack({QPalette::Window});
        setText({QPalette::WindowText});
        // Buttons, option buttons among them, fill with the Button role.
        widget.setBackgroundRole(QPalette::Window);
        widget.setAutoFillBackground(true);
        break;
    case ControlKind::Button:
        setBack({QPalette::Button});
        setText({QPalette::ButtonText});
        break;
    case ControlKind::TextBox:
    case ControlKind::MultiLineBox:
        setBack({QPalette::Base});
        setText({QPalette::Text});
        break;
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
        // Styles differ in whether they draw a closed drop-down as a field or as a button, so both
        // roles get the colour.
        setBack({QPalette::Base, QPalette::Button});
        setText({QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText});
        // Without a text colour setText has changed nothing, so the placeholder is matched to the
        // palette's own text here.
        if (!t.isValid())
            pal.setColor(QPalette::PlaceholderText, pal.color(QPalette::Text));
        break;
    case ControlKind::Grid:
        setBack({QPalette::Base});
        setText({QPalette::Text});
        break;
    case ControlKind::Chart:
        // A chart without a colour keeps its auto-fill setting as it was.
        if (b.isValid()) {
            setBack({QPalette::Window});
            widget.setAutoFillBackground(true);
        }
        break;
    }
    // pal is a copy, so nothing reaches the widget before this call.
    widget.setPalette(pal);
}

} // namespace ui
