// "&Calculate" in the mortgage tables window for the largest table the
// window lists (40 years of weekly payments, one row per payment: 2,080
// rows of six texts; with the 360-day count the weekly rate is high enough
// for the payments to run the whole term), from the button to a painted grid, against setting the
// same 12,480 texts into a bare QStandardItemModel shown in a QTableView. Both are timed in the
// same run, alternately; the medians and their ratio are printed. Runs on the offscreen platform.
#include "app/core/AppState.h"
#include "app/windows/TableWindow.h"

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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    QApplication::processEvents(); // the view paints what changed
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Picks list entry `index` as a user's choice does.
void choose(QComboBox& list, int index) {
    list.setCurrentIndex(index);
    emit list.activated(index);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::setTestMode(true); // a failure would show a box that nobody answers
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    fernmoor::AppState state;
    state.settings.currencySymbol = "$";
    state.dayCount.apply(6); // 360 days
    fernmoor::TableWindow window(state, fernmoor::MortgageTablesProfile);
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

    // The same texts, ready to set.
    std::vector<QString> texts;
    texts.reserve(std::size_t(rows) * 6);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < 6; ++c)
            texts.push_back(grid.cell(r, c));
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    view.resize(window.size());
    view.show();
    auto setTexts = [&] {
        model.clear();
        model.setRowCount(rows);
        model.setColumnCount(6);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 6; ++c)
                model.setItem(r, c, new QStandardItem(texts[std::size_t(r) * 6 + c]));
    };

    for (int i = 0; i < 3; ++i) { // warm up
        milliseconds([&] { calculate.click(); });
        milliseconds(setTexts);
    }
    std::vector<double> ours, bare;
    for (int i = 0; i < rounds; ++i) {
        ours.push_back(milliseconds([&] { calculate.click(); }));
        bare.push_back(milliseconds(setTexts));
    }
    const double a = median(ours);
    const double b = median(bare);
    std::printf("40 years weekly, one row per payment: %d rows x 6 texts, %d rounds\n", rows,
                rounds);
    std::printf("  \"&Calculate\" to a filled grid       %8.2f ms (median)\n", a);
    std::printf("  texts into a bare QStandardItemModel %8.2f ms (median)\n", b);
    std::printf("  ratio                                %8.2f x\n", a / b);
    return 0;
}
