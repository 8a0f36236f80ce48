#pragma once
// Where the settings file lives. An installed program keeps it in the user's
// configuration folder and never writes into its own folder, even when run as
// root; a program run from its build folder keeps it beside itself.

#include <QString>

namespace fernmoor {

/// True when `programDir` lies in a Fernmoor build folder: it or one of its
/// parents holds the CMakeCache.txt of a build of this project.
bool RunsFromBuildFolder(const QString& programDir);

/// The user's configuration folder for the program: $XDG_CONFIG_HOME/Fernmoor
/// when XDG_CONFIG_HOME is an absolute path, else ~/.config/Fernmoor.
QString UserConfigFolder();

/// The folder of the settings file for a program in `programDir`: that folder
/// itself when it is a writable build folder, else UserConfigFolder().
QString SettingsFolder(const QString& programDir);

} // namespace fernmoor
