#pragma once
// The program's guide, an HTML document installed beside the executable,
// opened in the desktop's own viewer as a separate program.

#include "AppState.h"

#include <QString>

class QWidget;

namespace fernmoor {

inline constexpr const char* HelpFileName = "fernmoor-help.html";

/// Where the guide is: beside the executable, or in the shared data folder
/// of an installed copy. Empty when it is in neither place.
QString HelpFilePath();

/// Opens the guide without waiting for the viewer. When it cannot be opened
/// a message says so and the program goes on. True when the viewer started.
bool OpenHelp(const AppState& state, QWidget* parent);

} // namespace fernmoor
