#pragma once
// The program's guide, an HTML document installed beside the executable,
// opened in the desktop's own viewer as a separate program.

#include "app/core/AppState.h"

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

namespace fernmoor {

inline constexpr const char* HelpFileName = "fernmoor-help.html";

/// Where the guide is: beside the executable (a build folder), in
/// ../share/fernmoor from it (an installed copy), or in fernmoor/ of the
/// desktop's data folders. Empty when it is in none of them.
QString HelpFilePath();
/// HelpFilePath() for a program in `programFolder`.
QString HelpFilePathFor(const QString& programFolder);

/// Milliseconds on a clock that only goes forward; tests give their own.
using MillisecondClock = std::function<qint64()>;

/// How long after its start a non-zero exit of the opener still means that
/// it could not show the document. An opener that lasts longer has been
/// running the viewer in the foreground (xdg-open does so without a desktop
/// session), and its exit status is then the viewer's, not a failure to open.
inline constexpr qint64 OpenerFailureWindowMs = 5000;

/// Starts `program` with `arguments` and returns at once: false when it could
/// not be started. The process is not a child the program waits for or ends:
/// a viewer it starts stays open when the program exits. When it exits with a
/// failure (a non-zero status or a crash) within OpenerFailureWindowMs of its
/// start, as `now` tells (a steady clock when empty), `failedLater` runs.
bool StartOpener(const QString& program, const QStringList& arguments,
                 std::function<void()> failedLater, MillisecondClock now = {});

/// Starts the desktop's opener (xdg-open) for `url`, as StartOpener does.
/// Without xdg-open, Qt's own desktop services open the document.
bool StartDesktopViewer(const QUrl& url, std::function<void()> failedLater);

/// Opens the guide without waiting for the viewer. When it cannot be opened
/// a message says so and the program goes on. True when the viewer started.
bool OpenHelp(const AppState& state, QWidget* parent);

} // namespace fernmoor
