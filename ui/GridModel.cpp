/*
 * Translates between a GridData, whose row 0 is the header, and a Qt table model, whose row 0 is
 * the first data row. Size changes are wrapped in the begin and end calls that views rely on to
 * keep their indexes right. Text writes go to the data first, then the range it returns passes
 * through cellsChanged, which splits it into a header signal and a cell signal. Reads add the
 * header row back before asking the data.
 */
#include "ui/GridModel.h"

#include <algorithm>

namespace ui {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setRows(int rows) {
    const int before = data_.rows();
    if (rows == before) {
        data_.setRows(rows);
        return;
    }
    if (rows > before) {
        // Model rows are one less than data rows: growing from 2 to 5 rows adds data rows 2 to 4,
        // announced as model rows 1 to 3.
        beginInsertRows({}, before - 1, rows - 2);
        data_.setRows(rows);
        endInsertRows();
    } else {
        // A count below 1 is turned down before beginRemoveRows, since an exception after it would
        // skip endRemoveRows and leave the views in the middle of a removal.
        if (rows < 1) {
            data_.setRows(rows); // throws
            return;
        }
        beginRemoveRows({}, rows - 1, before - 2);
        data_.setRows(rows);
        endRemoveRows();
    }
}

void GridModel::setCols(int cols) {
    const int before = data_.cols();
    if (cols == before)
        return;
    if (cols < 1) {
        data_.setCols(cols); // throws
        return;
    }
    // Columns have no header offset, so growing from 2 to 4 announces columns 2 to 3 unchanged.
    if (cols > before) {
        beginInsertColumns({}, before, cols - 1);
        data_.setCols(cols);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, cols, before - 1);
        data_.setCols(cols);
        endRemoveColumns();
    }
}

void GridModel::setColumnAlignment(int col, Align align) {
    data_.setColumnAlignment(col, align);
    // With only the header row there is no model row to report.
    if (data_.rows() > 1)
        emit dataChanged(index(0, col), index(data_.rows() - 2, col), {Qt::TextAlignmentRole});
}

void GridModel::setHeaderAlignment(int col, Align align) {
    data_.setHeaderAlignment(col, align);
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridModel::setText(const QString& text) {
    cellsChanged(data_.setText(text));
}

void GridModel::setCell(int row, int col, const QString& text) {
    data_.setCell(row, col, text);
    cellsChanged({row, col, row, col});
}

void GridModel::setRowTexts(int firstRow, const std::vector<QStringList>& rows) {
    const CellRange written = data_.setRowTexts(firstRow, rows);
    // A last row before the first means that nothing was written, so no signal is sent.
    if (written.lastRow >= written.firstRow)
        cellsChanged(written);
}

void GridModel::showTexts(int firstRow, std::shared_ptr<const GridTexts> texts) {
    const CellRange written = data_.showTexts(firstRow, std::move(texts));
    if (written.lastRow >= written.firstRow)
        cellsChanged(written);
}

// Takes data rows. A range of rows 0 to 3 reports the header and model rows 0 to 2; a range of row
// 0 alone reports just the header.
void GridModel::cellsChanged(const CellRange& range) {
    if (range.firstRow == 0)
        emit headerDataChanged(Qt::Horizontal, range.firstCol, range.lastCol);
    const int first = std::max(range.firstRow, 1);
    if (range.lastRow >= first)
        emit dataChanged(index(first - 1, range.firstCol), index(range.lastRow - 1, range.lastCol),
                         {Qt::DisplayRole});
}

// A table's cells have no children, so a valid parent has 0 rows.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : data_.rows() - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : data_.cols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return data_.cell(row, col);
    case Qt::AccessibleTextRole: // read without the blanks that align it
        return data_.cell(row, col).simplified();
    case Qt::TextAlignmentRole:
        return static_cast<int>(toQt(data_.columnAlignment(col)) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Sections outside the columns get an empty variant here and never reach the data.
    if (orientation != Qt::Horizontal || section < 0 || section >= data_.cols())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return data_.cell(0, section);
    case Qt::AccessibleTextRole:
        return data_.cell(0, section).simplified();
    case Qt::TextAlignmentRole:
        return static_cast<int>(toQt(data_.headerAlignment(section)) | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace ui
