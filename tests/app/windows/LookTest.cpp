// Every window keeps its look under any desktop palette: each control's
// text and background come out the same under a dark palette as under a
// light one, and every text stands out from what it is drawn on.
#include "AllWindows.h"
#include "WindowColours.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QTest>

namespace fernmoor::test {

namespace {

// A dark desktop palette, as a dark KDE or GTK theme hands it to Qt.
QPalette darkPalette() {
    const QColor light(252, 252, 252);
    QPalette p(light, QColor(49, 54, 59), QColor(70, 76, 82), QColor(20, 22, 24),
               QColor(40, 44, 48), light, Qt::white, QColor(27, 30, 32), QColor(42, 46, 50));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, light);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(110, 110, 110));
    return p;
}

std::map<QString, Pair> coloursUnder(const QPalette& palette, int window) {
    QApplication::setPalette(palette);
    TestState fixture;
    std::unique_ptr<QWidget> w = AllWindows()[window].second(fixture.state);
    return textColours(*w);
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }

    void everyWindowLooksTheSameUnderADarkPalette_data() {
        QTest::addColumn<int>("window");
        for (int i = 0; i < int(AllWindows().size()); ++i)
            QTest::newRow(AllWindows()[i].first) << i;
    }

    void everyWindowLooksTheSameUnderADarkPalette() {
        QFETCH(int, window);
        const std::map<QString, Pair> light = coloursUnder(QPalette(Qt::white), window);
        const std::map<QString, Pair> dark = coloursUnder(darkPalette(), window);
        QCOMPARE(dark.size(), light.size());
        const QStringList faults = lookFaults(dark, light);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A palette the desktop changes while a window is open reaches no control.
    void aPaletteChangedLaterKeepsTheLook() {
        TestState fixture;
        std::unique_ptr<QWidget> w = AllWindows()[7].second(fixture.state); // CdnMort
        const std::map<QString, Pair> before = textColours(*w);
        QApplication::setPalette(darkPalette());
        QCOMPARE(textColours(*w), before);
    }
};

static Register<LookTest> registerLookTest;

} // namespace fernmoor::test

#include "LookTest.moc"
