#include "ui/ModalDialog.h"

#include "ui/TestMode.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>

#include <deque>

namespace ui {

namespace {

struct State {
    std::deque<DialogDriver> drivers;
    int runs = 0;
    int undriven = 0;
    int leftOpen = 0;
};

State& state() {
    static State s;
    return s;
}

} // namespace

int execAndReturnActivation(QDialog& dialog) {
    QPointer<QWidget> before = QApplication::activeWindow();
    if (!before && dialog.parentWidget())
        before = dialog.parentWidget()->window();
    const int result = dialog.exec();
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
        ++s.undriven;
        dialog.reject();
        return dialog.result();
    }
    DialogDriver driver = std::move(s.drivers.front());
    s.drivers.pop_front();

    // Shown and active as under exec(), but not modal: a modal window would
    // block the events the driver sends.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    dialog.activateWindow();
    QDeadlineTimer deadline(2000);
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    while (!dialog.isActiveWindow() && !deadline.hasExpired());
    driver(dialog);
    if (dialog.isVisible()) {
        ++s.leftOpen;
        dialog.reject();
    }
    return dialog.result();
}

void ModalDialogs::queueDriver(DialogDriver driver) {
    state().drivers.push_back(std::move(driver));
}

int ModalDialogs::queuedDrivers() {
    return static_cast<int>(state().drivers.size());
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

void ModalDialogs::reset() {
    state() = State{};
}

} // namespace ui
