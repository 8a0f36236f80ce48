// fernmoor-monkey --seed N --events N: a seeded, reproducible run of random
// input over the whole program on the offscreen platform. Each step sends a
// key, a click, a list choice or typed text to whatever window or dialog is
// active, from inside the running event loop, so every modal dialog runs its
// real exec() and is answered from within its loop. After each step:
//  - no figure shown reads "nan" or "inf", and none is cut;
//  - a work window's results are withheld exactly when its print and graph
//    buttons refuse;
//  - the settings file changes only while Personalize runs.
// At the end every dialog must close with Escape or, where a dialog takes no
// Escape, by its frame's close (its cancel). Printing goes to PDFs in a
// temporary folder and the guide opener is a stub. The last line is
// "monkey SEED: EVENTS events, FINDINGS findings"; the exit status is 1
// when anything was found.
#include "app/core/AppState.h"
#include "app/core/Clock.h"
#include "app/core/Settings.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/ProgramStart.h"
#include "app/windows/WorkWindow.h"
#include "present/Comparison.h"
#include "present/Report.h"

#include "ui/Grid.h"
#include "ui/MessageBox.h"
#include "ui/ModalDialog.h"
#include "ui/SystemPrinter.h"
#include "ui/TestMode.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>

namespace fernmoor {

namespace {

const char* const Texts[] = {"250000",
                             "6.5",
                             "30",
                             "0",
                             "-5",
                             ",2781.5 1089",
                             "9999999999999999999999999",
                             "  22$,3 -",
                             "e2,38305",
                             "1e308",
                             ".",
                             "12",
                             "480",
                             "45",
                             "1996-12-21",
                             "12/21/96",
                             "2/30/2024",
                             "$",
                             "\"quoted\"",
                             "1-",
                             "..17.9",
                             "100000",
                             "99999999",
                             "8,92e746 -42"};

const Qt::Key Keys[] = {Qt::Key_0,         Qt::Key_1,        Qt::Key_2,       Qt::Key_5,
                        Qt::Key_9,         Qt::Key_Period,   Qt::Key_Comma,   Qt::Key_Minus,
                        Qt::Key_Plus,      Qt::Key_Dollar,   Qt::Key_E,       Qt::Key_X,
                        Qt::Key_Space,     Qt::Key_Tab,      Qt::Key_Backtab, Qt::Key_Return,
                        Qt::Key_Backspace, Qt::Key_Delete,   Qt::Key_Left,    Qt::Key_Right,
                        Qt::Key_Home,      Qt::Key_End,      Qt::Key_Up,      Qt::Key_Down,
                        Qt::Key_PageUp,    Qt::Key_PageDown, Qt::Key_F1,      Qt::Key_Escape};

QByteArray fileHash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(none)";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

bool showsNonNumber(const QString& text) {
    static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

// A single figure, as the result cells show them: a currency symbol,
// digits, grouping commas, a point and a sign.
bool isFigure(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("^\\s*\\$?-?[\\d,]*\\.?\\d+\\s*$"));
    return figure.match(text).hasMatch();
}

class Monkey : public QObject {
public:
    Monkey(unsigned seed, int events) : seed_(seed), events_(events), random_(seed) {
        state_.settingsDirectory = dir_.path();
        state_.clock = &clock_;
        state_.openUrl = [this](const QUrl&, std::function<void()>) {
            ++guidesOpened_;
            return true;
        };
        // PDFs into the temporary folder, under two names, so some replace others.
        state_.printerFactory = [this] {
            return std::make_unique<ui::SystemPrinter>(
                ui::SystemPrinter::Destination::Pdf, [this](const QString&) {
                    const int pick = finishing_ ? 0 : pick_(3);
                    return pick == 0 ? QString()
                                     : QDir(dir_.path())
                                           .filePath(QStringLiteral("report-%1.pdf").arg(pick));
                });
        };
    }

    int findings() const { return findings_; }
    void setTrace(bool on) { trace_ = on; }
    int done() const { return done_; }

