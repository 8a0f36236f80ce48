// What a screen reader hears, read through Qt's accessibility interfaces
// as the AT-SPI bridge reads them: every box, list and option named after
// its caption, result cells with caption and value, the quick help as
// descriptions, proper window roles, and the grids' cells with headers.
#include "AllWindows.h"
#include "WindowTestSupport.h"

#include "app/windows/TableWindow.h"
#include "ui/Form.h"
#include "ui/Grid.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace fernmoor::test {

namespace {

// Qt keeps the returned interface in its own cache, so callers use the pointer but never delete
// it.
QAccessibleInterface* accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

QString nameOf(QWidget* w) {
    return accessible(w)->text(QAccessible::Name);
}

// Builds the window listed under this name, or returns null when the list has no such name. The
// window works on the fixture's state, so tests declare the fixture first and the window is
// destroyed before it.
std::unique_ptr<QWidget> makeWindow(const QString& objectName, TestState& fixture) {
    for (const auto& [name, make] : AllWindows())
        if (objectName == name)
            return make(fixture.state);
    return nullptr;
}

// The controls a user types in, picks from or switches.
QList<QWidget*> inputControls(const QWidget& window) {
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Only widgets that carry a "tab" property count as controls of the window. Others are
        // passed over even when they are line edits or lists.
        if (!w->property("tab").isValid())
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QRadioButton*>(w))
            found << w;
    }
    return found;
}

