#include "ui/OptionGroupFocus.h"

#include <QAbstractButton>
#include <QEvent>

namespace ui {

namespace {

class TabStop : public QObject {
public:
    TabStop(std::vector<QAbstractButton*> buttons, QObject* parent)
        : QObject(parent), buttons_(std::move(buttons)) {
        for (QAbstractButton* b : buttons_) {
            connect(b, &QAbstractButton::toggled, this, &TabStop::apply);
            b->installEventFilter(this);
        }
        apply();
    }

protected:
    // Qt moves the stop to whichever button takes the focus; once the focus
    // leaves it goes back to the checked one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        QAbstractButton* stop = buttons_.front();
        for (QAbstractButton* b : buttons_)
            if (b->isChecked())
                stop = b;
        for (QAbstractButton* b : buttons_) {
            const Qt::FocusPolicy policy = b->focusPolicy();
            b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                        : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    std::vector<QAbstractButton*> buttons_;
};

} // namespace

void tabToCheckedOption(std::vector<QAbstractButton*> buttons) {
    if (buttons.empty())
        return;
    QAbstractButton* owner = buttons.front();
    new TabStop(std::move(buttons), owner);
}

} // namespace ui
