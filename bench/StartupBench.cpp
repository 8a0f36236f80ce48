// fernmoor-startup-bench [RUNS]: time from process start to the first painted
// frame, and peak memory, of
//   (a) the program's start as main makes it: application set-up, start-up
//       sequence, background window and menu;
//   (b) the baseline: a window showing one label in the program's dialog font,
//       so it pays the same Qt and font set-up.
// Each run is a fresh process of this executable, started in one of the two
// modes; the runs of both alternate (baseline, program, baseline, ...), and
// the medians and the median ratio of each pair of runs, with the lowest
// and highest, are printed. Run it on the platform to compare (QT_QPA_PLATFORM=offscreen for
// the figures in the README).
#include "app/core/AppState.h"
#include "app/windows/ProgramStart.h"

#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* ChildFlag = "--child";

double monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Prints the monotonic time once the window named `name` has painted its
// first frame and shown it, then ends the process. It watches the whole
// application, so it is in place before the window is built.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const char* name) : name_(name) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->objectName() == name_) {
            seen_ = true;
            // Queued, so the paint itself and its flush come first.
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::printf("%.3f\n", monotonicMs());
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString name_;
    bool seen_ = false;
};

int runChild(int argc, char** argv, const std::string& mode) {
    QApplication app(argc, argv);
    if (mode == "menu") {
        FirstPaint watch("MenuMain");
        fernmoor::SetUpApplication();
        const fernmoor::Clock clock;
        fernmoor::AppState state;
        state.clock = &clock;
        const auto windows = fernmoor::StartProgram(state);
        return QApplication::exec();
    }
    FirstPaint watch("label");
    QApplication::setApplicationName("Fernmoor");
    QWidget window;
    window.setObjectName("label");
    window.setWindowTitle("Fernmoor");
    window.resize(634, 455);
    QLabel label("Fernmoor", &window);
    label.setFont(ui::font(ui::FontRole::Dialog));
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}

struct Run {
    double ms = 0;
    double maxRssMiB = 0;
};

// Starts this executable in `mode`; the time runs from just before the
// process is created to the first paint it reports.
bool runOnce(const char* self, const char* mode, Run& run) {
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's start-up notes (no runtime folder, and the like) would mix into the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* args[] = {const_cast<char*>(self), const_cast<char*>(ChildFlag), const_cast<char*>(mode),
                    nullptr};
    pid_t pid = 0;
    const double start = monotonicMs();
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    char text[64] = {};
    std::size_t used = 0;
    ssize_t n = 0;
    while (used + 1 < sizeof text && (n = read(out[0], text + used, sizeof text - 1 - used)) > 0)
        used += static_cast<std::size_t>(n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const double painted = std::strtod(text, nullptr);
    if (painted <= start)
        return false;
    run.ms = painted - start;
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], ChildFlag) == 0)
        return runChild(argc, argv, argv[2]);

    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const char* self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t length = readlink(self, path, sizeof path - 1);
    if (length <= 0) {
        std::fprintf(stderr, "cannot find this executable\n");
        return 1;
    }
    const char* modes[] = {"label", "menu"};
    std::vector<double> ms[2], rss[2], pairRatios, rssRatios;
    // One unmeasured run of each warms the file cache for both alike.
    for (int m = 0; m < 2; ++m) {
        Run warm;
        if (!runOnce(path, modes[m], warm)) {
            std::fprintf(stderr, "the %s start failed\n", modes[m]);
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (int m = 0; m < 2; ++m) {
            Run run;
            if (!runOnce(path, modes[m], run)) {
                std::fprintf(stderr, "the %s start failed\n", modes[m]);
                return 1;
            }
            ms[m].push_back(run.ms);
            rss[m].push_back(run.maxRssMiB);
        }
        pairRatios.push_back(ms[1].back() / ms[0].back());
        rssRatios.push_back(rss[1].back() / rss[0].back());
    }
    const double labelMs = median(ms[0]), menuMs = median(ms[1]);
    const double labelRss = median(rss[0]), menuRss = median(rss[1]);
    std::printf("Start to first painted frame, median of %d runs each:\n", runs);
    std::printf("  %-30s %8.1f ms   max RSS %6.1f MiB\n", "one-label window (baseline)", labelMs,
                labelRss);
    std::printf("  %-30s %8.1f ms   max RSS %6.1f MiB\n", "menu with its background", menuMs,
                menuRss);
    // The ratio is the median of the ratios of runs made one after the other,
    // which a change in the machine's load affects least.
    std::printf("  %-30s %8.2fx              %6.2fx\n", "ratio menu / baseline", median(pairRatios),
                median(rssRatios));
    std::printf("  %-30s %5.2f-%.2fx  (targets: time <= 1.15x, memory <= 1.10x)\n",
                "pairs' lowest-highest", *std::min_element(pairRatios.begin(), pairRatios.end()),
                *std::max_element(pairRatios.begin(), pairRatios.end()));
    return 0;
}
