#pragma once
// Rows of texts for a grid to show as they are, in UTF-8, all in one
// buffer: a table of thousands of rows is handed over once, and a cell
// becomes a QString only when it is shown or read. The widest text of each
// column is kept as the rows are added, measured as the grid's font
// measures it, so the grid sizes its columns without going over the texts
// again.

#include <QFontMetricsF>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

/// Text widths in one font, in pixels: a table for the ASCII characters
/// (figures hold nothing else), the font's own measure for other texts.
class TextWidths {
public:
    explicit TextWidths(const QFont& font);
    qreal of(std::string_view utf8) const;
    qreal of(const QString& text) const;

private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> advance_{};
};

class GridTexts {
public:
    /// Rows of `cols` texts, measured with `widths` as they are added
    /// (with none, they are not measured).
    explicit GridTexts(int cols, std::optional<TextWidths> widths = std::nullopt);

    void reserve(int rows, std::size_t characters);
    /// Appends a row: texts past the columns are left out, missing ones are empty.
    void addRow(std::span<const std::string> texts);

    int rows() const { return static_cast<int>(ends_.size()) / cols_; }
    int cols() const { return cols_; }
    /// The text at `row`, `col` (0-based within these rows).
    std::string_view text(int row, int col) const {
        const std::size_t i = static_cast<std::size_t>(row) * cols_ + col;
        const std::uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(chars_).substr(begin, ends_[i] - begin);
    }
    /// True when the texts were measured as they were added.
    bool measured() const { return widths_.has_value(); }
    /// The width of the widest text in `col`, 0 when all are empty or the
    /// texts were not measured.
    qreal widest(int col) const { return widest_[static_cast<std::size_t>(col)]; }

private:
    int cols_;
    std::optional<TextWidths> widths_;
    std::string chars_;
    std::vector<std::uint32_t> ends_; // where each cell's text ends in chars_
    std::vector<qreal> widest_;
};

} // namespace ui
