// Fernmoor: starts the application with the real clock, printer and viewer,
// runs the start-up sequence and opens the main menu.
#include "app/core/AppState.h"
#include "app/windows/HelpLauncher.h"
#include "app/windows/ProgramStart.h"

#include "ui/PreviewPrinter.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char* const Usage =
    "usage: fernmoor [--help]\n"
    "Opens the Fernmoor main menu: mortgage and personal loan tables, mortgage\n"
    "comparisons, their charts and printed reports. Qt's own options such as\n"
    "-platform NAME are accepted.\n"
    "Settings: $XDG_CONFIG_HOME/Fernmoor/Personal.Mtg (by default in ~/.config/Fernmoor),\n"
    "or beside the program when it runs from its build folder.\n";

// Answered before any window system is needed, so it works without a display.
bool helpRequested(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (helpRequested(argc, argv)) {
        std::fputs(Usage, stdout);
        return 0;
    }
    QApplication app(argc, argv);
    fernmoor::SetUpApplication();
    // The desktop entry's name, which Wayland compositors match the windows to.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.fernmoor.Fernmoor"));

    const fernmoor::Clock clock;
    fernmoor::AppState state;
    state.clock = &clock;
    // Every printout opens its print preview first.
    state.printerFactory = ui::PreviewPrinter::factory();
    state.openUrl = fernmoor::StartDesktopViewer;

    const auto windows = fernmoor::StartProgram(state);
    return QApplication::exec();
}
