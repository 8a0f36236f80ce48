// The form builder: pixels from twips, focus order, overlap order, option
// groups in frames, the client-size rule, colours, fonts and access keys.

#include "ui/Form.h"
#include "ui/CharacterLimit.h"
#include "ui/Fonts.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace ui;
using K = ControlKind;

namespace {

// An option group in a frame between two boxes, and two options alone.
constexpr ControlRow kOptionGroupControls[] = {
    {0, "Before", K::TextBox, "", 0, 0, 900, 300, {}},
    {1, "Frame1", K::Frame, "Days", 0, 400, 2000, 1200, {}},
    {2, "G(0)", K::Option, "One", 100, 250, 900, 285, {.in = "Frame1"}},
    {3, "G(1)", K::Option, "Two", 100, 550, 900, 285, {.in = "Frame1"}},
    {4, "G(2)", K::Option, "Three", 100, 850, 900, 285, {.in = "Frame1"}},
    {5, "After", K::TextBox, "", 0, 1700, 900, 300, {}},
    {6, "Alone1", K::Option, "Left", 1000, 0, 900, 285, {}},
    {7, "Alone2", K::Option, "Right", 1000, 300, 900, 285, {}},
};

// At 96 dpi one pixel is 1440 / 96 = 15 twips, so this window becomes 300 x 200 pixels at (4, 23).
// Most expected numbers below rest on that scale. Cyan and the bold font are what controls without
// a choice of their own may or may not inherit, which colours() and fonts() tell apart.
constexpr WindowLayout kWindow{
    "Form under test", {60, 345, 4500, 3000}, Colour::Cyan, FontChoice::SansBold};

// The limit of 8 characters reaches the box as a CharacterLimit validator, which
// lookupByNameAndType reads back.
constexpr Look amountBox{.back = Colour::Yellow, .align = Align::Right, .maxLength = 8};
// The frame named by `in` becomes the parent widget, so x and y in the rows that use this look
// count from the frame and not from the window.
constexpr Look inFrame1{.back = Colour::Cyan, .in = "Frame1"};

// Listed out of tab order on purpose; the labels hold tab positions between
// the controls that take the focus.
// clang-format off
constexpr ControlRow kControls[] = {
    {3,  "Calc",       K::Button,        "&Calculate",                         2000, 2550, 1455, 375,  looks::cyan},
    {0,  "InAmount",   K::TextBox,       "",                                   135,  1170, 1680, 315,  amountBox},
    {1,  "Panel",      K::Label,         " Principal amount of     mortgage.", 0,    720,  1950, 825,  looks::captionPanel},
    {2,  "Kind",       K::DropDownList,  "      Monthly",                      135,  1980, 1680, 315,  looks::yellow},
    {4,  "Frame1",     K::Frame,         "Period",                             2000, 45,   2300, 1170, looks::cyan},
    {5,  "CPeriod(0)", K::Option,        "Monthly",                            135,  270,  1095, 285,  inFrame1},
    {6,  "CPeriod(1)", K::Option,        "Annual",                             135,  540,  1095, 285,  inFrame1},
    {7,  "Cell",       K::Label,         "",                                   45,   450,  645,  240,  looks::resultCell},
    {8,  "Strip",      K::Label,         "",                                   0,    2460, 4500, 540,  looks::buttonStrip},
    {9,  "Later",      K::Button,        "&Later",                             3600, 2550, 800,  375,  {.hidden = true}},
    {10, "Days",       K::Label,         " Days     in year.",                 0,    0,    735,  735,  looks::captionPanel},
    {11, "Plain",      K::Label,         "",                                   800,  0,    600,  300,  {}},
    {12, "Term",       K::DropDownCombo, "25",                                 800,  330,  600,  315,  looks::yellow},
    {13, "Table",      K::Grid,          "",                                   2000, 1300, 2300, 1100, {.back = Colour::White}},
};
// clang-format on

// The direct child of `window` on top at `point`.
QWidget* topAt(QWidget& window, QPoint point) {
    // childAt gives the innermost visible widget, which may be an option inside a frame or a part
    // of a compound control. The loop climbs until the parent is the window itself. A point with
    // no child under it gives null, and the loop then ends at once.
    QWidget* w = window.childAt(point);
    while (w && w->parentWidget() != &window)
        w = w->parentWidget();
    return w;
}

// The result is in the coordinates of the parent, so it can be handed to topAt only for direct
// children of the window; for an option in a frame it would name a different spot.
QPoint centre(const QWidget* w) {
    return w->geometry().center();
}

} // namespace

