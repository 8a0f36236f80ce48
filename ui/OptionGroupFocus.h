#pragma once
// An option group is one stop in the focus order, and Tab into it lands on
// its checked button, so Space there keeps the setting the user sees rather
// than changing it. Without a checked button the group's first button (in
// focus order) is the stop.

#include <vector>

class QAbstractButton;

namespace ui {

/// Makes `buttons`, one exclusive group listed in focus order, a single
/// stop at their checked button, following every change of the check.
/// The rule lives as long as the first button.
void tabToCheckedOption(std::vector<QAbstractButton*> buttons);

} // namespace ui
