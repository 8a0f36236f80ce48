/*
 * Gives widgets keyboard rules through event filters, each a child of the widget it watches and so
 * deleted with it. One ends Enter and Escape key presses at a dialog; the other focuses a button
 * before its shortcut event goes on to it.
 */
#include "ui/FormKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

namespace ui {

namespace {

class DialogKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

class AccessKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            // The cast holds because focusOnAccessKey installs this filter on buttons only.
            auto* button = static_cast<QAbstractButton*>(watched);
            if (button->isEnabled() && button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
        }
        // The button still gets the event and handles it after the focus has moved.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void dropDialogKeys(QWidget& dialog) {
    dialog.installEventFilter(new DialogKeyFilter(&dialog));
}

void focusOnAccessKey(QAbstractButton& button) {
    button.installEventFilter(new AccessKeyFilter(&button));
}

} // namespace ui
