// The one builder that turns a layout table into widgets (see Form.h).

#include "ui/Form.h"

#include "ui/AccessibleNames.h"
#include "ui/CharacterLimit.h"
#include "ui/FormKeys.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/OptionGroupFocus.h"
#include "ui/Styling.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <algorithm>

namespace ui {

namespace {

// The kinds that stack() puts at the bottom, so that a large label cannot cover a box or button.
bool liesBelow(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Frame;
}

// Decides both the focus policy in add() and the members of the focus order, so the two cannot
// disagree.
bool takesFocus(ControlKind kind) {
    return kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Chart;
}

// "CPeriod(3)" -> ("CPeriod", 3); anything else -> (name, -1).
std::pair<QString, int> splitIndexedName(const QString& name) {
    // Compiled once and kept for later calls. The pattern takes digits only, so -1 can never be a
    // real index.
    static const QRegularExpression indexed(QStringLiteral(R"(^(\w+)\((\d+)\)$)"));
    const QRegularExpressionMatch m = indexed.match(name);
    if (!m.hasMatch())
        return {name, -1};
    return {m.captured(1), m.captured(2).toInt()};
}

using Built = BuiltControl;

} // namespace

// Lives only while the Form constructor runs. It fills the Form's private maps and focus order as
// a friend, and keeps built_ as its own list of row and widget pairs for the passes that need all
// controls at once.
class FormBuilder {
public:
    FormBuilder(Form& form, const FormOptions& options) : form_(form), options_(options) {}

    // The passes after the two loops work on the complete built_ list, so they cannot move before
    // them.
    void build(const WindowLayout& layout, std::span<const ControlRow> controls) {
        setUpWindow(layout);
        // Frames first, so the controls that sit in them find their parent.
        for (const ControlRow& c : controls)
            if (c.kind == ControlKind::Frame)
                add(c);
        for (const ControlRow& c : controls)
            if (c.kind != ControlKind::Frame)
                add(c);
        stack();
        orderFocus();
        groupOptionStops();
        nameFromCaptions(built_);
    }

private:
    void setUpWindow(const WindowLayout& layout) {
        QWidget& w = form_.window_;
        w.setWindowTitle(QString::fromUtf8(layout.caption));
        installAccessibleRoles();
        w.setProperty("builtForm", true);
        // The window has no window font to fall back on, so Auto and Window both become the dialog
        // font here.
        const FontChoice f = layout.font == FontChoice::Auto || layout.font == FontChoice::Window
                                 ? FontChoice::Dialog
                                 : layout.font;
        if (auto font = fontFor(f, ControlKind::Label))
            w.setFont(*font);
        setWindowBackground(w, layout.background);
        placeWindow(w, layout.frame, form_.scale_);
        // Only a QDialog brings its own handling of Enter and Escape.
        if (qobject_cast<QDialog*>(&w))
            dropDialogKeys(w);
    }

    // Finds only controls already added, so a frame that lies in another frame must come after it
    // in the table.
    QWidget* parentFor(const ControlRow& c) {
        if (!c.look.in)
            return &form_.window_;
        QWidget* frame = form_.find(QString::fromUtf8(c.look.in));
        if (!frame)
            throw std::logic_error(std::string("control ") + c.name + " lies in unknown frame " +
                                   c.look.in);
        return frame;
    }

