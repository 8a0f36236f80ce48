#include "ui/GridData.h"

#include <algorithm>
#include <string>

namespace ui {

GridData::GridData(int rows, int cols)
    : rows_(1), cols_(0), cells_(1), heights_(1, DefaultRowHeight) {
    setCols(cols);
    setRows(rows);
}

void GridData::setRows(int rows) {
    if (rows < 1)
        throw GridError("grid row count " + std::to_string(rows) + " below 1");
    rows_ = rows;
    cells_.resize(rows, std::vector<QString>(cols_));
    heights_.resize(rows, DefaultRowHeight);
    clampPositions();
}

void GridData::setCols(int cols) {
    if (cols < 1)
        throw GridError("grid column count " + std::to_string(cols) + " below 1");
    cols_ = cols;
    for (auto& r : cells_)
        r.resize(cols);
    widths_.resize(cols, DefaultColumnWidth);
    dataAlign_.resize(cols, Align::Left);
    headerAlign_.resize(cols, Align::Left);
    clampPositions();
}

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
    selection_ = {std::min(firstRow, lastRow), std::min(firstCol, lastCol),
                  std::max(firstRow, lastRow), std::max(firstCol, lastCol)};
}

void GridData::collapseSelection() {
    row_ = rows_ > 1 ? 1 : 0;
    col_ = 0;
    selection_ = {row_, col_, row_, col_};
}

CellRange GridData::setText(const QString& text) {
    if (fillMode_ == FillMode::CurrentCell) {
        cells_[row_][col_] = text;
        return {row_, col_, row_, col_};
    }
    for (int r = selection_.firstRow; r <= selection_.lastRow; ++r)
        for (int c = selection_.firstCol; c <= selection_.lastCol; ++c)
            cells_[r][c] = text;
    return selection_;
}

QString GridData::cell(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return cells_[row][col];
}

void GridData::setCell(int row, int col, const QString& text) {
    checkRow(row);
    checkCol(col);
    cells_[row][col] = text;
}

} // namespace ui

namespace ui {

CellRange GridData::setRowTexts(int firstRow, const std::vector<QStringList>& rows) {
    if (rows.empty())
        return {firstRow, 0, firstRow - 1, 0};
    checkRow(firstRow);
    checkRow(firstRow + static_cast<int>(rows.size()) - 1);
    int widest = 0;
    for (const QStringList& texts : rows)
        widest = std::max(widest, static_cast<int>(texts.size()));
    checkCol(std::max(widest, 1) - 1);
    int r = firstRow;
    for (const QStringList& texts : rows) {
        std::vector<QString>& cells = cells_[r++];
        for (int c = 0; c < texts.size(); ++c)
            cells[c] = texts[c];
    }
    return {firstRow, 0, r - 1, std::max(widest, 1) - 1};
}

} // namespace ui
