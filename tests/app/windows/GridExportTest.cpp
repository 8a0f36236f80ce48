// The grids' copy and "Save as CSV…" in the windows: the file saved is the
// one fernmoor-table writes for the same loan or the same comparison, and
// a copied table pastes as the same plain numbers.
#include "WindowTestSupport.h"

#include "app/windows/ComparisonWindow.h"
#include "app/windows/TableWindow.h"
#include "tools/table/TableTool.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/GridCopy.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>


namespace fernmoor::test {

namespace {

// Only the output text is kept, so if the tool refuses its arguments the failure shows up in the
// caller as a CSV that does not match.
std::string toolOutput(const std::vector<std::string>& arguments) {
    return RunTableTool(arguments).out;
}

// Saves the CSV of `grid` through its context menu's entry and the real
// file dialog, answered from inside its loop; the file's content.
QByteArray saveThroughTheMenu(ui::Grid& grid) {
    // The folder is new for each call and goes away with its content on return, so a file from an
    // earlier save can't pass for this one.
    QTemporaryDir dir;
    const QString path = dir.filePath("table.csv");
    ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
    });
    auto* copy = grid.findChild<ui::GridCopy*>();
    // Each failing step returns a short text that no CSV equals, so the caller's QCOMPARE fails
    // and prints the step that was missing. The caller can also expect such a text, as the check
    // before the first calculation does.
    if (!copy)
        return "no copy on the grid";
    QMenu* menu = copy->contextMenu();
    // Save is the second entry; value(1) gives null rather than failing when the menu is shorter.
    QAction* save = menu->actions().value(1);
    if (!save || !save->isEnabled())
        return "no save entry";
    // The dialog runs its loop inside trigger(), so its answer has to be queued beforehand, and
    // the file can be read as soon as the call returns.
    save->trigger();
    delete menu;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "nothing saved";
    return file.readAll();
}

} // namespace

class GridExportTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::ModalDialogs::reset(); }

    // Nothing is typed into the windows, so the arguments of each row must repeat the values the
    // window opens with, such as 100000 at 10.125 over 25 years. A row with allPayments false
    // needs --annual, the others must leave it out.
    void theTablesWindowSavesTheToolsCsv_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("allPayments");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("mortgage by year")
            << "CdnMort" << false << QStringList{"--principal", "100000", "--rate",  "10.125",
                                                 "--years",     "25",     "--annual"};
        QTest::newRow("mortgage by payment")
            << "CdnMort" << true
            << QStringList{"--principal", "100000", "--rate", "10.125", "--years", "25"};
        QTest::newRow("loan by payment")
            << "Loans" << true
            << QStringList{"--principal", "20000", "--rate", "10.125", "--months", "48"};
    }

    void theTablesWindowSavesTheToolsCsv() {
        QFETCH(QString, window);
        QFETCH(bool, allPayments);
        QFETCH(QStringList, arguments);
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        TableWindow w(fixture.state,
                      window == "Loans" ? PersonalLoanTablesProfile : MortgageTablesProfile);
        w.show();
        auto* grid = w.form().get<ui::Grid>(w.profile().gridName);
        // No table yet: nothing to save.
        QCOMPARE(saveThroughTheMenu(*grid), QByteArray("no save entry"));
        // The choice has to be made before the calculation, which fills the grid.
        if (allPayments)
            w.form().get<QRadioButton>("Option1")->click();
        w.form().get<QPushButton>(w.profile().calcName)->click();
        std::vector<std::string> args{"--format", "csv"};
        for (const QString& a : arguments)
            args.push_back(a.toStdString());
        const std::string csv = toolOutput(args);
        QCOMPARE(saveThroughTheMenu(*grid), QByteArray::fromStdString(csv));
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);

        // Ctrl+A, Ctrl+C: the header, then the CSV's figures, tab-separated.
        grid->view()->setFocus();
        QTest::keyClick(grid->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(grid->view(), Qt::Key_C, Qt::ControlModifier);
        // The clipboard ends its lines with \n and the CSV with \r\n, so each is split by its own
        // mark.
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        const QStringList saved = QString::fromStdString(csv).split("\r\n");
        QCOMPARE(copied.front().split('\t').size(), saved.front().split(',').size());
        // Of the header only the number of columns is compared. For the three lines after it, a
        // saved "1,2,3" must have been copied as 1, 2 and 3 with tabs between them; this holds as
        // long as no figure contains a comma.
        for (int line = 1; line < 4; ++line)
            QCOMPARE(copied[line], saved[line].split(',').join('\t'));
    }

    void theComparisonGridsSaveTheToolsCsv() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        ComparisonWindow w(fixture.state);
        w.show();
        auto* frequency = w.form().get<QComboBox>("FreqPmt");
        auto* calculate = w.form().get<QPushButton>("Calc1");
        // Each calculation adds one row to the comparison, in the order of the tool's two --row
        // arguments.
        calculate->click();
        frequency->setCurrentIndex(4); // the accelerated bi-weekly plan
        calculate->click();
        const std::string csv = toolOutput(
            {"compare", "--row", "", "--row", "frequency=biweekly-acc", "--format", "csv"});
        // Both grids must save the same whole comparison, so one expected text serves for the two.
        for (const char* name : {"Grid1", "Grid2"})
            QCOMPARE(saveThroughTheMenu(*w.form().get<ui::Grid>(name)),
                     QByteArray::fromStdString(csv));
    }
};

static Register<GridExportTest> registerGridExportTest;

} // namespace fernmoor::test

#include "GridExportTest.moc"
