#include "ui/GridData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using ui::CellRange;
using ui::FillMode;
using ui::GridData;
using ui::GridError;

namespace {

// A 5 x 3 grid with a header row and every data cell written.
GridData filledGrid() {
    GridData g(5, 3);
    for (int c = 0; c < 3; ++c)
        g.setCell(0, c, QStringLiteral("head %1").arg(c));
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            g.setCell(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    return g;
}

} // namespace

TEST(grid_data, fill_mode_selection_empties_data_cells_and_keeps_header) {
    GridData g = filledGrid();
    g.setSelection(1, 0, g.rows() - 1, g.cols() - 1);
    g.setFillMode(FillMode::Selection);
    EXPECT_EQ(g.setText(QString()), (CellRange{1, 0, 4, 2}));
    g.setFillMode(FillMode::CurrentCell);

    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.cell(0, c), QStringLiteral("head %1").arg(c));
        for (int r = 1; r < 5; ++r)
            EXPECT_TRUE(g.cell(r, c).isEmpty()) << "row " << r << " col " << c;
    }
}

TEST(grid_data, fill_mode_selection_writes_only_inside_the_selection) {
    GridData g = filledGrid();
    g.setSelection(3, 2, 2, 1); // corners given the other way round
    g.setFillMode(FillMode::Selection);
    g.setText(QStringLiteral("x"));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            const bool inside = r >= 2 && r <= 3 && c >= 1;
            EXPECT_EQ(g.cell(r, c) == QStringLiteral("x"), inside) << "row " << r << " col " << c;
        }
}

TEST(grid_data, current_cell_write_touches_one_cell_whatever_the_selection) {
    GridData g = filledGrid();
    g.setSelection(1, 0, 4, 2);
    g.setCurrentCell(2, 1);
    EXPECT_EQ(g.setText(QStringLiteral("new")), (CellRange{2, 1, 2, 1}));
    EXPECT_EQ(g.text(), QStringLiteral("new"));
    EXPECT_EQ(g.cell(2, 1), QStringLiteral("new"));
    EXPECT_EQ(g.cell(2, 0), QStringLiteral("r2c0"));
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("r1c1"));

    g.setRow(0); // the header row is written the same way
    g.setCol(2);
    g.setText(QStringLiteral("Remaining Balance"));
    EXPECT_EQ(g.cell(0, 2), QStringLiteral("Remaining Balance"));
}

TEST(grid_data, counts_widths_and_alignments_read_back) {
    GridData g;
    g.setCols(8);
    g.setRows(13);
    EXPECT_EQ(g.cols(), 8);
    EXPECT_EQ(g.rows(), 13);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(g.columnWidth(c), GridData::DefaultColumnWidth);

    // The windows widen columns by adding to the width they read.
    g.setColumnWidth(4, g.columnWidth(4) + 675);
    g.setRowHeight(0, 690);
    g.setColumnAlignment(4, ui::Align::Right);
    g.setHeaderAlignment(4, ui::Align::Centre);
    EXPECT_EQ(g.columnWidth(4), GridData::DefaultColumnWidth + 675);
    EXPECT_EQ(g.columnWidth(3), GridData::DefaultColumnWidth);
    EXPECT_EQ(g.rowHeight(0), 690);
    EXPECT_EQ(g.rowHeight(1), GridData::DefaultRowHeight);
    EXPECT_EQ(g.columnAlignment(4), ui::Align::Right);
    EXPECT_EQ(g.headerAlignment(4), ui::Align::Centre);
    EXPECT_EQ(g.columnAlignment(3), ui::Align::Left);
}

TEST(grid_data, growing_adds_empty_cells_and_shrinking_keeps_positions_inside) {
    GridData g = filledGrid();
    g.setCurrentCell(4, 2);
    g.setSelection(1, 0, 4, 2);
    g.setRows(3);
    g.setCols(2);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.selection(), (CellRange{1, 0, 2, 1}));

    g.setRows(6);
    g.setCols(4);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("r1c1"));
    EXPECT_TRUE(g.cell(4, 1).isEmpty()); // dropped rows come back empty
    EXPECT_TRUE(g.cell(1, 3).isEmpty());
    EXPECT_EQ(g.columnWidth(3), GridData::DefaultColumnWidth);
}

TEST(grid_data, collapse_goes_to_first_data_cell) {
    GridData g = filledGrid();
    g.setCurrentCell(3, 2);
    g.setSelection(1, 0, 4, 2);
    g.collapseSelection();
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.selection(), (CellRange{1, 0, 1, 0}));

    GridData headerOnly(1, 2);
    headerOnly.collapseSelection();
    EXPECT_EQ(headerOnly.row(), 0);
}

TEST(grid_data, positions_outside_the_grid_throw) {
    struct Case {
        const char* name;
        std::function<void(GridData&)> op;
    };
    const Case cases[] = {
        {"row below 0", [](GridData& g) { g.setRow(-1); }},
        {"row past last", [](GridData& g) { g.setRow(g.rows()); }},
        {"col past last", [](GridData& g) { g.setCol(g.cols()); }},
        {"cell past last col", [](GridData& g) { (void)g.cell(0, g.cols()); }},
        {"selection past last row", [](GridData& g) { g.setSelection(1, 0, g.rows(), 0); }},
        {"width of missing col", [](GridData& g) { (void)g.columnWidth(g.cols()); }},
        {"no rows at all", [](GridData& g) { g.setRows(0); }},
        {"no cols at all", [](GridData& g) { g.setCols(0); }},
    };
    for (const Case& c : cases) {
        GridData g = filledGrid();
        EXPECT_THROW(c.op(g), GridError) << c.name;
        EXPECT_EQ(g.rows(), 5) << c.name;
    }
}
