#pragma once
// The colours of the common look.

#include <QColor>

namespace ui {

enum class Colour {
    Default,   ///< the platform's colour for the control's kind
    Yellow,    ///< boxes the user types in or picks from
    White,     ///< result cells
    Cyan,      ///< caption panels, frames, buttons, table window backgrounds
    LightGrey, ///< button strips, dialog backgrounds
    Blue,      ///< main menu, background and graph windows
    Black,
    Red,
};

/// The RGB value of a look colour; an invalid QColor for Colour::Default.
QColor colour(Colour c);

} // namespace ui
