#pragma once
// How the controls of a built window follow it when the user enlarges or
// maximises it: each control named in the rules moves and grows by its
// share of the growth; every other control keeps its place. The window
// never gets smaller than its layout.

#include <QObject>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

class QWidget;

namespace ui {

class Form;

/// The shares of the window's growth a control takes: moveX of the extra
/// width moves it right, growX widens it; likewise down.
struct Growth {
    const char* name;
    double moveX = 0;
    double moveY = 0;
    double growX = 0;
    double growY = 0;
};

class WindowGrowth : public QObject {
public:
    /// Applies `rules` to the controls of `form` from now on; the sizes the
    /// controls and the window have now are where they start from.
    WindowGrowth(const Form& form, std::span<const Growth> rules);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower {
        QWidget* widget;
        QRect base;
        Growth growth;
    };
    void follow(QSize size);

    QWidget& window_;
    QSize base_;
    std::vector<Follower> followers_;
};

} // namespace ui
