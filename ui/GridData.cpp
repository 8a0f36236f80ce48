/*
 * Holds a grid's texts, sizes, alignments, current cell and selection. A text lives either in
 * cells_, stored row by row, or in one block of shared read-only rows in texts_, which starts at
 * row textsFirst_ and hides the cells under it. Reads look in the block first; a write that
 * touches the block first drops it or copies it into cells_ through releaseTexts(). written_ marks
 * rows that may hold text, so clearing can pass over the rest. Positions are checked before
 * anything changes, and a bad one throws GridError.
 */
#include "ui/GridData.h"

#include <algorithm>
#include <string>

namespace ui {

// Starts as a valid grid of one cell, so that setCols() and setRows() can do the checking and
// growing. Columns go first, while there is a single row to move.
GridData::GridData(int rows, int cols)
    : rows_(1), cols_(1), cells_(1), written_(1, 0), heights_(1, DefaultRowHeight) {
    widths_.resize(1, DefaultColumnWidth);
    dataAlign_.resize(1, Align::Left);
    headerAlign_.resize(1, Align::Left);
    setCols(cols);
    setRows(rows);
}

void GridData::setRows(int rows) {
    if (rows < 1)
        throw GridError("grid row count " + std::to_string(rows) + " below 1");
    // A block reaching past the new end becomes cells while its rows still exist; the resize below
    // then cuts off the surplus.
    if (texts_ && textsFirst_ + texts_->rows() > rows)
        takeHeldTexts();
    rows_ = rows;
    cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_));
    written_.resize(static_cast<std::size_t>(rows), 0);
    heights_.resize(rows, DefaultRowHeight);
    clampPositions();
}

void GridData::setCols(int cols) {
    if (cols < 1)
        throw GridError("grid column count " + std::to_string(cols) + " below 1");
    if (cols != cols_) {
        takeHeldTexts();
        // A cell sits at r * cols + c, so a new column count moves the cells of every row after
        // the first: (2, 1) is at 7 with 3 columns and at 9 with 4.
        std::vector<QString> cells(static_cast<std::size_t>(rows_) *
                                   static_cast<std::size_t>(cols));
        const int kept = std::min(cols, cols_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < kept; ++c)
                cells[static_cast<std::size_t>(r) * cols + c] = std::move(at(r, c));
        cells_ = std::move(cells);
        cols_ = cols;
    }
    widths_.resize(cols, DefaultColumnWidth);
    dataAlign_.resize(cols, Align::Left);
    headerAlign_.resize(cols, Align::Left);
    clampPositions();
}

// Pulls positions back inside after shrinking: with 5 rows left, row 9 becomes 4. Both ends of the
// selection get the same limit, so first never passes last.
void GridData::clampPositions() {
    row_ = std::min(row_, rows_ - 1);
    col_ = std::min(col_, cols_ - 1);
    selection_.firstRow = std::min(selection_.firstRow, rows_ - 1);
    selection_.lastRow = std::min(selection_.lastRow, rows_ - 1);
    selection_.firstCol = std::min(selection_.firstCol, cols_ - 1);
    selection_.lastCol = std::min(selection_.lastCol, cols_ - 1);
}

void GridData::checkRow(int row) const {
    if (row < 0 || row >= rows_)
        throw GridError("grid row " + std::to_string(row) + " outside 0.." +
                        std::to_string(rows_ - 1));
}

void GridData::checkCol(int col) const {
    if (col < 0 || col >= cols_)
        throw GridError("grid column " + std::to_string(col) + " outside 0.." +
                        std::to_string(cols_ - 1));
}

int GridData::columnWidth(int col) const {
    checkCol(col);
    return widths_[col];
}

void GridData::setColumnWidth(int col, int twips) {
    checkCol(col);
    widths_[col] = std::max(0, twips);
}

int GridData::rowHeight(int row) const {
    checkRow(row);
    return heights_[row];
}

void GridData::setRowHeight(int row, int twips) {
    checkRow(row);
    heights_[row] = std::max(0, twips);
}

Align GridData::columnAlignment(int col) const {
    checkCol(col);
    return dataAlign_[col];
}

void GridData::setColumnAlignment(int col, Align align) {
    checkCol(col);
    dataAlign_[col] = align;
}

Align GridData::headerAlignment(int col) const {
    checkCol(col);
    return headerAlign_[col];
}

void GridData::setHeaderAlignment(int col, Align align) {
    checkCol(col);
    headerAlign_[col] = align;
}

void GridData::setRow(int row) {
    checkRow(row);
    row_ = row;
}

void GridData::setCol(int col) {
    checkCol(col);
    col_ = col;
}

void GridData::setCurrentCell(int row, int col) {
    checkRow(row);
    checkCol(col);
    row_ = row;
    col_ = col;
}

void GridData::setSelection(int firstRow, int firstCol, int lastRow, int lastCol) {
    checkRow(firstRow);
    checkRow(lastRow);
    checkCol(firstCol);
    checkCol(lastCol);
    // The corners may come in any order; they are stored sorted, which the loops in setText() rely
    // on.
    selection_ = {std::min(firstRow, lastRow), std::min(firstCol, lastCol),
                  std::max(firstRow, lastRow), std::max(firstCol, lastCol)};
}

void GridData::collapseSelection() {
    row_ = rows_ > 1 ? 1 : 0;
    col_ = 0;
    selection_ = {row_, col_, row_, col_};
}

