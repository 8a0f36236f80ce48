#pragma once
// The contents and settings of a grid, without any widget: text cells in
// rows and columns (row 0 is the header row), column widths and row heights
// in twips, alignments, the current cell, the selection and the fill mode.
// ui::Grid shows one of these; tests can drive it without a display.

#include "ui/Align.h"
#include "ui/GridTexts.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace ui {

/// A row or column number outside the grid: the same failure as any other
/// table index out of range in a calculation, which catches it.
class GridError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// A rectangle of cells, first and last rows and columns included.
struct CellRange {
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

enum class FillMode {
    CurrentCell = 0, ///< a text write goes to the current cell
    Selection = 1,   ///< a text write goes to every cell of the selection
};

class GridData {
public:
    /// The width a column has until it is set. The windows widen their
    /// columns by fixed amounts over it; 555 twips (37 pixels at 96 dpi)
    /// lets the widest of their grids (eight columns, 2985 twips added, in
    /// 7575 twips) show every column beside a vertical scroll bar.
    static constexpr int DefaultColumnWidth = 555;
    /// The height a row has until it is set: one line of the window fonts.
    static constexpr int DefaultRowHeight = 240;

    /// A grid of `rows` rows (header included) and `cols` columns.
    explicit GridData(int rows = 2, int cols = 2);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    /// Changes the row count (at least 1, the header row). New rows are
    /// empty; the current cell and the selection are kept inside the grid.
    void setRows(int rows);
    void setCols(int cols);

    int columnWidth(int col) const;
    void setColumnWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);

    Align columnAlignment(int col) const;
    void setColumnAlignment(int col, Align align);
    Align headerAlignment(int col) const;
    void setHeaderAlignment(int col, Align align);

    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int row);
    void setCol(int col);
    void setCurrentCell(int row, int col);

    CellRange selection() const { return selection_; }
    /// Sets the selection; the corners may be given in any order.
    void setSelection(int firstRow, int firstCol, int lastRow, int lastCol);
    /// Current cell and selection become the first data cell (1, 0), or
    /// (0, 0) when the grid has no data row.
    void collapseSelection();

    FillMode fillMode() const { return fillMode_; }
    void setFillMode(FillMode mode) { fillMode_ = mode; }

    /// Writes `text` where the fill mode says and returns the cells written.
    CellRange setText(const QString& text);
    /// The text of the current cell.
    QString text() const { return cell(row_, col_); }

    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    /// Writes whole rows from `firstRow` on, each list from column 0 (a list
    /// shorter than the grid is wide leaves the other cells alone); returns
    /// the cells written. Every row must lie in the grid.
    CellRange setRowTexts(int firstRow, const std::vector<QStringList>& rows);
    /// Shows `texts` from `firstRow` on, each row from column 0, with the same
    /// result as writing the cells one by one; the grid holds the texts as
    /// they are and reads a cell's text from them when it is asked for.
    /// Returns the cells written. Every row must lie in the grid.
    CellRange showTexts(int firstRow, std::shared_ptr<const GridTexts> texts);

    /// The rows shown through showTexts, while no other write has reached
    /// them; nothing otherwise.
    const GridTexts* heldTexts() const { return texts_.get(); }
    /// The grid row of the first held row.
    int heldFirstRow() const { return textsFirst_; }
    /// True when the cell's text is read from heldTexts().
    bool holds(int row, int col) const {
        return texts_ && row >= textsFirst_ && row < textsFirst_ + texts_->rows() &&
               col < texts_->cols();
    }

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    void clampPositions();
    QString& at(int row, int col) {
        return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                      static_cast<std::size_t>(col)];
    }
    const QString& at(int row, int col) const {
        return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                      static_cast<std::size_t>(col)];
    }
    /// Before a write to `range`: held texts it covers whole are let go
    /// (the write replaces them all), otherwise they become cells first.
    void releaseTexts(const CellRange& range);
    void takeHeldTexts();
    void write(int row, int col, const QString& text);

    int rows_;
    int cols_;
    std::vector<QString> cells_; // rows_ x cols_, row by row
    // Rows where a cell may hold a text (emptying skips the others).
    std::vector<unsigned char> written_;
    std::shared_ptr<const GridTexts> texts_;
    int textsFirst_ = 0;
    std::vector<int> widths_;
    std::vector<int> heights_;
    std::vector<Align> dataAlign_;
    std::vector<Align> headerAlign_;
    int row_ = 0;
    int col_ = 0;
    CellRange selection_;
    FillMode fillMode_ = FillMode::CurrentCell;
};

} // namespace ui
