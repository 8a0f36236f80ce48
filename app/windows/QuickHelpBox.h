#pragma once
// The quick-help box of the tables windows: the help text with its three
// example values standing level with the three value boxes beside it.

#include <QString>

#include <vector>

class QTextEdit;

namespace fernmoor {

/// Where the example values go, in the box's own coordinates.
struct HelpValuePlacement {
    int firstValueLine = 0;      ///< the line (paragraph) of the box holding the first value
    int lastValueLine = 0;       ///< and the last one
    double pitch = 0;            ///< line spacing from the first value to the last
    double firstValueCentre = 0; ///< the vertical centre the first value stands at
};

/// Shows `text` (lines ended by CR LF) in `box`. The lines up to the last
/// value get the pitch; the empty lines before the first value give up (or
/// take) the room that puts it at its centre; the empty lines after the
/// values are made shorter, from the last one up, while the text is taller
/// than the box.
void ShowQuickHelp(QTextEdit& box, const QString& text, const HelpValuePlacement& placement);

/// A line of the help text that stands level with a box beside it.
struct HelpLineAnchor {
    int line = 0;      ///< the line (paragraph) of the help box
    double centre = 0; ///< the vertical centre it stands at, in the box's coordinates
};

/// Shows `text` (lines ended by CR LF) in `box` with every anchored line
/// (in order, top to bottom) at its centre: the lines between two anchored
/// lines share the room between them evenly; the empty lines before the
/// first anchored line give up (or take) the room that puts it at its
/// centre; the empty lines after the last one are made shorter, from the
/// last one up, while the text is taller than the box.
void ShowQuickHelp(QTextEdit& box, const QString& text, const std::vector<HelpLineAnchor>& anchors);

} // namespace fernmoor