    /// Runs the program until the events are spent.
    void run() {
        program_ = StartProgram(state_);
        settingsHash_ = fileHash(SettingsFilePath(state_));
        schedule(0);
        QApplication::exec();
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    void schedule(int ms) {
        QTimer::singleShot(ms, this, [this] { step(); });
    }

    int pick_(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void finding(const QString& what) {
        ++findings_;
        std::fprintf(stderr, "finding at event %d: %s\n", done_, qPrintable(what));
    }

    // The window or dialog input goes to: the modal dialog on top, else the
    // active window, else any shown window.
    QWidget* target() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Keys go where a person's would: into the dialog on top.
            if (QApplication::activeWindow() != modal)
                QApplication::setActiveWindow(modal);
            return modal;
        }
        // A dialog that was answered but whose loop has not returned yet: a
        // person cannot act in that moment.
        if (ui::anyDialogRunning())
            return nullptr;
        // Otherwise the window last worked in, a window that has just
        // opened, or now and then another: never the desktop's activation,
        // which comes at no fixed moment.
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() != QLatin1String("bakgnd"))
                shown << w;
        std::sort(shown.begin(), shown.end(),
                  [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
        for (QWidget* w : shown)
            if (!seen_.contains(w))
                current_ = w;
        seen_.clear();
        for (QWidget* w : shown)
            seen_ << w;
        if (shown.isEmpty())
            return nullptr;
        if (!current_ || !current_->isVisible() || pick_(12) == 0)
            current_ = shown[pick_(int(shown.size()))];
        QApplication::setActiveWindow(current_);
        return current_;
    }

    void step() {
        if (done_ >= events_) {
            finish();
            return;
        }
        QWidget* window = target();
        if (trace_)
            std::fprintf(stderr, "%d\t%s\n", done_ + 1,
                         window ? qPrintable(window->objectName()) : "(none)");
        if (!window) {
            // A dialog returning from its loop: wait on a timer, so that the
            // loop can return, and count no event.
            if (++idle_ > 5000) {
                finding(QStringLiteral("no window left to work in"));
                done_ = events_;
            }
            schedule(1);
            return;
        }
        idle_ = 0;
        ++done_;
        // The next step is due at once: it runs inside any dialog this one opens.
        schedule(0);

        const bool inPersonalize = isPersonalize(window);
        const int personalizeBefore = personalizeSteps_;
        if (inPersonalize)
            ++personalizeSteps_;
        act(window);
        check(inPersonalize || personalizeSteps_ != personalizeBefore);
    }

    static bool isPersonalize(const QWidget* w) {
        return w && w->objectName() == QLatin1String("ChangeFnt");
    }

    // Where a key typed into `window` goes: its focus widget, as the window
    // itself keeps it (the desktop's activation comes later, if at all,
    // on the offscreen platform).
    static QWidget* keyTarget(QWidget* window) {
        QWidget* focus = window->focusWidget();
        return focus && focus->isVisible() ? focus : window;
    }

    void act(QWidget* window) {
        QWidget* focus = keyTarget(window);
        // Space or Enter on the menu's exit would end the program: the run
        // goes on, so the focus moves on instead.
        if (focus->objectName() == QLatin1String("EndMort")) {
            QTest::keyClick(focus, Qt::Key_Tab);
            return;
        }
        switch (pick_(10)) {
        case 0:
        case 1:
        case 2:
            QTest::keyClick(focus, Keys[pick_(std::size(Keys))]);
            break;
        case 3:
            QTest::keyClicks(focus, QString::fromUtf8(Texts[pick_(std::size(Texts))]));
            break;
        case 4:
        case 5:
        case 6:
            clickSomething(window);
            break;
        case 7:
            chooseFromList(window);
            break;
        case 8:
            typeInto(window);
            break;
        default:
            // Rarely the frame's close (not the menu's: the run goes on).
            if (pick_(40) == 0 && window->objectName() != QLatin1String("MenuMain"))
                window->close();
            else
                QTest::keyClick(focus, Qt::Key_Return);
            break;
        }
    }

    template <class W> QList<W*> usable(QWidget* window) {
        QList<W*> found;
        for (W* w : window->findChildren<W*>())
            if (w->isVisible() && w->isEnabled())
                found << w;
        return found;
    }

    void clickSomething(QWidget* window) {
        QList<QAbstractButton*> buttons = usable<QAbstractButton>(window);
        // The program's end is left to the window tests: the run goes on.
        buttons.removeIf([](QAbstractButton* b) { return b->objectName() == "EndMort"; });
        if (buttons.isEmpty())
            return;
        QAbstractButton* button = buttons[pick_(int(buttons.size()))];
        auto* work = qobject_cast<WorkWindow*>(window);
        const QString name = button->objectName();
        const bool printing = name.startsWith("Pr") && work;
        const bool charting = name.startsWith("Graphs") && work;
        const std::size_t shownBefore = ui::MessageBox::shown().size();
        QPointer<WorkWindow> guarded(work);
        if (trace_)
            std::fprintf(stderr, "\tclick %s\n", qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
        if (!(printing || charting) || !guarded)
            return;
        // Leaving a value box for the button may clear the results before
        // the press is handled; neither a refusal nor a printout changes them.
        const bool results = guarded->hasResults();
        const auto& shown = ui::MessageBox::shown();
        const QString refusal =
            printing ? QString(NoDataToPrintMessage) : QString(NoChartDataMessage);
        bool refused = false;
        for (std::size_t i = shownBefore; i < shown.size(); ++i)
            refused = refused || shown[i].text == refusal;
        if (refused == results)
            finding(QStringLiteral("%1 %2 with results %3 (%4)")
                        .arg(name, refused ? "refused" : "went ahead",
                             results ? "shown" : "withheld",
                             shown.size() > shownBefore ? shown[shownBefore].text : QString()));
    }

    void chooseFromList(QWidget* window) {
        const QList<QComboBox*> lists = usable<QComboBox>(window);
        if (lists.isEmpty())
            return;
        QComboBox* list = lists[pick_(int(lists.size()))];
        list->setFocus(Qt::MouseFocusReason);
        const int moves = pick_(6);
        for (int i = 0; i < moves; ++i)
            QTest::keyClick(list, pick_(2) ? Qt::Key_Down : Qt::Key_Up);
    }

    void typeInto(QWidget* window) {
        const QList<QLineEdit*> boxes = usable<QLineEdit>(window);
        if (boxes.isEmpty())
            return;
        QLineEdit* box = boxes[pick_(int(boxes.size()))];
        QTest::mouseClick(box, Qt::LeftButton);
        if (box)
            QTest::keyClicks(box, QString::fromUtf8(Texts[pick_(std::size(Texts))]));
    }

    void check(bool personalizeRan) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (!label->isVisible())
                    continue;
                const QString text = label->text();
                if (showsNonNumber(text))
                    finding(label->objectName() + " shows " + text);
                if (isFigure(text) && label->fontMetrics().horizontalAdvance(text.trimmed()) >
                                          label->contentsRect().width() + 1)
                    finding(label->objectName() + " cuts " + text);
            }
            for (QLineEdit* box : window->findChildren<QLineEdit*>())
                if (box->isVisible() && showsNonNumber(box->text()))
                    finding(box->objectName() + " shows " + box->text());
            for (ui::Grid* grid : window->findChildren<ui::Grid*>())
                if (grid->isVisible())
                    checkGrid(*grid);
        }
        const QByteArray hash = fileHash(SettingsFilePath(state_));
        if (hash != settingsHash_ && !personalizeRan)
            finding(QStringLiteral("the settings file changed outside Personalize"));
        settingsHash_ = hash;
    }

