// Copy and export from a grid: Ctrl+A and Ctrl+C give tab-separated plain
// numbers (with the header row for whole columns), the context menu's
// "Copy" and "Save as CSV…", and the program's own current cell and
// selection untouched by the user's.

#include "ui/GridCopy.h"
#include "ui/Grid.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/TestMode.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using ui::Grid;

namespace {

// A small schedule as the table window shows it: 3 rows of figures and two
// empty rows below them, a last column left empty.
struct Schedule {
    Schedule() {
        grid.setCols(4);
        grid.setRows(6);
        const QStringList header{" Year Number", "Interest Payment", "Remaining  Balance", ""};
        for (int c = 0; c < 4; ++c)
            grid.setCell(0, c, header[c]);
        const char* rows[3][3] = {{"1", " 10,082.74", "$99,072.41"},
                                  {"2", "  9,984.34", "$98,046.43"},
                                  {"3", "     .00", "$.00"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid.setCell(r + 1, c, rows[r][c]);
        grid.setCurrentCell(2, 1);
        grid.setSelection(2, 1, 2, 1);
        grid.show();
    }
    void select(int firstRow, int firstCol, int lastRow, int lastCol) {
        auto* m = grid.view()->model();
        grid.view()->selectionModel()->select(
            QItemSelection(m->index(firstRow - 1, firstCol), m->index(lastRow - 1, lastCol)),
            QItemSelectionModel::ClearAndSelect);
    }

    Grid grid;
    int saved = 0;
    ui::GridCopy* copy = new ui::GridCopy(
        grid, {.available = [this] { return available; },
               .text = [] { return std::string("Year,Interest\r\n1,10082.74\r\n"); },
               .suggestedName = "schedule.csv"});
    bool available = true;
};

} // namespace

class GridCopyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }
    void init() {
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
    }

    void selectAllCopiesHeaderAndPlainNumbers() {
        Schedule s;
        s.grid.view()->setFocus();
        QTest::keyClick(s.grid.view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(s.grid.view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("Year Number\tInterest Payment\tRemaining Balance\n"
                         "1\t10082.74\t99072.41\n"
                         "2\t9984.34\t98046.43\n"
                         "3\t0.00\t0.00\n"));
        // What the program set is the program's.
        QCOMPARE(s.grid.row(), 2);
        QCOMPARE(s.grid.col(), 1);
        QCOMPARE(s.grid.selection().firstRow, 2);
        QCOMPARE(s.grid.selection().lastCol, 1);
    }

    void aPartOfTheTableCopiesWithoutTheHeader_data() {
        QTest::addColumn<QList<int>>("range"); // first row, first col, last row, last col
        QTest::addColumn<QString>("text");
        QTest::newRow("one cell") << QList<int>{2, 1, 2, 1} << "9984.34\n";
        QTest::newRow("a block") << QList<int>{2, 1, 3, 2} << "9984.34\t98046.43\n0.00\t0.00\n";
        QTest::newRow("into the empty rows") << QList<int>{3, 0, 5, 1} << "3\t0.00\n";
        QTest::newRow("only empty cells") << QList<int>{4, 0, 5, 3} << "";
        QTest::newRow("whole columns")
            << QList<int>{1, 1, 5, 1} << "Interest Payment\n10082.74\n9984.34\n0.00\n";
    }

    void aPartOfTheTableCopiesWithoutTheHeader() {
        QFETCH(QList<int>, range);
        QFETCH(QString, text);
        Schedule s;
        s.select(range[0], range[1], range[2], range[3]);
        QCOMPARE(s.copy->selectedText(), text);
    }

    // A payment number with its year in one cell pastes as two cells.
    void pairedFiguresBecomeTwoColumns() {
        Grid grid;
        grid.setCols(2);
        grid.setRows(6);
        const char* cells[6][2] = {{"Payment No. Year", "Interest"},
                                   {"1       1", " 843.75"},
                                   {"2", " 843.13"},
                                   {"13      2", " 835.20"},
                                   {"", ""},
                                   {"Total:", " 9,999.00"}};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 2; ++c)
                grid.setCell(r, c, cells[r][c]);
        ui::GridCopy copy(grid);
        grid.view()->selectAll();
        QCOMPARE(copy.selectedText(), QString("Payment No.\tYear\tInterest\n"
                                              "1\t1\t843.75\n"
                                              "2\t\t843.13\n"
                                              "13\t2\t835.20\n"
                                              "\t\t\n"
                                              "Total:\t\t9999.00\n"));
    }

    void theContextMenuCopiesAndSaves() {
        Schedule s;
        s.select(1, 1, 1, 1);
        QMenu* menu = s.copy->contextMenu();
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0]->text(), QString("Copy"));
        QCOMPARE(actions[1]->text(), QString("Save as CSV\u2026"));
        QVERIFY(actions[1]->isEnabled());
        actions[0]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("10082.74\n"));
        delete menu;
        // Without a table to save, the entry is there but cannot be chosen.
        s.available = false;
        menu = s.copy->contextMenu();
        QVERIFY(!menu->actions()[1]->isEnabled());
        delete menu;
        // A grid without an export has "Copy" alone.
        Grid bare;
        ui::GridCopy copyOnly(bare);
        menu = copyOnly.contextMenu();
        QCOMPARE(menu->actions().size(), 1);
        delete menu;
    }

    // The save dialog is the real one, answered from inside its loop; the
    // file holds the window's CSV exactly.
    void saveAsCsvWritesTheFileChosen() {
        QTemporaryDir dir;
        const QString path = dir.filePath("my schedule.csv");
        QString proposed;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            proposed = files.selectedFiles().value(0);
            // Typed into the name box, as a user would.
            auto* name = files.findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name);
            name->setText(path);
            dialog.accept(); // QFileDialog's own accept, through QDialog's
        });
        Schedule s;
        QVERIFY(s.copy->saveCsv());
        QVERIFY(proposed.endsWith("schedule.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Year,Interest\r\n1,10082.74\r\n"));
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
    }

    void aCancelledOrFailedSaveWritesNothing() {
        QTemporaryDir dir;
        Grid grid;
        QString answer;
        ui::GridCopy copy(grid,
                          {.available = [] { return true; },
                           .text = [] { return std::string("x\r\n"); },
                           .suggestedName = "table.csv"},
                          [&](const QString&) { return answer; });
        QVERIFY(!copy.saveCsv()); // cancelled
        QCOMPARE(ui::MessageBox::shown().size(), std::size_t(0));
        answer = dir.filePath("no such folder/table.csv");
        QVERIFY(!copy.saveCsv());
        QCOMPARE(ui::MessageBox::shown().size(), std::size_t(1));
        QCOMPARE(ui::MessageBox::shown().back().title, QString("Save as CSV"));
        QVERIFY(ui::MessageBox::shown().back().text.contains("could not be saved"));
        QVERIFY(!QFile::exists(answer));
    }
};

QTEST_MAIN(GridCopyTest)
#include "GridCopyTest.moc"
