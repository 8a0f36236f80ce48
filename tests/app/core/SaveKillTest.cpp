// A saving process killed at random moments: the settings file always holds
// one whole record, the old or the new, and the next save leaves no
// temporary file behind.
#include "app/core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace fernmoor;

const QByteArray First("0,\"First\",\"$\",1\r\n");
const QByteArray Second("0,\"Second record, a little longer\",\"$\",3\r\n");

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList othersIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(SettingsFileName);
    return names;
}

TEST(SaveKill, ThousandKillsNeverTearTheFile) {
    // In memory where there is such a folder: a save there does not wait for
    // the disk, so a thousand kills find many saves under way.
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm")
                             : QDir::tempPath();
    QTemporaryDir dir(base + QStringLiteral("/fernmoor-kill-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(SettingsFileName);
    AppState state;
    state.settingsDirectory = dir.path();
    state.settings.userName = "First";
    state.settings.currencySymbol = "$";
    state.settings.defaultCompounding = 1;
    ASSERT_TRUE(WriteSettings(state).saved);
    ASSERT_EQ(contentOf(path), First);

    const QByteArray folder = dir.path().toLocal8Bit();
    char program[] = FERNMOOR_SAVE_LOOP;
    char* argv[] = {program, const_cast<char*>(folder.constData()), nullptr};
    // The kill falls before the first save, into one of the saves or between
    // two. The window spans several saves however long a save takes here, so
    // a slow disk still has kills land inside and after them.
    const auto start = std::chrono::steady_clock::now();
    constexpr int TimedSaves = 20;
    for (int n = 0; n < TimedSaves; ++n)
        ASSERT_TRUE(WriteSettings(state).saved);
    const auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - start) /
                         TimedSaves;
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> delay(0,
                                             std::max(2000, static_cast<int>(6 * perSave.count())));
    int leftBehind = 0;
    int changed = 0;
    constexpr int Kills = 1000;
    for (int kill = 0; kill < Kills; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, program, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        char dot = 0;
        ASSERT_EQ(read(ready[0], &dot, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop ended by itself at kill " << kill;

        const QByteArray content = contentOf(path);
        ASSERT_TRUE(content == First || content == Second)
            << "kill " << kill << ": " << content.toStdString();
        changed += content == Second;
        leftBehind += !othersIn(dir.path()).isEmpty();

        ASSERT_TRUE(WriteSettings(state).saved);
        ASSERT_EQ(othersIn(dir.path()), QStringList()) << "after kill " << kill;
        ASSERT_EQ(contentOf(path), First);
    }
    // The kills fell into the saves, not only before the first one.
    EXPECT_GT(changed, Kills / 10);
    std::printf("%d kills: %d found the new record, %d left a temporary file\n", Kills, changed,
                leftBehind);
}

} // namespace
