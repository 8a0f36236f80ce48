/*
 * Times steps against their baselines and prints the outcome. For each figure that passes the
 * filter, RunFigures calls Measure, which first settles how many calls fill a block for either
 * side, then runs blocks of both in turn and reduces the times to medians and ratios. The call
 * counts stay fixed for the whole measurement, so every repetition does the same work. State is
 * passed by argument; nothing is kept between figures.
 */
#include "Pairs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// Returns the total for all `calls`, not the time of one; Measure does the dividing.
double blockNs(const std::function<void()>& step, long calls,
               const std::function<void()>& prepare) {
    if (prepare) { // each call on its own, after its untimed set-up
        double ns = 0;
        for (long i = 0; i < calls; ++i) {
            prepare();
            const auto start = Clock::now();
            step();
            ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
        return ns;
    }
    // Without a set-up the clock is read only twice per block, so its own cost is spread over all
    // the calls and barely shows in very short steps.
    const auto start = Clock::now();
    for (long i = 0; i < calls; ++i)
        step();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Calls that fill one block: at least one, and enough for `blockMs`.
long callsPerBlock(const std::function<void()>& step, double blockMs,
                   const std::function<void()>& prepare) {
    if (prepare)
        prepare();
    step(); // warm caches and first-use set-ups
    long calls = 1;
    for (;;) {
        // With a set-up, only the step's own time counts towards `blockMs`, so a block can last
        // far longer on the wall clock.
        const double ns = blockNs(step, calls, prepare);
        if (ns >= blockMs * 1e6 || calls >= (1L << 30))
            return calls;
        // Aims 20 % past the goal so that the next try is likely to be the last, and grows at most
        // a hundredfold because a very short first timing is a poor guide. For 4 ms and a 1,000 ns
        // step: 1 call asks for 4,800 but gets 100, then 100 calls ask for 4,800, which take 4.8
        // ms and are accepted.
        const double wanted = ns > 0 ? calls * (blockMs * 1e6 / ns) * 1.2 : calls * 10.0;
        calls = std::max(calls + 1, static_cast<long>(std::min(wanted, calls * 100.0)));
    }
}

// Sorts its own copy, so the caller's values keep their order; needs at least one value.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The unit is picked before rounding, so 999,999 ns reads "1000.00 us", not "1.00 ms".
std::string timeText(double ns) {
    char text[32];
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
    else if (ns >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f ns", ns);
    return text;
}

// The whole text must be a number above zero: "4ms", "0" and "nan" are refused.
bool readNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value > 0;
}

} // namespace

bool ReadOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        double value = 0;
        auto valueOf = [&](const char* prefix) -> const char* {
            const std::size_t n = std::strlen(prefix);
            return std::strncmp(arg, prefix, n) == 0 ? arg + n : nullptr;
        };
        // A number that can't be read fails its branch and falls through to the usage line, just
        // like an unknown option.
        if (const char* v = valueOf("--repetitions="); v && readNumber(v, value))
            options.repetitions = static_cast<int>(value);
        else if (const char* v = valueOf("--alternations="); v && readNumber(v, value))
            options.alternations = static_cast<int>(value);
        else if (const char* v = valueOf("--block-ms="); v && readNumber(v, value))
            options.blockMs = value;
        else if (const char* v = valueOf("--filter="))
            options.filter = v;
        else {
            std::fprintf(stderr,
                         "usage: %s [--repetitions=N] [--alternations=N] [--block-ms=X] "
                         "[--filter=TEXT]\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

Measured Measure(const Figure& figure, const Options& options) {
    const long caseCalls = callsPerBlock(figure.run, options.blockMs, figure.prepare);
    const long baselineCalls =
        callsPerBlock(figure.runBaseline, options.blockMs, figure.prepareBaseline);
    const double caseUnits = static_cast<double>(caseCalls) * figure.caseDivisor;
    const double baselineUnits = static_cast<double>(baselineCalls) * figure.baselineDivisor;
    std::vector<double> caseTimes, baselineTimes, ratios;
    for (int rep = 0; rep < options.repetitions; ++rep) {
        double caseNs = 0, baselineNs = 0;
        for (int i = 0; i < options.alternations; ++i) {
            caseNs += blockNs(figure.run, caseCalls, figure.prepare);
            baselineNs += blockNs(figure.runBaseline, baselineCalls, figure.prepareBaseline);
        }
        // Turns the sum over all blocks into time per unit: 4 alternations of 4,800 calls with a
        // divisor of 1 divide by 19,200.
        caseNs /= options.alternations * caseUnits;
        baselineNs /= options.alternations * baselineUnits;
        caseTimes.push_back(caseNs);
        baselineTimes.push_back(baselineNs);
        ratios.push_back(caseNs / baselineNs);
    }
    Measured m;
    m.caseNs = median(caseTimes);
    m.baselineNs = median(baselineTimes);
    // Not the same as dividing the two medians: case times 10, 20, 30 against 10, 10, 40 give
    // ratios 1, 2, 0.75 and so a median of 1, while the medians give 20 / 10 = 2.
    m.ratio = median(ratios);
    m.lowest = *std::min_element(ratios.begin(), ratios.end());
    m.highest = *std::max_element(ratios.begin(), ratios.end());
    return m;
}

int RunFigures(const std::vector<Figure>& figures, const Options& options) {
    // Points into `figures`, which the caller keeps alive throughout the call.
    std::vector<std::pair<const Figure*, Measured>> done;
    for (const Figure& figure : figures) {
        if (!options.filter.empty() && figure.name.find(options.filter) == std::string::npos)
            continue;
        const Measured m = Measure(figure, options);
        done.emplace_back(&figure, m);
        std::printf("%s: %s per %s; %s: %s per %s\n", figure.name.c_str(),
                    timeText(m.caseNs).c_str(), figure.unit.c_str(), figure.baseline.c_str(),
                    timeText(m.baselineNs).c_str(), figure.unit.c_str());
        // Shows each result at once even when stdout is a pipe, as the next figure may take long.
        std::fflush(stdout);
    }
    std::printf("\nMedian of %d interleaved repetitions (%d pairs each); lowest-highest:\n",
                options.repetitions, options.alternations);
    for (const auto& [figure, m] : done) {
        char target[32] = "";
        // Compares the unrounded ratio, so 1.004 against 1.00 prints as 1.00 yet counts as missed.
        if (figure->target > 0)
            std::snprintf(target, sizeof target, "target <= %.2f  %s", figure->target,
                          m.ratio <= figure->target ? "met" : "MISSED");
        std::printf("  %-48s ratio %6.2f  (%.2f-%.2f)  %s\n", figure->name.c_str(), m.ratio,
                    m.lowest, m.highest, target);
    }
    // A missed target shows only in the table, not in the exit status.
    return 0;
}

} // namespace bench
