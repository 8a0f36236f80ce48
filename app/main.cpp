// Fernmoor: starts the application with the real clock, printer and viewer,
// runs the start-up sequence and opens the main menu.
#include "app/core/AppState.h"
#include "app/windows/HelpLauncher.h"
#include "app/windows/ProgramStart.h"

#include "ui/SystemPrinter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fernmoor::SetUpApplication();

    const fernmoor::Clock clock;
    fernmoor::AppState state;
    state.clock = &clock;
    state.printerFactory = ui::SystemPrinter::factory();
    state.openUrl = fernmoor::StartDesktopViewer;

    const auto windows = fernmoor::StartProgram(state);
    return QApplication::exec();
}
