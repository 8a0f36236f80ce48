#pragma once
// Every modal dialog of the program runs through ui::runModal, which is
// QDialog::exec(): the dialog runs its own event loop until it closes.
//
// A window is never closed or deleted while a dialog it opened runs its
// loop: the dialog lives on the stack of the window's handler and usually as
// the window's child, so deleting the window would free it under its loop.
// A close or deletion asked for meanwhile (by the program's exit, a key, a
// click that reached the window) is held back and carried out once the last
// such dialog has returned and the handler that opened it has finished.
//
// In test mode the dialog still runs its real loop, and the next queued
// driver, a function that types and clicks in it as a user would and closes
// it, is called from inside that loop. A dialog without a driver is rejected
// at once and counted (unless dialogs run free, for a driver of the whole
// program), and one its driver left open is rejected and counted, so a test
// cannot hang on it.

#include <QDialog>

#include <functional>

namespace ui {

using DialogDriver = std::function<void(QDialog&)>;

/// Runs `dialog` modally and returns its result (QDialog::Accepted or
/// Rejected). The dialog is not deleted.
int runModal(QDialog& dialog);

/// QDialog::exec() with the window that opened the dialog kept alive;
/// afterwards the window that was active before gets the activation back.
/// Without a window manager nothing else gives it back, and its boxes would
/// then see no more focus changes.
int execAndReturnActivation(QDialog& dialog);

/// True while any modal dialog runs its loop.
bool anyDialogRunning();

/// True while a modal dialog opened over `window` runs its loop.
bool hasRunningModal(const QWidget* window);

/// For a close that ends more than its own window (the program's exit): while
/// any dialog runs its loop, holds the close of `window` back until the last
/// one has returned and says true; the caller then ignores the close.
bool holdBackCloseWhileDialogsRun(QWidget* window);

class ModalDialogs {
public:
    static void queueDriver(DialogDriver driver);
    static int queuedDrivers();
    /// Test mode: a dialog without a driver runs its loop until something
    /// closes it (a driver of the whole program answers it from the loop).
    static void setRunFree(bool on);
    /// Dialogs run in test mode so far.
    static int runCount();
    /// Dialogs that found no driver queued.
    static int undrivenCount();
    /// Dialogs that their driver left open.
    static int leftOpenCount();
    /// Closes and deletions held back until a dialog returned.
    static int heldBackCount();
    static void reset();
};

} // namespace ui
