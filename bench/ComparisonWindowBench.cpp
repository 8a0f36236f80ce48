// fernmoor-comparison-window-bench: "&Calculate" in the mortgage comparisons
// window, from the button to the painted grids, for its largest press: the
// twelfth row of 40 years of weekly payments. Each press starts from a fresh
// window already holding eleven such rows (made untimed). The baseline is a
// bare pipeline doing the same work once: the calculation and the row's
// texts, a QString for every cell of the twelve rows in a plain table model,
// one reset and the paint. Interleaved with it (Pairs.h); runs on the
// offscreen platform.
#include "BareTableView.h"
#include "Pairs.h"

#include "app/core/AppState.h"
#include "app/windows/ComparisonWindow.h"
#include "present/Comparison.h"
#include "present/MortgageDefaults.h"

#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/TestMode.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>

#include <cstdio>
#include <memory>

namespace {

using namespace fernmoor;

constexpr int RowsBefore = 11;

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
    options.blockMs = 1;
    if (!bench::ReadOptions(argc, argv, options))
        return 2;
    ui::setTestMode(true); // a refused press would show a box that nobody answers

    AppState state;
    state.settings.currencySymbol = "$";
    std::unique_ptr<ComparisonWindow> window;
    QPushButton* calculate = nullptr;
    auto freshWindow = [&] {
        window = std::make_unique<ComparisonWindow>(state);
        window->show();
        QComboBox& term = *window->form().get<QComboBox>("InTerm");
        choose(term, 2); // "40"
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&term, &leave);
        choose(*window->form().get<QComboBox>("FreqPmt"), 3); // "      1 Week"
        calculate = window->form().get<QPushButton>("Calc1");
        for (int i = 0; i < RowsBefore; ++i)
            calculate->click();
        QApplication::processEvents();
    };
    freshWindow();
    if (window->model().rows() != RowsBefore) {
        std::fprintf(stderr, "expected %d rows, the window shows %d\n", RowsBefore,
                     window->model().rows());
        return 1;
    }

    // The bare pipeline's model holds the window's rows, as its own calculation adds them.
    ScheduleInput rowInput = DefaultMortgageInput();
    rowInput.termYears = Money::fromInteger(40);
    rowInput.frequency = PaymentFrequency::OneWeek;
    rowInput.dayCount = state.dayCount.row();
    std::unique_ptr<ComparisonModel> model;
    bench::BareTableModel bare(8);
    QTableView bareView;
    bareView.setModel(&bare);
    bench::ShowLike(bareView, *window->form().get<ui::Grid>("Grid1"));
    auto freshModel = [&] {
        model = std::make_unique<ComparisonModel>("$");
        for (int i = 0; i < RowsBefore; ++i)
            model->calculate(rowInput);
    };
    auto barePipeline = [&] {
        model->calculate(rowInput);
        bare.reset(&model->gridRows());
        QApplication::processEvents(); // the paint
    };
    auto press = [&] {
        calculate->click();
        QApplication::processEvents(); // the paint
    };

    // Both hold the same twelve rows after one press.
    press();
    freshModel();
    barePipeline();
    if (model->rows() != RowsBefore + 1 || window->model().gridRows() != model->gridRows()) {
        std::fprintf(stderr, "the bare pipeline's rows differ from the window's\n");
        return 1;
    }
    bench::Figure figure{"\"&Calculate\" to painted grids, twelfth row",
                         "bare pipeline",
                         press,
                         barePipeline,
                         1,
                         1,
                         "press",
                         1.0};
    figure.prepare = freshWindow;
    figure.prepareBaseline = freshModel;
    return bench::RunFigures({figure}, options);
}
