// The work windows enlarged or maximised: the grids and the help box take
// the extra room, the button strip stays along the bottom edge, everything
// else keeps its place, and no window gets smaller than its layout. The
// menu's user name stands clear of its border.
#include "WindowTestSupport.h"

#include "app/windows/ComparisonWindow.h"
#include "app/windows/MainMenu.h"
#include "app/windows/TableWindow.h"
#include "ui/Form.h"
#include "ui/Label.h"

#include <QFontMetrics>
#include <QTest>

#include <map>

namespace fernmoor::test {

namespace {

std::map<QString, QRect> geometries(const QWidget& window) {
    std::map<QString, QRect> found;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w->property("tab").isValid())
            found[w->objectName()] = w->geometry();
    return found;
}

// What moved or changed size between `before` and `after`, and how.
std::map<QString, QRect> changes(const std::map<QString, QRect>& before,
                                 const std::map<QString, QRect>& after) {
    std::map<QString, QRect> changed;
    for (const auto& [name, rect] : after) {
        const QRect& was = before.at(name);
        if (rect != was)
            changed[name] = QRect(rect.x() - was.x(), rect.y() - was.y(),
                                  rect.width() - was.width(), rect.height() - was.height());
    }
    return changed;
}

} // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void theTablesWindowGivesItsRoomToTheTable() {
        TestState fixture;
        TableWindow w(fixture.state, MortgageTablesProfile);
        w.show();
        const QSize layout = w.size();
        const auto before = geometries(w);
        w.resize(layout + QSize(300, 200));
        const std::map<QString, QRect> expected{
            {"Grid4", {0, 0, 300, 200}}, {"TxtBox", {0, 0, 300, 200}}, {"Label7", {0, 200, 300, 0}},
            {"Calc4", {0, 200, 0, 0}},   {"Help4", {0, 200, 0, 0}},    {"Graphs", {0, 200, 0, 0}},
            {"Ptr3", {0, 200, 0, 0}},    {"ExitButt", {0, 200, 0, 0}},
        };
        QCOMPARE(changes(before, geometries(w)), expected);
        // Back to its size, everything is where the layout put it.
        w.resize(layout);
        QCOMPARE(geometries(w), before);
        QCOMPARE(w.minimumSize(), layout);
    }

    void theComparisonWindowSharesItsRoomBetweenTheGrids() {
        TestState fixture;
        ComparisonWindow w(fixture.state);
        w.show();
        const auto before = geometries(w);
        w.resize(w.size() + QSize(100, 301));
        const std::map<QString, QRect> changed = changes(before, geometries(w));
        QCOMPARE(changed.at("Grid1"), QRect(0, 0, 100, 151));
        QCOMPARE(changed.at("Label8"), QRect(0, 151, 100, 0));
        QCOMPARE(changed.at("Grid2"), QRect(0, 151, 100, 151));
        QCOMPARE(changed.at("HlpTxtBox"), QRect(0, 0, 100, 301));
        QCOMPARE(changed.at("Calc1"), QRect(0, 301, 0, 0));
        QVERIFY(!changed.count("InPrincipal"));
        QVERIFY(!changed.count("Label1"));
        QCOMPARE(changed.size(), std::size_t(10));
    }

    void theUserNameStandsClearOfItsBorder() {
        TestState fixture;
        fixture.state.settings.userName = "Jane Q. Public";
        MainMenu menu(fixture.state);
        menu.show();
        auto* name = menu.form().get<ui::Label>("MyName");
        QVERIFY(name->isVisible());
        const int text = QFontMetrics(name->font()).horizontalAdvance(name->text());
        QVERIFY2(name->contentsRect().left() >= 3,
                 qPrintable(QString::number(name->contentsRect().left())));
        QVERIFY(name->contentsRect().width() >= text);
        QCOMPARE(name->width(), text + 2 * name->contentsRect().left());
    }
};

static Register<WindowSizeTest> registerWindowSizeTest;

} // namespace fernmoor::test

#include "WindowSizeTest.moc"
