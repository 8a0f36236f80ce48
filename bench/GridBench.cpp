// fernmoor-grid-bench: the grid widget on its own, each figure against a
// bare Qt baseline interleaved with it (Pairs.h), on the largest table the
// windows show (2,100 rows of six texts) in a shown view:
// - the rows handed to the grid as held texts (measured as they are added)
//   and painted, against a plain table model given a QString for every
//   cell, reset once and painted;
// - the data cells of that table emptied and painted, against the plain
//   model reset to empty cells and painted.
// Runs on the offscreen platform.
#include "BareTableView.h"
#include "Pairs.h"

#include "ui/Grid.h"

#include <QApplication>
#include <QTableView>

#include <string>
#include <vector>

namespace {

constexpr int Rows = 2100;
constexpr int Cols = 6;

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
    QTableView view;
    bench::BareTableModel bare(Cols);
    view.setModel(&bare);
    bench::ShowLike(view, grid);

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
        bare.reset<std::vector<std::vector<std::string>>>(nullptr);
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
