// The graph window opened by a test opener: the chart each opener's figures
// give, the button states and focus of flat and three-dimensional charts,
// the opener closing underneath, the print questions and the printed page,
// the window heights of a printout, the exit and reopening an open window.
#include "app/windows/GraphWindow.h"
#include "WindowTestSupport.h"

#include "present/MortgageDefaults.h"
#include "ui/BarChart.h"
#include "ui/BarChartWidget.h"
#include "ui/Form.h"
#include "ui/MessageBox.h"
#include "ui/RecordingPrinter.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace fernmoor::test {

namespace {

using ui::Answer;
using ui::ChartKind;
using ui::PrintStyle;

constexpr const char* MortgageTitle = "Mortgage balance at start of each Year";
// The leading space belongs to the title. The tests compare the drawn title with this text
// exactly, so a chart that trimmed it would fail.
constexpr const char* ComparisonTitle = " Total mortgage interest paid";

// The schedule of the default mortgage over `years`, per payment or yearly.
BalanceChartSource scheduleOf(TableKind kind, int years = 25) {
    // Only the table kind and the term differ from the default input. The same input goes to the
    // calculation and to the chart source, so the two agree on the term and on how the rows are
    // spaced.
    ScheduleInput in = DefaultMortgageInput();
    in.tableKind = kind;
    in.termYears = Money::fromInteger(years);
    return BalanceChartSourceOf(CalculateSchedule(in), in);
}

GraphRequest balanceRequest(ChartCaller caller, BalanceChartSource schedule) {
    GraphRequest r;
    r.caller = caller;
    r.title = MortgageTitle;
    r.currencySymbol = "$";
    // The schedule is taken by value and moved in, so a test that keeps its own copy can still
    // read the figures it expects.
    r.schedule = std::move(schedule);
    return r;
}

// Comparison rows as the comparisons window prepares them.
GraphRequest comparisonRequest(int rows, const QString& symbol = "$") {
    GraphRequest r;
    r.caller = ChartCaller::Comparisons;
    r.title = ComparisonTitle;
    r.currencySymbol = symbol;
    // Row i is worth 150000 + 1000 * i, so every row has its own value and a swapped or dropped
    // row shows up: three rows give 151000, 152000 and 153000. The name has two spaces before the
    // number, which the expected legends repeat.
    for (int i = 1; i <= rows; ++i)
        r.comparisonRows.push_back(
            {"Row  " + std::to_string(i), Money::fromInteger(150000 + 1000 * i)});
    r.rowCount = rows;
    return r;
}

// A graph window on the screen, over an opener that counts its showings.
struct OpenGraph {
    // The callbacks set here capture this, so an OpenGraph has to stay where it was built; copying
    // or moving it would leave them pointing at the old object. The constructor returns after
    // waiting for the window to become active, because the tests go on to check keyboard focus and
    // send access keys.
    explicit OpenGraph(GraphRequest request) {
        request.showOpener = [this] { ++openerShown; };
        window = std::make_unique<GraphWindow>(fixture.state, std::move(request));
        fixture.state.printerFactory = [this] {
            // The height is read at the moment the printer is made, since the window has another
            // height once printing is over.
            heightAtPrint = window->frameGeometry().height();
            return std::make_unique<ui::RecordingPrinter>(record);
        };
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    // Looks the button up by its object name in the form, so the names in the tests must match
    // those of the layout exactly.
    QPushButton* button(const char* name) { return window->form().get<QPushButton>(name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Returns a reference to the live content, which changes with the next drawing. A test that
    // compares before and after has to copy it first.
    const ui::ChartContent& drawn() { return window->chart().settings().drawn(); }
    int drawRequest() { return window->chart().settings().lastDrawRequest(); }
    QWidget* focused() { return QApplication::focusWidget(); }

    // The window is built on fixture.state, so the fixture is declared before it: members are
    // destroyed in reverse order, and the state then outlives the window.
    TestState fixture;
    // Shared with each printer the factory makes, so the recorded jobs can still be read after the
    // printer itself is gone.
    std::shared_ptr<ui::PrintRecord> record = std::make_shared<ui::PrintRecord>();
    std::unique_ptr<GraphWindow> window;
    int openerShown = 0;
    int heightAtPrint = 0;
};

// This helper and the next two each pull one column out of the chart points, in drawing order, so
// that a whole column can be compared with a plain vector in one step.
std::vector<std::string> labelsOf(const ui::ChartContent& c) {
    std::vector<std::string> out;
    for (const ui::ChartPoint& p : c.points)
        out.push_back(p.label);
    return out;
}

std::vector<std::string> legendsOf(const ui::ChartContent& c) {
    std::vector<std::string> out;
    for (const ui::ChartPoint& p : c.points)
        out.push_back(p.legend);
    return out;
}

std::vector<double> valuesOf(const ui::ChartContent& c) {
    std::vector<double> out;
    for (const ui::ChartPoint& p : c.points)
        out.push_back(p.value);
    return out;
}

// Counts from 1: numbered(3, "Row  ") gives "Row  1", "Row  2" and "Row  3", and numbered(2) gives
// "1" and "2". A count of zero gives an empty list.
std::vector<std::string> numbered(int count, const std::string& prefix = "") {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// Counts exact matches only, so pixels blended at the edge of a bar are left out. The callers
// therefore compare against a threshold well below the area they expect and not against an exact
// number.
int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour.rgb();
    return n;
}

} // namespace

// Most tests build an OpenGraph, press its buttons with real mouse or key events and then read the
// chart's settings, which tell what was last drawn and how often. The tests of the program's one
// shared window go through GraphWindow::open instead, and have to close what they opened.
class GraphWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so that answers queued or messages shown
    // by one case do not leak into the next.
    void init() { ui::MessageBox::reset(); }

    void layout() {
        OpenGraph open(balanceRequest(ChartCaller::MortgageTables, scheduleOf(TableKind::Yearly)));
        QCOMPARE(open.window->objectName(), QString("Graphics"));
        QCOMPARE(open.window->windowTitle(), QString("Graphs"));
        const ui::TwipsScale& scale = open.window->form().scale();
        // Sizes are given in twips and converted with the form's own scale, so the check holds at
        // any screen resolution. The chart takes 6360 of the 6825 twips in height, which leaves
        // 465 below it.
        QCOMPARE(open.window->size(), QSize(scale.toPixels(9510), scale.toPixels(6825)));
        QCOMPARE(open.window->chart().geometry(), scale.toPixels(ui::TwipsRect{0, 0, 9510, 6360}));
        QCOMPARE(open.button("ThreeDee")->text(), QString("Show Graph in &3D"));
        QCOMPARE(open.button("Sav2D")->text(), QString("Show Graph in &2D"));
        QCOMPARE(open.button("Ptr")->text(), QString("&To Printer"));
        QCOMPARE(open.button("ExitBut")->text(), QString("E&xit to Menu"));
        // The chart takes no focus: the 3D button has it on opening.
        QCOMPARE(open.focused(), open.button("ThreeDee"));
        // The order is compared as widget pointers, so it covers the disabled 2D button as well,
        // which Tab would pass over at this point.
        QCOMPARE(open.window->form().focusOrder(),
                 (std::vector<QWidget*>{open.button("ThreeDee"), open.button("Sav2D"),
                                        open.button("Ptr"), open.button("ExitBut")}));
    }

    // Each opener's figures, as the flat chart of the loading draws them.
    void loadingDrawsTheOpenersChart() {
        // One opener's request with the chart it should give. The name is passed to QVERIFY2, so
        // that a failure in the loop tells which case it was.
        struct Case {
            const char* name;
            GraphRequest request;
            std::vector<std::string> labels;
            std::vector<std::string> legends;
            const char* axisTitle;
            ShownChart shown;
            // Counted separately from the points: the one-year loan and the single comparison row
            // both have a row count of 1 but draw two points.
            int rowCount;
        };
        // Starts from the mortgage request and changes the title, because both callers draw a
        // balance schedule in the same way.
        GraphRequest loan =
            balanceRequest(ChartCaller::PersonalLoans, scheduleOf(TableKind::Yearly, 1));
        loan.title = "Personal Loan balance at start of each Year";
        // Balance charts put the year number in the label and leave the legend empty; comparison
        // charts do the reverse, with the row name in the legend. Only comparisons have an axis
        // title, which ends in the request's currency symbol. The per-payment schedule still gives
        // 25 points, one for each year and not one for each payment.
        const Case cases[] = {
            {"mortgage per payment",
             balanceRequest(ChartCaller::MortgageTables, scheduleOf(TableKind::PerPayment)),
             numbered(25), std::vector<std::string>(25), "", ShownChart::BalanceFlat, 25},
            {"one-year loan: two points", loan, numbered(2), std::vector<std::string>(2), "",
             ShownChart::BalanceFlat, 1},
            {"comparison", comparisonRequest(3), std::vector<std::string>(3), numbered(3, "Row  "),
             "Value $", ShownChart::ComparisonFlat, 3},
            {"comparison in pounds", comparisonRequest(12, "\u00a3"), std::vector<std::string>(12),
             numbered(12, "Row  "), "Value \u00a3", ShownChart::ComparisonFlat, 12},
            // The second point of a single row is an empty one.
            {"single comparison row",
             comparisonRequest(1),
             std::vector<std::string>(2),
             {"Row  1", ""},
             "Value $",
             ShownChart::ComparisonFlat,
             1},
        };
        for (const Case& c : cases) {
            const QString title = c.request.title;
            // The request is copied, since the cases are const. Each pass opens a window of its
            // own, and the window is destroyed at the end of the pass.
            OpenGraph open(c.request);
            const ui::ChartContent& drawn = open.drawn();
            QVERIFY2(labelsOf(drawn) == c.labels, c.name);
            QVERIFY2(legendsOf(drawn) == c.legends, c.name);
            QCOMPARE(QString::fromStdString(drawn.title), title);
            QCOMPARE(QString::fromStdString(drawn.verticalAxisTitle), QString(c.axisTitle));
            QCOMPARE(drawn.kind, ChartKind::Flat);
            QCOMPARE(open.drawRequest(), ui::ChartSettings::DrawFlat);
            // Exactly one drawing: opening the window must not draw the chart a second time when
            // it is shown.
            QCOMPARE(open.window->chart().settings().drawCount(), 1);
            QCOMPARE(open.window->shownChart(), c.shown);
            QCOMPARE(open.window->rowCount(), c.rowCount);
            QVERIFY(!open.window->printsInColour());
            QCOMPARE(drawn.printStyle, PrintStyle::Monochrome);
        }
    }

    void valuesAreTheBalancesAtTheStartOfEachYear() {
        OpenGraph open(
            balanceRequest(ChartCaller::MortgageTables, scheduleOf(TableKind::Yearly, 1)));
        // A one-year term has the opening balance of 100000 and then a closing point of 0, which
        // is why it draws two points.
        QCOMPARE(valuesOf(open.drawn()), (std::vector<double>{100000, 0}));
        const BalanceChartSource schedule = scheduleOf(TableKind::PerPayment);
        OpenGraph perPayment(balanceRequest(ChartCaller::MortgageTables, schedule));
        const std::vector<double> values = valuesOf(perPayment.drawn());
        QCOMPARE(values.size(), std::size_t(25));
        QCOMPARE(values[0], 100000.0);
        // With twelve payments a year, the balance at the start of a year is found at every
        // twelfth entry: values[1], the second year, is entry 12, and values[24], the last, is
        // entry 288.
        for (int y = 1; y < 25; ++y)
            QCOMPARE(values[y], schedule.schedule[std::size_t(12 * y)].balance.toDouble());
        OpenGraph comparison(comparisonRequest(2));
        QCOMPARE(valuesOf(comparison.drawn()), (std::vector<double>{151000, 152000}));
    }

    // 3D and back to 2D: the buttons, the focus and the chart kind.
    void buttonStatesFollowTheChart_data() {
        QTest::addColumn<bool>("comparison");
        QTest::newRow("balance chart") << false;
        QTest::newRow("comparison chart") << true;
    }

    void buttonStatesFollowTheChart() {
        QFETCH(bool, comparison);
        OpenGraph open(comparison ? comparisonRequest(4)
                                  : balanceRequest(ChartCaller::MortgageTables,
                                                   scheduleOf(TableKind::Yearly)));
        QPushButton* threeDee = open.button("ThreeDee");
        QPushButton* sav2D = open.button("Sav2D");
        // A copy and not a reference, because the clicks below redraw the chart and would change
        // the content under it.
        const ui::ChartContent flat = open.drawn();
        QVERIFY(sav2D->isVisible());
        QVERIFY(!sav2D->isEnabled());
        QVERIFY(threeDee->isEnabled());

        open.click("ThreeDee");
        QVERIFY(!threeDee->isEnabled());
        QVERIFY(sav2D->isEnabled());
        // The button just pressed is now disabled and cannot keep the focus, so it has to pass to
        // the other one. The way back to 2D is checked in the same manner.
        QCOMPARE(open.focused(), sav2D);
        QCOMPARE(open.drawn().kind, ChartKind::ThreeD);
        QCOMPARE(open.drawRequest(), ui::ChartSettings::DrawThreeD);
        QCOMPARE(open.window->shownChart(),
                 comparison ? ShownChart::Comparison3D : ShownChart::Balance3D);
        // Labels, values and titles stay as they were.
        QVERIFY(labelsOf(open.drawn()) == labelsOf(flat));
        QVERIFY(legendsOf(open.drawn()) == legendsOf(flat));
        QVERIFY(valuesOf(open.drawn()) == valuesOf(flat));
        QCOMPARE(open.drawn().title, flat.title);

        open.click("Sav2D");
        QVERIFY(threeDee->isEnabled());
        QVERIFY(sav2D->isVisible());
        QVERIFY(!sav2D->isEnabled());
        QCOMPARE(open.focused(), threeDee);
        QCOMPARE(open.drawn().kind, ChartKind::Flat);
        QCOMPARE(open.drawRequest(), ui::ChartSettings::DrawFlat);
        QCOMPARE(open.window->shownChart(),
                 comparison ? ShownChart::ComparisonFlat : ShownChart::BalanceFlat);
        // The flat chart is compared with the copy taken on opening, so a round trip through 3D
        // must lose nothing, the axis title included.
        QVERIFY(labelsOf(open.drawn()) == labelsOf(flat));
        QVERIFY(legendsOf(open.drawn()) == legendsOf(flat));
        QVERIFY(valuesOf(open.drawn()) == valuesOf(flat));
        QCOMPARE(open.drawn().verticalAxisTitle, flat.verticalAxisTitle);

        // Access keys press the buttons too (a shortcut animates the click).
        QTest::keyClick(open.window.get(), Qt::Key_3, Qt::AltModifier);
        // The click ends some time after the key press, so the test polls here. A plain QCOMPARE
        // would read the chart before the shortcut has taken effect.
        QTRY_COMPARE(open.drawn().kind, ChartKind::ThreeD);
        QTest::keyClick(open.window.get(), Qt::Key_2, Qt::AltModifier);
        QTRY_COMPARE(open.drawn().kind, ChartKind::Flat);
    }

    // The opener closed underneath: 3D turns the chart and itself off only,
    // and the exit shows no other window.
    void threeDimensionsWithoutCaller() {
        OpenGraph open(balanceRequest(ChartCaller::MortgageTables, scheduleOf(TableKind::Yearly)));
        // Called before the 3D button is pressed, which is what sets this case apart: with no
        // caller left, the 2D button stays disabled after the click.
        open.window->openerClosed();
        QCOMPARE(open.window->caller(), ChartCaller::None);
        open.click("ThreeDee");
        QVERIFY(!open.button("ThreeDee")->isEnabled());
        QVERIFY(open.button("Sav2D")->isVisible());
        QVERIFY(!open.button("Sav2D")->isEnabled());
        QCOMPARE(open.drawn().kind, ChartKind::ThreeD);
        QCOMPARE(open.drawRequest(), ui::ChartSettings::DrawThreeD);
        QCOMPARE(open.window->shownChart(), ShownChart::ThreeDWithoutCaller);

        // A printout draws that chart again.
        Answer answers[] = {Answer::Yes, Answer::No};
        // Answers are used in the order in which they are queued: Yes to the printout, then No to
        // colour. They have to be in the queue before the click on the print button.
        for (Answer a : answers)
            ui::MessageBox::queueAnswer(a);
        const int draws = open.window->chart().settings().drawCount();
        open.click("Ptr");
        // One more drawing and no more, and of the same kind: printing redraws the chart without a
        // caller too.
        QCOMPARE(open.window->chart().settings().drawCount(), draws + 1);
        QCOMPARE(open.drawn().kind, ChartKind::ThreeD);
        QCOMPARE(open.record->jobs.size(), std::size_t(1));

        open.click("ExitBut");
        QVERIFY(!open.window->isVisible());
        // The count stays at zero although the request carried a showOpener, because openerClosed
        // has cut the tie to the opener.
        QCOMPARE(open.openerShown, 0);
    }

    // A chart left in 3D when its opener closed still draws its own series
    // flat: the window keeps the rows it was given.
    void theFlatChartAfterTheOpenerClosed() {
        OpenGraph open(comparisonRequest(5));
        const ui::ChartContent flat = open.drawn();
        // The order matters: 3D is pressed while the opener is still there, so the 2D button is
        // enabled when the opener closes and can be pressed afterwards.
        open.click("ThreeDee");
        open.window->openerClosed();
        open.click("Sav2D");
        QCOMPARE(open.drawn().kind, ChartKind::Flat);
        QCOMPARE(open.window->shownChart(), ShownChart::ComparisonFlat);
        QVERIFY(legendsOf(open.drawn()) == legendsOf(flat));
        QVERIFY(labelsOf(open.drawn()) == labelsOf(flat));
        QVERIFY(valuesOf(open.drawn()) == valuesOf(flat));
        QCOMPARE(open.drawn().verticalAxisTitle, flat.verticalAxisTitle);
    }

    void exitShowsTheOpener_data() {
        QTest::addColumn<int>("caller");
        // The caller goes through the data table as an int and is cast back to ChartCaller in the
        // test.
        QTest::newRow("comparisons") << int(ChartCaller::Comparisons);
        QTest::newRow("personal loan tables") << int(ChartCaller::PersonalLoans);
        QTest::newRow("mortgage tables") << int(ChartCaller::MortgageTables);
    }

    void exitShowsTheOpener() {
        QFETCH(int, caller);
        const auto c = static_cast<ChartCaller>(caller);
        OpenGraph open(c == ChartCaller::Comparisons
                           ? comparisonRequest(2)
                           : balanceRequest(c, scheduleOf(TableKind::Yearly)));
        int exits = 0;
        connect(open.window.get(), &GraphWindow::exited, this, [&] { ++exits; });
        // Leaves by the access key of "E&xit to Menu" and not by a mouse click, so the shortcut is
        // covered as well. The wait below is needed because the button acts a little after the
        // key.
        QTest::keyClick(open.window.get(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!open.window->isVisible());
        // Exactly one showing and one signal: an exit handled twice, once by the button and once
        // by the closing of the window, would be caught here.
        QCOMPARE(open.openerShown, 1);
        QCOMPARE(exits, 1);
        QCOMPARE(open.window->caller(), c); // the caller is left as it was
    }

    // The two questions, and the printout: one page at the printer's
    // resolution, in colour or black and white, made while the window is
    // 0.94 times the screen's height; afterwards as tall as the screen.
    void printQuestions_data() {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("colour");
        // A No to the first question must end the matter, so this row queues one answer only, and
        // the test expects as many messages as answers.
        QTest::newRow("no printout") << QList<int>{int(Answer::No)} << false << false;
        QTest::newRow("colour") << QList<int>{int(Answer::Yes), int(Answer::Yes)} << true << true;
        QTest::newRow("black and white")
            << QList<int>{int(Answer::Yes), int(Answer::No)} << true << false;
    }

    void printQuestions() {
        QFETCH(QList<int>, answers);
        QFETCH(bool, printed);
        QFETCH(bool, colour);
        OpenGraph open(balanceRequest(ChartCaller::MortgageTables, scheduleOf(TableKind::Yearly)));
        // Height and drawing count are noted before the click, so that the refused printout can be
        // shown to have changed neither.
        const int heightBefore = open.window->frameGeometry().height();
        const int drawsBefore = open.window->chart().settings().drawCount();
        for (int a : answers)
            ui::MessageBox::queueAnswer(static_cast<Answer>(a));
        open.click("Ptr");

        const auto& shown = ui::MessageBox::shown();
        QCOMPARE(int(shown.size()), answers.size());
        QCOMPARE(shown[0].text, QString("Continue with Printout."));
        // The second question is looked at only when it was asked; after a No there is just one
        // message in the list.
        if (shown.size() > 1)
            QCOMPARE(shown[1].text, QString("Print in Color."));
        for (const ui::ShownMessage& m : shown) {
            QCOMPARE(m.title, QString("Printer"));
            QCOMPARE(m.buttons, ui::Buttons::YesNo);
            QVERIFY(m.answered);
        }
        QCOMPARE(open.window->printsInColour(), colour);
        if (!printed) {
            QVERIFY(open.record->jobs.empty());
            QCOMPARE(open.window->frameGeometry().height(), heightBefore);
            QCOMPARE(open.window->chart().settings().drawCount(), drawsBefore);
            return;
        }
        QCOMPARE(open.window->chart().settings().drawCount(), drawsBefore + 1);
        const PrintStyle style = colour ? PrintStyle::Colour : PrintStyle::Monochrome;
        QCOMPARE(open.drawn().printStyle, style);

        const int screenHeight = open.window->screen()->geometry().height();
        // The product is rounded to whole pixels: on a screen 1080 high, 0.94 * 1080 = 1015.2
        // gives 1015. The height noted by the printer factory is compared, because by now the
        // window has grown to the full screen height.
        QCOMPARE(open.heightAtPrint, qRound(0.94 * screenHeight));
        QCOMPARE(open.window->frameGeometry().height(), screenHeight);

        QCOMPARE(open.record->jobs.size(), std::size_t(1));
        const ui::RecordedJob& job = open.record->jobs.front();
        QCOMPARE(job.image.size(), ui::RecordingPrinter::DrawingPage);
        // Drawn at the page's resolution, in the chart's proportions.
        QVERIFY(job.drawingArea.width() > 2.5 * open.window->chart().width());
        const QSizeF chartSize(open.window->chart().size());
        // Compares height over width of the printed area with that of the chart on the screen. The
        // tolerance allows for floating-point rounding only, so a stretched chart fails.
        QVERIFY(qAbs(job.drawingArea.height() / job.drawingArea.width() -
                     chartSize.height() / chartSize.width()) < 1e-6);
        const QColor colourBar = ui::BarFillOf(0, PrintStyle::Colour, false).colour;
        const QColor greyBar = ui::BarFillOf(0, PrintStyle::Monochrome, false).colour;
        // Each count is compared with the style and not merely required, so a page has to hold the
        // bar colour of its own style in quantity and must not hold that of the other.
        QCOMPARE(pixelsOf(job.image, colourBar) > 10000, colour);
        QCOMPARE(pixelsOf(job.image, greyBar) > 10000, !colour);
        // The screen shows colours whatever the print style.
        QVERIFY(pixelsOf(open.window->chart().grab().toImage(), colourBar) > 1000);

        // Later drawings keep the style until the next printout asks again.
        open.click("ThreeDee");
        // Two further drawings, 3D and flat, must leave the style as the answers set it, instead
        // of going back to monochrome as on opening.
        open.click("Sav2D");
        QCOMPARE(open.drawn().printStyle, style);
    }

    // Printing redraws the chart shown, three-dimensional bars included.
    void printingRedrawsTheChartShown() {
        OpenGraph open(comparisonRequest(6));
        open.click("ThreeDee");
        ui::MessageBox::queueAnswer(Answer::Yes);
        ui::MessageBox::queueAnswer(Answer::Yes);
        open.click("Ptr");
        QCOMPARE(open.drawn().kind, ChartKind::ThreeD);
        QCOMPARE(open.drawRequest(), ui::ChartSettings::DrawThreeD);
        QCOMPARE(open.window->shownChart(), ShownChart::Comparison3D);
        // The mouse press went to the print button, yet the focus has to end where the 3D drawing
        // puts it, on the 2D button.
        QCOMPARE(open.focused(), open.button("Sav2D"));
        QCOMPARE(open.record->jobs.size(), std::size_t(1));
        // The side face of a bar is found only in a 3D drawing, so its colour on the page proves
        // that the bars were printed in 3D and not flat. The threshold is low because the side is
        // narrow.
        const QColor side = ui::SideFaceColour(ui::BarFillOf(0, PrintStyle::Colour, true).colour);
        QVERIFY(pixelsOf(open.record->jobs.front().image, side) > 100);
    }

    // The program's one graph window: opened while it is open, it is only
    // brought to the front, its chart as it was, and its exit shows the
    // latest opener; once left, the next opening loads it afresh.
    void openingAnOpenWindowBringsItToTheFront() {
        TestState fixture;
        int tablesShown = 0;
        int comparisonsShown = 0;
        GraphRequest balance =
            balanceRequest(ChartCaller::MortgageTables, scheduleOf(TableKind::Yearly));
        balance.showOpener = [&] { ++tablesShown; };
        // The open window is shared by the whole program, so the test first makes sure that no
        // earlier test has left one behind.
        QVERIFY(!GraphWindow::openWindow());
        // Held in a QPointer because the window deletes itself on closing: the pointer then turns
        // null, which the test waits for further down.
        QPointer<GraphWindow> first = GraphWindow::open(fixture.state, balance);
        QCOMPARE(GraphWindow::openWindow(), first.data());
        QVERIFY(first->isVisible());
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        QTest::mouseClick(first->form().get<QPushButton>("ThreeDee"), Qt::LeftButton);
        const ui::ChartContent shown = first->chart().settings().drawn();
        const int draws = first->chart().settings().drawCount();

        GraphRequest comparison = comparisonRequest(3);
        comparison.showOpener = [&] { ++comparisonsShown; };
        // Hidden first, so that the visibility check after the second opening shows that open()
        // brings the window back and does not merely return it.
        first->hide();
        GraphWindow* again = GraphWindow::open(fixture.state, comparison);
        QCOMPARE(again, first.data());
        QVERIFY(again->isVisible());
        // No new drawing, and the title and values are still those of the first opener, while the
        // caller is already the second one.
        QCOMPARE(again->chart().settings().drawCount(), draws);
        QCOMPARE(again->chart().settings().drawn().title, shown.title);
        QVERIFY(valuesOf(again->chart().settings().drawn()) == valuesOf(shown));
        QCOMPARE(again->shownChart(), ShownChart::Balance3D);
        QCOMPARE(again->caller(), ChartCaller::Comparisons);

        QTest::mouseClick(again->form().get<QPushButton>("ExitBut"), Qt::LeftButton);
        // Only the latest opener is shown. The first one's callback has been replaced and must not
        // run as well.
        QCOMPARE(comparisonsShown, 1);
        QCOMPARE(tablesShown, 0);
        QVERIFY(!GraphWindow::openWindow()); // left, though not yet deleted
        // The new window is opened while the old one still waits for its deletion. Its single
        // drawing and flat comparison chart show that it is a new window and not the old one in
        // 3D.
        GraphWindow* fresh = GraphWindow::open(fixture.state, comparisonRequest(3));
        QCOMPARE(fresh->shownChart(), ShownChart::ComparisonFlat);
        QCOMPARE(fresh->chart().settings().drawCount(), 1);
        QVERIFY(fresh->isVisible());
        // Polling runs the event loop, which carries out the pending deletion and clears the
        // pointer.
        QTRY_VERIFY(first.isNull());
        fresh->close();
        QTRY_VERIFY(!GraphWindow::openWindow());
    }

    // Brought to the front by a second caller, the window draws that
    // caller's chart from its next button on: 3D, then 2D.
    void theChartFollowsTheLatestCaller() {
        TestState fixture;
        QPointer<GraphWindow> window =
            GraphWindow::open(fixture.state, balanceRequest(ChartCaller::MortgageTables,
                                                            scheduleOf(TableKind::Yearly)));
        GraphWindow::open(fixture.state, comparisonRequest(3));
        // A reference into the window's own chart, so it follows each redraw below without being
        // fetched again. It must not be used after the window is closed.
        const ui::ChartSettings& settings = window->chart().settings();
        // The second opening has changed the caller but not the picture: until a button is
        // pressed, the mortgage chart stays on the screen.
        QCOMPARE(settings.drawn().title, std::string(MortgageTitle));

        QTest::mouseClick(window->form().get<QPushButton>("ThreeDee"), Qt::LeftButton);
        QCOMPARE(settings.drawn().kind, ChartKind::ThreeD);
        QCOMPARE(settings.drawn().title, std::string(ComparisonTitle));
        // The legends prove that the data changed along with the title, since the points of a
        // balance chart have empty legends.
        QVERIFY(legendsOf(settings.drawn()) == numbered(3, "Row  "));
        QCOMPARE(window->shownChart(), ShownChart::Comparison3D);

        QTest::mouseClick(window->form().get<QPushButton>("Sav2D"), Qt::LeftButton);
        QCOMPARE(settings.drawn().kind, ChartKind::Flat);
        QCOMPARE(settings.drawn().title, std::string(ComparisonTitle));
        QCOMPARE(settings.drawn().verticalAxisTitle, std::string("Value $"));
        QVERIFY(legendsOf(settings.drawn()) == numbered(3, "Row  "));
        QVERIFY(valuesOf(settings.drawn()) == std::vector<double>({151000, 152000, 153000}));
        QCOMPARE(window->shownChart(), ShownChart::ComparisonFlat);
        // Closed and waited for, so that the next test to call GraphWindow::open gets a window of
        // its own.
        window->close();
        QTRY_VERIFY(window.isNull());
    }
};

// Defined at namespace scope, so the registration takes place as the program is initialised,
// without a call from this file, which has no main of its own.
static Register<GraphWindowTest> registerGraphWindowTest;

} // namespace fernmoor::test

#include "GraphWindowTest.moc"
