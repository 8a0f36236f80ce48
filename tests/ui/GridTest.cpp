// The grid widget: what the program writes shows in the view at once, the
// header row stays the header, and twips settings reach the view in pixels.

#include "ui/Grid.h"
#include "ui/TestMode.h"

#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using ui::Align;
using ui::FillMode;
using ui::Grid;
using ui::GridData;

namespace {

// A twip is 1/1440 inch, so 1440 / 96 gives whole pixels for every multiple of 15.
const ui::TwipsScale At96Dpi(96); // 15 twips a pixel

// Reads what the view's model hands out, not what the grid's own getters return. Grid row 0 is the
// model's horizontal header, so data rows sit one lower in the model: grid row 3 is model row 2.
QString shown(const Grid& g, int row, int col) {
    const QAbstractItemModel* m = g.view()->model();
    if (row == 0)
        return m->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    return m->data(m->index(row - 1, col), Qt::DisplayRole).toString();
}

// The mask drops the vertical bits, so a result can be compared with one horizontal flag. A model
// that gave no alignment would yield 0, which equals none of the flags the tests expect.
int shownAlignment(const Grid& g, int row, int col) {
    const QAbstractItemModel* m = g.view()->model();
    const QVariant v = row == 0 ? m->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole)
                                : m->data(m->index(row - 1, col), Qt::TextAlignmentRole);
    return v.toInt() & Qt::AlignHorizontal_Mask;
}

// Bands of rows holding dark (text) pixels in a column range of an image.
int inkBands(const QImage& image, int x0, int x1) {
    // Counts the changes from a clean pixel row to an inked one, so touching inked rows make one
    // band and a blank row between two lines of text separates them. Ink in rows 3-9 and 14-20
    // gives 2. The column x1 itself is not looked at.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = x0; x < x1 && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 100;
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

} // namespace

