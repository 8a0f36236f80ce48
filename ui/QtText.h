#pragma once
// Text from the Qt-free layers, which hold it as UTF-8, for the widgets.

#include <QString>

#include <string_view>

namespace ui {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace ui
