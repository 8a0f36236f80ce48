// Every control of the menu, background, Personalize and print header
// layouts: its kind, caption, place and size, and each window's focus order.
#include "WindowTestSupport.h"
#include "app/windows/BackgroundWindow.h"
#include "app/windows/MainMenu.h"
#include "app/windows/PersonalizeDialog.h"
#include "app/windows/PrintHeadingDialog.h"

#include "ui/Form.h"
#include "ui/Label.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fernmoor::test {

namespace {

struct Windows {
    TestState fixture;
    MainMenu menu{fixture.state};
    PersonalizeDialog personalize{fixture.state};
    PrintHeadingDialog header;

    ui::Form& form(const QString& window) {
        if (window == "MenuMain")
            return menu.form();
        if (window == "ChangeFnt")
            return personalize.form();
        return header.form();
    }
};

QString captionOf(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    return {};
}

QString kindOf(QWidget* w) {
    if (qobject_cast<QRadioButton*>(w))
        return "option";
    if (qobject_cast<QPushButton*>(w))
        return "button";
    if (qobject_cast<ui::Label*>(w))
        return "label";
    if (qobject_cast<QLineEdit*>(w))
        return "text";
    if (qobject_cast<QGroupBox*>(w))
        return "frame";
    return "other";
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void controls_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        auto row = [](const char* window, const char* name, const char* kind, const char* caption,
                      int l, int t, int w, int h) {
            QTest::addRow("%s %s", window, name)
                << QString(window) << QString(kind) << QString(caption) << QRect(l, t, w, h);
        };
        row("MenuMain", "MortCalc", "button", "Mortgage &Tables", 3480, 1500, 2800, 450);
        row("MenuMain", "CompMort", "button", "Mortgage &Comparisons", 3480, 2100, 2800, 450);
        row("MenuMain", "PersonalLoans", "button", "Personal &Loan Tables", 3480, 2700, 2805, 450);
        row("MenuMain", "HowUse", "button", "&How to Use the Program", 3480, 3300, 2800, 450);
        row("MenuMain", "About1", "button", "&About...", 3480, 3900, 2800, 450);
        row("MenuMain", "PtrFnt", "button", "&Personalize Settings", 3480, 4500, 2800, 450);
        row("MenuMain", "EndMort", "button", "E&xit Program", 3480, 5100, 2800, 450);
        row("MenuMain", "Label1", "label", "", 630, 210, 8415, 765);
        row("MenuMain", "Label2", "label", "Fernmoor", 690, 270, 8295, 645);
        row("MenuMain", "Label3", "label", "", 2790, 1260, 4140, 4545);
        row("MenuMain", "Label4", "label", "", 2870, 1350, 3975, 4365);
        row("ChangeFnt", "InMyName", "text", "", 120, 4410, 3165, 285);
        row("ChangeFnt", "Frame1", "frame", "Change interest compound period", 120, 45, 3165, 1170);
        row("ChangeFnt", "Frame3", "frame", "Change interest rate factor - days", 120, 1290, 3165,
            1455);
        row("ChangeFnt", "Frame2", "frame", "Change printer fonts", 120, 2820, 3165, 885);
        row("ChangeFnt", "InSy", "text", "", 3000, 3780, 285, 285);
        row("ChangeFnt", "ExitFonts", "button", "E&xit to Menu", 930, 5490, 1635, 375);
        row("ChangeFnt", "Label1", "label", "", 0, 5430, 3435, 510);
        row("ChangeFnt", "Label2", "label", " Type in your name", 120, 4140, 3165, 285);
        row("ChangeFnt", "PtrFt(1)", "option", "Courier New 11 point font.", 135, 540, 2535, 285);
        row("ChangeFnt", "CPeriod(0)", "option", "Monthly", 135, 270, 1095, 285);
        row("ChangeFnt", "CPeriod(1)", "option", "Bi-Monthly", 135, 540, 1185, 285);
        row("ChangeFnt", "CPeriod(2)", "option", "Quarterly", 135, 810, 1095, 285);
        row("ChangeFnt", "CPeriod(3)", "option", "Semi-Annual", 1620, 270, 1410, 285);
        row("ChangeFnt", "CPeriod(4)", "option", "Annual", 1620, 540, 1095, 285);
        row("ChangeFnt", "PtrFt(0)", "option", "Standard printer font.", 135, 270, 2310, 285);
        row("ChangeFnt", "IRFactor(0)", "option", "365.25", 135, 270, 900, 285);
        row("ChangeFnt", "IRFactor(1)", "option", "365 Normal", 135, 540, 1320, 285);
        row("ChangeFnt", "IRFactor(2)", "option", "364", 135, 810, 900, 285);
        row("ChangeFnt", "IRFactor(3)", "option", "363", 135, 1080, 900, 285);
        row("ChangeFnt", "IRFactor(4)", "option", "362", 1620, 270, 900, 285);
        row("ChangeFnt", "IRFactor(5)", "option", "361", 1620, 540, 900, 285);
        row("ChangeFnt", "IRFactor(6)", "option", "360", 1620, 810, 900, 285);
        row("ChangeFnt", "Label3", "label", " Change the currency symbol ", 120, 3780, 2895, 285);
        row("NamInput", "FName", "label", " Type in one line header information.", 180, 135, 3705,
            690);
        row("NamInput", "InFName", "text", "", 270, 480, 3525, 285);
        row("NamInput", "Acept", "button", "Continue &Printout", 180, 900, 1695, 375);
        row("NamInput", "NAcept", "button", "&Cancel", 2790, 900, 1095, 375);
    }

