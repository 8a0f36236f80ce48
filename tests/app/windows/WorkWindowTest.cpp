// What the tables windows and the comparisons window share through their
// frame: a shown value edited in place, in all three, and the one graph
// window handed from one of them to another.
#include "WindowTestSupport.h"
#include "app/windows/ComparisonWindow.h"
#include "app/windows/TableWindow.h"

#include "ui/BarChartWidget.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace fernmoor::test {

namespace {

// "Loans" and "MortComp" are matched by name, and any other text opens the mortgage tables.
// "CdnMort" gets there through that fallback, so a misspelt window name in a data row would still
// run, against the mortgage tables.
std::unique_ptr<WorkWindow> openWindow(const QString& name, AppState& state) {
    if (name == "MortComp")
        return std::make_unique<ComparisonWindow>(state);
    return std::make_unique<TableWindow>(state, name == "Loans" ? PersonalLoanTablesProfile
                                                                : MortgageTablesProfile);
}

// Turns the form's control name into the key that boxes() takes, so that one data column serves
// both lookups. A name other than "InPrincipal" and "InRate" means the term.
EntryBox entryBoxNamed(const QString& name) {
    return name == "InPrincipal" ? EntryBox::Principal
           : name == "InRate"    ? EntryBox::Rate
                                 : EntryBox::Term;
}

// Presses keys written as "Home Del End BS*3 Left*2": each name once, or
// the given number of times.
void pressKeys(QWidget* box, const QString& keys) {
    // A name absent from this table gives a key value of zero instead of an error, so a new key
    // name must be added here before a data row uses it.
    static const QHash<QString, Qt::Key> named{{"Home", Qt::Key_Home},
                                               {"End", Qt::Key_End},
                                               {"Left", Qt::Key_Left},
                                               {"Del", Qt::Key_Delete},
                                               {"BS", Qt::Key_Backspace}};
    for (const QString& press : keys.split(' ', Qt::SkipEmptyParts)) {
        // "BS*3" splits into "BS" and "3" and is pressed three times; "Home" has a single part and
        // is pressed once. A count that is no number reads as 0 and presses nothing.
        const QStringList parts = press.split('*');
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        for (int i = 0; i < times; ++i)
            QTest::keyClick(box, named.value(parts[0]));
    }
}

} // namespace

class WorkWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and before each of its data rows. Without it, a message
    // recorded by an earlier row would fail the check that no message box was shown.
    void init() { ui::MessageBox::reset(); }

    // A click into a box that shows a value, a few keys that edit it in
    // place (Delete is the one key that does not empty the box first),
    // then Tab: the box reads back as the number it showed, its currency
    // symbol and grouping commas included.
    void aShownValueEditedInPlaceReadsAsShown_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QString>("keys");
        // Amounts are counted in ten-thousandths, and the digit separator stands where the decimal
        // point would be: 100000'0000 is 100,000.0000 and 10'1250 is 10.1250.
        QTest::addColumn<qint64>("storedUnits");
        QTest::addColumn<QString>("shows");
        // clang-format off
        QTest::newRow("Delete at the start")                 << "CdnMort"  << "$"  << "InPrincipal" << "" << "Home Del"              << qint64(100000'0000) << "     $100,000.00";
        // Three steps left of the end put the cursor before ".00", so the three Deletes leave
        // "$100,000" and the value stays the same.
        QTest::newRow("Delete of the cents")                 << "CdnMort"  << "$"  << "InPrincipal" << "" << "End Left*3 Del*3"      << qint64(100000'0000) << "     $100,000.00";
        // Delete at the very end removes nothing but keeps the text from being emptied. The six
        // Backspaces then take "000.00" away and leave "$20,", which has to read as 20 despite the
        // trailing comma.
        QTest::newRow("Backspace to the comma")              << "Loans"    << "$"  << "InPrincipal" << "" << "End Del BS*6"          << qint64(20'0000)     << "          $20.00";
        QTest::newRow("Home and End")                        << "MortComp" << "$"  << "InPrincipal" << "" << "Home Del End BS*3"     << qint64(100000'0000) << "     $100,000.00";
        QTest::newRow("comparisons, Delete of the cents")    << "MortComp" << "$"  << "InPrincipal" << "" << "End Left*3 Del*3"      << qint64(100000'0000) << "     $100,000.00";
        // The larger number is typed and left with Tab first, so that the edit starts from a
        // formatted text with two grouping commas.
        QTest::newRow("two commas")                          << "CdnMort"  << "$"  << "InPrincipal" << "1234567" << "Home Del"       << qint64(1234567'0000) << "   $1,234,567.00";
        // The shown text stays 16 characters wide: the longer symbol costs one leading blank, four
        // here against five with "$".
        QTest::newRow("two-character symbol")                << "CdnMort"  << "Fr" << "InPrincipal" << "" << "Home Del"              << qint64(100000'0000) << "    Fr100,000.00";
        QTest::newRow("two-character symbol, comparisons")   << "MortComp" << "Fr" << "InPrincipal" << "" << "End Left*3 Del*3"      << qint64(100000'0000) << "    Fr100,000.00";
        // Delete at the start takes a padding blank, not a digit. The two Backspaces remove "%"
        // and the 5, so 10.12 is stored and shown with three decimals again.
        QTest::newRow("rate")                                << "CdnMort"  << "$"  << "InRate"      << "" << "Home Del End BS*2"     << qint64(10'1200)     << "         10.120%";
        QTest::newRow("rate, comparisons")                   << "MortComp" << "$"  << "InRate"      << "" << "Home Del"              << qint64(10'1250)     << "         10.125%";
        QTest::newRow("years")                               << "CdnMort"  << "$"  << "InTerm"      << "" << "Home Del"              << qint64(25'0000)     << "              25";
        // The box shows months but the value is held in years: 4 months are 4 / 12 = 0.3333, or
        // 3333 units, and 0.3333 * 12 = 3.9996 has to be shown as 4.
        QTest::newRow("months")                              << "Loans"    << "$"  << "InTerm"      << "" << "Home Del End BS"       << qint64(3333)        << "               4";
        // clang-format on
    }

    void aShownValueEditedInPlaceReadsAsShown() {
        QFETCH(QString, window);
        QFETCH(QString, symbol);
        QFETCH(QString, box);
        QFETCH(QString, typedFirst);
        QFETCH(QString, keys);
        QFETCH(qint64, storedUnits);
        QFETCH(QString, shows);
        TestState fixture;
        // Set before the window is built, so that the first values it shows can already carry the
        // symbol.
        fixture.state.settings.currencySymbol = symbol;
        std::unique_ptr<WorkWindow> w = openWindow(window, fixture.state);
        w->show();
        QApplication::setActiveWindow(w.get());
        // A widget has the keyboard focus only while its window is active, so the focus checks
        // below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        QWidget* target = w->form().get(box);
        // In a combo box the text belongs to the inner line edit, while focus and keys go to the
        // box itself. The second cast is unchecked: a control that is not a combo box must be a
        // line edit.
        auto* edit = qobject_cast<QComboBox*>(target) ? static_cast<QComboBox*>(target)->lineEdit()
                                                      : static_cast<QLineEdit*>(target);
        if (!typedFirst.isEmpty()) {
            target->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(target, typedFirst);
            QTest::keyClick(target, Qt::Key_Tab);
            QTRY_VERIFY(!target->hasFocus());
        }
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(target->hasFocus());
        pressKeys(target, keys);
        // Proves that the keys changed the text. If they had no effect, the checks after Tab would
        // pass in most rows without testing an edit.
        QVERIFY(edit->text() != QString::fromStdString(w->boxes().shown(entryBoxNamed(box))));
        QTest::keyClick(target, Qt::Key_Tab);
        QTRY_VERIFY(!target->hasFocus());

        // The number and the text are checked separately, because a right value could still be
        // shown in the wrong format, and a text left as it was could hide a wrong value.
        QCOMPARE(w->boxes().value(entryBoxNamed(box)).units(), storedUnits);
        QCOMPARE(edit->text(), shows);
        QVERIFY(ui::MessageBox::shown().empty());
    }

    // The one graph window, opened from the mortgage tables and then from
    // the comparisons window, which brings it to the front: 3D and 2D then
    // draw the comparisons' chart, and its exit shows the comparisons.
    void theGraphFollowsTheWindowThatOpenedItLast() {
        // Declared before the windows, so it is destroyed after them and the state they were built
        // on outlives both.
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        TableWindow tables(fixture.state, MortgageTablesProfile);
        ComparisonWindow comparisons(fixture.state);
        const auto click = [](WorkWindow& w, const char* name) {
            QTest::mouseClick(w.form().get<QPushButton>(name), Qt::LeftButton);
        };
        tables.show();
        click(tables, "Calc4");
        click(tables, "Graphs");
        // A QPointer turns null when its object is deleted, which lets the last check see the
        // graph window go. A plain pointer would dangle there.
        QPointer<GraphWindow> graph = tables.graphWindow();
        QVERIFY(graph);
        QCOMPARE(graph->caller(), ChartCaller::MortgageTables);

        comparisons.show();
        // Two calculations give the comparisons two rows, hence the two chart points expected
        // below, the first labelled "Row  1".
        click(comparisons, "Calc1");
        click(comparisons, "Calc1");
        click(comparisons, "Graphs1");
        QCOMPARE(comparisons.graphWindow(), graph.data());
        QCOMPARE(graph->caller(), ChartCaller::Comparisons);
        // The order matters: the 2D button comes last, so the flat comparison chart is the one
        // left for the check after the loop.
        for (const char* button : {"ThreeDee", "Sav2D"}) {
            QTest::mouseClick(graph->form().get<QPushButton>(button), Qt::LeftButton);
            const ui::ChartContent& drawn = graph->chart().settings().drawn();
            QCOMPARE(drawn.title, std::string(" Total mortgage interest paid"));
            QCOMPARE(drawn.points.size(), std::size_t(2));
            QCOMPARE(drawn.points[0].legend, std::string("Row  1"));
        }
        QCOMPARE(graph->shownChart(), ShownChart::ComparisonFlat);

        // With both windows hidden, the one that is visible after the exit must have been shown by
        // the graph.
        comparisons.hide();
        tables.hide();
        QTest::mouseClick(graph->form().get<QPushButton>("ExitBut"), Qt::LeftButton);
        QVERIFY(comparisons.isVisible());
        QVERIFY(!tables.isVisible());
        // The window may be deleted only when control returns to the event loop, so the check
        // keeps trying for a while.
        QTRY_VERIFY(graph.isNull());
    }

    // Closing a window that opened the graph before another did leaves the
    // other as its caller; closing that one leaves the graph without one.
    void onlyTheLatestOpenerClosingLeavesTheGraphWithoutCaller() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        // Both windows delete themselves when closed, so they must come from the heap; on the
        // stack they would be destroyed twice. Neither pointer may be used after its close().
        auto* tables = new TableWindow(fixture.state, MortgageTablesProfile);
        auto* comparisons = new ComparisonWindow(fixture.state);
        for (WorkWindow* w :
             {static_cast<WorkWindow*>(tables), static_cast<WorkWindow*>(comparisons)})
            w->setAttribute(Qt::WA_DeleteOnClose);
        const auto click = [](WorkWindow& w, const char* name) {
            QTest::mouseClick(w.form().get<QPushButton>(name), Qt::LeftButton);
        };
        tables->show();
        click(*tables, "Calc4");
        click(*tables, "Graphs");
        comparisons->show();
        click(*comparisons, "Calc1");
        click(*comparisons, "Graphs1");
        QPointer<GraphWindow> graph = comparisons->graphWindow();
        QVERIFY(graph);

        tables->close();
        QCOMPARE(graph->caller(), ChartCaller::Comparisons);
        // Hiding is not closing: the hidden comparisons window remains the caller, and the 3D
        // button still draws its chart.
        comparisons->hide();
        QTest::mouseClick(graph->form().get<QPushButton>("ThreeDee"), Qt::LeftButton);
        QCOMPARE(graph->shownChart(), ShownChart::Comparison3D);
        comparisons->close();
        // close() only schedules the deletion, so the graph has to lose its caller during the
        // close itself and not later in a destructor.
        QCOMPARE(graph->caller(), ChartCaller::None);
        graph->close();
        QTRY_VERIFY(graph.isNull());
    }
};

// Its constructor runs during static initialisation and adds a factory to testClasses(), so the
// class is in the list before main goes through it.
static Register<WorkWindowTest> registerWorkWindowTest;

} // namespace fernmoor::test

#include "WorkWindowTest.moc"
