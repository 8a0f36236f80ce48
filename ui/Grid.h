#pragma once
// The grid the windows show their tables in: text cells with one fixed
// header row (row 0, which stays visible while the data rows scroll) and no
// fixed column. Widths and heights are in twips. The program writes through
// the current cell, or with FillMode::Selection into every selected cell;
// a write shows at once. The user may scroll and select cells freely; that
// does not change the current cell or selection the program set.

#include "ui/GridData.h"
#include "ui/Twips.h"

#include <QWidget>

#include <map>

class QTableView;

namespace ui {

class GridModel;

class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr, const TwipsScale& scale = TwipsScale::screen());

    int rows() const { return data().rows(); }
    int cols() const { return data().cols(); }
    void setRows(int rows);
    void setCols(int cols);

    /// Column width in twips; GridData::DefaultColumnWidth until set.
    int columnWidth(int col) const { return data().columnWidth(col); }
    void setColumnWidth(int col, int twips);
    /// Row height in twips; row 0 is the header row.
    int rowHeight(int row) const { return data().rowHeight(row); }
    void setRowHeight(int row, int twips);

    Align columnAlignment(int col) const { return data().columnAlignment(col); }
    void setColumnAlignment(int col, Align align);
    Align headerAlignment(int col) const { return data().headerAlignment(col); }
    void setHeaderAlignment(int col, Align align);

    int row() const { return data().row(); }
    int col() const { return data().col(); }
    void setRow(int row);
    void setCol(int col);
    void setCurrentCell(int row, int col);

    CellRange selection() const { return data().selection(); }
    void setSelection(int firstRow, int firstCol, int lastRow, int lastCol);
    /// Current cell and selection become the first data cell (1, 0).
    void collapseSelection();

    FillMode fillMode() const { return data().fillMode(); }
    void setFillMode(FillMode mode);

    /// Writes the current cell, or every selected cell in FillMode::Selection.
    void setText(const QString& text);
    /// The text of the current cell.
    QString text() const { return data().text(); }

    QString cell(int row, int col) const { return data().cell(row, col); }
    void setCell(int row, int col, const QString& text);
    /// Writes whole rows from `firstRow` on (each list from column 0) in one
    /// step: the quick way to fill a table, with the same result as writing
    /// the cells one by one.
    void setRowTexts(int firstRow, const std::vector<QStringList>& rows);
    /// Shows rows of texts from `firstRow` on, with the same result as
    /// setRowTexts; the texts are held as they are and each cell is read
    /// from them when it is shown, so a long table costs no more to show
    /// than the rows on screen. Measure them with textWidths().
    void showTexts(int firstRow, std::shared_ptr<const GridTexts> texts);
    /// Text widths in the grid's font, for the texts given to showTexts.
    TextWidths textWidths() const;

    /// Widens every column whose longest data text would not show whole, so
    /// no figure is cut. A column widened before goes back towards the width
    /// last set by setColumnWidth when its texts have become shorter; it is
    /// never narrower than that width.
    void widenColumnsToText();

    const GridData& data() const;
    /// The table view inside, for tests and for look settings.
    QTableView* view() const { return view_; }

private:
    void applyColumnWidth(int col);
    void applyRowHeight(int row);

    TwipsScale scale_;
    GridModel* model_;
    std::map<int, int> setWidths_; // widened columns: the width set before, twips
    QTableView* view_;
};

} // namespace ui