    void controls() {
        QFETCH(QString, window);
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        const QString name = QString(QTest::currentDataTag()).section(' ', 1);
        Windows windows;
        ui::Form& form = windows.form(window);
        QWidget* control = form.find(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->objectName(), name);
        QCOMPARE(kindOf(control), kind);
        if (kind != "text")
            QCOMPARE(captionOf(control), caption);
        const QRect expected = form.scale().toPixels(
            ui::TwipsRect{twips.left(), twips.top(), twips.width(), twips.height()});
        QCOMPARE(control->geometry(), expected);
    }

    void nameLabelSitsUnderTheButtonsAndIsHidden() {
        Windows windows;
        QWidget* name = windows.menu.form().find("MyName");
        QVERIFY(name);
        QCOMPARE(kindOf(name), QString("label"));
        QCOMPARE(
            name->pos(),
            windows.menu.form().scale().toPixels(ui::TwipsRect{4775, 6360, 135, 225}).topLeft());
        QVERIFY(name->isHidden());
    }

    void windowsHaveTheirCaptionAndClientSize() {
        Windows windows;
        BackgroundWindow background;
        const ui::TwipsScale& scale = windows.menu.form().scale();
        auto client = [&](int w, int h) {
            return scale.toPixels(ui::TwipsRect{0, 0, w, h}).size();
        };
        QCOMPARE(windows.menu.windowTitle(), QString("Fernmoor"));
        QCOMPARE(windows.menu.size(), client(9510, 6825));
        QCOMPARE(background.windowTitle(), QString("Fernmoor"));
        QCOMPARE(background.size(), client(9510, 6825));
        QCOMPARE(windows.personalize.windowTitle(), QString("Personalize"));
        QCOMPARE(windows.personalize.size(), client(3435, 5940));
        QCOMPARE(windows.header.windowTitle(), QString("Input"));
        QCOMPARE(windows.header.size(), client(3990, 1305));
        QCOMPARE(background.findChildren<QWidget*>().size(), 0);
    }

    void focusOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("MenuMain") << "MenuMain"
                                  << QStringList{"MortCalc", "CompMort", "PersonalLoans", "HowUse",
                                                 "About1",   "PtrFnt",   "EndMort"};
        QTest::newRow("ChangeFnt")
            << "ChangeFnt"
            << QStringList{"InMyName",    "InSy",        "ExitFonts",   "PtrFt(1)",
                           "CPeriod(0)",  "CPeriod(1)",  "CPeriod(2)",  "CPeriod(3)",
                           "CPeriod(4)",  "PtrFt(0)",    "IRFactor(0)", "IRFactor(1)",
                           "IRFactor(2)", "IRFactor(3)", "IRFactor(4)", "IRFactor(5)",
                           "IRFactor(6)"};
        QTest::newRow("NamInput") << "NamInput" << QStringList{"InFName", "Acept", "NAcept"};
    }

    void focusOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        Windows windows;
        QStringList actual;
        for (QWidget* w : windows.form(window).focusOrder())
            actual << w->objectName();
        QCOMPARE(actual, order);
    }
};

static Register<LayoutTest> registerLayoutTest;

} // namespace fernmoor::test

#include "LayoutTest.moc"
