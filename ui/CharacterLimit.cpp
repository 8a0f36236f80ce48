/*
 * Measures input in code points and answers Acceptable or Invalid, never Intermediate, so an
 * over-long edit is refused at once.
 */
#include "ui/CharacterLimit.h"

namespace ui {

int characterCount(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

QValidator::State CharacterLimit::validate(QString& input, int&) const {
    return characterCount(input) <= limit_ ? Acceptable : Invalid;
}

} // namespace ui
