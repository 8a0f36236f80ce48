/*
 * Checks how the settings folder is chosen, against folder trees made under a temporary root. A
 * program counts as running from a build when the nearest CMakeCache.txt at or above its folder
 * names the project Fernmoor; it then keeps its settings beside itself, and otherwise in the
 * user's configuration folder. ProgramFolders makes the trees, and ConfigHome swaps the
 * environment variable that steers the second choice. That variable belongs to the whole process,
 * so these tests must not run on parallel threads.
 */
#include "app/core/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace fernmoor;

// Sets XDG_CONFIG_HOME (or removes it) for one test and puts it back after.
class ConfigHome {
public:
    // No value removes the variable, while an empty one sets it to empty text. The old state is
    // read in the initialisers, before the body changes it.
    explicit ConfigHome(std::optional<QByteArray> value)
        : had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), old_(qgetenv("XDG_CONFIG_HOME")) {
        if (value)
            qputenv("XDG_CONFIG_HOME", *value);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    ~ConfigHome() {
        if (had_)
            qputenv("XDG_CONFIG_HOME", old_);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    // old_ is empty both for an unset and for an empty variable; this tells them apart for the
    // destructor.
    bool had_;
    QByteArray old_;
};

class ProgramFolders : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    // Makes root/<path> and returns it.
    QString folder(const QString& path) {
        const QString full = QDir(root.path()).filePath(path);
        // EXPECT, because ASSERT needs a function that returns void. mkpath also succeeds for an
        // existing folder, so paths may repeat.
        EXPECT_TRUE(QDir().mkpath(full));
        return full;
    }
    void writeCache(const QString& dir, const QByteArray& content) {
        QFile cache(QDir(folder(dir)).filePath("CMakeCache.txt"));
        ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
        cache.write(content);
    }

    QTemporaryDir root;
    const QByteArray fernmoorCache = "# This is the CMakeCache file.\n"
                                     "CMAKE_BUILD_TYPE:STRING=Release\n"
                                     "CMAKE_PROJECT_NAME:STATIC=Fernmoor\n"
                                     "Fernmoor_BINARY_DIR:STATIC=/somewhere\n";
};

TEST_F(ProgramFolders, OnlyAFernmoorBuildFolderCountsAsOne) {
    writeCache("build/release", fernmoorCache);
    // Fernmoorish begins with the wanted name, so a mere prefix match would fail the case below.
    writeCache("other/build", "CMAKE_PROJECT_NAME:STATIC=Fernmoorish\n"
                              "CMAKE_PROJECT_NAME:STATIC=Other\n");
    writeCache("nested/build", fernmoorCache);
    // The nearest cache decides: another project's build inside ours is not ours.
    writeCache("nested/build/vendor", "CMAKE_PROJECT_NAME:STATIC=Other\n");
    folder("usr/bin");
    const std::pair<const char*, bool> cases[] = {
        {"build/release", true},
        {"build/release/app", true},
        {"build/release/tests/app/core", true},
        {"other/build/bin", false},
        {"nested/build/vendor/bin", false},
        {"usr/bin", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(RunsFromBuildFolder(folder(path)), expected) << path;
    // The path is built without folder(), so nothing exists there.
    EXPECT_FALSE(RunsFromBuildFolder(QDir(root.path()).filePath("gone/bin"))) << "missing folder";
}

TEST(UserConfigFolder, FollowsAnAbsoluteXdgConfigHomeElseTheHomeFolder) {
    const QString fallback = QDir::home().filePath(".config/Fernmoor");
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        {QByteArray("/tmp/fernmoor-config"), "/tmp/fernmoor-config/Fernmoor"},
        {QByteArray("/tmp/with space/"), "/tmp/with space/Fernmoor"},
        {std::nullopt, fallback},
        {QByteArray(""), fallback},
        // A relative path is not a configuration folder; it would follow the
        // current directory, which is the program's own folder.
        {QByteArray("relative/config"), fallback},
    };
    for (const auto& [value, expected] : cases) {
        // Lives for one round of the loop, so each case starts from the original environment.
        ConfigHome home(value);
        EXPECT_EQ(QDir::cleanPath(UserConfigFolder()), QDir::cleanPath(expected))
            << value.value_or("(unset)").constData();
    }
}

// An installed program's folder is writable for root, and still the settings
// go to the configuration folder.
TEST_F(ProgramFolders, AnInstalledProgramNeverKeepsSettingsInItsOwnFolder) {
    ConfigHome home(QDir(root.path()).filePath("config").toUtf8());
    writeCache("build", fernmoorCache);
    const QString installed = folder("prefix/bin");
    const QString built = folder("build/app");
    // prefix/bin has no cache above it in the tree, while build/app finds the one in build.
    EXPECT_EQ(SettingsFolder(installed), QDir(root.path()).filePath("config/Fernmoor"));
    EXPECT_EQ(SettingsFolder(built), built);
}

} // namespace
