#pragma once
// What the program opens when it starts: the start-up sequence, then the
// background window and, on top of it, the main menu.

#include "app/core/AppState.h"
#include "app/windows/BackgroundWindow.h"
#include "app/windows/MainMenu.h"

#include <memory>

namespace fernmoor {

/// The application-wide settings main makes before any window: the
/// program's name and icon, and no quitting when the last window closes
/// (only the menu ends the program; the background window stays behind it).
void SetUpApplication();

struct ProgramWindows {
    explicit ProgramWindows(AppState& state) : menu(state) {}
    BackgroundWindow background; ///< shown after the menu's first frame, behind it
    MainMenu menu;
};

/// Runs the start-up sequence on `state` (the program's folder becomes the
/// current directory, the settings are read, the 365-day row applies, the
/// first payment date is today), then shows the menu and, once the menu has
/// painted its first frame, the background window behind it. The windows
/// live as long as the returned object.
std::unique_ptr<ProgramWindows> StartProgram(AppState& state);

} // namespace fernmoor
