#pragma once
// The start-up steps that need no window: the program's folder becomes the
// current directory, the settings are read, the 365-day row is applied and
// the first payment date becomes today.

#include "app/core/AppState.h"

namespace fernmoor {

void RunStartupSequence(AppState& state);

} // namespace fernmoor
