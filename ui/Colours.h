#pragma once
// The colours of the common look.

#include <QColor>
#include <QPalette>

namespace ui {

enum class Colour {
    Default,   ///< the look palette's colour for the control's kind (ui::lookPalette)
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

/// The palette every built window starts from: the light colours the look
/// was drawn for (black text, white boxes, light grey faces, a blue
/// selection with white text, grey disabled text), with every role of every
/// group set, so that no colour comes from the desktop's palette and the
/// look stays the same under a dark theme. `window` becomes the Window role
/// when it is not Colour::Default; text straight on a dark window is white.
QPalette lookPalette(Colour window = Colour::Default);

} // namespace ui
