/*
 * Counts each beep before the test-mode check, so silent test runs count theirs too.
 */
#include "ui/Beep.h"

#include "ui/TestMode.h"

#include <QApplication>

namespace ui {

namespace {
int beeps = 0;
}

void beep() {
    ++beeps;
    if (!isTestMode())
        QApplication::beep();
}

int beepCount() {
    return beeps;
}

void resetBeepCount() {
    beeps = 0;
}

} // namespace ui
