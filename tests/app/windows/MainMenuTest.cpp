// The main menu as the user meets it: start-up with and without a settings
// file, the about box, the guide, the Personalize round trip and the exits.
#include "app/windows/MainMenu.h"
#include "FernmoorVersion.h"
#include "WindowTestSupport.h"
#include "app/windows/AboutBox.h"
#include "app/windows/BackgroundWindow.h"
#include "app/windows/ComparisonWindow.h"
#include "app/windows/HelpLauncher.h"
#include "app/windows/PersonalizeDialog.h"
#include "app/windows/ProgramStart.h"
#include "app/windows/TableWindow.h"

#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace fernmoor::test {

// The tests press the menu's real buttons by name and read the effects from the recorded message
// boxes, the dialog drivers and the TestState. Those about start-up, saving or the background go
// through StartProgram; the others build a bare MainMenu, which loads no settings.
class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    // The message and dialog records are shared by all tests and QtTest calls this before each
    // test and data row, so counts such as shown().size() start from zero every time.
    void init() {
        ui::MessageBox::reset();
        ui::ModalDialogs::reset();
    }

    // Of the line's fields the second is the name, the third the currency symbol and the fourth
    // the compounding; the first is not checked here.
    void startsFromTheSettingsFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("compounding");
        QTest::newRow("no file") << QByteArray() << QString() << "$" << 0;
        QTest::newRow("name with a comma")
            << QByteArray("0,\"Doe, Jane\",\"$\",0\r\n") << "Doe, Jane"
            << "$" << 0;
        // Fields after the fourth are ignored. The two bytes c2 a3 are one pound sign in UTF-8, so
        // the expected symbol is a single character.
        QTest::newRow("extra fields")
            << QByteArray("1,\"Ann\",\"\xc2\xa3\",2,\"more\",9\r\n") << "Ann"
            << "\u00a3" << 2;
        // A missing symbol falls back to "$" on its own: the 4 from the same line is still taken.
        QTest::newRow("empty texts") << QByteArray("0,\"\",\"\",4\r\n") << QString() << "$" << 4;
        // A line that can't be read leaves every setting at its default, the same result as with
        // no file.
        QTest::newRow("unreadable") << QByteArray("garbage\r\n") << QString() << "$" << 0;
    }

    void startsFromTheSettingsFile() {
        QFETCH(QByteArray, file);
        QFETCH(QString, shownName);
        QFETCH(QString, symbol);
        QFETCH(int, compounding);
        TestState fixture;
        if (!file.isEmpty())
            fixture.writeSettingsFile(file);
        fixture.state.dayCount.apply(6); // a previous choice is not kept
        // The returned object holds both the menu and the background, so it must outlive the
        // reference taken from it.
        const auto windows = StartProgram(fixture.state);
        MainMenu& menu = windows->menu;

        auto* name = menu.form().get<ui::Label>("MyName");
        // The label is shown only when there is a name, so its text is compared only then.
        QCOMPARE(name->isVisible(), !shownName.isEmpty());
        if (!shownName.isEmpty())
            QCOMPARE(name->text(), shownName);
        QCOMPARE(fixture.state.settings.currencySymbol, symbol);
        QCOMPARE(int(fixture.state.settings.defaultCompounding), compounding);
        QCOMPARE(fixture.state.dayCount.daysInYear(), 365.0f);
        // The weekly periods follow from the days in the year: 365 / 7 = 52.14285714. Both values
        // show that start-up replaced the choice applied above.
        QCOMPARE(fixture.state.dayCount.weeklyPeriods(), 52.14285714);
        QCOMPARE(fixture.state.firstPayDate, QString("12/21/96"));
        QVERIFY(menu.isVisible());
        QVERIFY(windows->background.isVisible());
    }

    // Loading the settings and setting the first pay date belong to StartProgram, so a menu built
    // alone must leave both untouched even though a readable file is there.
    void buildingTheMenuHasNoSideEffects() {
        TestState fixture;
        fixture.writeSettingsFile("1,\"Ann\",\"#\",3\r\n");
        const QString before = QDir::currentPath();
        // The current folder is moved to the one with the settings file, so a constructor that
        // read from it or changed it would be noticed.
        QVERIFY(QDir::setCurrent(fixture.dir.path()));
        {
            MainMenu menu(fixture.state);
            QCOMPARE(QDir::currentPath(), QDir(fixture.dir.path()).absolutePath());
            QVERIFY(fixture.state.settings.userName.isEmpty());
            QVERIFY(fixture.state.firstPayDate.isEmpty());
            // The menu was never shown, so isVisible() would be false for any label; isHidden()
            // tells whether the label itself was hidden.
            QVERIFY(menu.form().get<ui::Label>("MyName")->isHidden());
        }
        // The current folder belongs to the whole process, so it is put back for the tests that
        // follow.
        QDir::setCurrent(before);
    }

    void aboutBox() {
        TestState fixture;
        MainMenu menu(fixture.state);
        QTest::mouseClick(menu.form().get<QPushButton>("About1"), Qt::LeftButton);
        QCOMPARE(int(ui::MessageBox::shown().size()), 1);
        const ui::ShownMessage& box = ui::MessageBox::shown().back();
        QCOMPARE(box.title, QString(" Fernmoor"));
        // The rule under the version is 35 underscores, and the spaces and the final line break
        // are part of the expected text.
        QCOMPARE(box.text, QString("       Fernmoor v") + FernmoorVersion + "\r\n       " +
                               QString(35, '_') + "\r\n");
        QCOMPARE(box.icon, ui::Icon::Information);
        QCOMPARE(box.buttons, ui::Buttons::Ok);
    }

    void helpOpensEveryTimeAndAFailureIsReported() {
        TestState fixture;
        MainMenu menu(fixture.state);
        menu.show();
        auto* help = menu.form().get<QPushButton>("HowUse");
        QTest::mouseClick(help, Qt::LeftButton);
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(fixture.helpOpened, 2);
        QVERIFY(ui::MessageBox::shown().empty());

        // The opener now refuses at once, which must give one message and leave the menu usable:
        // the about box opened next brings the count from 1 to 2.
        fixture.helpOpens = false;
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(int(ui::MessageBox::shown().size()), 1);
        QCOMPARE(ui::MessageBox::shown().back().title, QString("Help"));
        QVERIFY(ui::MessageBox::shown().back().text.startsWith("The guide could not be opened."));
        QVERIFY(menu.isVisible());
        QTest::mouseClick(menu.form().get<QPushButton>("About1"), Qt::LeftButton);
        QCOMPARE(int(ui::MessageBox::shown().size()), 2);

        // A viewer that starts and then finds nothing to show the guide with.
        fixture.helpOpens = true;
        // Here the start succeeds and the failure comes afterwards, so it can't be seen in the
        // start's result; it still has to add a third message, with a text of its own.
        fixture.viewerFailsLater = true;
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(int(ui::MessageBox::shown().size()), 3);
        QVERIFY(ui::MessageBox::shown().back().text.contains("needs a web browser"));
    }

    void theRealViewerReportsAFailureAfterItStarted() {
        // The desktop's opener has no handler for a made-up scheme: it starts,
        // exits with an error, and that is reported without opening anything.
        bool reported = false;
        bool started = StartDesktopViewer(QUrl("fernmoor-no-such-scheme:guide"),
                                          [&reported] { reported = true; });
        if (!started)
            QSKIP("no desktop opener on this machine");
        // The failure arrives through the event loop, which this macro keeps running for up to ten
        // seconds; a plain QVERIFY would look too early.
        QTRY_VERIFY_WITH_TIMEOUT(reported, 10000);
    }

    void personalizeHidesTheMenuAndShowsTheSavedName() {
        TestState fixture;
        const auto windows = StartProgram(fixture.state);
        MainMenu& menu = windows->menu;
        auto* name = menu.form().get<ui::Label>("MyName");
        QVERIFY(!name->isVisible());

        // Queues the answer for the next Personalize dialog, so it must be called before the click
        // that opens it. The text is captured by value because the driver runs after typeName has
        // returned.
        auto typeName = [&menu](const QString& text) {
            ui::ModalDialogs::queueDriver([&menu, text](QDialog& dialog) {
                // Checked while the dialog is open, the one moment when the menu has to be hidden.
                // A failure here leaves the driver, not the test function.
                QVERIFY(!menu.isVisible());
                auto& personalize = static_cast<PersonalizeDialog&>(dialog);
                auto* box = personalize.form().get<QLineEdit>("InMyName");
                // Without this the keys would be added to a name already in the box, and an empty
                // text would change nothing.
                box->clear();
                QTest::keyClicks(box, text);
                QTest::mouseClick(personalize.form().get<QPushButton>("ExitFonts"), Qt::LeftButton);
            });
        };
        typeName("Pat Smith");
        QTest::mouseClick(menu.form().get<QPushButton>("PtrFnt"), Qt::LeftButton);
        QCOMPARE(ui::ModalDialogs::runCount(), 1);
        QVERIFY(menu.isVisible());
        QVERIFY(name->isVisible());
        QCOMPARE(name->text(), QString("Pat Smith"));
        // The label must have grown beyond 135 form units, converted to pixels by the form's own
        // scale, to make room for the name.
        QVERIFY(name->width() > menu.form().scale().toPixels(135));
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"Pat Smith\",\"$\",0\r\n"));

        // Saving an empty name hides the label again, and the file is replaced as a whole, not
        // added to.
        typeName("");
        QTest::mouseClick(menu.form().get<QPushButton>("PtrFnt"), Qt::LeftButton);
        QVERIFY(!name->isVisible());
        QCOMPARE(fixture.settingsFile(), QByteArray("0,\"\",\"$\",0\r\n"));
        // No dialog may have opened without a driver waiting for it.
        QCOMPARE(ui::ModalDialogs::undrivenCount(), 0);
        QVERIFY(ui::MessageBox::shown().empty()); // a save that worked says nothing
    }

    void aFailedSaveIsReportedAndLeavesTheNameLabelAlone() {
        // The program starts before the settings path is spoiled, so only the save can fail.
        TestState fixture;
        const auto windows = StartProgram(fixture.state);
        MainMenu& menu = windows->menu;
        // From now on the settings folder cannot be created: its parent is a file.
        fixture.writeSettingsFile("x");
        fixture.state.settingsDirectory = fixture.dir.filePath("Personal.Mtg/sub");
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            auto& personalize = static_cast<PersonalizeDialog&>(dialog);
            QTest::keyClicks(personalize.form().get<QLineEdit>("InMyName"), "Lee");
            QTest::mouseClick(personalize.form().get<QPushButton>("ExitFonts"), Qt::LeftButton);
            // The dialog closes although the save failed; saved() is what tells the two outcomes
            // apart.
            QVERIFY(!personalize.saved());
            QVERIFY(!personalize.isVisible());
        });
        QTest::mouseClick(menu.form().get<QPushButton>("PtrFnt"), Qt::LeftButton);
        QCOMPARE(int(ui::MessageBox::shown().size()), 1);
        const ui::ShownMessage& box = ui::MessageBox::shown().back();
        QCOMPARE(box.title, QString("Personalize"));
        const QStringList lines = box.text.split("\r\n");
        // The message has four lines: the first says what failed, the third ends with the path
        // that is in the way and the fourth gives the reason.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString("The settings could not be saved."));
        QVERIFY2(lines[2].endsWith("Personal.Mtg"), qPrintable(lines[2]));
        QVERIFY2(!lines[3].isEmpty(), "the reason is given");
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
        // The new name stays in the settings in memory even though it did not reach the file,
        // while the label on the menu changes only after a save that worked.
        QCOMPARE(fixture.state.settings.userName, QString("Lee"));
        QVERIFY(!menu.form().get<ui::Label>("MyName")->isVisible());
        QVERIFY(menu.isVisible());
    }

    // The mortgage tables cover the menu, the loan tables hide it; leaving
    // either by its exit or its frame frees it and shows the menu.
    void tablesButtonsOpenTheirWindows_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("menuStaysVisible");
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("mortgage tables, exit") << "MortCalc" << true << false;
        QTest::newRow("loan tables, exit") << "PersonalLoans" << false << false;
        QTest::newRow("loan tables, frame") << "PersonalLoans" << false << true;
    }

    void tablesButtonsOpenTheirWindows() {
        QFETCH(QString, button);
        QFETCH(bool, menuStaysVisible);
        QFETCH(bool, byFrame);
        TestState fixture;
        MainMenu menu(fixture.state);
        menu.show();
        QTest::mouseClick(menu.form().get<QPushButton>(button), Qt::LeftButton);
        TableWindow* window =
            button == "MortCalc" ? menu.mortgageTables() : menu.personalLoanTables();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // With the same geometry the tables window lies exactly over the menu, so the menu can
        // stay visible behind it.
        QCOMPARE(window->geometry(), menu.geometry());
        QCOMPARE(menu.isVisible(), menuStaysVisible);

        // The window is deleted on closing, which would leave the plain pointer dangling; the
        // QPointer turns null instead and can be tested.
        QPointer<TableWindow> open(window);
        if (byFrame)
            window->close();
        else
            QTest::mouseClick(window->form().get<QPushButton>("ExitButt"), Qt::LeftButton);
        // deleteLater() waits for an event loop and none runs here, so the pending deletions are
        // carried out by hand before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!open);
        QVERIFY(menu.isVisible());
    }

    // The program's exit closes an open tables window without bringing the
    // menu back.
    void exitClosesAnOpenTablesWindow() {
        TestState fixture;
        MainMenu menu(fixture.state);
        menu.show();
        QTest::mouseClick(menu.form().get<QPushButton>("MortCalc"), Qt::LeftButton);
        QVERIFY(menu.mortgageTables()->isVisible());
        QTest::mouseClick(menu.form().get<QPushButton>("EndMort"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The menu's own pointer must have become null too, so nothing can reach the deleted
        // window through it.
        QVERIFY(!menu.mortgageTables());
        QVERIFY(!menu.isVisible());
    }

    // The comparisons window hides the menu; its exit brings the menu back,
    // and the next opening starts without rows.
    void comparisonsHideTheMenuUntilTheirExit() {
        TestState fixture;
        MainMenu menu(fixture.state);
        menu.show();
        // The second pass is the real check: a window kept from the first would still have its one
        // row and fail the test for 0 rows.
        for (int opening = 0; opening < 2; ++opening) {
            QTest::mouseClick(menu.form().get<QPushButton>("CompMort"), Qt::LeftButton);
            QVERIFY(!menu.isVisible());
            ComparisonWindow* window = menu.comparisons();
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->geometry(), menu.geometry());
            QCOMPARE(window->model().rows(), 0);
            QTest::mouseClick(window->form().get<QPushButton>("Calc1"), Qt::LeftButton);
            QCOMPARE(window->model().rows(), 1);
            QTest::mouseClick(window->form().get<QPushButton>("Exitbut1"), Qt::LeftButton);
            QVERIFY(menu.isVisible());
            // The deletion comes later through the event loop, so this waits for it; the next pass
            // must not find the old window.
            QTRY_VERIFY(!menu.comparisons()); // the window is gone with its rows
        }
    }

    void exitAndTitleBarCloseEveryWindow() {
        // Each way out gets a freshly started program, since the first pass ends with both windows
        // closed.
        for (bool byTitleBar : {false, true}) {
            TestState fixture;
            const auto windows = StartProgram(fixture.state);
            MainMenu& menu = windows->menu;
            QVERIFY(windows->background.isVisible());
            if (byTitleBar)
                menu.close();
            else
                QTest::mouseClick(menu.form().get<QPushButton>("EndMort"), Qt::LeftButton);
            QVERIFY(!menu.isVisible());
            QVERIFY(!windows->background.isVisible());
        }
    }
};

static Register<MainMenuTest> registerMenuMainTest;

} // namespace fernmoor::test

#include "MainMenuTest.moc"
