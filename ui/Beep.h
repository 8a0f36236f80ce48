#pragma once
// The system beep, counted so tests can tell that a key was refused.

namespace ui {

/// Sounds the system beep (not in test mode) and counts it.
void beep();
/// Beeps since the start or the last resetBeepCount().
int beepCount();
void resetBeepCount();

} // namespace ui
