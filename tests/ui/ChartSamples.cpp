// fernmoor-chart-samples DIR: draws sample charts to PNGs in DIR, to look at
// the chart without the program (run it on the offscreen platform): a
// 25-year balance chart and a 12-row comparison chart with its legend, flat
// and three-dimensional, in colour and in black and white, a 45-year chart
// for the crowded labels, long labels, odd series and a printed page (PDF).

#include "ui/BarChart.h"
#include "ui/ChartSettings.h"

#include <QApplication>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using ui::ChartContent;
using ui::ChartKind;
using ui::ChartSettings;
using ui::PrintStyle;

// The balance at the start of each year of a loan repaid in `years` years.
void writeBalanceChart(ChartSettings& chart, int years) {
    const double principal = 250000;
    const double rate = 0.055;
    chart.setNumPoints(years);
    chart.setTitle("Mortgage balance at start of each Year");
    chart.setAutoAdvance(true);
    chart.setCurrentPoint(1);
    for (int y = 1; y <= years; ++y)
        chart.writeLabel(std::to_string(y));
    chart.setCurrentPoint(1);
    const double factor = std::pow(1 + rate, years);
    for (int y = 1; y <= years; ++y) {
        const double grown = std::pow(1 + rate, y - 1);
        chart.writeValue(principal * (factor - grown) / (factor - 1));
    }
}

void writeComparisonChart(ChartSettings& chart) {
    chart.setNumPoints(12);
    chart.setTitle(" Total mortgage interest paid");
    chart.setVerticalAxisTitle("Value $");
    chart.setAutoAdvance(true);
    chart.setCurrentPoint(1);
    for (int r = 1; r <= 12; ++r)
        chart.writeLegend("Row  " + std::to_string(r));
    chart.setCurrentPoint(1);
    for (int r = 1; r <= 12; ++r)
        chart.writeValue(120000 + 35000 * std::sin(r * 0.9) + 6000.0 * r);
}

bool save(const ChartContent& content, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name + ".png");
    const bool ok = ui::RenderBarChart(content, QSize(634, 424)).save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

// The chart as printed: one landscape page at 600 dpi, as black-and-white
// print, to check that paper shows the same chart as the screen.
bool savePrint(ChartSettings& chart, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name + ".pdf");
    QPdfWriter pdf(path);
    pdf.setResolution(600);
    pdf.setPageOrientation(QPageLayout::Landscape);
    chart.setPrintStyle(PrintStyle::Monochrome);
    QPainter painter(&pdf);
    ui::PaintBarChart(painter, QRectF(0, 0, pdf.width(), pdf.height()), chart.content());
    const bool ok = painter.end();
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: fernmoor-chart-samples DIR\n";
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }
    bool ok = true;
    for (const auto& [kind, kindName] :
         {std::pair{ChartKind::Flat, "flat"}, std::pair{ChartKind::ThreeD, "3d"}}) {
        for (const auto& [style, styleName] :
             {std::pair{PrintStyle::Colour, "colour"}, std::pair{PrintStyle::Monochrome, "mono"}}) {
            const QString suffix = QStringLiteral("-%1-%2").arg(kindName, styleName);
            ChartSettings balance;
            writeBalanceChart(balance, 25);
            balance.setKind(kind);
            balance.setPrintStyle(style);
            ok &= save(balance.content(), out, "balance" + suffix);
            ChartSettings comparison;
            writeComparisonChart(comparison);
            comparison.setKind(kind);
            comparison.setPrintStyle(style);
            ok &= save(comparison.content(), out, "comparison" + suffix);
        }
    }
    for (const auto& [kind, kindName] :
         {std::pair{ChartKind::Flat, "flat"}, std::pair{ChartKind::ThreeD, "3d"}}) {
        ChartSettings crowded;
        writeBalanceChart(crowded, 45);
        crowded.setKind(kind);
        ok &= save(crowded.content(), out, QStringLiteral("balance45-%1").arg(kindName));
    }
    // Odd series: two points (a one-year loan), all zero, a negative value
    // and a value that is not a number, one huge value next to tiny ones.
    const std::vector<std::pair<const char*, std::vector<double>>> odd{
        {"two-points", {12000, 6100}},
        {"all-zero", {0, 0, 0, 0}},
        {"negative", {50000, -20000, 30000, std::nan(""), 10000}},
        {"huge-and-tiny", {1e9, 3, 12000, 250000}},
    };
    for (const auto& [name, values] : odd) {
        ChartSettings chart;
        chart.setNumPoints(static_cast<int>(values.size()));
        chart.setTitle("Mortgage balance at start of each Year");
        chart.setAutoAdvance(true);
        chart.setCurrentPoint(1);
        for (double v : values)
            chart.writeValue(v);
        chart.setKind(ChartKind::ThreeD);
        ok &= save(chart.content(), out, QStringLiteral("odd-%1").arg(name));
    }
    ChartSettings print;
    writeBalanceChart(print, 25);
    print.setKind(ChartKind::ThreeD);
    ok &= savePrint(print, out, "balance-3d-print");
    ChartSettings longLabels;
    writeBalanceChart(longLabels, 30);
    for (int y = 1; y <= 30; ++y) {
        longLabels.setCurrentPoint(y);
        longLabels.writeLabel("Start of " + std::to_string(2026 + y));
    }
    ok &= save(longLabels.content(), out, "balance-long-labels");
    return ok ? 0 : 1;
}
