// Time to fill the largest table into the grid widget cell by cell, as the
// table windows do (2,100 rows of six columns), and to empty its data cells
// with one write to the selection. Runs on the offscreen platform.
#include "ui/Grid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 2100;
constexpr int Cols = 6;

void fill(ui::Grid& grid) {
    for (int r = 1; r <= Rows; ++r) {
        for (int c = 0; c < Cols; ++c) {
            grid.setCurrentCell(r, c);
            grid.setText(QStringLiteral("123,456.78"));
        }
    }
}

void FillLargestTable(benchmark::State& state) {
    ui::Grid grid;
    grid.setCols(Cols);
    grid.setRows(Rows + 1);
    grid.resize(600, 400);
    grid.show();
    for (auto _ : state) {
        fill(grid);
        QApplication::processEvents();
    }
}

void EmptyDataCells(benchmark::State& state) {
    ui::Grid grid;
    grid.setCols(Cols);
    grid.setRows(Rows + 1);
    grid.show();
    fill(grid);
    for (auto _ : state) {
        grid.setSelection(1, 0, Rows, Cols - 1);
        grid.setFillMode(ui::FillMode::Selection);
        grid.setText(QString());
        grid.setFillMode(ui::FillMode::CurrentCell);
        QApplication::processEvents();
    }
}

BENCHMARK(FillLargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyDataCells)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
