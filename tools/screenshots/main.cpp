// fernmoor-screenshots DIR: renders every window of the program to a PNG in
// DIR, with the real fonts, so the program can be looked at without a
// desktop (run it on the offscreen platform).
#include "app/core/AppState.h"
#include "app/windows/AboutBox.h"
#include "app/windows/AdditionalPaymentsDialog.h"
#include "app/windows/ComparisonWindow.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/MainMenu.h"
#include "app/windows/PaymentDateDialog.h"
#include "app/windows/PersonalizeDialog.h"
#include "app/windows/PrintHeadingDialog.h"
#include "app/windows/ProgramStart.h"
#include "app/windows/TableWindow.h"
#include "engine/ExtraPayments.h"
#include "money/Money.h"

#include "ui/BarChartWidget.h"
#include "ui/Form.h"
#include "ui/ModalDialog.h"
#include "ui/PreviewPrinter.h"
#include "ui/PrintPreview.h"
#include "ui/RecordingPrinter.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <functional>
#include <string>

namespace {

bool save(QWidget& window, const QDir& dir, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QString path = dir.filePath(name + ".png");
    const bool ok = window.grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

// Types `text` into `box` key by key, as a user would, then leaves it.
void typeInto(QWidget& window, QLineEdit& box, const QString& text) {
    QApplication::setActiveWindow(&window);
    box.setFocus(Qt::MouseFocusReason);
    for (QChar c : text) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &release);
    }
    box.clearFocus();
}

// The comparisons window with rows of every frequency, three of them with
// additional payments (so the lower grid shows pairs), and their chart;
// then with twelve rows, the last three of a large mortgage; then with its
// help.
bool saveComparisons(fernmoor::AppState& state, const QDir& dir) {
    fernmoor::ComparisonWindow window(state);
    window.show();
    QApplication::processEvents();
    auto* calculate = window.form().get<QPushButton>("Calc1");
    auto* frequency = window.form().get<QComboBox>("FreqPmt");
    for (int f = 0; f < frequency->count(); ++f) {
        frequency->setCurrentIndex(f);
        calculate->click();
    }
    // The additional payments dialog, answered as a user would (test mode
    // hands it to the driver instead of waiting).
    auto enter = [&](std::vector<std::pair<QString, QString>> typed) {
        ui::setTestMode(true);
        ui::ModalDialogs::queueDriver([typed](QDialog& dialog) {
            auto& prePay = static_cast<fernmoor::AdditionalPaymentsDialog&>(dialog);
            auto* year = prePay.form().get<QLineEdit>("InYear");
            auto* amount = prePay.form().get<QLineEdit>("InPayment");
            for (const auto& [y, a] : typed) {
                year->setText(y);
                year->clearFocus();
                amount->setText(a);
                amount->setFocus();
                year->setFocus();
            }
            prePay.form().get<QPushButton>("UsePrePay")->click();
        });
        window.form().get<QPushButton>("AddPrePay1")->click();
        ui::setTestMode(false);
    };
    enter({{"3", "5000"}, {"5", "125000"}});
    calculate->click();
    enter({{"5", "12500"}, {"10", "100000"}});
    frequency->setCurrentIndex(4);
    calculate->click();
    calculate->click();
    bool ok = save(window, dir, "MortComp-rows");
    // Its chart, as "Show Graph" opens it.
    window.form().get<QPushButton>("Graphs1")->click();
    if (fernmoor::GraphWindow* graph = fernmoor::GraphWindow::openWindow()) {
        ok &= save(*graph, dir, "Graphics-MortComp-rows");
        graph->close();
    } else {
        ok = false;
    }
    // Three rows of a large mortgage, whose figures widen their columns,
    // the last with an additional payment wider than its column.
    typeInto(window, *window.form().get<QLineEdit>("InPrincipal"), "12000000");
    frequency->setCurrentIndex(0);
    calculate->click();
    calculate->click();
    enter({{"2", "1250000"}});
    calculate->click();
    ok &= save(window, dir, "MortComp-twelve-rows");
    window.form().get<QPushButton>("Help1")->click();
    ok &= save(window, dir, "MortComp-help");
    return ok;
}

// The page a printout of the chart shown puts on paper, in its print style
// (black and white until a printout is answered for colour).
bool savePrintedPage(fernmoor::GraphWindow& graph, const QDir& dir, const QString& name) {
    ui::RecordingPrinter printer;
    const ui::BarChartWidget& chart = graph.chart();
    printer.printDrawing(QSizeF(chart.size()), [&chart](QPainter& painter, const QRectF& area) {
        chart.printTo(painter, area);
    });
    const QString path = dir.filePath(name + ".png");
    const bool ok = printer.lastJob().image.save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

// A graph window as loaded (flat bars), then in three dimensions, and the
// three-dimensional chart as printed.
bool saveGraphs(fernmoor::GraphWindow& graph, const QDir& dir, const QString& name) {
    bool ok = save(graph, dir, "Graphics-" + name + "-flat");
    graph.form().get<QPushButton>("ThreeDee")->click();
    ok &= save(graph, dir, "Graphics-" + name + "-3d");
    ok &= savePrintedPage(graph, dir, "Graphics-" + name + "-3d-printed");
    return ok;
}

// The print preview of the table report, reached as a user reaches it: "To
// Printer", a typed heading, then the preview, pictured and closed without
// printing. The two modal dialogs are answered once each is up.
bool savePreview(fernmoor::AppState& state, fernmoor::TableWindow& window,
                 const fernmoor::TableWindowProfile& profile, const QDir& dir) {
    state.printerFactory = ui::PreviewPrinter::factory();
    bool ok = false;
    int tries = 0;
    std::function<void()> answer = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* header = dynamic_cast<fernmoor::PrintHeadingDialog*>(modal)) {
            header->form().get<QLineEdit>("InFName")->setText("Smith residence");
            header->form().get<QPushButton>("Acept")->click();
        } else if (auto* preview = dynamic_cast<ui::PrintPreview*>(modal)) {
            ok = save(*preview, dir, "PrintPreview");
            preview->reject();
            return;
        }
        if (++tries < 50)
            QTimer::singleShot(100, answer);
    };
    QTimer::singleShot(100, answer);
    window.form().get<QPushButton>(profile.printName)->click();
    state.printerFactory = {};
    if (!ok)
        QTextStream(stdout) << "no print preview from " << profile.objectName << "\n";
    return ok;
}

