// The real program's choice of folder: copies of a small program that reads
// and saves the settings as the program does, run from an installed layout
// and from a build folder, with their own configuration folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SettingsPlace : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        config = dir().filePath("config");
    }
    QDir dir() const { return QDir(root.path()); }

    // Copies the probe into root/<folder> and returns its path.
    QString install(const QString& folder) {
        EXPECT_TRUE(dir().mkpath(folder));
        const QString target = dir().filePath(folder + "/settings-probe");
        EXPECT_TRUE(QFile::copy(FERNMOOR_SETTINGS_PROBE, target));
        return target;
    }
    // The probe's output lines; an empty list when it failed.
    std::vector<std::string> run(const QString& probe, const QStringList& arguments = {}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root.path());
        process.start(probe, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        std::vector<std::string> lines;
        for (const QString& line :
             QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            lines.push_back(line.toStdString());
        return lines;
    }
    void write(const QString& path, const QByteArray& content) {
        ASSERT_TRUE(dir().mkpath(QFileInfo(dir().filePath(path)).path()));
        QFile file(dir().filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::string content(const QString& path) {
        QFile file(dir().filePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
    }
    std::string wrote(const QString& path) { return "wrote " + path.toStdString(); }
    std::vector<std::string> files(const QString& folder) {
        std::vector<std::string> names;
        for (const QString& name : QDir(dir().filePath(folder)).entryList(QDir::Files))
            names.push_back(name.toStdString());
        return names;
    }

    QTemporaryDir root;
    QString config;
};

TEST_F(SettingsPlace, AnInstalledProgramSavesInTheConfigurationFolderOnly) {
    const QString probe = install("usr/bin");
    const std::vector<std::string> saved = {"read ", wrote(config + "/Fernmoor/Personal.Mtg")};
    ASSERT_EQ(run(probe, {"Ann"}), saved);
    EXPECT_EQ(content("config/Fernmoor/Personal.Mtg"), "0,\"Ann\",\"$\",0\r\n");
    EXPECT_EQ(files("usr/bin"), std::vector<std::string>{"settings-probe"});
    EXPECT_EQ(run(probe), std::vector<std::string>{"read Ann"});
}

// A file an earlier version left beside the program is read until the user
// saves, and then stays as it was.
TEST_F(SettingsPlace, AFileBesideAnInstalledProgramIsReadButNeverWritten) {
    const QString probe = install("opt/fernmoor/bin");
    write("opt/fernmoor/bin/Personal.Mtg", "1,\"Old\",\"$\",2\r\n");
    EXPECT_EQ(run(probe), std::vector<std::string>{"read Old"});
    const std::vector<std::string> saved = {"read Old", wrote(config + "/Fernmoor/Personal.Mtg")};
    ASSERT_EQ(run(probe, {"New"}), saved);
    EXPECT_EQ(content("config/Fernmoor/Personal.Mtg"), "1,\"New\",\"$\",2\r\n");
    EXPECT_EQ(content("opt/fernmoor/bin/Personal.Mtg"), "1,\"Old\",\"$\",2\r\n");
    EXPECT_EQ(run(probe), std::vector<std::string>{"read New"});
}

TEST_F(SettingsPlace, AProgramInItsBuildFolderKeepsTheFileBesideItself) {
    write("build/CMakeCache.txt", "CMAKE_PROJECT_NAME:STATIC=Fernmoor\n");
    const QString probe = install("build/app");
    const std::vector<std::string> saved = {"read ",
                                            wrote(dir().filePath("build/app/Personal.Mtg"))};
    ASSERT_EQ(run(probe, {"Bo"}), saved);
    EXPECT_EQ(content("build/app/Personal.Mtg"), "0,\"Bo\",\"$\",0\r\n");
    EXPECT_FALSE(QFile::exists(config));
}

} // namespace
