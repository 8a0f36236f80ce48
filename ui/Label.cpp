/*
 * A plain-text label whose border and inner margin are both turned into contents margins, which
 * the base class uses to place the text and fitToText adds to the text's size. In fit-width mode
 * wrapping is off and a new text or inner margin resizes the label at once.
 */
#include "ui/Label.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {
constexpr int BorderWidth = 1;
}

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setBorder(bool on) {
    border_ = on;
    applyMargins();
}

void Label::setInnerMargin(int pixels) {
    innerMargin_ = std::max(0, pixels);
    applyMargins();
    if (fitWidth_)
        fitToText();
}

void Label::applyMargins() {
    const int m = border_ ? BorderWidth : 0;
    setContentsMargins(m + innerMargin_, m, m + innerMargin_, m);
    update();
}

void Label::setFitWidth(bool on) {
    fitWidth_ = on;
    setWordWrap(!on);
    if (on)
        fitToText();
}

void Label::setText(const QString& text) {
    // Compared before the base class replaces the old text. The signal goes out only for a
    // different text, after any resize.
    const bool changed = text != QLabel::text();
    QLabel::setText(text);
    if (fitWidth_)
        fitToText();
    if (changed)
        emit captionChanged();
}

void Label::fitToText() {
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    const int w = fm.horizontalAdvance(text()) + m.left() + m.right();
    const int h = fm.height() + m.top() + m.bottom();
    resize(w, h);
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!border_)
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, BorderWidth));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past its rectangle's width and height, so both are
    // reduced by 1 to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui
