#pragma once
// The item model that shows a GridData in a table view. Row 0 of the data
// is the view's horizontal header; data row r is model row r - 1. Every
// change goes through this class so the view hears of it.

#include "ui/GridData.h"

#include <QAbstractTableModel>

namespace ui {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    const GridData& data() const { return data_; }

    void setRows(int rows);
    void setCols(int cols);
    void setColumnAlignment(int col, Align align);
    void setHeaderAlignment(int col, Align align);
    /// Writes where the fill mode says and tells the view which cells changed.
    void setText(const QString& text);
    void setCell(int row, int col, const QString& text);
    /// Writes whole rows at once and tells the view once.
    void setRowTexts(int firstRow, const std::vector<QStringList>& rows);
    /// Shows held texts from `firstRow` on and tells the view once.
    void showTexts(int firstRow, std::shared_ptr<const GridTexts> texts);
    /// Settings that do not change what the cells show.
    GridData& settings() { return data_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void cellsChanged(const CellRange& range);

    GridData data_;
};

} // namespace ui
