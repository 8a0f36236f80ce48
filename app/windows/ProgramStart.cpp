#include "app/windows/ProgramStart.h"

#include "app/core/Startup.h"
#include "app/windows/ProgramIcon.h"

#include <QApplication>

namespace fernmoor {

void SetUpApplication() {
    QApplication::setApplicationName("Fernmoor");
    QApplication::setWindowIcon(ProgramIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<ProgramWindows> StartProgram(AppState& state) {
    RunStartupSequence(state);
    auto windows = std::make_unique<ProgramWindows>(state);
    windows->background.show();
    windows->menu.show();
    return windows;
}

} // namespace fernmoor
