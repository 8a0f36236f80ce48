/*
 * Checks the grid's data on its own, without a window: what a write changes, how positions follow
 * a change of size, and which calls are refused. Most tests start from a small grid in which each
 * cell's text names its place, so a write that lands elsewhere shows up. Writes go through
 * setText, which fills either the current cell or the selection depending on the fill mode, or
 * address cells directly. The last test runs two grids through the same random steps and compares
 * them after each one, so that rows shown from a shared text table cannot drift from rows written
 * cell by cell.
 */
#include "ui/GridData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

using ui::CellRange;
using ui::FillMode;
using ui::GridData;
using ui::GridError;

namespace {

// A 5 x 3 grid with a header row and every data cell written.
GridData filledGrid() {
    // Rows come first, then columns, and row 0 is the header. The data rows are therefore 1 to 4.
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
    // setText returns the range it wrote, here all the data cells: rows 1 to 4 and columns 0 to 2.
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
    // The corners are put in order, so this selects rows 2 to 3 and columns 1 to 2.
    g.setSelection(3, 2, 2, 1); // corners given the other way round
    g.setFillMode(FillMode::Selection);
    g.setText(QStringLiteral("x"));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            const bool inside = r >= 2 && r <= 3 && c >= 1;
            // Comparing the two truth values tests both directions: a cell inside that was missed
            // fails, and so does a cell outside that was overwritten.
            EXPECT_EQ(g.cell(r, c) == QStringLiteral("x"), inside) << "row " << r << " col " << c;
        }
}

TEST(grid_data, current_cell_write_touches_one_cell_whatever_the_selection) {
    GridData g = filledGrid();
    g.setSelection(1, 0, 4, 2);
    g.setCurrentCell(2, 1);
    // No fill mode was set, so this also shows that a new grid writes to the current cell only.
    // The returned range is that one cell, although the selection covers all the data.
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
    // The header's alignment is kept apart from that of the column: column 4 ends up right-aligned
    // under a centred heading.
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
    // Only 3 rows and 2 columns are left, so the current cell moves from (4, 2) to the nearest one
    // inside, (2, 1). The selection is clipped in the same way to rows 1 to 2 and columns 0 to 1.
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 1);
    EXPECT_EQ(g.selection(), (CellRange{1, 0, 2, 1}));

    g.setRows(6);
    g.setCols(4);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("r1c1"));
    // Row 4 held a text before the shrink. Growing again must not bring it back.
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

    // With the header as the only row there is no row 1 to go to, so the position stays at row 0
    // and nothing is thrown.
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
        // Every case gets a new grid, so one refused call cannot influence the next. The row count
        // checked afterwards shows that a refused setRows(0) left the grid as it was.
        GridData g = filledGrid();
        EXPECT_THROW(c.op(g), GridError) << c.name;
        EXPECT_EQ(g.rows(), 5) << c.name;
    }
}

namespace {

// Every cell of two grids, side by side.
void expectSameCells(const GridData& held, const GridData& plain, const std::string& step) {
    // The sizes are compared first because cell() throws for a position outside the grid. A failed
    // ASSERT leaves only this function, so the caller has to look for a fatal failure itself.
    ASSERT_EQ(held.rows(), plain.rows()) << step;
    ASSERT_EQ(held.cols(), plain.cols()) << step;
    for (int r = 0; r < plain.rows(); ++r)
        for (int c = 0; c < plain.cols(); ++c)
            ASSERT_EQ(held.cell(r, c), plain.cell(r, c)) << step << ": row " << r << " col " << c;
}

} // namespace

