#include "app/windows/ProgramStart.h"

#include "app/core/Startup.h"
#include "app/windows/ProgramIcon.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

namespace fernmoor {

void SetUpApplication() {
    QApplication::setApplicationName("Fernmoor");
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

namespace {

// Runs the events (no user input) until `window` has painted its first
// frame and shown it, or `limitMs` have passed on a display that keeps it
// hidden.
void awaitFirstFrame(QWidget& window, int limitMs) {
    QEventLoop loop;
    struct FirstPaint : QObject {
        explicit FirstPaint(QEventLoop& l) : loop(l) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                // Queued, so the paint and its flush come first.
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            }
            return false;
        }
        QEventLoop& loop;
        bool seen = false;
    } watch(loop);
    window.installEventFilter(&watch);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window.removeEventFilter(&watch);
}

} // namespace

std::unique_ptr<ProgramWindows> StartProgram(AppState& state) {
    RunStartupSequence(state);
    auto windows = std::make_unique<ProgramWindows>(state);
    // The menu is what the user waits for: it is painted first, and the
    // plain background then goes up behind it without taking the focus.
    windows->menu.show();
    awaitFirstFrame(windows->menu, 1000);
    windows->background.setAttribute(Qt::WA_ShowWithoutActivating);
    windows->background.show();
    windows->background.lower();
    windows->menu.raise();
    windows->menu.activateWindow();
    return windows;
}

} // namespace fernmoor
