/*
 * Holds one flag for the whole program, off until set.
 */
#include "ui/TestMode.h"

namespace ui {

namespace {
bool testMode = false;
}

void setTestMode(bool on) {
    testMode = on;
}

bool isTestMode() {
    return testMode;
}

} // namespace ui
