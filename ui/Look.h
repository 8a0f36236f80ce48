#pragma once
// How one control looks: colours, font, border, alignment and the few
// settings that go with a control's kind. Written with designated
// initialisers in the layout tables, e.g. {.back = Colour::Cyan, .border = true}.

#include "ui/Align.h"
#include "ui/Colours.h"

namespace ui {

enum class FontChoice {
    Auto,     ///< buttons: SansBold; every other control: the window font
    Window,   ///< the window font
    Dialog,   ///< the default dialog font
    SansBold, ///< "MS Sans Serif" 9.75 pt bold
    Title,    ///< "MS Serif" 24 pt bold
};

struct Look {
    Colour back = Colour::Default;
    Colour text = Colour::Default;
    FontChoice font = FontChoice::Auto;
    bool border = false;       ///< labels: a single-line border
    Align align = Align::Left; ///< labels and text boxes
    int maxLength = 0;         ///< text boxes: most characters (code points), 0 = no limit
    bool hidden = false;       ///< created hidden
    bool fitWidth = false;     ///< labels: widen to fit the text (ui::Label::setText)
    const char* in = nullptr;  ///< the frame the control sits in; its coordinates are the frame's
};

namespace looks {
inline constexpr Look cyan{.back = Colour::Cyan};
inline constexpr Look yellow{.back = Colour::Yellow};
/// A cyan label with a border whose caption names what it holds.
inline constexpr Look captionPanel{.back = Colour::Cyan, .border = true};
/// A white bordered label with centred text, showing a computed value.
inline constexpr Look resultCell{.back = Colour::White, .border = true, .align = Align::Centre};
/// The light-grey bordered label along a window's bottom edge.
inline constexpr Look buttonStrip{.back = Colour::LightGrey, .border = true};
} // namespace looks

} // namespace ui