// Writes to cells_ without looking at the held block, so callers release that first. An empty text
// leaves the row's mark alone, since other cells in the row may hold text.
void GridData::write(int row, int col, const QString& text) {
    at(row, col) = text;
    if (!text.isEmpty())
        written_[static_cast<std::size_t>(row)] = 1;
}

// Prepares for a write to the range, which the caller must then carry out: cells under a dropped
// block still hold their old texts. With a block of 3 columns in rows 1 to 100, a write to that
// whole area drops it, while a write to cell (5, 1) first copies all 300 texts into cells.
void GridData::releaseTexts(const CellRange& range) {
    if (!texts_)
        return;
    const int first = textsFirst_;
    const int last = textsFirst_ + texts_->rows() - 1;
    if (range.lastRow < first || range.firstRow > last || range.firstCol >= texts_->cols())
        return; // no held cell in the range
    const bool covered = range.firstRow <= first && range.lastRow >= last && range.firstCol == 0 &&
                         range.lastCol >= texts_->cols() - 1;
    if (covered)
        texts_.reset();
    else
        takeHeldTexts();
}

void GridData::takeHeldTexts() {
    if (!texts_)
        return;
    // The loop reads views into the texts, so this local pointer keeps them alive until it ends.
    const std::shared_ptr<const GridTexts> texts = std::move(texts_);
    texts_.reset();
    for (int r = 0; r < texts->rows(); ++r)
        for (int c = 0; c < texts->cols(); ++c) {
            const std::string_view text = texts->text(r, c);
            write(textsFirst_ + r, c,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
}

CellRange GridData::setText(const QString& text) {
    if (fillMode_ == FillMode::CurrentCell) {
        releaseTexts({row_, col_, row_, col_});
        write(row_, col_, text);
        return {row_, col_, row_, col_};
    }
    releaseTexts(selection_);
    const bool wholeRows = selection_.firstCol == 0 && selection_.lastCol == cols_ - 1;
    for (int r = selection_.firstRow; r <= selection_.lastRow; ++r) {
        // A row where nothing was written is empty already.
        if (text.isEmpty() && !written_[static_cast<std::size_t>(r)])
            continue;
        for (int c = selection_.firstCol; c <= selection_.lastCol; ++c)
            write(r, c, text);
        // The mark goes only when the row was emptied across its full width; after a partial clear
        // other columns may still hold text.
        if (text.isEmpty() && wholeRows)
            written_[static_cast<std::size_t>(r)] = 0;
    }
    return selection_;
}

QString GridData::cell(int row, int col) const {
    checkRow(row);
    checkCol(col);
    if (holds(row, col)) {
        const std::string_view text = texts_->text(row - textsFirst_, col);
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    return at(row, col);
}

void GridData::setCell(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    releaseTexts({row, col, row, col});
    write(row, col, text);
}

CellRange GridData::setRowTexts(int firstRow, const std::vector<QStringList>& rows) {
    // An empty range: its last row lies before its first.
    if (rows.empty())
        return {firstRow, 0, firstRow - 1, 0};
    checkRow(firstRow);
    checkRow(firstRow + static_cast<int>(rows.size()) - 1);
    int widest = 0;
    for (const QStringList& texts : rows)
        widest = std::max(widest, static_cast<int>(texts.size()));
    // Rows may differ in length and the longest must fit, so the range returned can take in cells
    // that were not written.
    checkCol(std::max(widest, 1) - 1);
    const CellRange range{firstRow, 0, firstRow + static_cast<int>(rows.size()) - 1,
                          std::max(widest, 1) - 1};
    // Only a cell a row lists is written; held texts beside it stay.
    if (texts_)
        for (int r = range.firstRow; r <= range.lastRow; ++r) {
            const auto listed =
                static_cast<int>(rows[static_cast<std::size_t>(r - firstRow)].size());
            if (listed > 0)
                releaseTexts({r, 0, r, listed - 1});
        }
    int r = firstRow;
    for (const QStringList& texts : rows) {
        for (int c = 0; c < texts.size(); ++c)
            write(r, c, texts[c]);
        ++r;
    }
    return range;
}

CellRange GridData::showTexts(int firstRow, std::shared_ptr<const GridTexts> texts) {
    if (!texts || texts->rows() == 0)
        return {firstRow, 0, firstRow - 1, 0};
    const int lastRow = firstRow + texts->rows() - 1;
    checkRow(firstRow);
    checkRow(lastRow);
    // The checks come before the old block is touched, so a throw changes nothing. Texts with rows
    // but no columns fail here as column -1.
    checkCol(texts->cols() - 1);
    const CellRange range{firstRow, 0, lastRow, texts->cols() - 1};
    // The grid holds one run of rows: the ones held before become cells,
    // unless the new ones cover them all.
    if (texts_) {
        // A block in rows 1 to 50 is dropped for one at least as wide in rows 1 to 80. For one in
        // rows 1 to 20 it is copied into cells, or the texts in rows 21 to 50 would be lost.
        const bool covered = firstRow <= textsFirst_ &&
                             lastRow >= textsFirst_ + texts_->rows() - 1 &&
                             texts->cols() >= texts_->cols();
        if (covered)
            texts_.reset();
        else
            takeHeldTexts();
    }
    // Cells under the new texts keep what they held until a write reaches
    // the texts: that write lets them become cells again, or covers them.
    texts_ = std::move(texts);
    textsFirst_ = firstRow;
    return range;
}

} // namespace ui
