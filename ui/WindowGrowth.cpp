/*
 * The constructor records the window's size and each named control's geometry, then filters the
 * window's events. Each resize places the controls afresh from those recorded values, so rounding
 * errors don't build up.
 */
#include "ui/WindowGrowth.h"

#include "ui/Form.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>

namespace ui {

WindowGrowth::WindowGrowth(const Form& form, std::span<const Growth> rules)
    : QObject(&form.window()), window_(form.window()), base_(form.window().size()) {
    for (const Growth& g : rules) {
        QWidget* w = form.get(QString::fromUtf8(g.name));
        followers_.push_back({w, w->geometry(), g});
    }
    window_.setMinimumSize(base_);
    window_.installEventFilter(this);
}

bool WindowGrowth::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize)
        follow(static_cast<QResizeEvent*>(event)->size());
    // The base filter returns false, so the window still handles its own resize.
    return QObject::eventFilter(watched, event);
}

void WindowGrowth::follow(QSize size) {
    const int dx = std::max(0, size.width() - base_.width());
    const int dy = std::max(0, size.height() - base_.height());
    // Rounds to whole pixels, halves away from zero: a share of 0.5 in 101 extra pixels gives 51.
    auto share = [](double part, int growth) { return int(std::lround(part * growth)); };
    for (const Follower& f : followers_) {
        const Growth& g = f.growth;
        f.widget->setGeometry(f.base.x() + share(g.moveX, dx), f.base.y() + share(g.moveY, dy),
                              f.base.width() + share(g.growX, dx),
                              f.base.height() + share(g.growY, dy));
    }
}

} // namespace ui
