/*
 * Pushes one application-wide override cursor and pops it exactly once, in restore() or the
 * destructor, whichever comes first.
 */
#include "ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

WaitCursor::WaitCursor() : active_(true) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    restore();
}

void WaitCursor::restore() {
    if (!active_)
        return;
    active_ = false;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace ui
