#pragma once
// Keyboard rules that built forms share beyond what Qt does by itself.

class QAbstractButton;
class QWidget;

namespace ui {

/// In a dialog, Enter that no control took would press the dialog's
/// default button and Escape would close it. The windows give Enter its own
/// meaning (a focused button takes it and is pressed) and close only through
/// their buttons or the window frame, so the dialog drops both keys.
void dropDialogKeys(QWidget& dialog);

/// An access key (Alt and the underlined letter) moves the focus to the
/// button before pressing it, so the control left behind loses the focus,
/// and takes over what was typed into it, before the button acts.
void focusOnAccessKey(QAbstractButton& button);

} // namespace ui
