// The first payment date dialog driven like a user: Enter on the opening
// focus, typing that replaces the shown date, dates taken over in the short
// date format and entries that are not dates.
#include "app/windows/PaymentDateDialog.h"
#include "WindowTestSupport.h"

#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace fernmoor::test {

namespace {

// Pinned so that two-digit years read the same whatever the machine's clock says. Seen from 2026,
// 27 stands for 2027 and 97 for 1997, so a date in 1927 has to keep all four digits.
const QDate Today(2026, 12, 22);

// Shows the dialog without a modal loop, so a test can act and check step by step. The tests of
// the returned value go through AskFirstPaymentDate() and a queued driver instead.
struct OpenDateInput {
    explicit OpenDateInput(const QString& firstPayDate) : dialog(firstPayDate, clock) {
        dialog.show();
        // Qt gives the keyboard focus to a widget only while its window is active. Without this
        // the hasFocus() checks would fail and leaving the box would send no focus events.
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }
    QLineEdit* date() { return dialog.form().get<QLineEdit>("InDate"); }
    QPushButton* ok() { return dialog.form().get<QPushButton>("OkExit"); }
    /// Clicks into the date box, types `text` and presses Enter.
    void type(const QString& text) {
        // The dialog opens with the focus on OkExit, so the click is needed to get into the box.
        // It leaves the shown date in place; the first typed key is what replaces it.
        QTest::mouseClick(date(), Qt::LeftButton);
        QTest::keyClicks(date(), text);
        // With a valid date Enter moves the focus to OkExit and the dialog stays open, so closing
        // takes a second Enter. A refused entry leaves the focus in the box.
        QTest::keyClick(date(), Qt::Key_Return);
    }

    // Has to stand before the dialog: members are initialised in declaration order, and the
    // dialog's constructor is handed this clock.
    FixedClock clock{Today};
    PaymentDateDialog dialog;
};

// Counts the message boxes since the last reset whose text, title and buttons all match. A box
// with other wording is not counted, so a result of 0 rules out this message only.
int invalidDateMessages() {
    int n = 0;
    // The conditional binds looser than the && chain, so each message adds 1 if all three
    // comparisons hold and 0 otherwise.
    for (const ui::ShownMessage& m : ui::MessageBox::shown())
        n += m.text == "Not a valid date, try again. " && m.title == "Entry error" &&
                     m.buttons == ui::Buttons::Ok
                 ? 1
                 : 0;
    return n;
}

} // namespace

