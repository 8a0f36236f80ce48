/*
 * Gives window tests a settings directory, a clock and a substitute for opening URLs, and keeps
 * the list of test class factories.
 */
#include "WindowTestSupport.h"

#include "app/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace fernmoor::test {

TestState::TestState() {
    state.settingsDirectory = dir.path();
    state.clock = &clock;
    state.openUrl = [this](const QUrl&, std::function<void()> failedLater) {
        ++helpOpened;
        // The failure callback runs before this call returns its own result.
        if (viewerFailsLater)
            failedLater();
        return helpOpens;
    };
}

void TestState::writeSettingsFile(const QByteArray& content) const {
    QFile file(QDir(dir.path()).filePath(SettingsFileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray TestState::settingsFile() const {
    QFile file(QDir(dir.path()).filePath(SettingsFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::function<std::unique_ptr<QObject>()>>& testClasses() {
    // Built on the first call, so static initialisers in other source files can add to it in
    // whatever order they run.
    static std::vector<std::function<std::unique_ptr<QObject>()>> classes;
    return classes;
}

} // namespace fernmoor::test
