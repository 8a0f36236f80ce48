/*
 * Measures texts and packs rows of them into one character buffer. Each added cell appends its
 * characters, raises its column's widest width when there is a measure, and records where it ends;
 * a cell's start is the end of the cell before it.
 */
#include "ui/GridTexts.h"

#include <algorithm>

namespace ui {

TextWidths::TextWidths(const QFont& font) : metrics_(font) {
    for (int c = 0; c < 128; ++c)
        advance_[c] = metrics_.horizontalAdvance(QChar(c));
}

qreal TextWidths::of(std::string_view utf8) const {
    qreal width = 0;
    for (char ch : utf8) {
        const auto byte = static_cast<unsigned char>(ch);
        // One byte outside ASCII drops the sum so far, and the font measures the whole text
        // instead.
        if (byte >= 128)
            return metrics_.horizontalAdvance(
                QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        width += advance_[byte];
    }
    return width;
}

qreal TextWidths::of(const QString& text) const {
    qreal width = 0;
    for (QChar ch : text) {
        if (ch.unicode() >= 128)
            return metrics_.horizontalAdvance(text);
        width += advance_[ch.unicode()];
    }
    return width;
}

// At least one column, because rows() divides by cols_.
GridTexts::GridTexts(int cols, std::optional<TextWidths> widths)
    : cols_(std::max(cols, 1)), widths_(std::move(widths)),
      widest_(static_cast<std::size_t>(cols_), 0) {}

void GridTexts::reserve(int rows, std::size_t characters) {
    ends_.reserve(static_cast<std::size_t>(std::max(rows, 0)) * cols_);
    chars_.reserve(characters);
}

void GridTexts::addRow(std::span<const std::string> texts) {
    for (int c = 0; c < cols_; ++c) {
        if (static_cast<std::size_t>(c) < texts.size()) {
            const std::string& text = texts[static_cast<std::size_t>(c)];
            chars_ += text;
            if (widths_) {
                qreal& widest = widest_[static_cast<std::size_t>(c)];
                widest = std::max(widest, widths_->of(text));
            }
        }
        // Missing texts record an end too, which keeps cols_ entries per row: "ab" and a missing
        // text give ends 2 and 2, the second cell empty.
        ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
    }
}

} // namespace ui