    void checkGrid(ui::Grid& grid) {
        QTableView* view = grid.view();
        const QAbstractItemModel* model = view->model();
        const QFontMetrics metrics(view->font());
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString text = model->data(model->index(r, c)).toString();
                if (showsNonNumber(text))
                    finding(grid.objectName() + " shows " + text);
                if (isFigure(text) && !view->isColumnHidden(c) && view->columnWidth(c) > 0 &&
                    metrics.horizontalAdvance(text.trimmed()) > view->columnWidth(c))
                    finding(QStringLiteral("%1 cuts %2 in column %3")
                                .arg(grid.objectName(), text)
                                .arg(c));
            }
        }
    }

    // Every dialog must close with Escape or its frame's close; then the
    // program ends.
    void finish() {
        finishing_ = true;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (modal != lastEscaped_)
                escapes_ = 0;
            lastEscaped_ = modal;
            // Escape first; the dialogs that take no Escape (they close
            // through their buttons or the frame) then by their frame's close.
            ++escapes_;
            QWidget* focus = keyTarget(modal);
            if (escapes_ == 1)
                QTest::keyClick(focus, Qt::Key_Escape);
            else if (escapes_ == 2)
                modal->close();
            // A close asked for while a box the dialog opened still returns
            // from its loop is carried out once it has: a few rounds.
            else if (escapes_ < 12) {
            } else {
                QString boxes;
                for (QLineEdit* box : modal->findChildren<QLineEdit*>())
                    boxes += " " + box->objectName() + "=\"" + box->text() + "\"";
                boxes += modal->isVisible() ? " shown" : " hidden";
                finding(QStringLiteral("%1 %2 closes neither with Escape nor by its frame;%3")
                            .arg(modal->metaObject()->className(), modal->objectName(), boxes));
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->hide();
            }
            QTimer::singleShot(0, this, [this] { finish(); });
            return;
        }
        escapes_ = 0;
        finishing_ = false;
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }

    unsigned seed_;
    int events_;
    std::mt19937 random_;
    QTemporaryDir dir_;
    FixedClock clock_{QDate(1996, 12, 21)};
    AppState state_;
    std::unique_ptr<ProgramWindows> program_;
    QByteArray settingsHash_;
    int done_ = 0;
    int findings_ = 0;
    int escapes_ = 0;
    int guidesOpened_ = 0;
    int personalizeSteps_ = 0;
    int idle_ = 0; ///< steps in a row that found no window
    bool trace_ = false;
    bool finishing_ = false;
    QPointer<QWidget> current_;
    QList<QPointer<QWidget>> seen_;
    QPointer<QWidget> lastEscaped_;
};

} // namespace

} // namespace fernmoor

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("fernmoor-monkey");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fernmoor::SetUpApplication();
    ui::setTestMode(true);
    ui::ModalDialogs::setRunFree(true);
    ui::MessageBox::setShownForReal(true);

    unsigned seed = 1;
    int events = 2000;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--seed")
            seed = args[i + 1].toUInt();
        else if (args[i] == "--events")
            events = args[i + 1].toInt();
    }
    fernmoor::Monkey monkey(seed, events);
    monkey.setTrace(args.contains("--trace"));
    monkey.run();
    std::printf("monkey %u: %d events, %d findings\n", seed, monkey.done(), monkey.findings());
    return monkey.findings() == 0 ? 0 : 1;
}
