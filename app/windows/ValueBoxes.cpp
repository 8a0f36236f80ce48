/*
 * Six controls share one event filter, which sorts each event by control: key presses go to
 * valueBoxKey(), listKey() or helpBoxKey(), and loss of focus goes to leave(). A key handler that
 * returns true swallows the key; false lets the control act on it. The edit flag links the two
 * paths: a key turns it on through invalidate(), and leave() reads the text only while it is on.
 * set() writes the stored value and the shown text together, so the next takeover has a matching
 * pair to start from.
 */
#include "app/windows/ValueBoxes.h"

#include "format/KeyFilters.h"
#include "present/CalculationMessages.h"

#include "ui/Beep.h"
#include "ui/MessageBox.h"
#include "ui/TypedKey.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

#include <initializer_list>

namespace fernmoor {

namespace {

constexpr const char* TermLimitTitle = "Help";

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// The control pointers are used without a null test, and rate and term must be editable lists,
// since lineEdit() gives null for a list that is not.
ValueBoxes::ValueBoxes(const ValueBoxControls& controls, TermUnit termUnit, QString currencySymbol)
    : controls_(controls), termUnit_(termUnit), currencySymbol_(std::move(currencySymbol)) {
    ui::acceptTypedKeysOnly(*controls_.principal);
    for (QComboBox* box : {controls_.rate, controls_.term}) {
        // An editable list completes typed text by default, which would put characters in the box
        // that no key filter has seen.
        box->setCompleter(nullptr);
        ui::acceptTypedKeysOnly(*box->lineEdit());
    }
    controls_.help->setReadOnly(true);
    controls_.help->setTabChangesFocus(true);
    controls_.help->setContextMenuPolicy(Qt::NoContextMenu);
    // An editable list gets the keys and the focus; it hands the keys on to
    // its line edit itself.
    for (QObject* watched : std::initializer_list<QObject*>{controls_.principal, controls_.rate,
                                                            controls_.term, controls_.compounding,
                                                            controls_.frequency, controls_.help})
        watched->installEventFilter(this);
}

// The edit flag is left as it is; load() and leave() turn it off themselves after calling this.
void ValueBoxes::set(EntryBox box, Money value, const std::string& text) {
    values_[index(box)] = value;
    show(box, text);
}

void ValueBoxes::show(EntryBox box, const std::string& text) {
    edit(box).setText(QString::fromStdString(text));
    shown_[index(box)] = text;
}

QLineEdit& ValueBoxes::edit(EntryBox box) const {
    switch (box) {
    case EntryBox::Principal:
        return *controls_.principal;
    case EntryBox::Rate:
        return *controls_.rate->lineEdit();
    case EntryBox::Term:
        break;
    }
    return *controls_.term->lineEdit();
}

// The filter sits on the rate and term lists themselves, so the comparison is with the list, not
// with its line edit. The other watched controls give nullopt.
std::optional<EntryBox> ValueBoxes::boxOf(const QObject* watched) const {
    if (watched == controls_.principal)
        return EntryBox::Principal;
    if (watched == controls_.rate)
        return EntryBox::Rate;
    if (watched == controls_.term)
        return EntryBox::Term;
    return std::nullopt;
}

// The flag goes up before the signal, so a slot may still change it and have the last word.
void ValueBoxes::invalidate() {
    editStarted_ = true;
    emit resultsInvalid();
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (std::optional<EntryBox> box = boxOf(watched))
            return valueBoxKey(*box, key);
        if (watched == controls_.compounding || watched == controls_.frequency)
            return listKey(*static_cast<QComboBox*>(watched), key);
        if (watched == controls_.help)
            return helpBoxKey(key);
    } else if (event->type() == QEvent::FocusOut) {
        // A list's popup or another application taking the focus is not
        // leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // When either reason applies, the flag and the half-typed text stay as they are until the
        // box is really left.
        const bool leaves = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (std::optional<EntryBox> box = boxOf(watched); box && leaves)
            leave(*box);
    }
    return QObject::eventFilter(watched, event);
}

// Returns true when the key is used up here.
bool ValueBoxes::valueBoxKey(EntryBox box, QKeyEvent& key) {
    if (isEnter(key)) {
        QWidget* next = box == EntryBox::Principal ? static_cast<QWidget*>(controls_.rate)
                        : box == EntryBox::Rate    ? static_cast<QWidget*>(controls_.term)
                                                   : static_cast<QWidget*>(controls_.compounding);
        // The tab reason counts as leaving in eventFilter(), so moving on with Enter also takes
        // the text over.
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The line edit still does the deleting. As the flag is now on, the next typed key joins the
    // remaining text instead of emptying the box.
    if (key.key() == Qt::Key_Delete) {
        invalidate();
        return false;
    }
    const std::optional<std::int16_t> code = ui::typedCharacter(key);
    if (!code)
        return false;
    const FilteredKey filtered = box == EntryBox::Term
                                     ? DigitKeyFilter(*code)
                                     : DecimalKeyFilter(*code, ui::localeDecimalSeparator());
    // The first key typed after a value was shown replaces it, even a key
    // the filter refuses.
    if (!editStarted_) {
        // With "10.125%" shown and the flag off, typing 7 first empties the box; invalidate() then
        // turns the flag on, so a following 5 gives 75.
        edit(box).clear();
        invalidate();
    }
    if (filtered.refused) {
        ui::beep();
        return true;
    }
    // The filter swapped the character, so the replacement is typed here and the original key is
    // used up; otherwise both would appear.
    if (filtered.code != *code) {
        ui::typeInstead(edit(box), filtered.code);
        return true;
    }
    return false;
}

void ValueBoxes::leave(EntryBox box) {
    QLineEdit& e = edit(box);
    QWidget* window = controls_.principal->window();
    // The limit is checked before the takeover, so that an edited term is taken over as the limit
    // and not as the excessive number.
    if (box == EntryBox::Term && ExceedsTermLimit(e.text().toStdString(), termUnit_)) {
        ui::MessageBox::show(window, QString::fromStdString(TermLimitText(termUnit_)),
                             TermLimitTitle);
        e.setText(QString::number(TermLimit(termUnit_)));
    }
    if (editStarted_) {
        const TakeOver taken =
            TakeOverEntry(box, e.text().toStdString(), shown_[index(box)], values_[index(box)],
                          currencySymbol_.toStdString(), termUnit_);
        // set() runs after a wrong entry too, so the box and the stored value are both replaced by
        // what the takeover returned.
        if (taken.wrongEntry)
            ui::MessageBox::show(window, WrongEntryMessage, WrongEntryTitle);
        set(box, taken.value, taken.text);
    }
    editStarted_ = false;
}

bool ValueBoxes::listKey(const QComboBox& list, QKeyEvent& key) {
    if (isEnter(key)) {
        QWidget* next = &list == controls_.compounding ? static_cast<QWidget*>(controls_.frequency)
                                                       : controls_.calculate;
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    // The lists take no typing; a typed letter would otherwise pick an entry.
    if (ui::typedCharacter(key)) {
        // Keys that typedCharacter() does not read fall through to the list and keep their usual
        // effect there.
        ui::beep();
        invalidate();
        return true;
    }
    return false;
}

// Unlike listKey(), this leaves the results alone, because the help box holds no input to the
// calculation.
bool ValueBoxes::helpBoxKey(QKeyEvent& key) {
    if (isEnter(key)) {
        controls_.principal->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (ui::typedCharacter(key)) {
        ui::beep();
        return true;
    }
    return false;
}

} // namespace fernmoor