// Each test builds its own window and form and shares only the constant tables above, so the tests
// can run singly or in a changed order. The one common step is initTestCase, which Qt Test runs
// before the first of them.
class FormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setTestMode(true); }

    // Qt Test pairs this with geometryInPixels by its name and runs that test once per row. The
    // column names and types must match the QFETCH lines there.
    void geometryInPixels_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("text box at 96 dpi") << 96.0 << "InAmount" << QRect(9, 78, 112, 21);
        // At 120 dpi a pixel is 12 twips. The top edge is 1170 / 12 = 97.5, rounded to 98, and the
        // bottom edge 1485 / 12 = 123.75, rounded to 124, which leaves a height of 26. The left
        // and right edges, 11.25 and 151.25, give 11 and a width of 140.
        QTest::newRow("text box at 120 dpi") << 120.0 << "InAmount" << QRect(11, 98, 140, 26);
        // At 10 twips to the pixel the right edge is 3455 / 10 = 345.5, rounded to 346, so the
        // width is 346 - 200 = 146. The height follows in the same way from 255 and 292.5, which
        // rounds to 293.
        QTest::newRow("button at 144 dpi") << 144.0 << "Calc" << QRect(200, 255, 146, 38);
        // In a frame: measured from the frame's corner.
        QTest::newRow("option in frame") << 96.0 << "CPeriod(1)" << QRect(9, 36, 73, 19);
    }
    void geometryInPixels() {
        QFETCH(double, dpi);
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        // The window is declared before the form here and in the tests below, so it is destroyed
        // after it and the form's reference to it stays valid throughout.
        QWidget window;
        // The scale is passed in explicitly, so the expected pixels hold whatever the resolution
        // of the screen the test runs on.
        Form form(window, kWindow, kControls, {.scale = TwipsScale(dpi)});
        QCOMPARE(form.get(name)->geometry(), pixels);
    }

    void touchingControlsStayTouching() {
        // 18 twips are 1.5 pixels at 120 dpi: rounding position and size
        // apart would make these two overlap.
        constexpr ControlRow touching[] = {
            {0, "A", K::Label, "", 18, 0, 18, 100, {}},
            {1, "B", K::Label, "", 36, 0, 18, 100, {}},
        };
        QWidget window;
        Form form(window, kWindow, touching, {.scale = TwipsScale(120)});
        // A starts at 1.5, rounded to 2, and ends at 36 / 12 = 3, where B starts. Rounded apart, A
        // would be 2 wide and end at 4, one pixel inside B. QRect::right() is the last pixel
        // inside the rectangle, hence the + 1.
        QCOMPARE(form.get("A")->geometry().right() + 1, form.get("B")->x());
    }

    void windowSizeIsTheClientArea() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        // The 4500 x 3000 twips must be the inner area. If a title bar or border were taken out of
        // them, controls placed at the lower and right edges would be cut off.
        QCOMPARE(window.size(), QSize(300, 200));
        QCOMPARE(window.pos(), QPoint(4, 23));
        QCOMPARE(window.windowTitle(), QStringLiteral("Form under test"));
        // The bottom strip reaches the last pixel row and is not cut off.
        const QRect strip = form.get("Strip")->geometry();
        // The strip ends at 2460 + 540 = 3000 twips, exactly the height of the window, so a size
        // that is one pixel short already fails here.
        QCOMPARE(strip.bottom(), window.rect().bottom());
        QVERIFY(window.rect().contains(strip));
    }

    void focusFollowsTabColumnAndSkipsLabels() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        QStringList order;
        for (QWidget* w : form.focusOrder())
            order << w->objectName();
        // This order is the plain tab column, so it still holds the hidden button and both options
        // of the group. Tab itself passes over these, and the walk further down therefore has
        // fewer stops.
        QCOMPARE(order, (QStringList{"InAmount", "Kind", "Calc", "CPeriod(0)", "CPeriod(1)",
                                     "Later", "Term", "Table"}));
        for (const char* name : {"Panel", "Cell", "Strip", "Days", "Plain", "Frame1"})
            QVERIFY2(form.get(name)->focusPolicy() == Qt::NoFocus, name);

        window.show();
        // The focus widget is set only while the window is active, so asking for it before this
        // wait could give null.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), form.get("InAmount"));
        // Tab walks the same order; the hidden button is passed over.
        QStringList walked;
        // Six presses make one full round and come back to the first box, which also proves that
        // the chain closes. CPeriod(1) is missing from the round because an option group is a
        // single stop.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            // Climbing stops at the first widget the form knows by name. If none is found, f
            // becomes null and an empty name is recorded, so the comparison fails instead of
            // crashing.
            while (f && !form.find(f->objectName()))
                f = f->parentWidget(); // an editable list focuses its line edit
            walked << (f ? f->objectName() : QString());
        }
        QCOMPARE(walked, (QStringList{"Kind", "Calc", "CPeriod(0)", "Term", "Table", "InAmount"}));
    }

    void firstFocusSkipsHiddenControls() {
        constexpr ControlRow controls[] = {
            {0, "Gone", K::Button, "&Gone", 0, 0, 900, 375, {.hidden = true}},
            {1, "Caption", K::Label, "x", 0, 400, 900, 300, {}},
            {2, "Box", K::TextBox, "", 0, 800, 900, 300, {}},
        };
        QWidget window;
        Form form(window, kWindow, controls, {.scale = TwipsScale(96)});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Row 0 is hidden and row 1 is a label, so the third row is the first that can take the
        // focus.
        QCOMPARE(QApplication::focusWidget(), form.get("Box"));
    }

    void controlsLieAboveLabelsAndSmallLabelsAboveLarge() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        // Each control lies on a label that comes later in the table.
        QCOMPARE(topAt(window, centre(form.get("InAmount"))), form.get("InAmount"));
        QCOMPARE(topAt(window, centre(form.get("Calc"))), form.get("Calc"));
        // Cell lies wholly inside Days, and both are labels. Days comes later in the table, so
        // stacking by table order alone would hide Cell; the smaller label has to end up on top.
        QCOMPARE(topAt(window, centre(form.get("Cell"))), form.get("Cell"));
        // Where the strip meets nothing else, the strip itself shows.
        QCOMPARE(topAt(window, QPoint(5, 195)), form.get("Strip"));
    }

    void optionGroupsInFrames() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        QRadioButton* monthly = form.option("CPeriod", 0);
        QRadioButton* annual = form.option("CPeriod", 1);
        QCOMPARE(annual->objectName(), QStringLiteral("CPeriod(1)"));
        QCOMPARE(annual->property("group").toString(), QStringLiteral("CPeriod"));
        QCOMPARE(annual->property("index").toInt(), 1);
        QCOMPARE(annual->parentWidget(), form.get("Frame1"));
        QCOMPARE(form.get<QGroupBox>("Frame1")->title(), QStringLiteral("Period"));

        QButtonGroup* group = form.group("CPeriod");
        QVERIFY(group && group->exclusive());
        // The number in brackets in the control's name serves as the button's id in the group, so
        // checkedId() gives the index of the chosen option directly.
        QCOMPARE(group->id(annual), 1);
        monthly->setChecked(true);
        annual->click();
        QVERIFY(!monthly->isChecked());
        QCOMPARE(group->checkedId(), 1);
        // The group exists but has no button 2. Asking for it throws, so a wrong index shows at
        // once and never yields a null pointer.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.option("CPeriod", 2));
    }

    // A group whose buttons go one by one (as a closing dialog deletes its
    // children) keeps working with the ones left, and a button losing the
    // focus as it is destroyed is left alone (AddressSanitizer and
    // UndefinedBehaviorSanitizer saw both go wrong).
    void optionGroupOutlivesItsButtons() {
        // The window is held by pointer so that the test can destroy it while the form still
        // exists, the reverse of the usual order.
        auto window = std::make_unique<QWidget>();
        Form form(*window, kWindow, kOptionGroupControls, {.scale = TwipsScale(96)});
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        form.option("G", 1)->click();
        // The deleted button is the checked one. The group is left with nothing checked, and the
        // next Tab into it must fall back to G(0) without touching the button that is gone.
        delete form.get("G(1)");
        form.get("G(2)")->setFocus();
        form.get("Before")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("G(0)"));
        // The focus has to be inside the group at this point, otherwise the destruction below
        // would not produce a focus change on a half-destroyed button.
        form.get("G(2)")->setFocus();
        // The form is still alive here and is destroyed only at the end of the test, after all the
        // controls it built are gone.
        window.reset(); // G(2) loses the focus while it is destroyed
    }

    // Tab into an option group lands on its checked button, whichever it is
    // and however it became checked; the group is one stop.
    void tabIntoAnOptionGroupFocusesItsCheckedButton() {
        QWidget window;
        Form form(window, kWindow, kOptionGroupControls, {.scale = TwipsScale(96)});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto focused = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QString();
        };
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so the modifier is added for that
        // key alone. The key goes to whatever has the focus now, which lets the calls be chained,
        // each starting where the last one ended.
        auto press = [&](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            return focused();
        };
        form.get("Before")->setFocus();

        // Nothing checked: the first button is the stop.
        QCOMPARE(press(Qt::Key_Tab), QString("G(0)"));
        QCOMPARE(press(Qt::Key_Tab), QString("After"));

        // Checked by the program, as a window's load does.
        form.option("G", 1)->setChecked(true);
        // The focus is on After, so going backwards would reach G(2) first if the buttons were
        // separate stops. Landing on G(1) shows that the checked button is chosen from this side
        // as well.
        QCOMPARE(press(Qt::Key_Backtab), QString("G(1)"));
        QCOMPARE(press(Qt::Key_Backtab), QString("Before"));
        QCOMPARE(press(Qt::Key_Tab), QString("G(1)"));

        // Checked by the user's click; then Space keeps it.
        QTest::mouseClick(form.option("G", 2), Qt::LeftButton);
        // The click has focused G(2) as well as checked it, so a single Tab leaves the group.
        QCOMPARE(press(Qt::Key_Tab), QString("After"));
        QCOMPARE(press(Qt::Key_Backtab), QString("G(2)"));
        QTest::keyClick(form.option("G", 2), Qt::Key_Space);
        QVERIFY(form.option("G", 2)->isChecked());

        // Sibling options without an index form a group of their own.
        form.get<QRadioButton>("Alone2")->setChecked(true);
        form.get("After")->setFocus();
        QCOMPARE(press(Qt::Key_Tab), QString("Alone2"));
        // Alone1 and Alone2 are the last stop in the table, so Tab wraps round to the first box.
        QCOMPARE(press(Qt::Key_Tab), QString("Before"));
    }

    // These names carry no index in brackets, so no named group ties the two together. They
    // exclude each other only because they share a parent, here the window itself.
    void optionsWithoutIndexExcludeTheirSiblings() {
        constexpr ControlRow controls[] = {
            {0, "Option1", K::Option, " All ", 30, 5040, 630, 195, looks::yellow},
            {1, "Option2", K::Option, " Annual ", 840, 5040, 1005, 195, looks::yellow},
        };
        QWidget window;
        Form form(window, kWindow, controls, {.scale = TwipsScale(96)});
        auto* all = form.get<QRadioButton>("Option1");
        auto* annual = form.get<QRadioButton>("Option2");
        annual->setChecked(true);
        all->click();
        QVERIFY(all->isChecked());
        QVERIFY(!annual->isChecked());
    }

    void lookupByNameAndType() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        // The cast gives null when the box has no validator or one of another type, so the pointer
        // is checked before the limit is read.
        auto* limit =
            dynamic_cast<const CharacterLimit*>(form.get<QLineEdit>("InAmount")->validator());
        QVERIFY(limit);
        QCOMPARE(limit->limit(), 8);
        QVERIFY(form.get<Grid>("Table"));
        QVERIFY(form.get<Label>("Panel"));
        // A control that exists but has another type is treated like an unknown name: get throws.
        // Only find reports a missing control by returning null, so it is the one to use when
        // absence is allowed.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.get<QPushButton>("InAmount"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.get("NoSuchControl"));
        QCOMPARE(form.find("NoSuchControl"), nullptr);
    }

    void captionsAndKindSettings() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        // Blanks in captions are kept exactly.
        QCOMPARE(form.get<Label>("Panel")->text(),
                 QStringLiteral(" Principal amount of     mortgage."));
        QVERIFY(form.get<Label>("Panel")->wordWrap());
        // alignment() also holds the vertical part, which the mask removes before the comparison.
        QCOMPARE(form.get<Label>("Cell")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(form.get<QLineEdit>("InAmount")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        auto* kind = form.get<QComboBox>("Kind");
        QVERIFY(!kind->isEditable());
        // The caption of a list that cannot be edited is shown as a placeholder and is not an
        // entry or a choice. In the editable list below, the caption becomes the current text.
        QCOMPARE(kind->placeholderText(), QStringLiteral("      Monthly"));
        auto* term = form.get<QComboBox>("Term");
        QVERIFY(term->isEditable());
        QCOMPARE(term->currentText(), QStringLiteral("25"));
        // The window is never shown in this test, so isVisible() would be false for every control.
        // isHidden() is true only for one that was hidden explicitly.
        QVERIFY(form.get("Later")->isHidden());
    }

    void colours() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        const QColor cyan(0, 255, 255), yellow(255, 255, 0), white(255, 255, 255),
            grey(192, 192, 192);
        // Which palette role carries the colour depends on the kind of control: Window for the
        // window and labels, Base for text boxes, Button for buttons and drop-down lists.
        QCOMPARE(window.palette().color(QPalette::Window), cyan);
        QCOMPARE(form.get("Panel")->palette().color(QPalette::Window), cyan);
        QVERIFY(form.get("Panel")->autoFillBackground());
        QCOMPARE(form.get("Cell")->palette().color(QPalette::Window), white);
        QCOMPARE(form.get("Strip")->palette().color(QPalette::Window), grey);
        QCOMPARE(form.get("InAmount")->palette().color(QPalette::Base), yellow);
        QCOMPARE(form.get("Kind")->palette().color(QPalette::Button), yellow);
        QCOMPARE(form.get("Calc")->palette().color(QPalette::Button), cyan);
        // Filled areas: the colour of the role each widget fills with.
        for (const char* name : {"CPeriod(0)", "Frame1", "Panel"}) {
            QWidget* w = form.get(name);
            QVERIFY2(w->autoFillBackground(), name);
            QVERIFY2(w->palette().color(w->backgroundRole()) == cyan, name);
        }
        // A label without a colour has the look's light grey face, not the
        // window's cyan, and a button without one the same face.
        QCOMPARE(form.get("Plain")->palette().color(QPalette::Window),
                 lookPalette().color(QPalette::Window));
        // Later has a look of its own, but that look sets only `hidden`, so its colour must still
        // come from the default.
        QCOMPARE(form.get("Later")->palette().color(QPalette::Button),
                 lookPalette().color(QPalette::Button));
    }

    void fonts() {
        // This layout names neither a colour nor a font, so the test sees the default, the dialog
        // font.
        constexpr WindowLayout dialogWindow{"Dialog font", {0, 0, 3000, 2000}};
        constexpr ControlRow controls[] = {
            {0, "Bold", K::Button, "&Bold", 0, 0, 900, 375, {}},
            {1, "Plain", K::Button, "&Plain", 0, 400, 900, 375, {.font = FontChoice::Window}},
            {2, "Caption", K::Label, "x", 0, 800, 900, 300, {}},
            {3, "Title", K::Label, "Title", 0, 1200, 2900, 645, {.font = FontChoice::Title}},
        };
        QWidget window;
        Form form(window, dialogWindow, controls, {.scale = TwipsScale(96)});
        // A button without a font choice is bold even in a window that uses the dialog font, while
        // the label Caption takes the window's font. A button follows the window only when it asks
        // for FontChoice::Window, as Plain does.
        QCOMPARE(form.get("Bold")->font(), ui::font(FontRole::SansBold));
        QCOMPARE(form.get("Plain")->font(), ui::font(FontRole::Dialog));
        QCOMPARE(form.get("Caption")->font(), ui::font(FontRole::Dialog));
        QCOMPARE(form.get("Title")->font(), ui::font(FontRole::Title));

        QWidget boldWindow;
        Form boldForm(boldWindow, kWindow, kControls, {.scale = TwipsScale(96)});
        QCOMPARE(boldForm.get("Panel")->font(), ui::font(FontRole::SansBold));
    }

    void accessKeyLeavesTheBoxThenPressesButton() {
        QWidget window;
        Form form(window, kWindow, kControls, {.scale = TwipsScale(96)});
        auto* box = form.get<QLineEdit>("InAmount");
        QStringList events;
        connect(box, &QLineEdit::editingFinished, this, [&] { events << "box left"; });
        connect(form.get<QPushButton>("Calc"), &QPushButton::clicked, this,
                [&] { events << "clicked"; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(box, "250");
        // The shortcut is sent to the window and not to the button, as Alt+C would arrive while
        // the user is still typing. It has to move the focus to the button first, since leaving
        // the box is what emits editingFinished.
        QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(events.size(), 2); // a shortcut animates the click
        // What was typed is taken over before the button acts.
        QCOMPARE(events, (QStringList{"box left", "clicked"}));
        QCOMPARE(QApplication::focusWidget(), form.get("Calc"));
    }

    // A plain QDialog presses a default button on Enter in any field and closes on Escape. The
    // form has to turn both off.
    void enterPressesOnlyTheFocusedButtonAndEscapeKeepsTheDialog() {
        constexpr ControlRow controls[] = {
            {0, "Box", K::TextBox, "", 0, 0, 1500, 300, {}},
            {1, "Ok", K::Button, "&OK", 0, 400, 900, 375, {}},
            {2, "Cancel", K::Button, "&Cancel", 1000, 400, 900, 375, {}},
        };
        QDialog dialog;
        Form form(dialog, kWindow, controls, {.scale = TwipsScale(96)});
        QSignalSpy ok(form.get<QPushButton>("Ok"), &QPushButton::clicked);
        QSignalSpy cancel(form.get<QPushButton>("Cancel"), &QPushButton::clicked);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        // Enter in a box belongs to the window's own key handling.
        QTest::keyClick(form.get("Box"), Qt::Key_Return);
        // Adding the two counts checks both buttons at once, as neither count can be negative.
        QCOMPARE(ok.count() + cancel.count(), 0);

        QTest::keyClick(form.get("Box"), Qt::Key_Escape);
        QVERIFY(dialog.isVisible());

        form.get("Cancel")->setFocus();
        // With the focus on a button Enter does press it, and it must be that button: Ok comes
        // first in the table and still stays at 0.
        QTest::keyClick(form.get("Cancel"), Qt::Key_Return);
        QCOMPARE(cancel.count(), 1);
        QCOMPARE(ok.count(), 0);
    }

    void fitWidthLabelFollowsItsText() {
        constexpr ControlRow controls[] = {
            {0,
             "MyName",
             K::Label,
             "",
             4775,
             6360,
             135,
             225,
             {.back = Colour::Cyan,
              .border = true,
              .align = Align::Centre,
              .hidden = true,
              .fitWidth = true}},
        };
        QWidget window;
        Form form(window, kWindow, controls, {.scale = TwipsScale(96)});
        auto* name = form.get<Label>("MyName");
        const int left = name->x();
        // The label is hidden and starts 135 / 15 = 9 pixels wide. It has to take its new width as
        // soon as the text is set, without waiting to be shown.
        name->setText(QStringLiteral("A. Person With A Long Name"));
        const int textWidth = name->fontMetrics().horizontalAdvance(name->text());
        QVERIFY(name->width() >= textWidth);
        // Up to 4 pixels beyond the text are allowed, so a label that merely became very wide does
        // not pass.
        QVERIFY(name->width() <= textWidth + 4);
        // The text is centred, yet the label grows to the right only and its left edge stays where
        // the table put it.
        QCOMPARE(name->x(), left);
        name->setText(QStringLiteral("Al"));
        QVERIFY(name->width() < textWidth);
    }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
