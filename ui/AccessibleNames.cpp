/*
 * Gives the controls of a built form their names for assistive technology. nameFromCaptions pairs
 * controls with caption labels by geometry alone, then connects to the labels' change signals so
 * that names keep up with the text. Separately, installAccessibleRoles registers a factory through
 * which Qt obtains custom interfaces for combo boxes, push buttons and windows marked with the
 * "builtForm" property. The two halves meet in the widget's accessible name, which the first sets
 * and the interfaces read back.
 */
#include "ui/AccessibleNames.h"

#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Label.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <cstring>
#include <optional>
#include <set>

namespace ui {

namespace {

constexpr int NearbyTwips = 400; // how far a caption beside a box may stand

// Positions are compared only between controls with the same container name; two controls without
// a container also match.
bool sameParent(const ControlRow& a, const ControlRow& b) {
    if (!a.look.in || !b.look.in)
        return a.look.in == b.look.in;
    return std::strcmp(a.look.in, b.look.in) == 0;
}

// Shared edges count as inside, so a control exactly as large as its panel is contained.
bool contains(const ControlRow& outer, const ControlRow& inner) {
    return outer.left <= inner.left && outer.top <= inner.top &&
           outer.left + outer.width >= inner.left + inner.width &&
           outer.top + outer.height >= inner.top + inner.height;
}

// Widened before multiplying, so the product is not limited to the range of int.
long long area(const ControlRow& r) {
    return static_cast<long long>(r.width) * r.height;
}

bool isBox(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::DropDownList ||
           kind == ControlKind::DropDownCombo;
}

// The smallest bordered label that holds `control`.
const BuiltControl* captionPanel(const BuiltControl& control,
                                 std::span<const BuiltControl> controls) {
    const BuiltControl* best = nullptr;
    for (const BuiltControl& c : controls) {
        // A result cell is a label too and would contain itself, hence the identity test.
        if (&c == &control || c.row->kind != ControlKind::Label || !c.row->look.border ||
            !sameParent(*c.row, *control.row) || !contains(*c.row, *control.row))
            continue;
        // With nested panels the innermost wins; of two equal areas the earlier control is kept.
        if (!best || area(*c.row) < area(*best->row))
            best = &c;
    }
    return best;
}

// A label with a caption standing right above `control` or just left of it.
const BuiltControl* captionBeside(const BuiltControl& control,
                                  std::span<const BuiltControl> controls) {
    const ControlRow& box = *control.row;
    const BuiltControl* best = nullptr;
    // One more than the limit, so a gap of exactly 400 is accepted and a label that matches
    // neither position, keeping 401, is never chosen.
    int bestGap = NearbyTwips + 1;
    for (const BuiltControl& c : controls) {
        const ControlRow& l = *c.row;
        if (l.kind != ControlKind::Label || !*l.caption || !sameParent(l, box))
            continue;
        // Strict comparisons: a label that merely touches the box's edge line does not overlap it.
        const bool overlapsAcross = l.left < box.left + box.width && box.left < l.left + l.width;
        const bool overlapsDown = l.top < box.top + box.height && box.top < l.top + l.height;
        int gap = NearbyTwips + 1;
        // The label may reach down to the middle of the box. For a box at top 1000 with height
        // 300, a label ending at 950 has gap 50, one ending at 1040 has gap 0, and one ending at
        // 1200 is not above it. The same test is then made sideways for a label at the left.
        if (overlapsAcross && l.top + l.height <= box.top + box.height / 2)
            gap = std::max(0, box.top - (l.top + l.height));
        else if (overlapsDown && l.left + l.width <= box.left + box.width / 2)
            gap = std::max(0, box.left - (l.left + l.width));
        if (gap < bestGap) {
            bestGap = gap;
            best = &c;
        }
    }
    return best;
}

// Widgets that are neither button nor label give an empty text, so boxes and lists are named by
// their caption alone.
QString ownCaption(const QWidget& w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    return {};
}

void setName(QWidget& w, const QString& name) {
    w.setAccessibleName(name);
    // The line edit of an editable combo box is a widget of its own and does not take over the
    // name set on the box.
    if (auto* box = qobject_cast<QComboBox*>(&w); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}

// Keeps `target` named from `caption` (and, for a result cell, its own
// value) whenever either label's text is set.
void follow(QWidget& target, const Label& caption, bool withValue, bool withOwnCaption) {
    // The lambda holds references, but the connections have the labels as senders and `target` as
    // receiver, so Qt drops them when either end is destroyed.
    auto update = [&target, &caption, withValue, withOwnCaption] {
        QString name = accessibleCaption(caption.text());
        const QString own = ownCaption(target).simplified().remove(u'&');
        // An option button reads as "caption: own text" and a result cell as "caption, value".
        // Whichever part is empty is left out along with its separator.
        if (withOwnCaption && !own.isEmpty())
            name = name.isEmpty() ? own : name + ": " + own;
        else if (withValue && !own.isEmpty())
            name = name.isEmpty() ? own : name + ", " + own;
        setName(target, name);
    };
    update();
    QObject::connect(&caption, &Label::captionChanged, &target, update);
    // A result cell changes its own value as well, so it needs a second connection besides the
    // caption's.
    if (auto* label = qobject_cast<Label*>(&target); label && withValue)
        QObject::connect(label, &Label::captionChanged, &target, update);
}

// Keeps a label that is not a result cell named after its own text, without
// the blanks that place it on the panel; a caption panel reads like the
// names it gives ("Annual interest rate (%)").
void followOwnText(Label& label, bool isCaption) {
    auto update = [&label, isCaption] {
        label.setAccessibleName(isCaption ? accessibleCaption(label.text())
                                          : label.text().simplified());
    };
    update();
    QObject::connect(&label, &Label::captionChanged, &label, update);
}

// "Alt+H" for "Quick &Help".
QString accessKey(const QPushButton& button) {
    return QKeySequence::mnemonic(button.text()).toString(QKeySequence::NativeText);
}

// A push button read by its caption without the blanks that place it
// (" To Printer"), also after the program changes the caption.
class NamedButton : public QAccessibleWidget {
public:
    explicit NamedButton(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override {
        auto* button = static_cast<QPushButton*>(widget());
        // A name set on the button takes precedence; only without one is the caption used. It is
        // read at each query, so no change signal is needed.
        if (t == QAccessible::Name && button->accessibleName().isEmpty())
            return button->text().remove(u'&').simplified();
        if (t == QAccessible::Accelerator)
            return accessKey(*button);
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        auto* button = static_cast<QPushButton*>(widget());
        s.pressed = button->isDown();
        s.checkable = button->isCheckable();
        s.checked = button->isChecked();
        s.defaultButton = button->isDefault();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        const QString key = accessKey(*static_cast<QPushButton*>(widget()));
        // A caption without a mnemonic gives an empty key, and the question then goes to the base
        // class.
        if (action == pressAction() && !key.isEmpty())
            return {key};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void doAction(const QString& action) override {
        // Clicked later, as a key press would, so that a modal dialog the
        // button opens does not hold up the reader's call.
        if (action == pressAction())
            static_cast<QPushButton*>(widget())->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A combo box whose name is its own, not the entry it shows (Qt names a
// list by its text on Linux); everything else is the plain widget's.
class NamedList : public QAccessibleWidget {
public:
    explicit NamedList(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override {
        auto* box = static_cast<QComboBox*>(widget());
        // The shown entry is reported as the value, which keeps it apart from the name.
        if (t == QAccessible::Value)
            return box->currentText().trimmed();
        if (t == QAccessible::Name && !box->accessibleName().isEmpty())
            return box->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        auto* box = static_cast<QComboBox*>(widget());
        s.expandable = true;
        s.editable = box->isEditable();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // A press opens the list too, though only the show-menu action is added to the action
        // names.
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt asks a factory for the object's own class first and then for its base classes. Answering only
// when the name is the object's real class settles the choice at the first question; a null result
// lets Qt carry on with its usual lookup.
QAccessibleInterface* formAccessible(const QString& className, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || !w->property("builtForm").toBool() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (auto* box = qobject_cast<QComboBox*>(w))
        return new NamedList(box);
    if (auto* button = qobject_cast<QPushButton*>(w))
        return new NamedButton(button);
    // Dialogs are left to Qt, which gives them their own role.
    if (w->isWindow() && !qobject_cast<QDialog*>(w))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

} // namespace

QString accessibleCaption(const QString& caption) {
    // Needs a non-blank character before the parenthesis, so "rate(%)" gains a blank while "rate
    // (%)" and a leading "(" stay unchanged.
    static const QRegularExpression beforeParen(QStringLiteral(R"((\S)\()"));
    QString text = caption;
    text.remove(u'&');
    // Blanks go before the full stops are chopped, since a trailing blank would hide them. "Total
    // ." then leaves "Total " after the chop, which is why the result is trimmed once more.
    text = text.simplified();
    while (text.endsWith(u'.'))
        text.chop(1);
    text.replace(beforeParen, QStringLiteral("\\1 ("));
    return text.trimmed();
}

// Works in two passes, because whether a label serves as a caption is known only after every
// control has looked for one.
void nameFromCaptions(std::span<const BuiltControl> controls) {
    std::set<const QWidget*> captions;
    std::set<const QWidget*> resultCells;
    for (const BuiltControl& c : controls) {
        const ControlKind kind = c.row->kind;
        const bool option = kind == ControlKind::Option;
        const bool resultCell = kind == ControlKind::Label;
        if (!isBox(kind) && !option && !resultCell)
            continue;
        const BuiltControl* caption = captionPanel(c, controls);
        // Only boxes and lists fall back to a neighbouring caption. A label or option button
        // outside a panel is not paired, so a plain text is not mistaken for a result cell.
        if (!caption && isBox(kind))
            caption = captionBeside(c, controls);
        if (!caption)
            continue;
        follow(*c.widget, *static_cast<Label*>(caption->widget), resultCell, option);
        captions.insert(caption->widget);
        if (resultCell)
            resultCells.insert(c.widget);
    }
    // Result cells are skipped, as naming them after their own text would overwrite the caption
    // and value name. This also holds for a label that is both a cell in an outer panel and a
    // caption for others.
    for (const BuiltControl& c : controls)
        if (c.row->kind == ControlKind::Label && !resultCells.contains(c.widget))
            followOwnText(*static_cast<Label*>(c.widget), captions.contains(c.widget));
}

void nameGrid(Grid& grid, const QString& name) {
    // The table view inside the grid is a separate widget, so both get the name.
    grid.setAccessibleName(name);
    grid.view()->setAccessibleName(name);
}

void describe(const Form& form, const QString& name, const QString& description) {
    form.get(name)->setAccessibleDescription(description.simplified());
}

// Best called before the forms are shown: Qt keeps an interface once it has made one for an
// object, and a factory added later does not replace it.
void installAccessibleRoles() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(formAccessible);
}

} // namespace ui
