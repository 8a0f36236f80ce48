#pragma once
// The colours each control of a window paints its text in and on, and how
// well a text stands out from its background (the WCAG contrast ratio).

#include <QColor>
#include <QString>
#include <QStringList>

#include <map>

class QWidget;

namespace fernmoor::test {

struct Pair {
    QColor back;
    QColor text;
    bool operator==(const Pair&) const = default;
};

/// Between 1 (none) and 21 (black on white).
double contrast(const Pair& p);

/// By control name, plus the grids' headers and selections and the disabled
/// buttons; "window" is the window's own.
std::map<QString, Pair> textColours(const QWidget& window);

/// "#000000 on #ffffff".
QString describe(const Pair& p);

/// Each control whose colours differ from `expected`'s, or whose text hardly
/// stands out (contrast under 3; red on the light grey face, the dimmest
/// pairing the look has, reaches 3.5). Both maps hold the same controls.
QStringList lookFaults(const std::map<QString, Pair>& got, const std::map<QString, Pair>& expected);

} // namespace fernmoor::test
