#pragma once
// The benchmarks' one way of timing: a case against its baseline, run
// interleaved (case, baseline, case, baseline, ...) within every repetition,
// so that a change in the machine's load falls on both alike. Each
// repetition gives one ratio; the figure is the median of those ratios,
// with the lowest and highest beside it.

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Options {
    int repetitions = 15;
    int alternations = 4; ///< case-baseline pairs in one repetition
    double blockMs = 4;   ///< each case or baseline block runs at least this long
    std::string filter;   ///< only the figures whose name holds this text
};

/// Reads --repetitions=N, --alternations=N, --block-ms=X and --filter=TEXT;
/// false (after a usage line on stderr) for anything else.
bool ReadOptions(int argc, char** argv, Options& options);

struct Figure {
    std::string name;     ///< what is measured
    std::string baseline; ///< what it is measured against
    std::function<void()> run;
    std::function<void()> runBaseline;
    /// The times are divided by these, e.g. rows for a time per row.
    double caseDivisor = 1;
    double baselineDivisor = 1;
    std::string unit = "call";
    double target = 0; ///< the ratio it should stay within; 0 for none
    /// Untimed set-ups run before every call of the case or the baseline
    /// (a fresh window, say); with either, each call is timed on its own.
    std::function<void()> prepare = nullptr;
    std::function<void()> prepareBaseline = nullptr;
};

struct Measured {
    double caseNs = 0;     ///< median per unit over the repetitions
    double baselineNs = 0; ///< median per unit over the repetitions
    double ratio = 0;      ///< median of the per-repetition ratios
    double lowest = 0;
    double highest = 0;
};

Measured Measure(const Figure& figure, const Options& options);

/// Measures every figure the filter lets through and prints each as it is
/// done, then a table of all of them. Returns 0.
int RunFigures(const std::vector<Figure>& figures, const Options& options);

} // namespace bench
