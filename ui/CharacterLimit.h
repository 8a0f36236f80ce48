#pragma once
// The character limit of a text box, counted in characters (code points)
// rather than in UTF-16 units: a character outside the Basic Multilingual
// Plane, such as an emoji, counts once and is never cut in half. An edit that
// would go beyond the limit is refused whole.

#include <QValidator>

namespace ui {

class CharacterLimit : public QValidator {
public:
    CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& input, int& cursor) const override;

    int limit() const { return limit_; }

private:
    int limit_;
};

/// Number of characters (code points) in `text`; a lone surrogate counts as one.
int characterCount(QStringView text);

} // namespace ui
