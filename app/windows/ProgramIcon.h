#pragma once
// The main menu's icon (32 x 32, 16 colours).

#include <QIcon>

namespace fernmoor {

/// The program's icon, made once. It is compiled in as XPM data rather than
/// read from a resource file: a file name sends Qt through its icon and
/// image plugins first, which costs as much as a tenth of the start-up.
const QIcon& ProgramIcon();

} // namespace fernmoor
