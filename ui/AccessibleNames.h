#pragma once
// What a screen reader hears of a built form. Every box, list and option
// button is named after its caption panel (the bordered label it lies in)
// or, without one, after the caption right above it or just left of it;
// a result cell (a label in a caption panel) is named by the caption and
// the value it shows, "Principal+Interest payment, $917.53". The names
// follow the captions and values as the windows change them. The work
// windows read as windows, and the lists by their names rather than by the
// entry they show.

#include "ui/Layout.h"

#include <QString>

#include <span>
#include <utility>

class QWidget;

namespace ui {

class Form;
class Grid;

/// A caption as a name: the access key's "&" gone, runs of blanks as one,
/// no blanks at the ends, no closing full stop, a blank before "(":
/// " Annual interest           rate(%)" gives "Annual interest rate (%)".
QString accessibleCaption(const QString& caption);

struct BuiltControl {
    const ControlRow* row;
    QWidget* widget;
};

/// Names the controls of a form from their captions (see above).
void nameFromCaptions(std::span<const BuiltControl> controls);

/// Gives the control `name` of `form` its description (what it is for),
/// blanks run together.
void describe(const Form& form, const QString& name, const QString& description);

/// Gives a grid the name a reader announces for its table: what it shows.
void nameGrid(Grid& grid, const QString& name);

/// Makes the top-level windows built by a form read as windows, and the
/// lists answer with their names. Installed once; later calls do nothing.
void installAccessibleRoles();

} // namespace ui
