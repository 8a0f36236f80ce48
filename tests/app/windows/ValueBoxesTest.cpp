// The value boxes' editing protocol on a bare set of controls: the parts
// that the windows' own tests do not reach (the focus going to a popup or
// another application, the term limit while no edit is in progress, Enter
// in the help box, the decimal comma of the desktop's locale).
#include "app/windows/ValueBoxes.h"
#include "WindowTestSupport.h"

#include "ui/Beep.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace fernmoor::test {

namespace {

// The six controls a work window hands over, with the state it keeps.
struct Boxes {
    explicit Boxes(TermUnit unit) {
        rate->setEditable(true);
        term->setEditable(true);
        boxes = std::make_unique<ValueBoxes>(
            ValueBoxControls{principal, rate, term, compounding, frequency, help, calculate}, unit,
            "$");
        QObject::connect(boxes.get(), &ValueBoxes::resultsInvalid, [this] { ++cleared; });
        boxes->set(EntryBox::Principal, Money::fromInteger(100000), "   $100,000.00");
        boxes->set(EntryBox::Rate, Money::fromUnits(101250), "         10.125%");
        boxes->set(EntryBox::Term, Money::fromInteger(25), "            25");
        window.show();
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
    }

    QLineEdit& edit(EntryBox box) {
        return box == EntryBox::Principal ? *principal
               : box == EntryBox::Rate    ? *rate->lineEdit()
                                          : *term->lineEdit();
    }
    QWidget* watched(EntryBox box) {
        return box == EntryBox::Principal ? static_cast<QWidget*>(principal)
               : box == EntryBox::Rate    ? static_cast<QWidget*>(rate)
                                          : static_cast<QWidget*>(term);
    }
    void loseFocus(EntryBox box, Qt::FocusReason reason) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(watched(box), &out);
    }

    QWidget window;
    QLineEdit* principal = new QLineEdit(&window);
    QComboBox* rate = new QComboBox(&window);
    QComboBox* term = new QComboBox(&window);
    QComboBox* compounding = new QComboBox(&window);
    QComboBox* frequency = new QComboBox(&window);
    QTextEdit* help = new QTextEdit(&window);
    QPushButton* calculate = new QPushButton("&Calculate", &window);

    int cleared = 0;
    std::unique_ptr<ValueBoxes> boxes;
};

QString lastMessage() {
    const auto& shown = ui::MessageBox::shown();
    return shown.empty() ? QString() : shown.back().text + " | " + shown.back().title;
}

} // namespace

class ValueBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ui::MessageBox::reset();
        ui::resetBeepCount();
    }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A list's popup or another application taking the focus leaves the
    // edit in progress; any other focus change takes the text over.
    void onlyLeavingTheBoxTakesTheTextOver_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("a list's popup") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason) << false;
    }

    void onlyLeavingTheBoxTakesTheTextOver() {
        QFETCH(int, reason);
        QFETCH(bool, takenOver);
        Boxes b(TermUnit::Years);
        b.boxes->setEditStarted(true);
        b.principal->setText("250000");
        b.loseFocus(EntryBox::Principal, Qt::FocusReason(reason));
        QCOMPARE(b.boxes->value(EntryBox::Principal),
                 takenOver ? Money::fromInteger(250000) : Money::fromInteger(100000));
        QCOMPARE(b.principal->text(), takenOver ? QString("     $250,000.00") : "250000");
        QCOMPARE(b.boxes->editStarted(), !takenOver);
    }

    // The term box keeps to its limit when it is left even with no edit in
    // progress; nothing is taken over then.
    void theTermLimitHoldsWithoutAnEdit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("message");
        QTest::newRow("41 years") << int(TermUnit::Years) << "41"
                                  << "40"
                                  << "Wrong entry, 40 Years limit. | Help";
        QTest::newRow("40 years") << int(TermUnit::Years) << "40"
                                  << "40"
                                  << "";
        QTest::newRow("481 months") << int(TermUnit::Months) << "481"
                                    << "480"
                                    << "Wrong entry, 480 Month limit. | Help";
        QTest::newRow("45 months") << int(TermUnit::Months) << "45"
                                   << "45"
                                   << "";
    }

    void theTermLimitHoldsWithoutAnEdit() {
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(QString, shows);
        QFETCH(QString, message);
        Boxes b(static_cast<TermUnit>(unit));
        b.term->lineEdit()->setText(text);
        b.loseFocus(EntryBox::Term, Qt::TabFocusReason);
        QCOMPARE(lastMessage(), message);
        QCOMPARE(b.term->currentText(), shows);
        QCOMPARE(b.boxes->value(EntryBox::Term), Money::fromInteger(25));
        QCOMPARE(b.boxes->shown(EntryBox::Term), std::string("            25"));
        QVERIFY(!b.boxes->editStarted());
        QCOMPARE(b.cleared, 0);
    }

    // The key of the locale's decimal separator types the point in the
    // principal and rate boxes, so the figure keeps its pattern; the
    // point keeps working, and where the comma is no decimal separator
    // (or in the term box) it is refused as before.
    void theLocalesDecimalCommaTypesThePoint_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("shown");
        const int principal = int(EntryBox::Principal), rate = int(EntryBox::Rate),
                  term = int(EntryBox::Term);
        QTest::newRow("de_DE rate, comma") << "de_DE" << rate << "6,5"
                                           << "6.5" << 0 << "          6.500%";
        QTest::newRow("de_DE rate, point") << "de_DE" << rate << "6.5"
                                           << "6.5" << 0 << "          6.500%";
        QTest::newRow("fr_CA rate, comma") << "fr_CA" << rate << "6,5"
                                           << "6.5" << 0 << "          6.500%";
        QTest::newRow("de_DE principal") << "de_DE" << principal << "250000,75"
                                         << "250000.75" << 0 << "     $250,000.75";
        QTest::newRow("de_DE term, comma") << "de_DE" << term << "2,5"
                                           << "25" << 1 << "              25";
        QTest::newRow("en_US rate, comma") << "en_US" << rate << "6,5"
                                           << "65" << 1 << "         65.000%";
        QTest::newRow("en_US rate, point") << "en_US" << rate << "6.5"
                                           << "6.5" << 0 << "          6.500%";
        QTest::newRow("de_CH rate, comma") << "de_CH" << rate << "6,5"
                                           << "65" << 1 << "         65.000%";
    }

    void theLocalesDecimalCommaTypesThePoint() {
        QFETCH(QString, locale);
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(int, beeps);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        Boxes b(TermUnit::Years);
        const auto entry = static_cast<EntryBox>(box);
        b.watched(entry)->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(b.watched(entry)->hasFocus());
        QTest::keyClicks(b.watched(entry), keys);
        QCOMPARE(b.edit(entry).text(), typed);
        QCOMPARE(ui::beepCount(), beeps);
        b.loseFocus(entry, Qt::TabFocusReason);
        QCOMPARE(b.edit(entry).text(), shown);
    }

    // Enter in the help box goes back to the principal; nothing is typed
    // there and the results stay.
    void enterInTheHelpBoxGoesToThePrincipal() {
        Boxes b(TermUnit::Years);
        b.help->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(b.help->hasFocus());
        QTest::keyClick(b.help, Qt::Key_Return);
        QTRY_VERIFY(b.principal->hasFocus());
        QCOMPARE(b.help->toPlainText(), QString());
        QCOMPARE(ui::beepCount(), 0);
        QCOMPARE(b.cleared, 0);
    }
};

static Register<ValueBoxesTest> registerValueBoxesTest;

} // namespace fernmoor::test

#include "ValueBoxesTest.moc"
