// What the tables windows and the comparisons window share through their
// frame, checked in all three: a shown value edited in place.
#include "WindowTestSupport.h"
#include "app/windows/ComparisonWindow.h"
#include "app/windows/TableWindow.h"

#include "ui/Form.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace fernmoor::test {

namespace {

std::unique_ptr<WorkWindow> openWindow(const QString& name, AppState& state) {
    if (name == "MortComp")
        return std::make_unique<ComparisonWindow>(state);
    return std::make_unique<TableWindow>(state, name == "Loans" ? PersonalLoanTablesProfile
                                                                : MortgageTablesProfile);
}

EntryBox entryBoxNamed(const QString& name) {
    return name == "InPrincipal" ? EntryBox::Principal
           : name == "InRate"    ? EntryBox::Rate
                                 : EntryBox::Term;
}

// Presses keys written as "Home Del End BS*3 Left*2": each name once, or
// the given number of times.
void pressKeys(QWidget* box, const QString& keys) {
    static const QHash<QString, Qt::Key> named{{"Home", Qt::Key_Home},
                                               {"End", Qt::Key_End},
                                               {"Left", Qt::Key_Left},
                                               {"Del", Qt::Key_Delete},
                                               {"BS", Qt::Key_Backspace}};
    for (const QString& press : keys.split(' ', Qt::SkipEmptyParts)) {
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
        QTest::addColumn<qint64>("storedUnits");
        QTest::addColumn<QString>("shows");
        // clang-format off
        QTest::newRow("Delete at the start")                 << "CdnMort"  << "$"  << "InPrincipal" << "" << "Home Del"              << qint64(100000'0000) << "     $100,000.00";
        QTest::newRow("Delete of the cents")                 << "CdnMort"  << "$"  << "InPrincipal" << "" << "End Left*3 Del*3"      << qint64(100000'0000) << "     $100,000.00";
        QTest::newRow("Backspace to the comma")              << "Loans"    << "$"  << "InPrincipal" << "" << "End Del BS*6"          << qint64(20'0000)     << "          $20.00";
        QTest::newRow("Home and End")                        << "MortComp" << "$"  << "InPrincipal" << "" << "Home Del End BS*3"     << qint64(100000'0000) << "     $100,000.00";
        QTest::newRow("comparisons, Delete of the cents")    << "MortComp" << "$"  << "InPrincipal" << "" << "End Left*3 Del*3"      << qint64(100000'0000) << "     $100,000.00";
        QTest::newRow("two commas")                          << "CdnMort"  << "$"  << "InPrincipal" << "1234567" << "Home Del"       << qint64(1234567'0000) << "   $1,234,567.00";
        QTest::newRow("two-character symbol")                << "CdnMort"  << "Fr" << "InPrincipal" << "" << "Home Del"              << qint64(100000'0000) << "    Fr100,000.00";
        QTest::newRow("two-character symbol, comparisons")   << "MortComp" << "Fr" << "InPrincipal" << "" << "End Left*3 Del*3"      << qint64(100000'0000) << "    Fr100,000.00";
        QTest::newRow("rate")                                << "CdnMort"  << "$"  << "InRate"      << "" << "Home Del End BS*2"     << qint64(10'1200)     << "         10.120%";
        QTest::newRow("rate, comparisons")                   << "MortComp" << "$"  << "InRate"      << "" << "Home Del"              << qint64(10'1250)     << "         10.125%";
        QTest::newRow("years")                               << "CdnMort"  << "$"  << "InTerm"      << "" << "Home Del"              << qint64(25'0000)     << "              25";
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
        fixture.state.settings.currencySymbol = symbol;
        std::unique_ptr<WorkWindow> w = openWindow(window, fixture.state);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));

        QWidget* target = w->form().get(box);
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
        QVERIFY(edit->text() != QString::fromStdString(w->boxes().shown(entryBoxNamed(box))));
        QTest::keyClick(target, Qt::Key_Tab);
        QTRY_VERIFY(!target->hasFocus());

        QCOMPARE(w->boxes().value(entryBoxNamed(box)).units(), storedUnits);
        QCOMPARE(edit->text(), shows);
        QVERIFY(ui::MessageBox::shown().empty());
    }
};

static Register<WorkWindowTest> registerWorkWindowTest;

} // namespace fernmoor::test

#include "WorkWindowTest.moc"
