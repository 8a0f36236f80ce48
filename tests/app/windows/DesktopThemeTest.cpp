// Every window keeps its look under a real dark desktop theme: GTK's
// Adwaita:dark, handed to Qt by its GTK platform theme on an X server (the
// test's command line in CMakeLists.txt sets them up). Each control paints
// its text in and on the same colours as under a light palette, and every
// text stands out. Exits 77 (skipped) when Qt's GTK platform theme is not
// installed.
#include "AllWindows.h"
#include "WindowColours.h"
#include "WindowTestSupport.h"

#include "ui/TestMode.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTest>

#include <cstdio>

namespace fernmoor::test {

namespace {

bool isDark(const QPalette& p) {
    return p.color(QPalette::Window).lightness() < 100 &&
           p.color(QPalette::WindowText).lightness() > 155;
}

} // namespace

class DesktopThemeTest : public QObject {
    Q_OBJECT
private slots:
    // Without a dark desktop palette the comparison below would prove nothing.
    void theDesktopThemeIsDark() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY2(isDark(QApplication::palette()),
                 qPrintable(QApplication::palette().color(QPalette::Window).name()));
    }

    void everyWindowKeepsItsLook_data() {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(AllWindows().size()); ++i)
            QTest::newRow(AllWindows()[i].first) << i;
    }

    void everyWindowKeepsItsLook() {
        QFETCH(int, window);
        TestState fixture;
        const std::map<QString, Pair> themed =
            textColours(*AllWindows()[window].second(fixture.state));
        QApplication::setPalette(QPalette(Qt::white));
        const std::map<QString, Pair> light =
            textColours(*AllWindows()[window].second(fixture.state));
        QApplication::setPalette(QPalette()); // back to the desktop's
        QVERIFY(isDark(QApplication::palette()));

        QCOMPARE(themed.size(), light.size());
        const QStringList faults = lookFaults(themed, light);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

} // namespace fernmoor::test

int main(int argc, char** argv) {
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    if (!QDir(plugins).exists(QStringLiteral("platformthemes/libqgtk3.so"))) {
        std::printf("Skipped: Qt's GTK platform theme (qt6-gtk-platformtheme) is not installed "
                    "in %s\n",
                    qPrintable(plugins));
        return 77;
    }
    QApplication app(argc, argv);
    ui::setTestMode(true);
    fernmoor::test::DesktopThemeTest tests;
    return QTest::qExec(&tests, argc, argv) == 0 ? 0 : 1;
}

#include "DesktopThemeTest.moc"
