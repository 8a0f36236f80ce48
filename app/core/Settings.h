#pragma once
// Reading and writing the settings file "Personal.Mtg".

#include "app/core/AppState.h"

#include <QString>

namespace fernmoor {

inline constexpr const char* SettingsFileName = "Personal.Mtg";

/// The file to write: in the folder SettingsFolder() chooses for the
/// executable, unless the state names a folder of its own.
QString SettingsFilePath(const AppState& state);

/// Reads the four settings. A missing or unreadable file, or one with fewer
/// than four readable fields, keeps the fields read before the failure,
/// leaves the others at zero or empty; no message is shown. An empty
/// currency symbol then becomes "$". A byte-order mark is skipped; a line
/// that is not valid UTF-8 is read as Windows-1252.
void ReadSettings(AppState& state);

/// How a save went: the file written and, when it failed, why.
struct SettingsSave {
    bool saved = false;
    QString path;
    QString reason; ///< the system's explanation, empty when saved
};

/// Replaces the file with the one-line record of the four settings, in UTF-8. The new
/// content is written to a temporary file, checked to the disk and renamed over
/// the old one, so a full disk or an interrupted save never leaves a truncated
/// file; the temporary files of earlier interrupted saves are removed.
SettingsSave WriteSettings(const AppState& state);

} // namespace fernmoor
