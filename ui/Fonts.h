#pragma once
// The fonts of the common look and of the printed reports.
//
// The layouts were drawn for Windows faces that Linux does not have. The
// table in Fonts.cpp maps each of them to an installed face (the Liberation
// fonts, which the install script brings, with DejaVu as the fall-back) and
// says why that face and size were chosen: the runs of blanks in the
// captions decide where a label's second line starts, so the mapped fonts
// have to break every caption of the layouts where its blanks say.

#include <QFont>
#include <QString>

namespace ui {

enum class FontRole {
    Dialog,   ///< the default dialog font: labels, boxes, lists of most windows
    SansBold, ///< "MS Sans Serif" 9.75 pt bold: buttons, and the window font of some windows
    Title,    ///< "MS Serif" 24 pt bold: the main menu title
};

/// The screen font of a role.
QFont font(FontRole role);

/// A font given by its design face, size and weight, as this machine draws
/// it (see the mapping table in Fonts.cpp).
QFont designFont(const QString& face, double points, bool bold);

/// The installed face that stands in for a design face; other names are
/// returned unchanged.
QString installedFace(const QString& designFace);

/// Whether a face (after mapping) is installed.
bool isFaceInstalled(const QString& designFace);

/// The printer's standard font: a fixed-pitch face, so that report columns
/// line up when the report does not choose a font itself.
QFont printerStandardFont();

} // namespace ui
