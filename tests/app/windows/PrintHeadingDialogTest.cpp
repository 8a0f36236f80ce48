// The print header dialog: the typed heading, cancelling, and Enter moving
// to "Continue Printout" without printing.
#include "app/windows/PrintHeadingDialog.h"
#include "WindowTestSupport.h"

#include "ui/Form.h"
#include "ui/ModalDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fernmoor::test {

namespace {

// The cast is unchecked and relies on the drivers here being queued right before
// AskPrintHeading(), so that its dialog is the one they receive.
PrintHeadingDialog& header(QDialog& dialog) {
    return static_cast<PrintHeadingDialog&>(dialog);
}

} // namespace

// AskPrintHeading() blocks until its dialog closes, so every test queues a driver first and looks
// at the returned text and cancelled flag afterwards.
class PrintHeadingDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ui::ModalDialogs::reset(); }

    void headingOrCancel_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<bool>("cancelled");
        // clang-format off
        QTest::newRow("typed heading")      << "Smith residence" << "Acept"  << "Smith residence" << false;
        QTest::newRow("empty heading")      << ""                << "Acept"  << ""                << false;
        // Cancelling drops what was typed and returns an empty text.
        QTest::newRow("cancel")             << "ignored"         << "NAcept" << ""                << true;
        // The one text that is answered as cancelled although the accepting button was pressed.
        // Unlike after a real cancel, the text itself is kept.
        QTest::newRow("heading typed as 1") << "1"               << "Acept"  << "1"               << true;
        // clang-format on
    }

    void headingOrCancel() {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, heading);
        QFETCH(bool, cancelled);
        // The row's values are captured by reference; they stay alive because the driver runs
        // within the call below.
        ui::ModalDialogs::queueDriver([&](QDialog& dialog) {
            QLineEdit* box = header(dialog).form().get<QLineEdit>("InFName");
            QVERIFY(box->text().isEmpty());
            QTest::keyClicks(box, typed);
            QTest::mouseClick(header(dialog).form().get<QPushButton>(button), Qt::LeftButton);
        });
        const PrintHeading answer = AskPrintHeading(nullptr);
        QCOMPARE(answer.cancelled, cancelled);
        QCOMPARE(answer.text, heading);
        QCOMPARE(ui::ModalDialogs::leftOpenCount(), 0);
    }

    void closingWithoutAButtonGivesThePreviousAnswer() {
        // One answer that prints and one that was cancelled, so the flag is seen to be carried
        // over as well as the text.
        const PrintHeading previousAnswers[] = {{"Last time", false}, {"", true}};
        for (const PrintHeading& previous : previousAnswers) {
            ui::ModalDialogs::queueDriver([](QDialog& dialog) {
                QTest::keyClicks(header(dialog).form().get<QLineEdit>("InFName"), "new");
                dialog.close();
            });
            // The newly typed text must not show up in the answer: without a button press both
            // fields come from the previous one.
            const PrintHeading answer = AskPrintHeading(nullptr, previous);
            QCOMPARE(answer.text, previous.text);
            QCOMPARE(answer.cancelled, previous.cancelled);
        }
        // Before the first printout: an empty heading, printed.
        ui::ModalDialogs::queueDriver([](QDialog& dialog) { dialog.close(); });
        const PrintHeading first = AskPrintHeading(nullptr);
        QVERIFY(!first.cancelled);
        QVERIFY(first.text.isEmpty());
    }

    void enterMovesToContinueAndASecondEnterPressesIt() {
        ui::ModalDialogs::queueDriver([](QDialog& dialog) {
            // This test depends on real focus changes, which need an active window; the others
            // send their keys and clicks straight to the widgets.
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QLineEdit* box = header(dialog).form().get<QLineEdit>("InFName");
            QPushButton* accept = header(dialog).form().get<QPushButton>("Acept");
            box->setFocus();
            QTest::keyClicks(box, "Heading");
            // The first Enter only moves the focus, so the dialog must stay open with its text
            // unchanged. The second one goes to the button and closes it.
            QTest::keyClick(box, Qt::Key_Return);
            QTRY_VERIFY(accept->hasFocus());
            QVERIFY(dialog.isVisible());
            QCOMPARE(box->text(), QString("Heading"));
            QTest::keyClick(accept, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
        });
        const PrintHeading answer = AskPrintHeading(nullptr);
        QVERIFY(!answer.cancelled);
        QCOMPARE(answer.text, QString("Heading"));
    }
};

static Register<PrintHeadingDialogTest> registerNamInputTest;

} // namespace fernmoor::test

#include "PrintHeadingDialogTest.moc"