// Every name below `iface` that carries blanks a reader would speak as
// pauses: at either end or two in a row. Table cells are read apart.
void collectPaddedNames(QAccessibleInterface* iface, QStringList& padded) {
    // Walks the accessible tree depth first rather than the widget tree, so it also meets elements
    // that are not named through a widget of their own.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child)
            continue;
        const QString name = child->text(QAccessible::Name);
        // simplified() trims both ends and turns each inner run of white space into one blank, so
        // a name differs from its simplified form just when it is padded. "Days  in year" is
        // reported, "Days in year" is not.
        if (name != name.simplified())
            padded << QString("%1 '%2'").arg(child->object()->objectName(), name);
        // A table's own name is checked above, but the walk does not go down into its cells.
        if (child->role() != QAccessible::Table)
            collectPaddedNames(child, padded);
    }
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has Q_OBJECT in a source file, so the .moc include at the end
// is needed for it to build.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a window, a control in it and the full text a reader must hear. Object names
    // are matched with case, and the windows differ in it: the compounding list is "Comperiod" in
    // one and "ComPeriod" in another.
    void controlsAreNamedAfterTheirCaptions_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const std::tuple<const char*, const char*, const char*> cases[] = {
            {"CdnMort", "InPrincipal", "Principal amount of mortgage"},
            {"CdnMort", "InRate", "Annual interest rate (%)"},
            {"CdnMort", "InTerm", "Amortization period in years"},
            {"CdnMort", "Comperiod", "Interest compounding periods per year"},
            {"CdnMort", "FreqPmt", "Frequency and type of each payment"},
            {"CdnMort", "Option1", "Show Payments: All"},
            {"CdnMort", "Option2", "Show Payments: Annual"},
            {"CdnMort", "InMonthPI", "Principal+Interest payment"},
            {"CdnMort", "TxtBox", "Quick Help"},
            {"Loans", "InPrincipal", "Principal amount of the loan"},
            {"Loans", "InTerm", "Payback period of the loan in months"},
            {"Loans", "Option1", "Show Payments: All"},
            {"MortComp", "InRate", "Annual interest rate (%)"},
            {"MortComp", "ComPeriod", "Interest compounding periods per year"},
            {"MortComp", "InDays", "Days in year"},
            {"ChangeFnt", "InMyName", "Type in your name"},
            {"ChangeFnt", "InSy", "Change the currency symbol"},
            {"ChangeFnt", "CPeriod(3)", "Semi-Annual"},
            {"DateInput", "InDate", "Type in the date of the first payment"},
            {"NamInput", "InFName", "Type in one line header information"},
            {"PrePay", "InYear", "Year Number"},
            {"PrePay", "InPayment", "Amount of Payment"},
            // Caption panels and other labels read without the blanks that
            // place them, like the names they give.
            {"CdnMort", "Label1", "Principal amount of mortgage"}, // set after the build
            {"CdnMort", "Label2", "Annual interest rate (%)"},
            {"CdnMort", "Label9", "No. of payments each year"},
            {"CdnMort", "Label12", "Show Payments"},
            {"CdnMort", "Ptr3", "To Printer"},
            {"Loans", "Label3", "Payback period of the loan in months"},
            {"MortComp", "Label8", "* Additional Payments Applied"},
            {"MortComp", "Label10", "Days in year"},
        };
        // The row tag joins window and control, as in "CdnMort InRate", because control names such
        // as "InRate" occur in several windows.
        for (const auto& [window, control, name] : cases)
            QTest::addRow("%s %s", window, control) << window << control << name;
    }

    void controlsAreNamedAfterTheirCaptions() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        TestState fixture;
        std::unique_ptr<QWidget> w = makeWindow(window, fixture);
        // The search is by object name alone, so one test body serves boxes, lists, options and
        // labels alike.
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(c);
        QCOMPARE(nameOf(c), name);
        // An editable list contains a line edit with an accessible interface of its own. It must
        // give the same name, or a reader that lands on the inner box would hear nothing useful.
        if (auto* list = qobject_cast<QComboBox*>(c); list && list->isEditable())
            QCOMPARE(nameOf(list->lineEdit()), name);
    }

    // Nothing a reader hears in any window starts, ends or pauses with blanks.
    void noNameInAnyWindowIsPadded_data() { everyInputControlHasAName_data(); }

    void noNameInAnyWindowIsPadded() {
        QFETCH(int, window);
        TestState fixture;
        std::unique_ptr<QWidget> w = AllWindows()[window].second(fixture.state);
        // The offending names are collected first and checked once, so a failure lists them all
        // together with their objects instead of stopping at the first.
        QStringList padded;
        collectPaddedNames(accessible(w.get()), padded);
        QVERIFY2(padded.isEmpty(), qPrintable(padded.join(", ")));
    }

    // A button reads its caption as the program changes it, offers its
    // access key, and pressing it through its action clicks it.
    void buttonsFollowTheirCaptionAndPress() {
        TestState fixture;
        TableWindow window(fixture.state, MortgageTablesProfile);
        window.show();
        QWidget* help = window.form().get("Help4");
        QCOMPARE(nameOf(help), QString("Quick Help"));
        QAccessibleActionInterface* actions = accessible(help)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The key is reported as "Alt+H" both as the action's binding and, below, as the
        // accelerator text. Readers may ask for either, so the two have to agree.
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{"Alt+H"});
        QCOMPARE(accessible(help)->text(QAccessible::Accelerator), QString("Alt+H"));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The click may take effect only after doAction has returned, so this line handles events
        // until the caption changes. The help box opens with the same click, which lets the next
        // line check it without waiting.
        QTRY_COMPARE(nameOf(help), QString("Close Help"));
        QVERIFY(window.form().get("TxtBox")->isVisible());
    }

    // Each grid is named after what it shows.
    void gridsAreNamedAfterWhatTheyShow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("name");
        QTest::newRow("mortgage schedule") << "CdnMort"
                                           << "Grid4"
                                           << "Payment schedule";
        QTest::newRow("loan schedule") << "Loans"
                                       << "Grid2"
                                       << "Payment schedule";
        QTest::newRow("compared") << "MortComp"
                                  << "Grid1"
                                  << "Compared mortgages";
        QTest::newRow("applied") << "MortComp"
                                 << "Grid2"
                                 << "Additional Payments Applied";
        QTest::newRow("additional payments") << "PrePay"
                                             << "Grid2"
                                             << "Additional payments";
    }

    void gridsAreNamedAfterWhatTheyShow() {
        QFETCH(QString, window);
        QFETCH(QString, grid);
        QFETCH(QString, name);
        TestState fixture;
        std::unique_ptr<QWidget> w = makeWindow(window, fixture);
        auto* g = w->findChild<ui::Grid*>(grid);
        QVERIFY(g);
        // The table interface belongs to the view inside the grid widget, while the grid itself is
        // a separate accessible object. Both must carry the name, as a reader can arrive at
        // either.
        QAccessibleInterface* table = accessible(g->view());
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
        QCOMPARE(nameOf(g), name);
    }

    // No box, list or option of any window is left unnamed, and no list is
    // named by the entry it shows.
    void everyInputControlHasAName_data() {
        QTest::addColumn<int>("window");
        // The rows are made from the list itself, so a window added to AllWindows() is covered by
        // every test that shares these rows.
        for (int i = 0; i < int(AllWindows().size()); ++i)
            QTest::newRow(AllWindows()[i].first) << i;
    }

    void everyInputControlHasAName() {
        QFETCH(int, window);
        TestState fixture;
        std::unique_ptr<QWidget> w = AllWindows()[window].second(fixture.state);
        for (QWidget* c : inputControls(*w)) {
            const QString name = nameOf(c);
            QVERIFY2(!name.isEmpty(), qPrintable(c->objectName()));
            if (auto* list = qobject_cast<QComboBox*>(c)) {
                // A list without a proper name could be announced by its current entry, which
                // would pass the check for emptiness. The entry belongs in the value, checked
                // below without its outer blanks.
                QVERIFY2(name != list->currentText(), qPrintable(c->objectName()));
                QCOMPARE(accessible(c)->role(), QAccessible::ComboBox);
                QCOMPARE(accessible(c)->text(QAccessible::Value), list->currentText().trimmed());
            }
        }
    }

    void windowsAndDialogsHaveTheirRoles_data() { everyInputControlHasAName_data(); }

    void windowsAndDialogsHaveTheirRoles() {
        QFETCH(int, window);
        TestState fixture;
        std::unique_ptr<QWidget> w = AllWindows()[window].second(fixture.state);
        const QAccessible::Role role = accessible(w.get())->role();
        // The expected role follows the class: a QDialog must report Dialog and any other
        // top-level window must report Window. The accessible name is the window title.
        QCOMPARE(role, qobject_cast<QDialog*>(w.get()) ? QAccessible::Dialog : QAccessible::Window);
        QCOMPARE(accessible(w.get())->text(QAccessible::Name), w->windowTitle());
    }

    // A result cell carries its caption and the value it shows, and
    // follows the value as it changes.
    void resultCellsCarryCaptionAndValue() {
        TestState fixture;
        // Sets the symbol explicitly, because it becomes part of the name "Principal+Interest
        // payment, $917.53".
        fixture.state.settings.currencySymbol = "$";
        TableWindow window(fixture.state, MortgageTablesProfile);
        window.show();
        // The result cells have no value until the calculation runs, so the click has to come
        // before the names are read. Each name is then the caption, a comma and the value shown.
        window.form().get<QPushButton>("Calc4")->click();
        QCOMPARE(nameOf(window.form().get("InMonthPI")),
                 QString("Principal+Interest payment, $917.53"));
        QCOMPARE(nameOf(window.form().get("InDays")), QString("Days in year, Normal"));
        QCOMPARE(nameOf(window.form().get("EndMortYear")),
                 QString("No. of years to final payment, 25.00"));
        // Typing a new principal clears the results.
        QLineEdit* principal = window.form().get<QLineEdit>("InPrincipal");
        principal->setFocus();
        QTest::keyClicks(principal, "5");
        // One typed digit is enough to empty the result, and the name falls back to the bare
        // caption with no comma left behind.
        QCOMPARE(nameOf(window.form().get("InMonthPI")), QString("Principal+Interest payment"));
    }

    // The quick help's lines about a control are its description.
    void theQuickHelpDescribesTheControls() {
        TestState fixture;
        TableWindow window(fixture.state, MortgageTablesProfile);
        // This description is compared whole, which also fixes that several help sentences are
        // joined with single blanks. The longer ones below are checked only by a characteristic
        // part.
        QCOMPARE(accessible(window.form().get("Comperiod"))->text(QAccessible::Description),
                 QString("Click down arrow to select different compound interest periods. "
                         "American = Monthly. Canadian = Semi-Annual."));
        QVERIFY(accessible(window.form().get("InPrincipal"))
                    ->text(QAccessible::Description)
                    .startsWith("To change any pre-programmed number"));
        QVERIFY(accessible(window.form().get("AddPrePay"))
                    ->text(QAccessible::Description)
                    .startsWith("Click 'Additional Payments'."));
        // The comparison window is built on the same state while the first window is still alive.
        std::unique_ptr<QWidget> comparison = makeWindow("MortComp", fixture);
        QVERIFY(accessible(comparison->findChild<QWidget*>("Grid2"))
                    ->text(QAccessible::Description)
                    .contains("shown in lower grid"));
    }

    // The schedule reads as a table whose cells know their column headers.
    void theGridExposesCellsWithHeaders() {
        TestState fixture;
        TableWindow window(fixture.state, MortgageTablesProfile);
        window.show();
        // The schedule is filled by the calculation, so the grid has rows to read only after this
        // click.
        window.form().get<QPushButton>("Calc4")->click();
        auto* grid = window.form().get<ui::Grid>("Grid4");
        QAccessibleInterface* table = accessible(grid->view());
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 6);
        // Row 0 of the grid holds the captions and is exposed as headers, not as data. The table
        // therefore has one row fewer, and its row r is row r + 1 of the grid: cellAt(0, 2) is
        // compared with cell(1, 2).
        QCOMPARE(cells->rowCount(), grid->rows() - 1);
        QAccessibleInterface* cell = cells->cellAt(0, 2);
        QCOMPARE(cell->text(QAccessible::Name), grid->cell(1, 2).trimmed());
        // Asks the cell itself for its header, the way a reader does to speak the column along
        // with the value. There must be exactly one.
        const QList<QAccessibleInterface*> headers =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.front()->text(QAccessible::Name), QString("Principal Payment"));
        // Cells and headers read without the blanks that align them.
        QVERIFY(grid->cell(0, 0).contains("  "));
        QAccessibleInterface* first = cells->cellAt(0, 0);
        QCOMPARE(first->text(QAccessible::Name), grid->cell(1, 0).simplified());
        QCOMPARE(first->tableCellInterface()->columnHeaderCells().front()->text(QAccessible::Name),
                 grid->cell(0, 0).simplified());
    }
};

// Constructing this object at namespace scope registers the class without a call from anywhere
// else.
static Register<AccessibilityTest> registerAccessibilityTest;

} // namespace fernmoor::test

#include "AccessibilityTest.moc"
