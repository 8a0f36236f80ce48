#pragma once
// Every window of the program, by its objectName, made fresh for a test.
// A new window adds one line to the list in AllWindows.cpp.

#include "app/core/AppState.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <utility>

namespace fernmoor::test {

using MakeWindow = std::function<std::unique_ptr<QWidget>(AppState&)>;

std::span<const std::pair<const char*, MakeWindow>> AllWindows();

} // namespace fernmoor::test
