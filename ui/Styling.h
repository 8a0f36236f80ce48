#pragma once
// Applies the colours and fonts of the look to single widgets.

#include "ui/Colours.h"
#include "ui/Layout.h"
#include "ui/Look.h"

#include <QFont>
#include <optional>

class QWidget;

namespace ui {

/// The font of a font choice; nothing when the control keeps the font it
/// inherits from its window.
std::optional<QFont> fontFor(FontChoice choice, ControlKind kind);

/// Gives a window the look's palette (ui::lookPalette) and its background
/// colour (the area no control covers).
void setWindowBackground(QWidget& window, Colour background);

/// Gives a control of `kind` the background and text colours; a colour left
/// at Colour::Default is the look palette's colour for the kind (black text,
/// a white box, a light grey face). Labels, option buttons and frames with
/// Colour::Default get that light grey rather than the colour of the window
/// they lie on.
void applyColours(QWidget& widget, ControlKind kind, Colour back, Colour text);

} // namespace ui
