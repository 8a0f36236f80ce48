#pragma once
// The program's guide, an HTML document installed beside the executable,
// opened in the desktop's own viewer as a separate program.

#include "app/core/AppState.h"

#include <QString>

#include <functional>

class QUrl;
class QWidget;

namespace fernmoor {

inline constexpr const char* HelpFileName = "fernmoor-help.html";

/// Where the guide is: beside the executable, or in the shared data folder
/// of an installed copy. Empty when it is in neither place.
QString HelpFilePath();

/// Starts the desktop's opener (xdg-open) for `url` and returns at once.
/// The opener is not a child the program waits for or ends: a viewer it
/// starts stays open when the program exits. When the opener finishes with
/// a failure (no viewer for the document), `failedLater` runs. Without
/// xdg-open, Qt's own desktop services open the document.
bool StartDesktopViewer(const QUrl& url, std::function<void()> failedLater);

/// Opens the guide without waiting for the viewer. When it cannot be opened
/// a message says so and the program goes on. True when the viewer started.
bool OpenHelp(const AppState& state, QWidget* parent);

} // namespace fernmoor
