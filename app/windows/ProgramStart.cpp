#include "app/windows/ProgramStart.h"

#include "app/core/Startup.h"

namespace fernmoor {

std::unique_ptr<ProgramWindows> StartProgram(AppState& state) {
    RunStartupSequence(state);
    auto windows = std::make_unique<ProgramWindows>(state);
    windows->background.show();
    windows->menu.show();
    return windows;
}

} // namespace fernmoor
