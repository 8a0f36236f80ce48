// fernmoor-grid-bench: the grid widget on its own, each figure against a
// bare Qt baseline interleaved with it (Pairs.h), on the largest table the
// windows show (2,100 rows of six texts) in a shown view:
// - the rows handed to the grid as held texts (measured as they are added)
//   and painted, against a plain table model given a QString for every
//   cell, reset once and painted;
// - the data cells of that table emptied and painted, against the plain
//   model reset to empty cells and painted.
// Runs on the offscreen platform.
#include "Pairs.h"

#include "ui/Grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <string>
#include <vector>

namespace {

constexpr int Rows = 2100;
constexpr int Cols = 6;

class BareModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Cols;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || cells.empty())
            return {};
        return cells[static_cast<std::size_t>(index.row()) * Cols + index.column()];
    }
    void reset(const std::vector<std::vector<std::string>>* texts) {
        beginResetModel();
        cells.clear();
        if (texts) {
            cells.reserve(std::size_t(Rows) * Cols);
            for (const auto& row : *texts)
                for (const std::string& text : row)
                    cells.push_back(QString::fromStdString(text));
        }
        endResetModel();
    }
    std::vector<QString> cells;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Options options;
    options.repetitions = 11;
    if (!bench::ReadOptions(argc, argv, options))
        return 2;

    std::vector<std::vector<std::string>> texts(Rows);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            texts[std::size_t(r)].push_back(std::to_string(100000 + r * 7 + c) + ".00");

    ui::Grid grid;
    grid.setCols(Cols);
    grid.setRows(Rows + 1);
    grid.resize(600, 400);
    grid.show();
    // The same view as the grid's: its font, its cell sizes, no row header.
    QTableView view;
    BareModel bare;
    view.setModel(&bare);
    view.setFont(grid.view()->font());
    view.verticalHeader()->hide();
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(
        grid.view()->verticalHeader()->defaultSectionSize());
    view.horizontalHeader()->setDefaultSectionSize(
        grid.view()->horizontalHeader()->defaultSectionSize());
    view.resize(grid.size());
    view.show();

    auto showRows = [&] {
        auto held = std::make_shared<ui::GridTexts>(Cols, grid.textWidths());
        held->reserve(Rows, std::size_t(Rows) * Cols * 10);
        for (const auto& row : texts)
            held->addRow(row);
        grid.showTexts(1, std::move(held));
        grid.widenColumnsToText();
        QApplication::processEvents(); // the paint
    };
    auto bareRows = [&] {
        bare.reset(&texts);
        QApplication::processEvents();
    };
    auto emptyGrid = [&] {
        grid.setSelection(1, 0, Rows, Cols - 1);
        grid.setFillMode(ui::FillMode::Selection);
        grid.setText(QString());
        grid.setFillMode(ui::FillMode::CurrentCell);
        QApplication::processEvents();
    };
    auto emptyBare = [&] {
        bare.reset(nullptr);
        QApplication::processEvents();
    };
    // Each pair starts from a filled table, as a window empties the one it shows.
    auto fillThenEmptyGrid = [&] {
        showRows();
        emptyGrid();
    };
    auto fillThenEmptyBare = [&] {
        bareRows();
        emptyBare();
    };

    const std::vector<bench::Figure> figures{
        {"rows shown in the grid and painted", "plain model, a QString a cell", showRows, bareRows,
         1, 1, "table", 1.0},
        {"grid filled, then emptied", "plain model filled, then emptied", fillThenEmptyGrid,
         fillThenEmptyBare, 1, 1, "table", 1.0},
    };
    return bench::RunFigures(figures, options);
}
