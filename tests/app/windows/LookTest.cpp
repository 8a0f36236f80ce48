// Every window keeps its look under any desktop palette: each control's
// text and background come out the same under a dark palette as under a
// light one, and every text stands out from what it is drawn on.
#include "AllWindows.h"
#include "WindowTestSupport.h"

#include "ui/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <map>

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

struct Pair {
    QColor back;
    QColor text;
    bool operator==(const Pair&) const = default;
};

double luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const Pair& p) {
    const double a = luminance(p.back);
    const double b = luminance(p.text);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Pair roles(const QWidget& w, QPalette::ColorRole back, QPalette::ColorRole text,
           QPalette::ColorGroup group = QPalette::Active) {
    return {w.palette().color(group, back), w.palette().color(group, text)};
}

// The colours each control paints its text in and on, by control name
// (plus the grids' headers and selections and the disabled buttons).
std::map<QString, Pair> textColours(const QWidget& window) {
    std::map<QString, Pair> found;
    found["window"] = roles(window, QPalette::Window, QPalette::WindowText);
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || !w->property("tab").isValid())
            continue;
        if (qobject_cast<const QPushButton*>(w)) {
            found[name] = roles(*w, QPalette::Button, QPalette::ButtonText);
            found[name + " disabled"] =
                roles(*w, QPalette::Button, QPalette::ButtonText, QPalette::Disabled);
        } else if (qobject_cast<const QLabel*>(w) || qobject_cast<const QRadioButton*>(w) ||
                   qobject_cast<const QGroupBox*>(w)) {
            found[name] = roles(*w, QPalette::Window, QPalette::WindowText);
        } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)) {
            found[name] = roles(*w, QPalette::Base, QPalette::Text);
            found[name + " selected"] = roles(*w, QPalette::Highlight, QPalette::HighlightedText);
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            found[name] = box->isEditable()
                              ? roles(*box->lineEdit(), QPalette::Base, QPalette::Text)
                              : roles(*w, QPalette::Button, QPalette::ButtonText);
        } else if (const auto* grid = qobject_cast<const ui::Grid*>(w)) {
            const QTableView& view = *grid->view();
            found[name] = roles(*view.viewport(), QPalette::Base, QPalette::Text);
            found[name + " selected"] =
                roles(*view.viewport(), QPalette::Highlight, QPalette::HighlightedText);
            found[name + " header"] =
                roles(*view.horizontalHeader(), QPalette::Button, QPalette::ButtonText);
        }
    }
    return found;
}

std::map<QString, Pair> coloursUnder(const QPalette& palette, int window) {
    QApplication::setPalette(palette);
    TestState fixture;
    std::unique_ptr<QWidget> w = AllWindows()[window].second(fixture.state);
    return textColours(*w);
}

QString describe(const Pair& p) {
    return p.text.name() + " on " + p.back.name();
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
        QStringList faults;
        for (const auto& [name, pair] : dark) {
            if (pair != light.at(name))
                faults << name + ": " + describe(pair) + " instead of " + describe(light.at(name));
            // Red on the light grey face is the dimmest pairing the look has (3.5).
            if (contrast(pair) < 3.0)
                faults << name + ": " + describe(pair) + " hardly stands out";
        }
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
