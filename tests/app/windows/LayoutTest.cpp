// The rules every window's layout keeps (see FormRules.h), checked on every
// built window, and a broken form to show that the checks catch each fault.
#include "AllWindows.h"
#include "FormRules.h"
#include "WindowTestSupport.h"
#include "app/windows/BackgroundWindow.h"
#include "app/windows/GraphWindow.h"
#include "app/windows/MainMenu.h"

#include "ui/Form.h"

#include <QTest>

namespace fernmoor::test {

namespace {

// A form that breaks every rule once: a button beyond the window's edge, an
// option wider than its frame, and "&Print" twice.
const ui::WindowLayout BrokenWindow{"Broken", {0, 0, 3000, 2000}};
const ui::ControlRow BrokenControls[] = {
    {0, "Frame1", ui::ControlKind::Frame, "Group", 100, 100, 1500, 800},
    {1, "Print", ui::ControlKind::Button, "&Print", 2500, 100, 1000, 400},
    {2, "Option1", ui::ControlKind::Option, "&Preview", 100, 200, 1600, 285, {.in = "Frame1"}},
    {3, "Box", ui::ControlKind::TextBox, "", 100, 1000, 1000, 285},
};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowKeepsTheRules_data() {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(AllWindows().size()); ++i)
            QTest::newRow(AllWindows()[i].first) << i;
    }

    void everyWindowKeepsTheRules() {
        QFETCH(int, window);
        TestState fixture;
        const auto& [name, make] = AllWindows()[window];
        std::unique_ptr<QWidget> w = make(fixture.state);
        QCOMPARE(w->objectName(), QString(name));
        const QStringList violations = FormRuleViolations(*w);
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join("\n")));
    }

    void theRulesCatchABrokenForm() {
        QWidget window;
        ui::Form form(window, BrokenWindow, BrokenControls);
        // Tab from the button straight to the box, past the option.
        QWidget::setTabOrder(form.get("Print"), form.get("Box"));
        const QStringList violations = FormRuleViolations(window);
        auto reports = [&violations](const QString& text) {
            return violations.filter(text).size() == 1;
        };
        QVERIFY2(reports("Print lies outside"), qPrintable(violations.join("\n")));
        QVERIFY2(reports("Option1 lies outside Frame1"), qPrintable(violations.join("\n")));
        QVERIFY2(reports("access key p is used by Print and Option1"),
                 qPrintable(violations.join("\n")));
        QVERIFY2(reports("focus order"), qPrintable(violations.join("\n")));
        QCOMPARE(violations.size(), 4);
    }

    void workWindowsCoverEachOtherExactly() {
        TestState fixture;
        MainMenu menu(fixture.state);
        BackgroundWindow background;
        QCOMPARE(menu.geometry(), background.geometry());
        GraphWindow graphs(fixture.state, GraphRequest{});
        QCOMPARE(graphs.geometry(), menu.geometry());
        QCOMPARE(background.findChildren<QWidget*>().size(), 0);
    }
};

static Register<LayoutTest> registerLayoutTest;

} // namespace fernmoor::test

#include "LayoutTest.moc"