// A tables window with the results of its opening values, its balance chart
// (from "Show Graph", flat and 3D), then the window with its quick help in the
// grid's place.
bool saveTables(fernmoor::AppState& state, const fernmoor::TableWindowProfile& profile,
                const QString& chartName, const QDir& dir) {
    fernmoor::TableWindow window(state, profile);
    window.show();
    QApplication::processEvents();
    window.form().get<QPushButton>(profile.calcName)->click();
    bool ok = save(window, dir, QString(profile.objectName) + "-results");
    if (&profile == &fernmoor::MortgageTablesProfile)
        ok &= savePreview(state, window, profile, dir);
    window.form().get<QPushButton>("Graphs")->click();
    if (fernmoor::GraphWindow* graph = window.graphWindow()) {
        ok &= saveGraphs(*graph, dir, chartName);
        graph->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
        QTextStream(stdout) << "no graph window opened from " << profile.objectName << "\n";
        ok = false;
    }
    window.form().get<QPushButton>(profile.helpName)->click();
    ok &= save(window, dir, QString(profile.objectName) + "-help");
    return ok;
}

// The comparison chart of twelve scenarios, the total interest of each, as
// the comparisons window hands them over: 100,000 over 25 years at 5% to
// 10.5% in steps of half a percent.
fernmoor::GraphRequest comparisonRequest(const fernmoor::AppState& state) {
    fernmoor::GraphRequest request;
    request.caller = fernmoor::ChartCaller::Comparisons;
    request.title = " Total mortgage interest paid";
    request.currencySymbol = state.settings.currencySymbol;
    const double principal = 100000;
    const int payments = 25 * 12;
    for (int r = 1; r <= 12; ++r) {
        const double monthly = (0.05 + 0.005 * (r - 1)) / 12;
        const double payment = principal * monthly / (1 - std::pow(1 + monthly, -payments));
        request.comparisonRows.push_back(
            {"Row  " + std::to_string(r),
             fernmoor::Money::fromDouble(payment * payments - principal)});
    }
    request.rowCount = 12;
    return request;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Fernmoor");
    if (argc != 2) {
        QTextStream(stderr) << "usage: fernmoor-screenshots DIR\n";
        return 2;
    }
    // Absolute, because start-up makes the program's folder current.
    QDir out(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    if (!out.mkpath(".")) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // A settings folder of its own, so the pictures do not depend on (or
    // change) the settings beside the program.
    QTemporaryDir settings;
    const fernmoor::FixedClock clock(QDate(2026, 12, 22));
    fernmoor::AppState state;
    state.settingsDirectory = settings.path();
    state.clock = &clock;

    bool ok = true;
    {
        const auto windows = fernmoor::StartProgram(state);
        fernmoor::MainMenu& menu = windows->menu;
        ok &= save(windows->background, out, "bakgnd");
        ok &= save(menu, out, "MenuMain");
        state.settings.userName = "Jane Q. Public";
        menu.showUserName();
        ok &= save(menu, out, "MenuMain-with-name");

        ok &= saveTables(state, fernmoor::MortgageTablesProfile, "balance", out);
        ok &= saveTables(state, fernmoor::PersonalLoanTablesProfile, "loan-balance", out);
        ok &= saveComparisons(state, out);
        {
            fernmoor::GraphWindow comparison(state, comparisonRequest(state));
            ok &= saveGraphs(comparison, out, "comparison");
        }

        fernmoor::PersonalizeDialog personalize(state);
        ok &= save(personalize, out, "ChangeFnt");
        fernmoor::PrintHeadingDialog header;
        ok &= save(header, out, "NamInput");

        // A 25-year term with two additional payments.
        fernmoor::ExtraPayments payments;
        payments.setAmount(3, fernmoor::Money::fromInteger(5000));
        payments.setAmount(5, fernmoor::Money::fromInteger(12500));
        fernmoor::AdditionalPaymentsDialog prePay(payments, 25);
        ok &= save(prePay, out, "PrePay");
        fernmoor::PaymentDateDialog dateInput(state.firstPayDate, clock);
        ok &= save(dateInput, out, "DateInput");

        // The about box is modal: picture it once it is up, then close it.
        QTimer::singleShot(300, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ok &= save(*box, out, "About");
                box->close();
            }
        });
        fernmoor::ShowAbout(&menu);
    }
    return ok ? 0 : 1;
}
