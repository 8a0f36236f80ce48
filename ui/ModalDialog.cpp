/*
 * Runs each dialog through QDialog::exec while a list of running dialogs protects the windows they
 * were opened over. runModal goes straight to execAndReturnActivation, or in test mode first hands
 * the next queued driver to a timer that fires inside the dialog's loop. A RunningScope around
 * exec registers the dialog, and an application-wide event filter consults the list to swallow
 * closes and deletions. When the scope ends it unregisters the dialog and reissues the requests
 * that need wait no longer. The lists and counters are statics without locks, so all of this
 * belongs on the GUI thread.
 */
#include "ui/ModalDialog.h"

#include "ui/TestMode.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <vector>

namespace ui {

namespace {

struct Running {
    QPointer<QDialog> dialog;
    QPointer<QWidget> owner; // the window the dialog was opened over
    // A dialog without a parent may have been opened by any window's handler,
    // so it keeps them all.
    bool keepsEveryWindow = false;
};

struct HeldBack {
    QPointer<QWidget> window;
    bool remove;            // deletion; else a close
    bool untilNone = false; // waits for every dialog, not only the window's own
};

struct State {
    std::deque<DialogDriver> drivers;
    int runs = 0;
    int undriven = 0;
    int leftOpen = 0;
    int heldBack = 0;
    bool runFree = false;
};

State& state() {
    static State s;
    return s;
}

std::vector<Running>& running() {
    static std::vector<Running> r;
    return r;
}

std::vector<HeldBack>& heldBack() {
    static std::vector<HeldBack> h;
    return h;
}

// With keepsEveryWindow set, every top-level widget except the dialog itself counts as owned;
// leaving the dialog out keeps it closable.
bool owns(const QObject* window) {
    return std::any_of(running().begin(), running().end(), [window](const Running& r) {
        if (r.keepsEveryWindow)
            return window != r.dialog && window->isWidgetType() &&
                   static_cast<const QWidget*>(window)->isWindow();
        return r.owner && r.owner == window;
    });
}

// Holds back the close and the deletion of every window that has a dialog
// running its loop.
class OwnerGuard : public QObject {
public:
    // Returning true keeps the event from the window, and ignore() makes QWidget::close() report
    // false. Repeated requests share one entry per window and kind, yet each adds to the counter:
    // three close attempts give one entry and a count of 3.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Close && type != QEvent::DeferredDelete) || !watched->isWidgetType() ||
            !owns(watched))
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const bool remove = type == QEvent::DeferredDelete;
        auto& held = heldBack();
        if (std::none_of(held.begin(), held.end(), [&](const HeldBack& h) {
                return h.window == window && h.remove == remove;
            }))
            held.push_back({window, remove});
        ++state().heldBack;
        event->ignore();
        return true;
    }
};

void installGuard() {
    static OwnerGuard* guard = nullptr;
    if (guard || !QCoreApplication::instance())
        return;
    guard = new OwnerGuard;
    guard->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(guard);
}

// What was held back for windows that no longer have a dialog running, done
// once the handler that opened the dialog has returned to the event loop.
void releaseHeldBack() {
    auto& held = heldBack();
    for (auto it = held.begin(); it != held.end();) {
        if (!it->window) {
            it = held.erase(it);
            continue;
        }
        // Say D1 runs over window A, and D2, opened later, over window B. When D2 returns, a close
        // held for B goes ahead, one held for A stays, and an untilNone entry waits for D1 as
        // well.
        if (it->untilNone ? !running().empty() : owns(it->window)) {
            ++it;
            continue;
        }
        QWidget* window = it->window;
        // Both ways act later, from the event loop, since the handler that opened the dialog is
        // still on the stack here. The timer has the window as its context, so a window destroyed
        // first gets no close.
        if (it->remove)
            window->deleteLater();
        else
            QTimer::singleShot(0, window, [window] { window->close(); });
        it = held.erase(it);
    }
}

