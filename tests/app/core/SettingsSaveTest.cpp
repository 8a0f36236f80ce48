// Saving the settings where the disk refuses: the old file must survive and
// the failure must be told.
#include "app/core/Settings.h"
#include "ui/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace fernmoor;

const QByteArray OldRecord("1,\"Old name\",\"$\",2\r\n");

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

AppState stateSavingTo(const QString& folder) {
    AppState state;
    state.settingsDirectory = folder;
    state.settings.userName = "A much longer new name than the old one";
    state.settings.currencySymbol = "EUR";
    return state;
}

// Everything in the folder but the settings file, sorted, blank-separated.
std::string strays(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(SettingsFileName);
    names.sort();
    return names.join(' ').toStdString();
}

// A small file system of its own, mounted for the test, filled to the last byte.
class FullDisk : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs root";
        if (mount("fernmoor-test", dir.path().toLocal8Bit().constData(), "tmpfs", 0,
                  "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "tmpfs could not be mounted: " << strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted)
            umount2(dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    void fill() {
        QFile filler(dir.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size()) {
        }
        // Whatever is left is smaller than a block: take it byte by byte.
        while (filler.write("x", 1) == 1) {
        }
    }

    QTemporaryDir dir;
    bool mounted = false;
};

TEST_F(FullDisk, SaveFailsAndKeepsTheOldFile) {
    const QString path = dir.filePath(SettingsFileName);
    writeFile(path, OldRecord);
    fill();
    const SettingsSave save = WriteSettings(stateSavingTo(dir.path()));
    EXPECT_FALSE(save.saved);
    EXPECT_FALSE(save.reason.isEmpty());
    EXPECT_EQ(contentOf(path), OldRecord);
    EXPECT_EQ(strays(dir.path()), "filler");

    // Room again: the same save goes through.
    ASSERT_TRUE(QFile::remove(dir.filePath("filler")));
    EXPECT_TRUE(WriteSettings(stateSavingTo(dir.path())).saved);
    EXPECT_TRUE(contentOf(path).startsWith("0,\"A much longer new name"));
}

TEST_F(FullDisk, FirstSaveOnAFullDiskLeavesNoEmptyFile) {
    fill();
    const SettingsSave save = WriteSettings(stateSavingTo(dir.path()));
    EXPECT_FALSE(save.saved);
    EXPECT_FALSE(QFile::exists(dir.filePath(SettingsFileName)));
}

// A limit on the file size fails the write part way, without root: the
// writer must see the short write and keep the old file.
TEST(SettingsSave, WriteCutShortKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(SettingsFileName);
    writeFile(path, OldRecord);

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SettingsSave save = WriteSettings(stateSavingTo(dir.path()));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(save.saved);
    EXPECT_FALSE(save.reason.isEmpty());
    EXPECT_EQ(contentOf(path), OldRecord);
    EXPECT_EQ(strays(dir.path()), "");
}

// Killed saves leave "Personal.Mtg." and six letters or digits; the next save
// removes those and only those.
TEST(SettingsSave, RemovesTheLeftoversOfKilledSavesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList leftovers{"Personal.Mtg.pEZzYT", "Personal.Mtg.AB12cd"};
    const QStringList kept{"Personal.Mtg.bak",    "Personal.Mtg.pEZzYTx", "Personal.Mtg.pEZzY",
                           "Other.Mtg.pEZzYT",    "personal.mtg.pEZzYT",  "Personal.Mtg.pE-zYT",
                           "xPersonal.Mtg.pEZzYT"};
    for (const QString& name : leftovers + kept)
        writeFile(dir.filePath(name), "0,\"\",\"\",0\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Personal.Mtg.folder"));

    EXPECT_EQ(ui::LeftoverTemporaryFiles(dir.filePath(SettingsFileName)).size(), 2);
    ASSERT_TRUE(WriteSettings(stateSavingTo(dir.path())).saved);
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(strays(dir.path()), expected.join(' ').toStdString());
    EXPECT_TRUE(QFileInfo(dir.filePath("Personal.Mtg.folder")).isDir());
}

} // namespace
