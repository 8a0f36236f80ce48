#pragma once
// Test mode: nothing waits for a person. Message boxes take their answers
// from a queue, modal dialogs go to a test's driver instead of blocking,
// and the beep is only counted. Test programs switch it on once at start.

namespace ui {

void setTestMode(bool on);
bool isTestMode();

} // namespace ui
