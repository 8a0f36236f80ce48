/*
 * Reduces a key press to one 16-bit code that a key handler can judge, and lets it enter another
 * character instead. A filter on the line edit drops the mouse's ways of bringing in text, which
 * would not pass through such a handler.
 */
#include "ui/TypedKey.h"

#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

namespace ui {

namespace {

constexpr std::int16_t Enter = 13;
constexpr std::int16_t Backspace = 8;
constexpr std::int16_t DeleteCharacter = 127;
constexpr std::int16_t Paste = 22; // Ctrl+V

// Returning true from the filter ends an event before the box sees it; other mouse buttons pass,
// so clicking and selecting still work.
class TypedKeysOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // A middle click pastes the selection on X11.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

std::optional<std::int16_t> typedCharacter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Ctrl with Alt does not count as control, because AltGr can arrive that way and the character
    // it types must reach the text test below.
    const bool control =
        mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    case Qt::Key_Backspace:
        return control ? DeleteCharacter : Backspace;
    default:
        break;
    }
    // Comes before the Ctrl branch so that a paste shortcut without a letter gives 22 as well.
    if (key.matches(QKeySequence::Paste))
        return Paste;
    if (control) {
        // Letters count from 1: Ctrl+C is 67 - 65 + 1 = 3.
        if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            return static_cast<std::int16_t>(key.key() - Qt::Key_A + 1);
        return std::nullopt; // a line edit types nothing for other Ctrl keys
    }
    // UCS-4 keeps a character beyond the 16-bit range whole instead of yielding half a surrogate
    // pair.
    const QList<uint> text = key.text().toUcs4();
    if (text.isEmpty())
        return std::nullopt;
    const char32_t c = text.front();
    // isPrint refuses format characters such as the zero-width joiner, so they are let through by
    // category.
    if (!QChar::isPrint(c) && QChar::category(c) != QChar::Other_Format)
        return std::nullopt;
    // Without the cap, codes from 32768 up would not fit the signed result: U+1F600 becomes 32767.
    return static_cast<std::int16_t>(std::min<char32_t>(c, 0x7FFF));
}

char16_t localeDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // A separator longer than one UTF-16 unit cannot be returned, so the point stands in.
    return point.size() == 1 ? point.front().unicode() : u'.';
}

void typeInstead(QLineEdit& box, std::int16_t code) {
    // insert() replaces selected text, as typing does.
    box.insert(QString(QChar(static_cast<char16_t>(code))));
}

void acceptTypedKeysOnly(QLineEdit& box) {
    box.setContextMenuPolicy(Qt::NoContextMenu);
    box.setAcceptDrops(false);
    // The box is the filter's parent and deletes it.
    box.installEventFilter(new TypedKeysOnly(&box));
}

} // namespace ui
