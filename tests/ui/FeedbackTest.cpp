// Message boxes, modal dialogs, the beep and the hourglass in test mode:
// answers come from the queue, nothing blocks, everything is recorded; outside
// test mode nothing is recorded.

#include "ui/Beep.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/TestMode.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace ui;

namespace {

// A small dialog in the program's own way: a layout table and a button that
// closes it after taking the typed text.
class HeadingDialog : public QDialog {
public:
    // The form builds the controls from the two tables, and they are then looked up by name, so
    // the names here must match the rows exactly. The heading is taken before accept(), so it is
    // already filled when runModal returns to the caller.
    HeadingDialog() : form_(*this, kWindow, kControls, {.scale = TwipsScale(96)}) {
        connect(form_.get<QPushButton>("Acept"), &QPushButton::clicked, this, [this] {
            heading = form_.get<QLineEdit>("InFName")->text();
            accept();
        });
        // Cancelling skips the heading, which stays empty.
        connect(form_.get<QPushButton>("NAcept"), &QPushButton::clicked, this, &QDialog::reject);
    }
    QString heading;

private:
    static constexpr WindowLayout kWindow{"Input", {2565, 4050, 3990, 1305}, Colour::LightGrey};
    // Positions and sizes are in twips, 1440 to the inch. At 96 dots per inch 15 twips make one
    // pixel, so the text box, 3525 wide, takes 235 pixels.
    static constexpr ControlRow kControls[] = {
        {0, "InFName", ControlKind::TextBox, "", 270, 480, 3525, 285, looks::yellow},
        {1, "Acept", ControlKind::Button, "Continue &Printout", 180, 900, 1695, 375, looks::cyan},
        {2, "NAcept", ControlKind::Button, "&Cancel", 2790, 900, 1095, 375, looks::cyan},
    };
    Form form_;
};

} // namespace

class FeedbackTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }
    // QtTest runs this before each test function. The queue, the records and the counts belong to
    // no object and would otherwise carry over, which would upset the exact counts below.
    void init() {
        MessageBox::reset();
        ModalDialogs::reset();
        resetBeepCount();
    }

    void queuedAnswersAreTakenInOrder() {
        // The answers are used up first in, first out: the first box gets Yes, the second No, and
        // the queue is then empty.
        MessageBox::queueAnswer(Answer::Yes);
        MessageBox::queueAnswer(Answer::No);
        QCOMPARE(MessageBox::show(nullptr, "Continue with Printout.", "Printer", Buttons::YesNo,
                                  Icon::Question),
                 Answer::Yes);
        QCOMPARE(
            MessageBox::show(nullptr, "Print in Color.", "Printer", Buttons::YesNo, Icon::Question),
            Answer::No);
        QCOMPARE(MessageBox::queuedAnswers(), 0);
        QCOMPARE(MessageBox::unansweredCount(), 0);
        QCOMPARE(MessageBox::shown().size(), std::size_t(2));
        const ShownMessage& first = MessageBox::shown()[0];
        QCOMPARE(first.text, QStringLiteral("Continue with Printout."));
        QCOMPARE(first.title, QStringLiteral("Printer"));
        QCOMPARE(first.icon, Icon::Question);
        QCOMPARE(first.buttons, Buttons::YesNo);
        QVERIFY(first.answered);
    }

    void unansweredBoxesDoNotBlockAndAreCounted() {
        // With the queue empty, show() returns at once with a harmless answer that suits the
        // buttons: Ok for a plain box, No for a Yes/No box.
        QCOMPARE(MessageBox::show(nullptr, " No data to Print. Calculate.", "Help"), Answer::Ok);
        QCOMPARE(MessageBox::show(nullptr, "Continue with Printout.", "Printer", Buttons::YesNo),
                 Answer::No); // the answer that does nothing
        QCOMPARE(MessageBox::unansweredCount(), 2);
        QVERIFY(!MessageBox::shown().back().answered);
        QCOMPARE(MessageBox::shown().front().text, QStringLiteral(" No data to Print. Calculate."));
    }

    void outsideTestModeBoxesAreShownAndNotRecorded() {
        ui::setTestMode(false);
        int shownOnScreen = 0;
        // Answers each real box as soon as its event loop runs.
        auto answerNextBox = [&shownOnScreen] {
            // show() blocks in its own event loop outside test mode, so the closing has to be
            // scheduled beforehand. The zero timer fires once that loop runs, finds the box as the
            // active modal widget and closes it, which lets show() return.
            QTimer::singleShot(0, [&shownOnScreen] {
                if (QWidget* box = QApplication::activeModalWidget()) {
                    ++shownOnScreen;
                    box->close();
                }
            });
        };
        for (int i = 0; i < 3; ++i) {
            answerNextBox();
            MessageBox::show(nullptr, "Wrong entry, try again", "Help");
        }
        // Switched back before the first check, because a failing QCOMPARE leaves the function at
        // once and the later tests would then run with real, blocking boxes.
        ui::setTestMode(true);
        QCOMPARE(shownOnScreen, 3);
        QVERIFY(MessageBox::shown().empty());
        QCOMPARE(MessageBox::unansweredCount(), 0);
    }

    void textKeepsBlanksAndBreaksAtCrLf() {
        const QString text = "       Fernmoor v2.16\r\n       ___\r\n";
        MessageBox::show(nullptr, text, " Fernmoor", Buttons::Ok, Icon::Information);
        QCOMPARE(MessageBox::shown().back().text, text); // recorded as given
        QCOMPARE(MessageBox::shown().back().title, QStringLiteral(" Fernmoor"));
        // Only the text for display has its CR LF pairs turned into single line feeds; the blanks
        // at the start of each line stay.
        QCOMPARE(MessageBox::displayText(text),
                 QStringLiteral("       Fernmoor v2.16\n       ___\n"));
    }

    void driverFillsAndClosesTheDialog() {
        // The driver runs inside runModal, while the dialog is open. A failing QVERIFY in it
        // returns from the lambda only; the dialog is then still open, and runModal rejects it.
        ModalDialogs::queueDriver([](QDialog& d) {
            QVERIFY(d.isVisible());
            auto* box = d.findChild<QLineEdit*>("InFName");
            QVERIFY(box && box->hasFocus());
            QTest::keyClicks(box, "March report");
            QTest::mouseClick(d.findChild<QPushButton*>("Acept"), Qt::LeftButton);
        });
        HeadingDialog dialog;
        QCOMPARE(runModal(dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.heading, QStringLiteral("March report"));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(ModalDialogs::runCount(), 1);
        QCOMPARE(ModalDialogs::leftOpenCount(), 0);
    }

    void driverCanCancel() {
        ModalDialogs::queueDriver([](QDialog& d) {
            // Alt+C is the shortcut that "&Cancel" defines, so this goes through the button to
            // reject().
            QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);
            // Without the wait the driver would return while the dialog is still visible, and it
            // would be counted as left open.
            QTRY_VERIFY(!d.isVisible()); // a shortcut animates the click
        });
        HeadingDialog dialog;
        QCOMPARE(runModal(dialog), int(QDialog::Rejected));
        QCOMPARE(ModalDialogs::leftOpenCount(), 0);
    }

    void dialogsWithoutDriverOrLeftOpenAreRejected() {
        HeadingDialog undriven;
        QCOMPARE(runModal(undriven), int(QDialog::Rejected));
        QCOMPARE(ModalDialogs::undrivenCount(), 1);

        // A driver that does nothing differs from having none: this dialog counts as left open,
        // the one before as undriven. Both are rejected, and both count as runs.
        ModalDialogs::queueDriver([](QDialog&) {});
        HeadingDialog leftOpen;
        QCOMPARE(runModal(leftOpen), int(QDialog::Rejected));
        QVERIFY(!leftOpen.isVisible());
        QCOMPARE(ModalDialogs::leftOpenCount(), 1);
        QCOMPARE(ModalDialogs::runCount(), 2);
    }

    void beepsAreCounted() {
        beep();
        beep();
        QCOMPARE(beepCount(), 2);
    }

    void hourglassComesBackOnEveryPath() {
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The exception leaves the block while the outer cursor is still set, so only its
        // destructor can take the hourglass away.
        try {
            WaitCursor outer;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                WaitCursor inner;
                // Override cursors form a stack. The inner object may remove just its own entry,
                // however often restore() is called and even though its destructor still follows;
                // one removal too many would take the outer hourglass.
                inner.restore();
                inner.restore();                            // once only
                QVERIFY(QGuiApplication::overrideCursor()); // the outer one still holds
            }
            throw std::runtime_error("calculation failed");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"