    void add(const ControlRow& c) {
        const QString name = QString::fromUtf8(c.name);
        // Checked before the widget is made, since a second insert under the same name would
        // replace the first in controls_ and leave it unreachable by name.
        if (form_.controls_.contains(name))
            throw std::logic_error(std::string("two controls named ") + c.name);
        QWidget* parent = parentFor(c);
        QWidget* w = create(c, parent);
        w->setObjectName(name);
        w->setProperty("tab", c.tab);
        // Before anything asks for its accessible interface (see AccessibleNames.h).
        w->setProperty("builtForm", true);
        // Positions count from the parent's corner, so a control in a frame has its left and top
        // relative to that frame.
        w->setGeometry(form_.scale_.toPixels(TwipsRect{c.left, c.top, c.width, c.height}));
        if (auto font = fontFor(c.look.font, c.kind))
            w->setFont(*font);
        applyColours(*w, c.kind, c.look.back, c.look.text);
        if (!takesFocus(c.kind))
            w->setFocusPolicy(Qt::NoFocus);
        // An explicit hide() keeps the control hidden when the window is shown later; without it,
        // it would appear with its parent.
        if (c.look.hidden)
            w->hide();
        if (auto* label = qobject_cast<Label*>(w); label && c.look.fitWidth)
            label->setFitWidth(true); // after the font, which the width depends on
        form_.controls_.insert(name, w);
        // Keeps a pointer to the caller's row, not a copy, so the table must stay in place until
        // build() returns.
        built_.push_back({&c, w});
    }

    // Makes the widget with what is special to its kind; add() then sets the name, place, font and
    // colours common to all kinds. The parent owns the widget.
    QWidget* create(const ControlRow& c, QWidget* parent) {
        const QString caption = QString::fromUtf8(c.caption);
        const Qt::Alignment align = toQt(c.look.align);
        switch (c.kind) {
        case ControlKind::Button: {
            auto* b = new QPushButton(parent);
            b->setProperty("builtForm", true); // before setText makes its accessible interface
            b->setText(caption);
            // Enter on a focused button presses it, in dialogs and windows alike.
            b->setAutoDefault(true);
            focusOnAccessKey(*b);
            return b;
        }
        case ControlKind::Label: {
            auto* l = new Label(parent);
            l->setAlignment(align | Qt::AlignTop);
            l->setBorder(c.look.border);
            l->setText(caption);
            return l;
        }
        case ControlKind::TextBox: {
            auto* e = new QLineEdit(caption, parent);
            e->setAlignment(align | Qt::AlignVCenter);
            // A maxLength of 0 or below means no limit. The box owns its validator, so the two are
            // deleted together.
            if (c.look.maxLength > 0)
                e->setValidator(new CharacterLimit(c.look.maxLength, e));
            return e;
        }
        case ControlKind::MultiLineBox: {
            auto* e = new QTextEdit(parent);
            // Pasted text loses its formatting and takes the look of the box.
            e->setAcceptRichText(false);
            e->setPlainText(caption);
            e->setLineWrapMode(QTextEdit::WidgetWidth);
            return e;
        }
        case ControlKind::DropDownList: {
            auto* box = new QComboBox(parent);
            box->setProperty("builtForm", true); // before its accessible interface is made
            box->setEditable(false);
            // The caption is not an entry of the list; it shows only while no entry is selected.
            box->setPlaceholderText(caption);
            return box;
        }
        case ControlKind::DropDownCombo: {
            auto* box = new QComboBox(parent);
            box->setProperty("builtForm", true); // before its accessible interface is made
            box->setEditable(true);
            // Without this, Enter would add the typed text to the list as a new entry.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setEditText(caption);
            return box;
        }
        case ControlKind::Option: {
            auto* o = new QRadioButton(caption, parent);
            focusOnAccessKey(*o);
            addToGroup(*o, QString::fromUtf8(c.name));
            return o;
        }
        case ControlKind::Frame:
            return new QGroupBox(caption, parent);
        case ControlKind::Grid:
            return new Grid(parent, form_.scale_);
        case ControlKind::Chart:
            return options_.chart ? options_.chart(parent) : new QWidget(parent);
        }
        // Reached only by a value that is none of the enumerators, as each of the cases returns.
        throw std::logic_error("unknown control kind");
    }

    // An option named without an index joins no button group; Qt keeps it exclusive with its
    // siblings, and groupOptionStops() gathers it by its parent.
    void addToGroup(QRadioButton& option, const QString& name) {
        const auto [group, index] = splitIndexedName(name);
        if (index < 0)
            return;
        option.setProperty("group", group);
        option.setProperty("index", index);
        // A reference into the hash: an unknown name gets a null entry, and the assignment below
        // fills that entry. "CPeriod(0)" creates the group and "CPeriod(1)" finds it again.
        QButtonGroup*& g = form_.groups_[group];
        if (!g) {
            g = new QButtonGroup(&form_.window_);
            g->setObjectName(group);
            g->setExclusive(true);
        }
        // The index becomes the button id, by which Form::option() looks it up.
        g->addButton(&option, index);
    }

