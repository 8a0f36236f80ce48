#pragma once
// What a key press types, as the windows' key handlers see it: one
// character code, or nothing for keys that only move or act (arrows, Home,
// Delete, Tab, Escape, function keys). The handlers decide on that code
// whether a key passes, is refused with a beep, or has a meaning of its own
// (Enter moves the focus on).

#include <QKeyEvent>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace ui {

/// 13 for Enter, 8 for Backspace (127 with Ctrl), a control code for
/// Ctrl and a letter (22 for paste, Shift+Insert included), otherwise the
/// printable character typed (codes above 32767 read as 32767).
std::optional<std::int16_t> typedCharacter(const QKeyEvent& key);

/// The decimal separator of the desktop's locale (QLocale()), "," in de_DE.
char16_t localeDecimalSeparator();

/// Types `code` into `box` in place of the key being handled, as if that
/// key had been pressed (the box's limits apply).
void typeInstead(QLineEdit& box, std::int16_t code);

/// Keeps text from reaching `box` other than by typed keys: no context
/// menu, no dropped text, no middle-click paste. The box's key handler is
/// then the only way in.
void acceptTypedKeysOnly(QLineEdit& box);

} // namespace ui