// Texts shown as held rows read back as if each cell had been written, and
// keep doing so through every later write: one cell, a part of the
// selection, a fill over them all, whole rows, fewer or more rows and
// columns, other held rows over some of them. Two grids go through the same
// random steps, one showing held rows, the other writing the same texts cell
// by cell.
TEST(grid_data, held_texts_read_as_written_cells_through_every_later_write) {
    // The seed is fixed, so a failing round can be run again with the same steps.
    std::mt19937 random(11);
    // Gives 0 to n - 1 and needs n to be at least 1. That holds below because the grids never have
    // fewer than one row or column.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto text = [&] {
        static const char* const texts[] = {"", "1", "12,345.67", "Total:", "\xc3\xa9t\xc3\xa9"};
        return std::string(texts[below(5)]);
    };
    for (int round = 0; round < 500; ++round) {
        GridData held(8, 4), plain(8, 4);
        for (int step = 0; step < 12; ++step) {
            const int rows = held.rows(), cols = held.cols();
            std::string name;
            switch (below(7)) {
            case 0: { // held rows, as the table windows show their tables
                const int first = below(rows);
                // The count is limited to the rows that are left: with 8 rows and first = 5 it is
                // 1 to 3, so the last row written is at most 7.
                const int count = 1 + below(rows - first);
                // The table may have fewer columns than the grid, so the columns to its right are
                // tested too.
                auto texts = std::make_shared<ui::GridTexts>(1 + below(cols));
                std::vector<QStringList> lists;
                for (int r = 0; r < count; ++r) {
                    std::vector<std::string> row(static_cast<std::size_t>(texts->cols()));
                    QStringList list;
                    for (std::string& t : row) {
                        t = text();
                        list.append(QString::fromStdString(t));
                    }
                    texts->addRow(row);
                    lists.push_back(list);
                }
                // Both calls must also report the same changed range, not just leave the same
                // texts.
                EXPECT_EQ(held.showTexts(first, texts), plain.setRowTexts(first, lists));
                name = "show texts";
                break;
            }
            case 1: {
                const int r = below(rows), c = below(cols);
                const QString t = QString::fromStdString(text());
                held.setCell(r, c, t);
                plain.setCell(r, c, t);
                name = "one cell";
                break;
            }
            case 2:
            case 3: { // a part of the grid, or all of its data cells emptied
                const bool all = below(2) == 0;
                // 1 % rows is 1 as long as there is a data row and 0 when only the header is left,
                // where row 1 would be outside the grid and throw.
                const int r0 = all ? 1 % rows : below(rows), c0 = all ? 0 : below(cols);
                const int r1 = all ? rows - 1 : below(rows), c1 = all ? cols - 1 : below(cols);
                const QString t = all ? QString() : QString::fromStdString(text());
                // The corners and the text are drawn before this loop, so both grids get the same
                // write. The fill mode is set back afterwards so that each step starts in the same
                // state.
                for (GridData* g : {&held, &plain}) {
                    g->setSelection(r0, c0, r1, c1);
                    g->setFillMode(FillMode::Selection);
                    g->setText(t);
                    g->setFillMode(FillMode::CurrentCell);
                }
                name = all ? "all emptied" : "selection";
                break;
            }
            case 4: {
                const int first = below(rows);
                std::vector<QStringList> lists(static_cast<std::size_t>(1 + below(rows - first)));
                // A list may hold from 0 to cols texts, so rows shorter than the grid and quite
                // empty ones occur as well.
                for (QStringList& list : lists)
                    for (int c = below(cols + 1); c > 0; --c)
                        list.append(QString::fromStdString(text()));
                held.setRowTexts(first, lists);
                plain.setRowTexts(first, lists);
                name = "row texts";
                break;
            }
            case 5: {
                // From 1 to 10 rows, so a grid that began with 8 can shrink below its held rows or
                // grow beyond them.
                const int n = 1 + below(10);
                held.setRows(n);
                plain.setRows(n);
                name = "rows";
                break;
            }
            case 6: {
                const int n = 1 + below(6);
                held.setCols(n);
                plain.setCols(n);
                name = "cols";
                break;
            }
            }
            expectSameCells(held, plain, "round " + std::to_string(round) + " " + name);
            // Stops at the first difference; later steps on grids that already differ would only
            // repeat the failure.
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}