    // Overlap order within each parent: labels and frames at the bottom,
    // larger ones lower; every other control above them in tab order.
    void stack() {
        std::vector<Built> order = built_;
        // Widened before multiplying, because twip sizes give large products. A label of 3000 by
        // 300 has 900000 and one of 600 by 300 has 180000, so the larger is raised first and ends
        // up below.
        auto area = [](const ControlRow& s) { return static_cast<long long>(s.width) * s.height; };
        std::stable_sort(order.begin(), order.end(), [&](const Built& a, const Built& b) {
            const bool aBelow = liesBelow(a.row->kind);
            const bool bBelow = liesBelow(b.row->kind);
            if (aBelow != bBelow)
                return aBelow;
            if (aBelow)
                return area(*a.row) > area(*b.row);
            return a.row->tab < b.row->tab;
        });
        // Each raise() puts the widget above its siblings, so the last one in the order lies on
        // top. Widgets with other parents are not affected, which is why one sorted list serves
        // all parents.
        for (const Built& b : order)
            b.widget->raise();
    }

    // Equal tab numbers keep their order in built_, thanks to the stable sort. Hidden controls
    // stay in the focus order, ready for when they are shown, but do not get the first focus.
    void orderFocus() {
        std::vector<Built> order;
        for (const Built& b : built_)
            if (takesFocus(b.row->kind))
                order.push_back(b);
        std::stable_sort(order.begin(), order.end(),
                         [](const Built& a, const Built& b) { return a.row->tab < b.row->tab; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            form_.focusOrder_.push_back(order[i].widget);
            // Links each control to the one before it. The pairs must be set from first to last,
            // so that each link continues the chain already made.
            if (i > 0)
                QWidget::setTabOrder(order[i - 1].widget, order[i].widget);
        }
        for (const Built& b : order) {
            if (!b.row->look.hidden) {
                b.widget->setFocus();
                break;
            }
        }
    }

    // Each option group, indexed or made of sibling options, is one stop
    // in the focus order, at its checked button.
    void groupOptionStops() {
        std::vector<Built> options;
        for (const Built& b : built_)
            if (b.row->kind == ControlKind::Option)
                options.push_back(b);
        std::stable_sort(options.begin(), options.end(),
                         [](const Built& a, const Built& b) { return a.row->tab < b.row->tab; });
        std::vector<std::pair<const QObject*, std::vector<QAbstractButton*>>> groups;
        for (const Built& b : options) {
            auto* button = static_cast<QAbstractButton*>(b.widget);
            // Options of one button group belong together even when their parents differ; options
            // without a group are told apart by parent alone. Two such sets on the same parent
            // therefore count as one.
            const QObject* key = button->group() ? static_cast<const QObject*>(button->group())
                                                 : button->parentWidget();
            // A plain search keeps the groups in the order of their first option and the buttons
            // of each in tab order, which a map keyed by pointer would not do for the groups.
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [key](const auto& g) { return g.first == key; });
            if (it == groups.end())
                groups.push_back({key, {button}});
            else
                it->second.push_back(button);
        }
        for (auto& [key, buttons] : groups)
            tabToCheckedOption(std::move(buttons));
    }

    Form& form_;
    // Refers to the constructor's parameter, which outlives the builder.
    const FormOptions& options_;
    std::vector<Built> built_;
};

Form::Form(QWidget& window, const WindowLayout& layout, std::span<const ControlRow> controls,
           FormOptions options)
    : window_(window), scale_(options.scale) {
    // The window and scale are set before this runs, and the builder reads both. An exception from
    // a faulty table leaves the constructor, so no half-filled Form is ever handed out.
    FormBuilder(*this, options).build(layout, controls);
}

} // namespace ui
