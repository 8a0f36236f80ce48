#include "ui/OptionGroupFocus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>

namespace ui {

namespace {

class TabStop : public QObject {
public:
    TabStop(const std::vector<QAbstractButton*>& buttons, QObject* parent)
        : QObject(parent), buttons_(buttons.begin(), buttons.end()) {
        for (QAbstractButton* b : buttons) {
            connect(b, &QAbstractButton::toggled, this, &TabStop::apply);
            b->installEventFilter(this);
        }
        apply();
    }

protected:
    // Qt moves the stop to whichever button takes the focus; once the focus
    // leaves it goes back to the checked one.
    // A button that loses the focus because it is being destroyed is a
    // button no more (and the ones destroyed before it are gone): nothing to
    // move then.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && qobject_cast<QAbstractButton*>(watched))
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        QAbstractButton* stop = nullptr;
        for (QAbstractButton* b : buttons_)
            if (b && (!stop || b->isChecked()))
                stop = b;
        for (QAbstractButton* b : buttons_) {
            if (!b)
                continue;
            const Qt::FocusPolicy policy = b->focusPolicy();
            b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                        : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    std::vector<QPointer<QAbstractButton>> buttons_;
};

} // namespace

void tabToCheckedOption(std::vector<QAbstractButton*> buttons) {
    if (buttons.empty())
        return;
    QAbstractButton* owner = buttons.front();
    new TabStop(buttons, owner);
}

} // namespace ui
