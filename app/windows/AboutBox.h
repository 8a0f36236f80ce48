#pragma once
// The about box of the main menu: the program's name and version.

#include <QString>

class QWidget;

namespace fernmoor {

/// The about box's message: the program's name and version over a rule.
QString AboutText();

/// Shows the about box.
void ShowAbout(QWidget* parent);

} // namespace fernmoor
