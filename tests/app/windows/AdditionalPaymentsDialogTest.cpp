// The additional payments dialog driven like a user: the years a term
// shows, the year and amount boxes with their filters and messages, the
// buttons, and closing through the window frame.
#include "app/windows/AdditionalPaymentsDialog.h"
#include "WindowTestSupport.h"

#include "engine/ExtraPayments.h"
#include "money/Money.h"

#include "ui/Beep.h"
#include "ui/CharacterLimit.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace fernmoor::test {

namespace {

Money dollars(double amount) {
    return Money::fromDouble(amount);
}

// A dialog open on the screen with the focus in it.
struct OpenPrePay {
    // The dialog works directly on the caller's ExtraPayments, so tests can check the stored
    // amounts while it is still open. Keep the payments alive longer than this object.
    OpenPrePay(ExtraPayments& payments, double term) : dialog(payments, term) {
        dialog.show();
        // The focus checks in these tests hold only in the active window, so the dialog is
        // activated and given time to become so. The result of the wait is ignored on purpose: a
        // test that needs the focus fails at its own check.
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }
    QLineEdit* year() { return dialog.form().get<QLineEdit>("InYear"); }
    QLineEdit* payment() { return dialog.form().get<QLineEdit>("InPayment"); }
    ui::Grid* grid() { return dialog.form().get<ui::Grid>("Grid2"); }
    QPushButton* ok() { return dialog.form().get<QPushButton>("UsePrePay"); }
    QPushButton* erase() { return dialog.form().get<QPushButton>("DoNotUse"); }

    // Keys are added to whatever the box already holds. Enter ends the entry, which makes the
    // dialog check the year and, if it is accepted, move on to the amount.
    void typeYear(const QString& text) {
        QTest::keyClicks(year(), text);
        QTest::keyClick(year(), Qt::Key_Return);
    }
    // Enter stores the amount under the year in the other box, so a year has to be typed first.
    void typePayment(const QString& text) {
        QTest::keyClicks(payment(), text);
        QTest::keyClick(payment(), Qt::Key_Return);
    }
    /// One year and its amount, each ended by Enter.
    void enter(const QString& yearText, const QString& amount) {
        typeYear(yearText);
        typePayment(amount);
    }
    AdditionalPaymentsDialog dialog;
};

int messagesWith(const QString& text) {
    int n = 0;
    // The conditional applies to both comparisons together: a message counts as one only if its
    // text and its title both match, otherwise it adds nothing.
    for (const ui::ShownMessage& m : ui::MessageBox::shown())
        n += m.text == text && m.title == "Help" ? 1 : 0;
    return n;
}

// The leading blank is part of the message, and messagesWith compares the whole text, so it must
// stay.
const QString NoSuchYear = " Year number does not exist.";
const QString NeedsYear = " Must have a valid year number.";

} // namespace

class AdditionalPaymentsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row. The message log, the queued dialog
    // drivers and the beep count are shared by the whole program, and without the reset a count
    // such as "no messages" would include those of earlier tests.
    void init() {
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
        ui::resetBeepCount();
    }

    // The controls' places are checked by the layout rules over every window;
    // here what those rules cannot know.
    void captionAndLimits() {
        ExtraPayments payments;
        AdditionalPaymentsDialog dialog(payments, 25);
        const ui::Form& form = dialog.form();
        QCOMPARE(dialog.objectName(), QString("PrePay"));
        QCOMPARE(dialog.windowTitle(), QString("Additional Payments"));
        auto limit = [&form](const char* name) {
            // The cast gives null when the box has no validator or one of another type. The limit
            // then reads as 0 and fails against the expected 2 or 8 instead of crashing.
            auto* v =
                dynamic_cast<const ui::CharacterLimit*>(form.get<QLineEdit>(name)->validator());
            return v ? v->limit() : 0;
        };
        QCOMPARE(limit("InYear"), 2);
        QCOMPARE(limit("InPayment"), 8);
    }

    // The term is rounded to whole years, a half going to the even number, then held between 0 and
    // 45. So 0.5 gives 0, and both 1.5 and 2.5 give 2. The grid has one caption row plus one per
    // year but never fewer than 20 rows: 19 years need exactly 20, 25 years need 26, and 60 years
    // become 45 with 46 rows.
    void aTermShowsItsWholeYears_data() {
        QTest::addColumn<double>("term");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("rows");
        QTest::newRow("6-month loan") << 0.5 << 0 << 20;
        QTest::newRow("18 months, half to even up") << 1.5 << 2 << 20;
        QTest::newRow("30 months, half to even down") << 2.5 << 2 << 20;
        QTest::newRow("19 years fill the 20 rows") << 19.0 << 19 << 20;
        QTest::newRow("25 years") << 25.0 << 25 << 26;
        QTest::newRow("40 years") << 40.0 << 40 << 41;
        QTest::newRow("beyond the table's 45 years") << 60.0 << 45 << 46;
        QTest::newRow("negative") << -3.0 << 0 << 20;
    }

    void aTermShowsItsWholeYears() {
        QFETCH(double, term);
        QFETCH(int, years);
        QFETCH(int, rows);
        ExtraPayments payments;
        OpenPrePay open(payments, term);
        QCOMPARE(open.dialog.years(), years);
        ui::Grid* grid = open.grid();
        QCOMPARE(grid->rows(), rows);
        QCOMPARE(grid->cols(), 2);
        QCOMPARE(grid->cell(0, 0), QString("Year Number"));
        QCOMPARE(grid->cell(0, 1), QString("Amount of Payment"));
        // Row y belongs to year y because row 0 holds the captions. Opening the dialog also
        // numbers the years in the payments themselves, not just in the grid.
        for (int y = 1; y <= years; ++y) {
            QCOMPARE(grid->cell(y, 0), QString(" %1").arg(y));
            QCOMPARE(grid->cell(y, 1), QString(".00"));
            QCOMPARE(payments.yearNumber(y), y);
        }
        // Rows beyond the term only fill up the grid. Joining the two cells checks both at once,
        // as the result is empty only if each of them is.
        for (int r = years + 1; r < rows; ++r)
            QCOMPARE(grid->cell(r, 0) + grid->cell(r, 1), QString());
        QVERIFY(open.year()->hasFocus());
    }

    void storedAmountsShowWhenItOpens() {
        ExtraPayments payments;
        payments.setAmount(1, dollars(5000));
        payments.setAmount(2, dollars(1234567.5));
        payments.setAmount(3, dollars(0.25));
        payments.setAmount(30, dollars(99)); // beyond a 25-year term
        OpenPrePay open(payments, 25);
        QCOMPARE(open.grid()->cell(1, 1), QString("5,000.00"));
        QCOMPARE(open.grid()->cell(2, 1), QString("1,234,567.50"));
        QCOMPARE(open.grid()->cell(3, 1), QString(".25"));
        QCOMPARE(open.grid()->cell(4, 1), QString(".00"));
        // Four amounts are stored but only three count: year 30 lies beyond the term of 25 years.
        QCOMPARE(open.dialog.extraPaymentCount(), 3);
    }

    void yearBoxTakesOnlyYearsOfTheTerm_data() {
        QTest::addColumn<double>("term");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("last year of 40") << 40.0 << "40" << true;
        QTest::newRow("year 41 of 40") << 40.0 << "41" << false;
        QTest::newRow("year n of 25") << 25.0 << "25" << true;
        QTest::newRow("year n+1 of 25") << 25.0 << "26" << false;
        QTest::newRow("first year") << 25.0 << "1" << true;
        // Half a year rounds to 0 years, so even year 1 does not exist for this loan.
        QTest::newRow("6-month loan, year 1") << 0.5 << "1" << false;
        // An empty box and a zero both pass here without a message. They are refused later, once
        // an amount is entered for them.
        QTest::newRow("empty box") << 25.0 << "" << true;
        QTest::newRow("zero") << 25.0 << "0" << true;
    }

    void yearBoxTakesOnlyYearsOfTheTerm() {
        QFETCH(double, term);
        QFETCH(QString, year);
        QFETCH(bool, accepted);
        ExtraPayments payments;
        OpenPrePay open(payments, term);
        open.typeYear(year);
        // The first check looks for the right message, the second makes sure that no other one
        // appeared beside it.
        QCOMPARE(messagesWith(NoSuchYear), accepted ? 0 : 1);
        QCOMPARE(ui::MessageBox::shown().size(), std::size_t(accepted ? 0 : 1));
        QCOMPARE(open.payment()->hasFocus(), accepted);
        // A refused year keeps the focus and its text, so the user can correct it in place.
        QCOMPARE(open.year()->hasFocus(), !accepted);
        QCOMPARE(open.year()->text(), year);
    }

    void amountsGoToTheirYearAtOnce() {
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        open.enter("3", "5000");
        // The amount is stored as soon as Enter is pressed, before the dialog is closed. Both
        // boxes are then empty and the focus is back in the year box, ready for the next entry.
        QCOMPARE(payments.amount(3), dollars(5000));
        QCOMPARE(open.grid()->cell(3, 1), QString("5,000.00"));
        QCOMPARE(open.year()->text(), QString());
        QCOMPARE(open.payment()->text(), QString());
        QVERIFY(open.year()->hasFocus());
        open.enter("5", "1234.565");
        // Money counts in ten-thousandths, so 1234.565 is 12345650 units. The half cent is kept in
        // the stored amount, while the grid shows it rounded to 1,234.57.
        QCOMPARE(payments.amount(5), Money::fromUnits(12345650));
        QCOMPARE(open.grid()->cell(5, 1), QString("1,234.57"));
        open.enter("25", ".5");
        QCOMPARE(open.grid()->cell(25, 1), QString(".50"));
        QCOMPARE(ui::MessageBox::shown().size(), std::size_t(0));
        QTest::mouseClick(open.ok(), Qt::LeftButton);
        QVERIFY(!open.dialog.isVisible());
        QCOMPARE(open.dialog.result(), int(QDialog::Accepted));
        // Years 3, 5 and 25 have amounts. The last one shows that the final year of the term is
        // included.
        QCOMPARE(open.dialog.extraPaymentCount(), 3);
    }

    void anAmountOfZeroRemovesThePayment() {
        ExtraPayments payments;
        payments.setAmount(4, dollars(800));
        payments.setAmount(6, dollars(900));
        OpenPrePay open(payments, 10);
        open.enter("4", "0");
        QCOMPARE(payments.amount(4), Money{});
        QCOMPARE(open.grid()->cell(4, 1), QString(".00"));
        QTest::mouseClick(open.ok(), Qt::LeftButton);
        // Year 4 still has its row but no longer counts, which leaves only year 6.
        QCOMPARE(open.dialog.extraPaymentCount(), 1);
    }

    void anAmountNeedsAYear_data() {
        QTest::addColumn<QString>("year");
        QTest::newRow("empty year box") << "";
        QTest::newRow("year 0") << "0";
        QTest::newRow("year 00") << "00";
    }

    void anAmountNeedsAYear() {
        QFETCH(QString, year);
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        // The year box lets these entries through, so it is the amount that brings up the message.
        // The amount is then cleared and the focus goes back to the year.
        open.enter(year, "700");
        QCOMPARE(messagesWith(NeedsYear), 1);
        QCOMPARE(open.payment()->text(), QString());
        QVERIFY(open.year()->hasFocus());
        // Counts over every year the table can hold, so an amount stored under a wrong year would
        // show up too.
        QCOMPARE(payments.countWithAmount(ExtraPayments::MaxYear), 0);
    }

    // Enter in an empty amount box just leads back to the year box. Although no year has been
    // typed either, no message appears, because there is nothing to store.
    void aLeftEmptyAmountBoxDoesNothing() {
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        QTest::mouseClick(open.payment(), Qt::LeftButton);
        QTest::keyClick(open.payment(), Qt::Key_Return);
        QVERIFY(open.year()->hasFocus());
        QCOMPARE(ui::MessageBox::shown().size(), std::size_t(0));
    }

    // A character of the wrong kind is dropped with one beep each: "$1,000" loses the "$" and the
    // comma and beeps twice. Characters beyond the limit are dropped in silence, so "123" in the
    // year box leaves "12" and no beep. Points are not counted by the filter, which is why "1.2.3"
    // passes whole.
    void keyFilters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("year digits") << "InYear"
                                     << "12"
                                     << "12" << 0;
        QTest::newRow("year letter") << "InYear"
                                     << "1a"
                                     << "1" << 1;
        QTest::newRow("year point") << "InYear"
                                    << "1."
                                    << "1" << 1;
        QTest::newRow("year minus and blank") << "InYear"
                                              << "- 2"
                                              << "2" << 2;
        QTest::newRow("year at most 2 characters") << "InYear"
                                                   << "123"
                                                   << "12" << 0;
        QTest::newRow("amount with points") << "InPayment"
                                            << "1.2.3"
                                            << "1.2.3" << 0;
        QTest::newRow("amount letter and minus") << "InPayment"
                                                 << "-5e3"
                                                 << "53" << 2;
        QTest::newRow("amount currency and comma") << "InPayment"
                                                   << "$1,000"
                                                   << "1000" << 2;
        QTest::newRow("amount at most 8 characters") << "InPayment"
                                                     << "123456789"
                                                     << "12345678" << 0;
    }

    void keyFilters() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        auto* edit = open.dialog.form().get<QLineEdit>(box);
        // The amount box does not have the focus when the dialog opens, so the box under test is
        // focused explicitly.
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(ui::beepCount(), beeps);
    }

    // Under de_DE the comma key types the point in the amount, within its
    // 8 characters; the year takes no comma.
    void theDecimalCommaOfTheLocale_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("beeps");
        QTest::newRow("amount") << "InPayment"
                                << "1000,5"
                                << "1000.5" << 0;
        QTest::newRow("amount at most 8 characters") << "InPayment"
                                                     << "12345,678"
                                                     << "12345.67" << 0;
        QTest::newRow("year") << "InYear"
                              << "1,"
                              << "1" << 1;
    }

    void theDecimalCommaOfTheLocale() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, beeps);
        // The locale is set before the dialog is built, so the dialog runs under it from the
        // start.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        auto* edit = open.dialog.form().get<QLineEdit>(box);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // The usual locale is restored before the comparisons. A failing QCOMPARE leaves the
        // function at once, and the tests that follow would otherwise run under the German locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(edit->text(), shown);
        QCOMPARE(ui::beepCount(), beeps);
    }

    // Editing keys must get through the key filters of both boxes without a beep. Backspace turns
    // "12" into "1", then Home puts the cursor in front so that Delete has a character to remove.
    void backspaceAndDeletePass() {
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        for (QLineEdit* box : {open.year(), open.payment()}) {
            box->setFocus();
            QTest::keyClicks(box, "12");
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), QString("1"));
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_Delete);
            QCOMPARE(box->text(), QString());
        }
        QCOMPARE(ui::beepCount(), 0);
    }

    void anAmountTypedBeforeOkIsStoredAndCounted_data() {
        QTest::addColumn<bool>("accessKey");
        QTest::newRow("click") << false;
        QTest::newRow("Alt+O") << true;
    }

    void anAmountTypedBeforeOkIsStoredAndCounted() {
        QFETCH(bool, accessKey);
        ExtraPayments payments;
        OpenPrePay open(payments, 25);
        open.typeYear("12");
        // Enter is left out here on purpose: leaving the box through the OK button has to store
        // the amount as well. By access key the focus may still be in the box when the button is
        // pressed, so both ways are tried.
        QTest::keyClicks(open.payment(), "2500");
        if (accessKey)
            QTest::keyClick(open.payment(), Qt::Key_O, Qt::AltModifier);
        else
            QTest::mouseClick(open.ok(), Qt::LeftButton);
        QTRY_VERIFY(!open.dialog.isVisible()); // an access key clicks a moment later
        QCOMPARE(payments.amount(12), dollars(2500));
        QCOMPARE(open.dialog.extraPaymentCount(), 1);
    }

    void closingThroughTheFrameCountsAsOkDoes() {
        ExtraPayments payments;
        payments.setAmount(2, dollars(100));
        // EditAdditionalPayments returns only when its dialog is closed, so the steps to perform
        // inside it must be queued before the call.
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            // The cast is unchecked and relies on the next dialog to open being the additional
            // payments one.
            auto& prePay = static_cast<AdditionalPaymentsDialog&>(dialog);
            auto* year = prePay.form().get<QLineEdit>("InYear");
            auto* payment = prePay.form().get<QLineEdit>("InPayment");
            year->setFocus();
            // Year 2 starts with 100. Adding years 3 and 9 and setting year 2 to zero leaves two
            // payments, the count expected below.
            for (auto [y, amount] : {std::pair{"3", "300"}, {"2", "0"}, {"9", "900"}}) {
                QTest::keyClicks(year, y);
                QTest::keyClick(year, Qt::Key_Return);
                QTest::keyClicks(payment, amount);
                QTest::keyClick(payment, Qt::Key_Return);
            }
            QTest::keyClick(year, Qt::Key_Escape); // does not close the dialog
            QVERIFY(dialog.isVisible());
            // Closing by the frame keeps what was entered and still reports the count, just as the
            // OK button would.
            dialog.close();
        });
        const AdditionalPaymentsResult result = EditAdditionalPayments(payments, 25, nullptr);
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
        QCOMPARE(result.years, 25);
        QCOMPARE(result.extraPaymentCount, 2);
        QCOMPARE(payments.amount(3), dollars(300));
        QCOMPARE(payments.amount(2), Money{});
        QCOMPARE(payments.amount(9), dollars(900));
    }

    void eraseAllKeepsTheYearsBeyondTheTerm() {
        ExtraPayments payments;
        payments.setAmount(3, dollars(300));
        payments.setAmount(20, dollars(2000));
        payments.setAmount(28, dollars(2800));
        OpenPrePay open(payments, 25);
        QTest::mouseClick(open.erase(), Qt::LeftButton);
        QVERIFY(!open.dialog.isVisible());
        // The count covers only the 25 years of the term, so it is 0 although year 28 still holds
        // its amount.
        QCOMPARE(open.dialog.extraPaymentCount(), 0);
        QCOMPARE(payments.amount(3), Money{});
        QCOMPARE(payments.amount(20), Money{});
        QCOMPARE(payments.amount(28), dollars(2800));
    }

    // Two drivers are queued, one for each opening, and they are used in that order. The first
    // enters an amount for year 4, the second reads it back from the grid.
    void reopeningShowsTheAmountsEnteredBefore() {
        ExtraPayments payments;
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            auto& prePay = static_cast<AdditionalPaymentsDialog&>(dialog);
            auto* year = prePay.form().get<QLineEdit>("InYear");
            year->setFocus();
            QTest::keyClicks(year, "4");
            QTest::keyClick(year, Qt::Key_Return);
            QTest::keyClicks(prePay.form().get<QLineEdit>("InPayment"), "4400");
            QTest::mouseClick(prePay.form().get<QPushButton>("UsePrePay"), Qt::LeftButton);
        });
        // Declared outside because the second driver fills it by reference while the dialog is
        // open, and it is compared after both calls have returned.
        QString shown;
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            auto& prePay = static_cast<AdditionalPaymentsDialog&>(dialog);
            shown = prePay.form().get<ui::Grid>("Grid2")->cell(4, 1);
            QTest::mouseClick(prePay.form().get<QPushButton>("UsePrePay"), Qt::LeftButton);
        });
        QCOMPARE(EditAdditionalPayments(payments, 25, nullptr).extraPaymentCount, 1);
        // The second opening changes nothing, yet still reports one payment: the count comes from
        // the stored amounts, not from what was typed this time.
        QCOMPARE(EditAdditionalPayments(payments, 25, nullptr).extraPaymentCount, 1);
        QCOMPARE(shown, QString("4,400.00"));
    }

    // Amounts entered for a shorter term stay when the term is typed longer;
    // the added years still show, and are listed, with their own numbers.
    void yearsAddedToALongerTermAreNumbered() {
        ExtraPayments payments;
        { OpenPrePay first(payments, 25); }
        // Stored after the 25-year dialog has gone and before the 30-year one opens, so the
        // payments are already numbered and in use when years 26 to 30 are added.
        payments.setAmount(3, dollars(300));
        OpenPrePay open(payments, 30);
        open.enter("28", "2800");
        QCOMPARE(open.grid()->cell(28, 0), QString(" 28"));
        QCOMPARE(open.grid()->cell(28, 1), QString("2,800.00"));
        // The number is checked in the payments as well as in the grid, since the longer term must
        // extend both. Year 3 must keep the number it had.
        QCOMPARE(payments.yearNumber(28), 28);
        QCOMPARE(payments.yearNumber(3), 3);
    }

    // The largest amount the box takes is shown whole, both when the dialog
    // opens with it and when it is entered: its column widens, and the grid
    // and the dialog with it, so the column stays in view beside the
    // scroll bar.
    void theLargestAmountIsShownWhole() {
        ExtraPayments payments;
        payments.setAmount(1, dollars(99999999));
        OpenPrePay open(payments, 25);
        ExtraPayments none;
        // Measures a dialog without any amounts as the basis for comparison. The open one has
        // already widened for the amount in year 1 and could not serve.
        const int laidOutWidth = AdditionalPaymentsDialog(none, 25).width();
        // Eight nines fill the box to its limit of 8 characters. Year 1 got the same amount before
        // opening, so both ways of widening the column are covered.
        open.enter("3", "99999999");
        QTableView* view = open.grid()->view();
        const QFontMetrics metrics(view->font());
        for (int year : {1, 3}) {
            const QString shown = open.grid()->cell(year, 1);
            QCOMPARE(shown, QString("99,999,999.00"));
            // Measured in the view's own font, with 2 pixels to spare, so the check holds whatever
            // font the test machine uses.
            QVERIFY(view->columnWidth(1) >= metrics.horizontalAdvance(shown) + 2);
        }
        // The new sizes may reach the view only after pending events are handled, so this waits
        // until the right edge of the column lies within the visible area.
        QTRY_VERIFY(view->columnViewportPosition(1) + view->columnWidth(1) <=
                    view->viewport()->width());
        QVERIFY(open.dialog.width() > laidOutWidth);
        // The label has to grow together with the dialog and still span its full width.
        QCOMPARE(open.dialog.form().get("Label1")->width(), open.dialog.width());
    }
};

static Register<AdditionalPaymentsDialogTest> registerPrePayTest;

} // namespace fernmoor::test

#include "AdditionalPaymentsDialogTest.moc"
