#pragma once
// Windows that stand behind the program's others and should not show in
// the desktop's taskbar or pager.

class QWidget;

namespace ui {

/// Asks the window manager to leave `window` out of the taskbar and the
/// pager (the EWMH skip-taskbar and skip-pager states on X11). Call it
/// before the window is shown (from its show event, say); elsewhere than on
/// X11 it does nothing.
void keepOffTaskbar(QWidget& window);

} // namespace ui
