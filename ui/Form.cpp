/*
 * Finds the option buttons that the builder grouped: group() gives null for an unknown name, while
 * option() takes the index as the button id and throws when nothing matches.
 */
#include "ui/Form.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace ui {

QButtonGroup* Form::group(const QString& name) const {
    return groups_.value(name, nullptr);
}

QRadioButton* Form::option(const QString& name, int index) const {
    QButtonGroup* g = group(name);
    auto* o = g ? qobject_cast<QRadioButton*>(g->button(index)) : nullptr;
    if (!o)
        throw std::logic_error("form has no option button " + name.toStdString() + "(" +
                               std::to_string(index) + ")");
    return o;
}

} // namespace ui
