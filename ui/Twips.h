#pragma once
// Twips (1/1440 inch) are the unit of every window layout. They become
// pixels at the screen's logical resolution.

#include <QRect>

class QWidget;

namespace ui {

inline constexpr int TwipsPerInch = 1440;

/// A rectangle in twips: left and top from the parent's top-left corner.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// Converts twips to pixels at one resolution (dots per inch).
/// A rectangle's edges are converted one by one, so controls that touch in
/// twips also touch in pixels, whatever the rounding.
class TwipsScale {
public:
    explicit TwipsScale(double dotsPerInch);

    /// The primary screen's logical resolution, 96 when there is no screen.
    static TwipsScale screen();

    double dotsPerInch() const { return dpi_; }
    /// A position or length in pixels, rounded to the nearest pixel.
    int toPixels(int twips) const;
    /// The number of twips that `pixels` covers (rounded).
    int toTwips(int pixels) const;
    QRect toPixels(const TwipsRect& rect) const;

private:
    double dpi_;
};

/// Places a top-level window: its frame's top-left corner at (left, top)
/// and its client area (the part the controls lie in) width x height.
/// The layouts give the size the controls need, so that size is the client
/// area; the window frame and title bar come on top of it.
void placeWindow(QWidget& window, const TwipsRect& rect, const TwipsScale& scale);

} // namespace ui
