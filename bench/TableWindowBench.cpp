// fernmoor-table-window-bench: "&Calculate" in the mortgage tables window
// for the largest table the window lists (40 years of weekly payments, one
// row per payment: 2,080 rows of six texts; with the 360-day count the
// weekly rate is high enough for the payments to run the whole term), from
// the button to a painted grid, against two baselines, each interleaved
// with it (Pairs.h):
// - the window's 12,480 texts, made beforehand, set into a fresh
//   QStandardItemModel that is then set on a shown QTableView;
// - a bare pipeline doing all the work once: the calculation, its texts,
//   a QString for every cell in a plain table model, one model reset and
//   the paint.
// Runs on the offscreen platform.
#include "BareTableView.h"
#include "Pairs.h"

#include "app/core/AppState.h"
#include "app/core/DateText.h"
#include "app/windows/TableWindow.h"
#include "present/TablePresentation.h"

#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace fernmoor;

// Picks list entry `index` as a user's choice does.
void choose(QComboBox& list, int index) {
    list.setCurrentIndex(index);
    emit list.activated(index);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Options options;
    options.repetitions = 11;
    if (!bench::ReadOptions(argc, argv, options))
        return 2;
    ui::setTestMode(true); // a failure would show a box that nobody answers

    AppState state;
    state.settings.currencySymbol = "$";
    state.dayCount.apply(6); // 360 days
    TableWindow window(state, MortgageTablesProfile);
    window.show();
    QComboBox& term = *window.form().get<QComboBox>("InTerm");
    choose(term, 2); // "40"
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&term, &leave);
    choose(*window.form().get<QComboBox>("FreqPmt"), 3); // "      1 Week"
    window.form().get<QRadioButton>("Option1")->click();
    QPushButton& calculate = *window.form().get<QPushButton>("Calc4");
    calculate.click();
    QApplication::processEvents();
    const ui::Grid& grid = *window.form().get<ui::Grid>("Grid4");
    const int rows = window.work().result.gridRows;
    if (rows != 2080) {
        std::fprintf(stderr, "expected 2080 rows, the window listed %d\n", rows);
        return 1;
    }

    // The window's texts, ready to set.
    std::vector<QString> texts;
    texts.reserve(std::size_t(rows) * 6);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < 6; ++c)
            texts.push_back(grid.cell(r, c));
    QTableView filledView;
    bench::ShowLike(filledView, grid);
    auto model = std::make_unique<QStandardItemModel>();
    auto fillThenSet = [&] {
        auto fresh = std::make_unique<QStandardItemModel>(rows, 6);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 6; ++c)
                fresh->setItem(r, c, new QStandardItem(texts[std::size_t(r) * 6 + c]));
        filledView.setModel(fresh.get());
        model = std::move(fresh);
        QApplication::processEvents(); // the paint
    };

    const ScheduleInput input = window.work().input;
    PresentationOptions shownOptions;
    shownOptions.currencySymbol = "$";
    shownOptions.dateText = ShortDateTextWriter();
    bench::BareTableModel bare(6);
    QTableView bareView;
    bench::ShowLike(bareView, grid);
    bareView.setModel(&bare);
    auto barePipeline = [&] {
        const ScheduleResult result = CalculateSchedule(input);
        const TablePresentation shown = PresentSchedule(result, input, shownOptions);
        bare.reset(&shown.rows);
        QApplication::processEvents(); // the paint
    };
    auto press = [&] {
        calculate.click();
        QApplication::processEvents(); // the paint
    };

    std::printf("40 years weekly, one row per payment: %d rows x 6 texts\n", rows);
    const std::vector<bench::Figure> figures{
        {"\"&Calculate\" to a painted grid", "texts filled into a model, then set", press,
         fillThenSet, 1, 1, "press", 0},
        {"\"&Calculate\" to a painted grid ", "bare pipeline", press, barePipeline, 1, 1, "press",
         1.0},
    };
    return bench::RunFigures(figures, options);
}