// Registers the dialog as running over its owner for as long as it lives.
class RunningScope {
public:
    explicit RunningScope(QDialog& dialog) : dialog_(&dialog) {
        installGuard();
        QWidget* parent = dialog.parentWidget();
        running().push_back({&dialog, parent ? parent->window() : nullptr, !parent});
    }
    ~RunningScope() {
        auto& r = running();
        // Unregistering has to come first: releaseHeldBack asks the same list and would otherwise
        // keep the window's requests waiting.
        r.erase(
            std::remove_if(r.begin(), r.end(),
                           [this](const Running& x) { return !x.dialog || x.dialog == dialog_; }),
            r.end());
        releaseHeldBack();
    }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    QDialog* dialog_;
};

// In test mode: the queued driver works in the dialog from inside its loop.
void driveFromTheLoop(QDialog& dialog, DialogDriver driver) {
    QPointer<QDialog> guarded(&dialog);
    QTimer::singleShot(0, &dialog, [guarded, driver = std::move(driver)] {
        // Waits up to two seconds for the dialog to become active, then drives it even if
        // activation never came. The pointer is tested again after the event processing and after
        // the driver, as either may destroy the dialog.
        QDeadlineTimer deadline(2000);
        while (guarded && !guarded->isActiveWindow() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!guarded)
            return;
        driver(*guarded);
        if (guarded && guarded->isVisible()) {
            ++state().leftOpen;
            guarded->reject();
        }
    });
}

} // namespace

bool anyDialogRunning() {
    return !running().empty();
}

bool hasRunningModal(const QWidget* window) {
    return owns(window);
}

bool holdBackCloseWhileDialogsRun(QWidget* window) {
    if (running().empty())
        return false;
    auto& held = heldBack();
    if (std::none_of(held.begin(), held.end(), [&](const HeldBack& h) {
            return h.window == window && !h.remove && h.untilNone;
        }))
        held.push_back({window, false, true});
    ++state().heldBack;
    return true;
}

int execAndReturnActivation(QDialog& dialog) {
    QPointer<QWidget> before = QApplication::activeWindow();
    if (!before && dialog.parentWidget())
        before = dialog.parentWidget()->window();
    int result = QDialog::Rejected;
    {
        RunningScope scope(dialog);
        result = dialog.exec();
    }
    if (before && before->isVisible())
        before->activateWindow();
    return result;
}

int runModal(QDialog& dialog) {
    if (!isTestMode())
        return execAndReturnActivation(dialog);

    State& s = state();
    ++s.runs;
    if (s.drivers.empty()) {
        if (s.runFree)
            return execAndReturnActivation(dialog);
        ++s.undriven;
        dialog.reject();
        return dialog.result();
    }
    DialogDriver driver = std::move(s.drivers.front());
    // The driver leaves the queue before the dialog runs, so with d1 and d2 queued, a second
    // dialog that d1 opens through runModal gets d2.
    s.drivers.pop_front();
    dialog.setResult(QDialog::Rejected);
    driveFromTheLoop(dialog, std::move(driver));
    return execAndReturnActivation(dialog);
}

void ModalDialogs::queueDriver(DialogDriver driver) {
    state().drivers.push_back(std::move(driver));
}

int ModalDialogs::queuedDrivers() {
    return static_cast<int>(state().drivers.size());
}

void ModalDialogs::setRunFree(bool on) {
    state().runFree = on;
}

int ModalDialogs::runCount() {
    return state().runs;
}

int ModalDialogs::undrivenCount() {
    return state().undriven;
}

int ModalDialogs::leftOpenCount() {
    return state().leftOpen;
}

int ModalDialogs::heldBackCount() {
    return state().heldBack;
}

void ModalDialogs::reset() {
    const bool runFree = state().runFree;
    // Clears the drivers and counters only; running dialogs and held-back requests live in their
    // own lists and stay, as does the run-free setting.
    state() = State{};
    state().runFree = runFree;
}

} // namespace ui
