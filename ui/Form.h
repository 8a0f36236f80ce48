#pragma once
// A window built from its layout table. The window class keeps the Form and
// finds its controls by name:
//
//     static constexpr ui::ControlRow kControls[] = {
//         {0, "InYear", ui::ControlKind::TextBox, "", 180, 0, 780, 315,
//          {.back = ui::Colour::Yellow, .align = ui::Align::Centre, .maxLength = 2}},
//         ...
//     };
//     form_ = std::make_unique<ui::Form>(*this, kWindow, kControls);
//     auto* year = form_->get<QLineEdit>("InYear");
//
// What the builder does for every window:
// - twips become pixels at the scale given (the screen's by default); the
//   window's Width x Height become its client area (ui::placeWindow);
// - colours and fonts of the look (buttons in "MS Sans Serif" bold unless
//   the row says otherwise, every other control in the window font);
// - focus order follows the tab column; labels, frames and the chart never
//   take the focus; the first control that can take it has it when the
//   window opens;
// - an access key moves the focus to its button before pressing it; Enter
//   presses a focused button; in a dialog, Enter elsewhere and Escape do
//   nothing by themselves (the window's key handling decides);
// - overlap: buttons, boxes, lists, grids and the chart lie above labels
//   and frames, and of two overlapping labels the smaller lies above;
// - option buttons named "Group(i)" (e.g. "CPeriod(0)") keep that exact
//   objectName, carry the properties "group" ("CPeriod") and "index" (0),
//   and belong to the exclusive QButtonGroup group("CPeriod") with id i.
//   Option buttons without an index are exclusive with their siblings.

#include "ui/Layout.h"
#include "ui/Twips.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace ui {

/// Makes the chart control of a window, as a child of `parent`.
using ChartFactory = std::function<QWidget*(QWidget* parent)>;

struct FormOptions {
    TwipsScale scale = TwipsScale::screen();
    /// Makes ControlKind::Chart controls; a plain QWidget when empty.
    ChartFactory chart = {};
};

class Form {
public:
    /// Builds every control of `controls` on `window` and sets the window's
    /// caption, background, font, position and client size from `layout`.
    Form(QWidget& window, const WindowLayout& layout, std::span<const ControlRow> controls,
         FormOptions options = {});

    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    /// The control called `name`, as a W. Throws std::logic_error when there
    /// is no such control or it is not a W: a typo in a window's code should
    /// fail at once.
    template <class W = QWidget> W* get(const QString& name) const {
        W* w = qobject_cast<W*>(find(name));
        if (!w)
            throw std::logic_error("form has no control \"" + name.toStdString() +
                                   "\" of the requested kind");
        return w;
    }

    /// The control called `name`, or nullptr.
    QWidget* find(const QString& name) const { return controls_.value(name, nullptr); }

    /// The button group of the indexed option buttons "name(i)".
    QButtonGroup* group(const QString& name) const;
    /// Option button `index` of group `name`; throws std::logic_error if absent.
    QRadioButton* option(const QString& name, int index) const;

    /// The controls that can take the focus, in focus order.
    const std::vector<QWidget*>& focusOrder() const { return focusOrder_; }

    QWidget& window() const { return window_; }
    const TwipsScale& scale() const { return scale_; }

private:
    QWidget& window_;
    TwipsScale scale_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QButtonGroup*> groups_;
    std::vector<QWidget*> focusOrder_;

    friend class FormBuilder;
};

} // namespace ui
