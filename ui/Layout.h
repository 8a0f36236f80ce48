#pragma once
// A window's layout as data: the window's own settings and one row per
// control, in the order of the layout tables.

#include "ui/Colours.h"
#include "ui/Look.h"
#include "ui/Twips.h"

namespace ui {

enum class ControlKind {
    Button,        ///< QPushButton; "&" marks the access key
    Label,         ///< ui::Label; wraps at blanks, never takes the focus
    TextBox,       ///< QLineEdit (Look::maxLength as a ui::CharacterLimit, Look::align)
    MultiLineBox,  ///< QTextEdit for plain text, wrapping at the box width
    DropDownList,  ///< QComboBox without typing; the caption shows until an item is chosen
    DropDownCombo, ///< editable QComboBox; the caption is its text
    Option,        ///< QRadioButton; a name "Group(i)" puts it in button group "Group" as id i
    Frame,         ///< QGroupBox with the caption as its title
    Grid,          ///< ui::Grid
    Chart,         ///< the widget the form's chart factory makes
};

/// One control: {tab, name, kind, caption, left, top, width, height, look}.
/// Positions and sizes are twips from the window's client area, or from
/// the frame named in Look::in.
struct ControlRow {
    int tab;
    const char* name;
    ControlKind kind;
    const char* caption;
    int left;
    int top;
    int width;
    int height;
    Look look = {};
};

/// The window itself. `frame` holds the layout's Left, Top, Width and Height;
/// Width and Height become the client area (see ui::placeWindow).
struct WindowLayout {
    const char* caption;
    TwipsRect frame;
    Colour background = Colour::Default;
    FontChoice font = FontChoice::Dialog; ///< the window font
};

} // namespace ui
