#pragma once
// The label of the layouts: plain text that wraps at blanks, an optional
// single-line border, and optionally a width that follows the text.

#include <QLabel>

namespace ui {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setBorder(bool on);
    /// Room in pixels between the border and the text, left and right.
    void setInnerMargin(int pixels);

    /// When on, every setText() resizes the label to fit its text on one
    /// line (left and top stay); otherwise the text wraps at blanks.
    void setFitWidth(bool on);

    /// Sets the caption, keeping every blank. Call it through ui::Label:
    /// QLabel::setText() does not widen a fit-width label.
    void setText(const QString& text);

signals:
    /// The caption was set through setText().
    void captionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();
    void applyMargins();

    bool border_ = false;
    bool fitWidth_ = false;
    int innerMargin_ = 0;
};

} // namespace ui
