// The mapped fonts against captions of the layouts: a label's caption has to
// break where its run of blanks says, and a button's caption has to fit.
// A change of the font mapping (or a missing font) shows up here first.

#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TestMode.h"

#include <QFontInfo>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

using namespace ui;

namespace {

// The lines `label` draws its caption in (it wraps at blanks).
QStringList linesOf(const Label& label) {
    // Repeats the wrapping with the label's own text and font, at the width left inside its frame,
    // so the result depends on the real font metrics.
    const QString text = label.text();
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine() gives an invalid line once the text is used up. The width has to be set before
    // the start and length are read, since setting it is what decides where the line breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        // A wrapped line keeps the blanks at its break, and the captions start with a blank.
        // Trimming leaves the words alone for the comparison.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }

    void designFacesMapToInstalledFaces_data() {
        // The role travels as a plain int, a type the test table knows without registration, and
        // is cast back in the test.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("dialog") << int(FontRole::Dialog) << "Liberation Sans" << false;
        QTest::newRow("sans bold") << int(FontRole::SansBold) << "Liberation Sans" << true;
        QTest::newRow("title") << int(FontRole::Title) << "Liberation Serif" << true;
    }
    void designFacesMapToInstalledFaces() {
        QFETCH(int, role);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        // QFontInfo describes the face that was really matched, not the one asked for, so a
        // missing font shows up here as another family.
        const QFontInfo info(font(static_cast<FontRole>(role)));
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
    }

    void printerFacesAreFixedPitch() {
        QVERIFY(QFontInfo(printerStandardFont()).fixedPitch());
        QVERIFY(QFontInfo(designFont(QStringLiteral("Courier New"), 11, false)).fixedPitch());
        QVERIFY(isFaceInstalled(QStringLiteral("Courier New")));
        // An invented name makes sure that isFaceInstalled can also say no.
        QVERIFY(!isFaceInstalled(QStringLiteral("No Such Face At All")));
    }

    void captionsBreakWhereTheirBlanksSay_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("font");
        QTest::addColumn<QStringList>("lines");
        const int bold = int(FontChoice::SansBold);
        const int dialog = int(FontChoice::Dialog);
        // Widths are in twips: 1950 is 130 pixels at 96 dots per inch, and 735 is 49, the frame
        // included. The expected lines are given without the blanks around them.
        QTest::newRow("bold, tightest fit")
            << " Interest compounding  periods per year." << 1950 << bold
            << QStringList{"Interest compounding", "periods per year."};
        QTest::newRow("bold, narrow panel") << " No. of payments  each year." << 1525 << bold
                                            << QStringList{"No. of payments", "each year."};
        QTest::newRow("bold, narrowest panel")
            << " Days     in year." << 735 << bold << QStringList{"Days", "in year."};
        QTest::newRow("bold, long blank run") << " Annual interest           rate(%)" << 1950
                                              << bold << QStringList{"Annual interest", "rate(%)"};
        // In a narrower face "in" could fit behind "period" and move up to the first line, so this
        // row guards against a font that is too slim as well as one that is too wide.
        QTest::newRow("dialog, word that must not climb")
            << " Amortization period     in years." << 1950 << dialog
            << QStringList{"Amortization period", "in years."};
        QTest::newRow("dialog, three blanks")
            << " Type in the date of   the first payment" << 1815 << dialog
            << QStringList{"Type in the date of", "the first payment"};
        QTest::newRow("dialog, narrowest panel")
            << " Days     in year." << 735 << dialog << QStringList{"Days", "in year."};
        QTest::newRow("bold, one line") << " Type in one line header information." << 3705 << bold
                                        << QStringList{"Type in one line header information."};
    }
    void captionsBreakWhereTheirBlanksSay() {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(int, font);
        QFETCH(QStringList, lines);
        // The control row holds only a pointer to these bytes, so they need a variable of their
        // own. Calling toUtf8() inside the row would leave the pointer dangling before the form is
        // built.
        const QByteArray text = caption.toUtf8();
        const ControlRow controls[] = {
            {0,
             "Caption",
             ControlKind::Label,
             text.constData(),
             0,
             0,
             width,
             825,
             {.back = Colour::Cyan, .font = static_cast<FontChoice>(font), .border = true}}};
        // Declared before the form, so it is destroyed after it; the form is built on this window
        // and must not outlive it.
        QWidget window;
        Form form(window, {"", {0, 0, 9510, 6825}}, controls, {.scale = TwipsScale(96)});
        QCOMPARE(linesOf(*form.get<Label>("Caption")), lines);
    }

    void buttonCaptionsFit_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        // The width is that of the button in twips: 1875 is 125 pixels, and the narrowest row,
        // 1455, is 97.
        QTest::newRow("widest") << "&Additional Payments" << 1875;
        QTest::newRow("dates") << "&View Payment dates" << 1875;
        QTest::newRow("printout") << "Continue &Printout" << 1695;
        QTest::newRow("menu") << "&How to Use the Program" << 2800;
        QTest::newRow("exit") << "E&xit to Menu" << 1455;
    }
    void buttonCaptionsFit() {
        QFETCH(QString, caption);
        QFETCH(int, width);
        const QByteArray text = caption.toUtf8();
        const ControlRow controls[] = {
            {0, "Button", ControlKind::Button, text.constData(), 0, 0, width, 375, {}}};
        QWidget window;
        Form form(window, {"", {0, 0, 9510, 6825}}, controls, {.scale = TwipsScale(96)});
        auto* button = form.get<QPushButton>("Button");
        QString shown = caption;
        // The ampersand only marks the shortcut letter and is not drawn, so "E&xit to Menu" is
        // measured as "Exit to Menu". A doubled ampersand, which does draw one, would be measured
        // too short; none of the rows has one.
        shown.remove(u'&');
        const int needed = button->fontMetrics().horizontalAdvance(shown) + 6; // frame and margin
        // With 6 pixels added for the frame and margin, a button of 97 pixels leaves 91 for its
        // text. The message names the caption and both widths, so a changed font shows by how much
        // it misses.
        QVERIFY2(needed <= button->width(), qPrintable(QStringLiteral("%1 needs %2 px of %3")
                                                           .arg(shown)
                                                           .arg(needed)
                                                           .arg(button->width())));
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