// Qt Test calls init() before each test function and again before each row of a _data table, so no
// row sees messages or drivers of another. Rows are written in US order, month first, except where
// a test sets its own locale.
class PaymentDateDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The recorded messages and the queued drivers are static and outlive a single test. A
        // message left over from an earlier row would spoil the exact counts below.
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
    }

    // The controls' places are checked by the layout rules over every window.
    void caption() {
        const FixedClock clock(Today);
        // The dialog is not shown here: its name, title and label text are already set by the
        // constructor.
        PaymentDateDialog dialog("12/21/96", clock);
        QCOMPARE(dialog.objectName(), QString("DateInput"));
        QCOMPARE(dialog.windowTitle(), QString("Date Input"));
        QCOMPARE(dialog.form().get<QLabel>("Label1")->text(),
                 QString(" Type in the date of   the first payment"));
    }

    void enterAtOnceClosesAndKeepsTheDate() {
        const FixedClock clock(Today);
        QString shown;
        // Queued before the call because AskFirstPaymentDate() returns only once the dialog is
        // closed; the driver runs inside it. Capturing by reference is fine, as the locals outlive
        // that call.
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            auto& dateInput = static_cast<PaymentDateDialog&>(dialog);
            // A failing check in a driver returns from the lambda only. The comparisons after the
            // modal call still run.
            QVERIFY(dateInput.form().get<QPushButton>("OkExit")->hasFocus());
            shown = dateInput.form().get<QLineEdit>("InDate")->text();
            // The key goes to whichever widget has the focus rather than to a named button, as it
            // would for a user who presses Enter straight away.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        QCOMPARE(AskFirstPaymentDate("12/21/96", clock, nullptr), QString("12/21/96"));
        QCOMPARE(shown, QString("12/21/96"));
        // The driver must have closed the dialog itself; one it left open would be counted here.
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
    }

    void theStoredDateShowsInTheShortFormat_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("short") << "3/5/27"
                               << "3/5/27";
        QTest::newRow("four-digit year") << "3/5/2027"
                                         << "3/5/27";
        QTest::newRow("ISO") << "2027-03-05"
                             << "3/5/27";
        // Shortened to 3/5/27 this date would read back as 2027, so the year stays in full.
        QTest::newRow("a century away") << "3/5/1927"
                                        << "3/5/1927";
    }

    // The box text and the stored text are separate: 2027-03-05 shows as 3/5/27 while
    // firstPayDate() still returns 2027-03-05.
    void theStoredDateShowsInTheShortFormat() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        OpenDateInput open(stored);
        QCOMPARE(open.date()->text(), shown);
        QCOMPARE(open.dialog.firstPayDate(), stored); // untouched until a date is taken over
    }

    void aTypedDateIsTakenOverOnLeavingTheBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::newRow("short date") << "3/15/97"
                                    << "3/15/97";
        QTest::newRow("four-digit year") << "3/15/1997"
                                         << "3/15/97";
        QTest::newRow("leading zeros") << "03/05/2027"
                                       << "3/5/27";
        // 2024 is a leap year, so this day exists; the refusal test has the counterpart, 30
        // February.
        QTest::newRow("leap day") << "2/29/2024"
                                  << "2/29/24";
        QTest::newRow("ISO") << "1997-03-15"
                             << "3/15/97";
        QTest::newRow("long format") << "Saturday, March 15, 1997"
                                     << "3/15/97";
        // Two digits could not lead back to 1850, so the year is kept in full here and in the next
        // row.
        QTest::newRow("far in the past") << "1/1/1850"
                                         << "1/1/1850";
        QTest::newRow("far in the future") << "7/4/2199"
                                           << "7/4/2199";
    }

    void aTypedDateIsTakenOverOnLeavingTheBox() {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        OpenDateInput open("12/21/96");
        open.type(typed);
        // The focus on OkExit shows that Enter left the box, which is the moment the entry is
        // checked and taken over.
        QVERIFY(open.ok()->hasFocus());
        QVERIFY(open.dialog.isVisible());
        QCOMPARE(invalidDateMessages(), 0);
        QCOMPARE(open.date()->text(), taken);
        QCOMPARE(open.dialog.firstPayDate(), taken);
        // The text kept reads back as the same date.
        const FixedClock clock(Today);
        // Comparing texts is enough to settle the century: if 3/5/27 were misread as 1927, the
        // reopened box would show 3/5/1927.
        PaymentDateDialog reopened(open.dialog.firstPayDate(), clock);
        QCOMPARE(reopened.form().get<QLineEdit>("InDate")->text(), taken);
        // The second Enter lands on the button and closes the dialog; the first one only ended the
        // entry.
        QTest::keyClick(open.ok(), Qt::Key_Return);
        QVERIFY(!open.dialog.isVisible());
    }

    // The locale's numeric forms, typed with any number of digits, and ISO
    // dates are taken over and shown in the locale's short form.
    void theLocalesNumericFormsAreTakenOver_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");
        QTest::newRow("de_DE") << "de_DE"
                               << "31.1.2026"
                               << "31.01.26";
        QTest::newRow("de_DE ISO") << "de_DE"
                                   << "2026-01-31"
                                   << "31.01.26";
        QTest::newRow("en_US") << "en_US"
                               << "1/31/2026"
                               << "1/31/26";
        QTest::newRow("en_US dashes") << "en_US"
                                      << "1-31-2026"
                                      << "1/31/26";
    }

    void theLocalesNumericFormsAreTakenOver() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        // Set before the dialog exists, because both the opening date and the reading of typed
        // dates depend on the default locale.
        QLocale::setDefault(QLocale(locale));
        {
            // The opening date is formatted for the locale just set instead of being written out:
            // read day first, 12/21/96 would name a month 21. The inner block destroys the dialog
            // before the locale changes again.
            OpenDateInput open(FirstPayDateText(QDate(1996, 12, 21), Today));
            open.type(typed);
            QCOMPARE(invalidDateMessages(), 0);
            QCOMPARE(open.date()->text(), taken);
            QCOMPARE(open.dialog.firstPayDate(), taken);
        }
        // The default locale belongs to the whole process, and the other tests here write their
        // dates the US way.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void anEntryThatIsNoDateIsRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("30 February") << "2/30/1997";
        // Day first this would be 13 January; the US order is month first, so there is no such
        // date.
        QTest::newRow("month 13") << "13/1/97";
        QTest::newRow("words") << "next Monday";
        // A valid date at the start is not enough, the whole text has to be one.
        QTest::newRow("trailing text") << "3/15/97 noon";
        // A backspace as the first key empties the box, so Enter leaves it with no text at all,
        // and that is refused like any other entry that is no date.
        QTest::newRow("emptied box") << "\b";
    }

    void anEntryThatIsNoDateIsRefused() {
        QFETCH(QString, typed);
        OpenDateInput open("12/21/96");
        // Taking over another date first tells two outcomes apart: the box must go back to the
        // last accepted date, 1/2/03, and not to 12/21/96 from the opening.
        open.type("1/2/03"); // taken over
        open.type(typed);
        // Exactly one, which also shows that the valid entry before it raised none.
        QCOMPARE(invalidDateMessages(), 1);
        QCOMPARE(open.date()->text(), QString("1/2/03"));
        QCOMPARE(open.dialog.firstPayDate(), QString("1/2/03"));
        QVERIFY(open.date()->hasFocus());
        // The next key replaces the restored date.
        QTest::keyClicks(open.date(), "4");
        // Had the restored date been open for editing, the key would have been added to it instead
        // of standing alone.
        QCOMPARE(open.date()->text(), QString("4"));
    }

    // Each row gives a date to take over first (or none), the first key pressed after clicking
    // into the box, and the text expected after that key.
    void theFirstTypedKeyEmptiesTheBox_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        const int none = Qt::NoModifier;
        QTest::newRow("digit") << "" << int(Qt::Key_5) << none << "5";
        QTest::newRow("backspace") << "" << int(Qt::Key_Backspace) << none << "";
        QTest::newRow("after a date was taken over") << "6/1/27" << int(Qt::Key_7) << none << "7";
        // Keys that type nothing leave the date to be edited in place.
        QTest::newRow("arrow") << "" << int(Qt::Key_Left) << none << "12/21/96";
        QTest::newRow("copy") << "" << int(Qt::Key_C) << int(Qt::ControlModifier) << "12/21/96";
    }

    void theFirstTypedKeyEmptiesTheBox() {
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        OpenDateInput open("12/21/96");
        if (!before.isEmpty()) {
            open.type(before);
            // Compared as text, so a row's earlier date has to be written in the short form
            // already, as 6/1/27 is.
            if (open.dialog.firstPayDate() != before)
                QFAIL("the date before was not taken over");
            // Where a row expects the opening date to stay, the date taken over since then is
            // expected in its place. A result such as 7 does not contain that date and is left
            // alone.
            shown.replace("12/21/96", before);
        }
        // After a date was taken over the focus is on OkExit, so this click enters the box anew
        // and the replacing starts over.
        QTest::mouseClick(open.date(), Qt::LeftButton);
        QVERIFY(open.date()->hasFocus());
        QTest::keyClick(open.date(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(open.date()->text(), shown);
        // Once the edit has started, keys add to the box.
        if (shown.size() < 2) {
            QTest::keyClicks(open.date(), "12");
            QCOMPARE(open.date()->text(), shown + "12");
        }
    }

    // Two entries are typed and only the first is ended with Enter. The call must return that one
    // in short form, 5/6/31, and drop the unfinished one.
    void closingThroughTheFrameKeepsTheLastDateTakenOver() {
        const FixedClock clock(Today);
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            auto* date = static_cast<PaymentDateDialog&>(dialog).form().get<QLineEdit>("InDate");
            QTest::mouseClick(date, Qt::LeftButton);
            QTest::keyClicks(date, "5/6/2031");
            QTest::keyClick(date, Qt::Key_Return);
            QTest::mouseClick(date, Qt::LeftButton);
            QTest::keyClicks(date, "2/31/2031"); // never left: not checked, not taken
            dialog.close();
        });
        QCOMPARE(AskFirstPaymentDate("12/21/96", clock, nullptr), QString("5/6/31"));
        // 31 February would have raised the message if closing had checked the box.
        QCOMPARE(invalidDateMessages(), 0);
    }
};

// A namespace-scope object, so the registration happens during static initialisation without a
// call from this code.
static Register<PaymentDateDialogTest> registerDateInputTest;

} // namespace fernmoor::test

#include "PaymentDateDialogTest.moc"
