// Fernmoor: starts the application with the real clock, printer and viewer,
// runs the start-up sequence and opens the main menu.
#include "FernmoorVersion.h"
#include "app/core/AppState.h"
#include "app/windows/HelpLauncher.h"
#include "app/windows/ProgramStart.h"

#include "ui/PreviewPrinter.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char* const Usage =
    "usage: fernmoor [--help | --version]\n"
    "Opens the Fernmoor main menu: mortgage and personal loan tables, mortgage\n"
    "comparisons, their charts and printed reports. Qt's own options such as\n"
    "-platform NAME are accepted.\n"
    "Settings: $XDG_CONFIG_HOME/Fernmoor/Personal.Mtg (by default in ~/.config/Fernmoor),\n"
    "or beside the program when it runs from its build folder.\n";

bool given(int argc, char** argv, const char* option, const char* shortOption = "") {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0 || std::strcmp(argv[i], shortOption) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before any window system is needed, so they work without a display.
    if (given(argc, argv, "--help", "-h")) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (given(argc, argv, "--version")) {
        std::printf("fernmoor %s\n", fernmoor::FernmoorVersion);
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
