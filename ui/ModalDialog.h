#pragma once
// Every modal dialog of the program runs through ui::runModal, which is
// QDialog::exec() outside test mode. In test mode the dialog is shown
// without blocking and handed to the next queued driver, a function that
// types and clicks in it as a user would and closes it; runModal then
// returns the dialog's result as exec() would have. A dialog without a
// driver, or one its driver left open, is rejected and counted, so a test
// cannot hang on it.

#include <QDialog>

#include <functional>

namespace ui {

using DialogDriver = std::function<void(QDialog&)>;

/// Runs `dialog` modally and returns its result (QDialog::Accepted or
/// Rejected). The dialog is not deleted.
int runModal(QDialog& dialog);

/// QDialog::exec(); afterwards the window that was active before gets the
/// activation back. Without a window manager nothing else gives it back,
/// and its boxes would then see no more focus changes.
int execAndReturnActivation(QDialog& dialog);

class ModalDialogs {
public:
    static void queueDriver(DialogDriver driver);
    static int queuedDrivers();
    /// Dialogs run in test mode so far.
    static int runCount();
    /// Dialogs that found no driver queued.
    static int undrivenCount();
    /// Dialogs that their driver left open.
    static int leftOpenCount();
    static void reset();
};

} // namespace ui
