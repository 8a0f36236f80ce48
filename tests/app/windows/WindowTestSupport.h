#pragma once
// Helpers the window tests share: a state whose settings live in a fresh
// temporary folder and whose clock is fixed, and the list of test classes.

#include "app/core/AppState.h"

#include <QObject>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace fernmoor::test {

struct TestState {
    TestState();
    /// Writes the settings file the next start will read.
    void writeSettingsFile(const QByteArray& content) const;
    /// The settings file as it is now; empty when absent.
    QByteArray settingsFile() const;

    QTemporaryDir dir;
    FixedClock clock{QDate(1996, 12, 21)};
    AppState state;
    int helpOpened = 0;
    bool helpOpens = true;         ///< the viewer starts
    bool viewerFailsLater = false; ///< it then reports it cannot show the guide
};

/// Every test class registers itself here; main runs them all.
std::vector<std::function<std::unique_ptr<QObject>()>>& testClasses();

template <class T> struct Register {
    Register() {
        testClasses().push_back([] { return std::make_unique<T>(); });
    }
};

} // namespace fernmoor::test
