#pragma once
// The Qt baseline of the grid benchmarks: the table model anyone would write
// for rows of texts (a QString a cell, reset at once), shown in a view set
// up like a grid's, so both paint the same cells.

#include "ui/Grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include <string>
#include <vector>

namespace bench {

class BareTableModel : public QAbstractTableModel {
public:
    explicit BareTableModel(int cols) : cols_(cols) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cells_.size()) / cols_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole)
            return cells_[static_cast<std::size_t>(index.row()) * cols_ + index.column()];
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    /// Every row's texts, `cols` to a row, in one reset; none empties it.
    template <typename Rows> void reset(const Rows* rows) {
        beginResetModel();
        cells_.clear();
        if (rows) {
            cells_.reserve(rows->size() * static_cast<std::size_t>(cols_));
            for (const auto& row : *rows)
                for (const std::string& text : row)
                    cells_.push_back(QString::fromStdString(text));
        }
        endResetModel();
    }

private:
    int cols_;
    std::vector<QString> cells_;
};

/// Shows `view` with the grid's font, cell sizes and size, and no row header.
inline void ShowLike(QTableView& view, const ui::Grid& grid) {
    view.setFont(grid.view()->font());
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(
        grid.view()->verticalHeader()->defaultSectionSize());
    view.horizontalHeader()->setDefaultSectionSize(
        grid.view()->horizontalHeader()->defaultSectionSize());
    view.resize(grid.view()->size());
    view.show();
}

} // namespace bench
