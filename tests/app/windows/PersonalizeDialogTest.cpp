// The Personalize dialog driven like a user: the symbol box's replace-on-type,
// refused double quotes, Enter moving on, the choices taking effect at once,
// and what the exit button writes.
#include "app/windows/PersonalizeDialog.h"
#include "WindowTestSupport.h"

#include "ui/Form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fernmoor::test {

namespace {

// A dialog open on the screen with the focus in it.
struct OpenDialog {
    // The dialog keeps working on this state after construction, since a clicked option changes it
    // at once. The state must therefore outlive the dialog, which is why the tests declare their
    // fixture first.
    explicit OpenDialog(AppState& state) : dialog(state) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
    }
    QLineEdit* symbol() { return dialog.form().get<QLineEdit>("InSy"); }
    QLineEdit* name() { return dialog.form().get<QLineEdit>("InMyName"); }
    QPushButton* exit() { return dialog.form().get<QPushButton>("ExitFonts"); }
    // Gives the focus as the Tab key would. The reason matters: a mouse click into the symbol box
    // empties it, while arriving by keyboard keeps the symbol until a key is typed. If the focus
    // does not arrive, the failed check returns from this helper only.
    void focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
    }
    PersonalizeDialog dialog;
};

} // namespace

// The options write to the state as they are clicked; the name and the symbol are checked there
// after the dialog has saved. The expected settings file is one line of four fields, ended by CR
// LF: printer font choice, quoted name, quoted symbol and compounding choice.
class PersonalizeDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheCurrentValues() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        fixture.state.settings.userName = "Ann";
        fixture.state.settings.defaultCompounding = 3;
        fixture.state.settings.printerFontChoice = 1;
        fixture.state.dayCount.apply(0);
        OpenDialog open(fixture.state);
        // A one-character symbol is shown with a blank in front to fill the two places. The blank
        // belongs to the display and is not part of the setting.
        QCOMPARE(open.symbol()->text(), QString(" $"));
        QCOMPARE(open.name()->text(), QString("Ann"));
        QVERIFY(open.dialog.form().option("CPeriod", 3)->isChecked());
        QVERIFY(open.dialog.form().option("PtrFt", 1)->isChecked());
        QVERIFY(open.dialog.form().option("IRFactor", 0)->isChecked());
    }

    void theNameTakesAtMost97Characters() {
        TestState fixture;
        OpenDialog open(fixture.state);
        // Three keys more than fit; the surplus is dropped and the first 97 stay.
        QTest::keyClicks(open.name(), QString(100, u'a'));
        QCOMPARE(open.name()->text(), QString(97, u'a'));
    }

    // Two characters, counted as characters: one outside the Basic
    // Multilingual Plane is kept whole and saved as it was typed.
    void symbolLimitCountsCharacters_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("kept");
        // Either of these characters takes two UTF-16 units, so a QString holding one has size 2.
        // A limit on the string's length would be used up by a single one, yet the row with two
        // wide characters must keep all four units.
        const QString doubleStruck = QString::fromUtf8("\xF0\x9D\x95\x8A"); // U+1D54A
        const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");         // U+1F600
        QTest::newRow("one wide character") << QStringList{doubleStruck} << doubleStruck;
        QTest::newRow("wide after narrow") << QStringList{"S", grin} << "S" + grin;
        QTest::newRow("two wide") << QStringList{grin, doubleStruck} << grin + doubleStruck;
        // The third character must go as a whole: half of it would leave a lone surrogate, which
        // cannot be saved as UTF-8.
        QTest::newRow("third refused whole") << QStringList{grin, "$", doubleStruck} << grin + "$";
        QTest::newRow("three narrow") << QStringList{"a", "b", "c"} << "ab";
    }

    void symbolLimitCountsCharacters() {
        QFETCH(QStringList, typed);
        QFETCH(QString, kept);
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        OpenDialog open(fixture.state);
        // Focus by keyboard leaves the old symbol standing, and the first key press then replaces
        // it, so the expected texts hold nothing of the opening symbol.
        open.focus(open.symbol());
        // One key press per character, as a keyboard or an emoji picker sends it.
        for (const QString& character : typed) {
            // Built by hand because QTest::keyClicks() sends one event per UTF-16 unit and would
            // split a wide character in two. The key code is unknown; the text alone carries the
            // character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(open.symbol(), &press);
        }
        QCOMPARE(open.symbol()->text(), kept);
        QTest::mouseClick(open.exit(), Qt::LeftButton);
        QCOMPARE(fixture.state.settings.currencySymbol, kept);
        // The file is compared as UTF-8 bytes, so a wide character must appear as its four bytes
        // between the quotes.
        QCOMPARE(fixture.settingsFile(), "0,\"\",\"" + kept.toUtf8() + "\",0\r\n");
    }

    // The saved name is extended, not replaced, whether the box has the
    // focus because the dialog opened or because the user tabbed back to it.
    void savedNameIsExtendedNotReplaced_data() {
        QTest::addColumn<bool>("tabBack");
        QTest::newRow("on opening") << false;
        QTest::newRow("by Shift+Tab") << true;
    }

    // QLineEdit selects its whole text when it gets the focus by Tab or Shift+Tab, and the next
    // key would then replace the saved name. Both ways into the box must end with no selection and
    // the cursor behind the last letter.
    void savedNameIsExtendedNotReplaced() {
        QFETCH(bool, tabBack);
        TestState fixture;
        fixture.state.settings.userName = "Ann";
        OpenDialog open(fixture.state);
        QTRY_VERIFY(open.name()->hasFocus());
        if (tabBack) {
            open.focus(open.symbol());
            // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
            // set.
            QTest::keyClick(open.symbol(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY(open.name()->hasFocus());
        }
        QVERIFY(!open.name()->hasSelectedText());
        // Position 3 is the end of Ann, so the letter typed next gives Anne; with the name
        // selected it would leave just e.
        QCOMPARE(open.name()->cursorPosition(), 3);
        QTest::keyClicks(open.name(), "e");
        QCOMPARE(open.name()->text(), QString("Anne"));
        QTest::mouseClick(open.exit(), Qt::LeftButton);
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"Anne\",\"\",0\r\n"));
    }

    void doubleQuotesAreRefused() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        OpenDialog open(fixture.state);
        // Only the quote is dropped and the letters around it go through. The settings file puts
        // both texts between double quotes.
        QTest::keyClicks(open.name(), "Al\"ex");
        QCOMPARE(open.name()->text(), QString("Alex"));
        open.focus(open.symbol());
        QTest::keyClicks(open.symbol(), "\"");
        // A refused key does not count as the first typed one, so the shown symbol is not replaced
        // either.
        QCOMPARE(open.symbol()->text(), QString(" $"));
    }

    void typedSymbolReplacesTheShownOneAndIsStoredWithoutTheFill() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        OpenDialog open(fixture.state);
        open.focus(open.symbol()); // arriving by keyboard keeps the old symbol
        QCOMPARE(open.symbol()->text(), QString(" $"));
        QTest::keyClicks(open.symbol(), QString::fromUtf8("\xc2\xa3"));
        QCOMPARE(open.symbol()->text(), QString::fromUtf8("\xc2\xa3"));
        open.focus(open.name());
        // Leaving the box puts the blank back in front of the single character; while typing it is
        // absent.
        QCOMPARE(open.symbol()->text(), QString::fromUtf8(" \xc2\xa3"));
        QTest::mouseClick(open.exit(), Qt::LeftButton);
        QVERIFY(open.dialog.saved());
        QVERIFY(!open.dialog.isVisible());
        // What is stored is the bare character, although the box showed it with the blank just
        // before.
        QCOMPARE(fixture.state.settings.currencySymbol, QString::fromUtf8("\xc2\xa3"));
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"\",\"\xc2\xa3\",0\r\n"));
    }

    // Unlike arriving by keyboard, a click clears the symbol at once. Leaving it so is a valid
    // choice: an empty symbol is stored and no old one is restored.
    void clickingIntoTheSymbolEmptiesIt() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        OpenDialog open(fixture.state);
        QTest::mouseClick(open.symbol(), Qt::LeftButton);
        // QString compares a null string equal to an empty one, so this checks for an empty box.
        QCOMPARE(open.symbol()->text(), QString());
        QTest::mouseClick(open.exit(), Qt::LeftButton);
        QCOMPARE(fixture.state.settings.currencySymbol, QString());
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"\",\"\",0\r\n"));
    }

    // Enter goes from the symbol to the name and from there to the exit button, which is focused
    // but not pressed: the dialog is still open and nothing is saved.
    void enterMovesTheFocusOn() {
        TestState fixture;
        OpenDialog open(fixture.state);
        open.focus(open.symbol());
        QTest::keyClick(open.symbol(), Qt::Key_Return);
        QTRY_VERIFY(open.name()->hasFocus());
        QTest::keyClick(open.name(), Qt::Key_Return);
        QTRY_VERIFY(open.exit()->hasFocus());
        QVERIFY(open.dialog.isVisible());
        QVERIFY(!open.dialog.saved());
    }

    // Each option group is one stop, at the saved choice, so Tab then Space
    // never changes a setting the user did not pick.
    void tabVisitsTheCheckedOptionOfEachGroup() {
        TestState fixture;
        fixture.state.settings.defaultCompounding = 3;
        fixture.state.settings.printerFontChoice = 0;
        fixture.state.dayCount.apply(5);
        OpenDialog open(fixture.state);
        // Starting on the exit button makes the next Tab land on the first option group.
        open.focus(open.exit());
        QStringList visited;
        // Four stops: three option groups and then the name box. Space on an option that is
        // already checked changes nothing; in the name box it types a blank, which this test does
        // not look at.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QCOMPARE(visited, (QStringList{"CPeriod(3)", "PtrFt(0)", "IRFactor(5)", "InMyName"}));
        // Converted to int because QCOMPARE needs both sides to have the same type.
        QCOMPARE(int(fixture.state.settings.defaultCompounding), 3);
        QCOMPARE(int(fixture.state.settings.printerFontChoice), 0);
        QCOMPARE(int(fixture.state.dayCount.daysIndex()), 5);
    }

    // The periods are the days of the year divided by 14 and by 7, rounded to eight decimals: 360
    // / 14 = 25.71428571 and 360 / 7 = 51.42857143. QCOMPARE holds doubles to about twelve digits,
    // so the rounded values themselves are expected.
    void choicesTakeEffectAtOnce_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<float>("daysInYear");
        QTest::addColumn<double>("biweekly");
        QTest::addColumn<double>("weekly");
        QTest::newRow("360") << 6 << 360.0f << 25.71428571 << 51.42857143;
        QTest::newRow("365.25") << 0 << 365.25f << 26.08928571 << 52.17857143;
        QTest::newRow("364") << 2 << 364.0f << 26.0 << 52.0;
    }

    void choicesTakeEffectAtOnce() {
        QFETCH(int, days);
        QFETCH(float, daysInYear);
        QFETCH(double, biweekly);
        QFETCH(double, weekly);
        TestState fixture;
        // Starts from an option that none of the rows picks, so the click is a real change in each
        // of them.
        fixture.state.dayCount.apply(1);
        OpenDialog open(fixture.state);
        QTest::mouseClick(open.dialog.form().option("IRFactor", days), Qt::LeftButton);
        QTest::mouseClick(open.dialog.form().option("CPeriod", 4), Qt::LeftButton);
        QTest::mouseClick(open.dialog.form().option("PtrFt", 1), Qt::LeftButton);
        // Read before the exit button is pressed, which shows that the options do not wait for
        // saving.
        QCOMPARE(int(fixture.state.dayCount.daysIndex()), days);
        QCOMPARE(fixture.state.dayCount.daysInYear(), daysInYear);
        QCOMPARE(fixture.state.dayCount.biweeklyPeriods(), biweekly);
        QCOMPARE(fixture.state.dayCount.weeklyPeriods(), weekly);
        QCOMPARE(int(fixture.state.settings.defaultCompounding), 4);
        QCOMPARE(int(fixture.state.settings.printerFontChoice), 1);
        QTest::mouseClick(open.exit(), Qt::LeftButton);
        // The day count is never written.
        QCOMPARE(fixture.settingsFile(), QByteArray("1,\"\",\"\",4\r\n"));
    }

    void titleBarCloseSavesLikeTheExitButton() {
        TestState fixture;
        fixture.state.settings.currencySymbol = "$";
        OpenDialog open(fixture.state);
        QTest::keyClicks(open.name(), "Kim");
        // close() takes the route of the title bar, and the name typed just before must still
        // reach the file.
        open.dialog.close();
        QVERIFY(open.dialog.saved());
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"Kim\",\"$\",0\r\n"));
    }

    // No button in the group has the number 9, so none is checked and checkedId() gives -1. Saving
    // must write the stored 9 back and not that -1.
    void anOutOfRangeStoredChoiceSelectsNothingAndIsKept() {
        TestState fixture;
        fixture.state.settings.defaultCompounding = 9;
        OpenDialog open(fixture.state);
        QCOMPARE(open.dialog.form().group("CPeriod")->checkedId(), -1);
        QTest::mouseClick(open.exit(), Qt::LeftButton);
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"\",\"\",9\r\n"));
    }
};

static Register<PersonalizeDialogTest> registerChangeFntTest;

} // namespace fernmoor::test

#include "PersonalizeDialogTest.moc"