// Each test builds its own grids, so none depends on what another left behind; only the test mode
// is shared.
class GridTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }

    void writesShowInTheViewAtOnce() {
        Grid g(nullptr, At96Dpi);
        g.setCols(6);
        g.setRows(4);
        QCOMPARE(g.view()->model()->rowCount(), 3); // row 0 is the header
        QCOMPARE(g.view()->model()->columnCount(), 6);

        // In the default fill mode setText writes to the current cell alone, so the cell has to be
        // chosen first. Row 0 takes the same path as data but must come out as header text.
        g.setCurrentCell(0, 1);
        g.setText(QStringLiteral("Interest Payment"));
        g.setCurrentCell(3, 5);
        g.setText(QStringLiteral("  1,234.56"));
        QCOMPARE(shown(g, 0, 1), QStringLiteral("Interest Payment"));
        QCOMPARE(shown(g, 3, 5), QStringLiteral("  1,234.56"));
        QCOMPARE(g.text(), QStringLiteral("  1,234.56"));
    }

    void fillSelectionEmptiesDataAndLeavesHeader() {
        Grid g(nullptr, At96Dpi);
        g.setCols(3);
        g.setRows(5);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                g.setCell(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        // Watching starts after the cells are filled, so their own notices are not counted.
        QSignalSpy changed(g.view()->model(), &QAbstractItemModel::dataChanged);

        // The corners are row and column pairs, here (1,0) to (4,2), which leaves the header row
        // outside the block.
        g.setSelection(1, 0, g.rows() - 1, g.cols() - 1);
        g.setFillMode(FillMode::Selection);
        g.setText(QString());
        g.setFillMode(FillMode::CurrentCell);
        g.collapseSelection();

        QCOMPARE(changed.count(), 1); // one notice for the whole block
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(shown(g, 0, c), QStringLiteral("0.%1").arg(c));
            for (int r = 1; r < 5; ++r)
                QVERIFY2(shown(g, r, c).isEmpty(),
                         qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
        }
        // Collapsing the selection leaves the current cell at the block's first corner.
        QCOMPARE(g.row(), 1);
        QCOMPARE(g.col(), 0);
    }

    void alignmentsReachDataAndHeader() {
        Grid g(nullptr, At96Dpi);
        g.setCols(3);
        g.setRows(3);
        // Column 0 gets only a data alignment and column 1 gets two different ones, which shows
        // that header and data are kept apart: header 0 must stay left although its data is
        // centred.
        g.setColumnAlignment(0, Align::Centre);
        g.setColumnAlignment(1, Align::Right);
        g.setHeaderAlignment(1, Align::Centre);
        QCOMPARE(shownAlignment(g, 1, 0), int(Qt::AlignHCenter));
        QCOMPARE(shownAlignment(g, 2, 1), int(Qt::AlignRight));
        QCOMPARE(shownAlignment(g, 0, 1), int(Qt::AlignHCenter));
        QCOMPARE(shownAlignment(g, 1, 2), int(Qt::AlignLeft));
        QCOMPARE(shownAlignment(g, 0, 0), int(Qt::AlignLeft));
    }

    void twipsBecomePixels() {
        Grid g(nullptr, ui::TwipsScale(120)); // 12 twips a pixel
        g.setCols(6);
        g.setRows(26);
        QCOMPARE(g.view()->horizontalHeader()->sectionSize(2), 46); // 46.25 px
        // The width is kept in twips, not read back from the pixels: 555 + 650 = 1205, while 100
        // pixels at 12 twips would give only 1200.
        g.setColumnWidth(2, g.columnWidth(2) + 650);
        QCOMPARE(g.columnWidth(2), GridData::DefaultColumnWidth + 650);
        QCOMPARE(g.view()->horizontalHeader()->sectionSize(2), 100); // 1205 twips, 100.4 px
        // Row 0 is drawn by the horizontal header, so its height goes there; section 0 of the
        // vertical header is grid row 1 and stays as it was.
        g.setRowHeight(0, 510);
        QCOMPARE(g.view()->horizontalHeader()->height(), 43); // 42.5 rounds up
        QCOMPARE(g.view()->verticalHeader()->sectionSize(0), 20);

        g.setCols(8); // added columns get the default width too
        QCOMPARE(g.view()->horizontalHeader()->sectionSize(7), 46);
    }

    // A figure too wide for its column widens it; once the figures are
    // short again the column returns to the width the window set, and a
    // width set later is the new floor.
    void columnsFollowTheirLongestFigure() {
        Grid g(nullptr, At96Dpi);
        g.setCols(2);
        g.setRows(3);
        g.setColumnWidth(1, 1500);
        g.setCell(1, 1, "1,234.56");
        g.widenColumnsToText();
        QCOMPARE(g.columnWidth(1), 1500);
        QCOMPARE(g.columnWidth(0), GridData::DefaultColumnWidth); // empty column

        g.setCell(2, 1, "99,999,999,999,999.00");
        g.widenColumnsToText();
        // The exact width depends on the font's measurements, so only the lower bound is tested.
        const int widened = g.columnWidth(1);
        QVERIFY(widened > 1500);
        QCOMPARE(g.view()->horizontalHeader()->sectionSize(1), At96Dpi.toPixels(widened));
        g.widenColumnsToText(); // the same texts keep the same width
        QCOMPARE(g.columnWidth(1), widened);

        g.setCell(2, 1, "7.00");
        g.widenColumnsToText();
        QCOMPARE(g.columnWidth(1), 1500);

        g.setCell(2, 1, "99,999,999,999,999.00");
        g.widenColumnsToText();
        // Set while the column is still widened, 1800 replaces 1500 as the floor, so the short
        // figure below brings it back to 1800.
        g.setColumnWidth(1, 1800);
        g.setCell(2, 1, "7.00");
        g.widenColumnsToText();
        QCOMPARE(g.columnWidth(1), 1800);
    }

    // Rows handed over as held texts show in the view, tell it once, and
    // widen the columns exactly as the same texts written as cells do.
    void heldTextsShowAndWidenAsCells() {
        // The accented letters take two bytes each in UTF-8, so a width reckoned from bytes
        // instead of characters would differ between the two grids.
        const std::vector<std::vector<std::string>> rows{
            {"1", "12.00", "99,999,999,999.00"},
            {"2", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
             "3.00"}};
        Grid held(nullptr, At96Dpi), cells(nullptr, At96Dpi);
        for (Grid* g : {&held, &cells}) {
            g->setCols(3);
            g->setRows(5);
            g->setColumnWidth(1, 600);
        }
        auto texts = std::make_shared<ui::GridTexts>(3, held.textWidths());
        for (const auto& row : rows) {
            texts->addRow(row);
            QStringList list;
            for (const std::string& t : row)
                list.append(QString::fromStdString(t));
            // The address difference is the row's index, which works only because the loop takes
            // each row by reference. The texts land in grid rows 2 and 3, matching showTexts(2,
            // ...) below.
            cells.setRowTexts(2 + int(&row - rows.data()), {list});
        }
        QSignalSpy changed(held.view()->model(), &QAbstractItemModel::dataChanged);
        held.showTexts(2, texts);
        QCOMPARE(changed.count(), 1);
        held.setCell(1, 2, QStringLiteral("7.00")); // a cell beside the held rows
        cells.setCell(1, 2, QStringLiteral("7.00"));
        held.widenColumnsToText();
        cells.widenColumnsToText();
        // Without these two checks the comparison below would also pass if neither grid had
        // widened anything.
        QVERIFY(cells.columnWidth(2) > GridData::DefaultColumnWidth); // the long figure widened it
        QVERIFY(cells.columnWidth(1) > 600);                          // and the accented text
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(held.columnWidth(c), cells.columnWidth(c));
            for (int r = 0; r < 5; ++r)
                QCOMPARE(shown(held, r, c), shown(cells, r, c));
        }
        // Compared with the source text as well, since both grids could be wrong in the same way.
        QCOMPARE(shown(held, 3, 1), QString::fromStdString(rows[1][1]));
    }

    void headerWrapsAtBlanksWhenTallEnough() {
        Grid g(nullptr, At96Dpi);
        g.setCols(2);
        g.setRows(3);
        g.setRowHeight(0, 690);
        // 665 twips is about 44 pixels, too narrow for two of the words side by side, while 3000
        // twips is 200 pixels and holds them all on one line. The 690-twip header is 46 pixels
        // high, room for three lines.
        g.setColumnWidth(0, 555 + 110);
        g.setColumnWidth(1, 3000);
        g.setHeaderAlignment(0, Align::Centre);
        g.setCell(0, 0, QStringLiteral("Amorti- zation Period"));
        g.setCell(0, 1, QStringLiteral("Amorti- zation Period"));
        g.resize(400, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));

        QHeaderView* header = g.view()->horizontalHeader();
        const QImage image = header->grab().toImage();
        const int narrowRight = header->sectionSize(0);
        QCOMPARE(inkBands(image, 0, narrowRight), 3);
        // Starts one pixel further on, to keep clear of the edge between the two sections.
        QCOMPARE(inkBands(image, narrowRight + 1, image.width()), 1);
    }

    void manyRowsFilledCellByCell() {
        Grid g(nullptr, At96Dpi);
        g.setCols(6);
        g.setRows(2101);
        g.show();
        for (int r = 1; r <= 2100; ++r)
            for (int c = 0; c < 6; ++c) {
                // Columns stay below 6, so r * 10 + c is different in every cell and a misplaced
                // write would show: row 2100, column 5 gives 21005.
                g.setCurrentCell(r, c);
                g.setText(QString::number(r * 10 + c));
            }
        QCOMPARE(shown(g, 2100, 5), QStringLiteral("21005"));
        QCOMPARE(shown(g, 1, 0), QStringLiteral("10"));
    }

    void outOfRangeWritesThrow() {
        Grid g(nullptr, At96Dpi);
        // Three rows are numbered 0 to 2, so 3 is the first row out of range. The column count is
        // left as the grid starts, and column 2 must lie beyond it.
        g.setRows(3);
        QVERIFY_THROWS_EXCEPTION(ui::GridError, g.setRow(3));
        QVERIFY_THROWS_EXCEPTION(ui::GridError, g.setColumnWidth(2, 100));
    }
};

QTEST_MAIN(GridTest)
#include "GridTest.moc"
