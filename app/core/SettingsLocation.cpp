#include "app/core/SettingsLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fernmoor {

namespace {

// The cache names the project it configures; a CMakeCache.txt of some other
// build that happens to lie above an installed program does not count.
bool isFernmoorCache(const QString& path) {
    QFile cache(path);
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray project = "CMAKE_PROJECT_NAME:STATIC=Fernmoor";
    while (!cache.atEnd()) {
        if (cache.readLine().trimmed() == project)
            return true;
    }
    return false;
}

} // namespace

bool RunsFromBuildFolder(const QString& programDir) {
    QDir dir(QFileInfo(programDir).absoluteFilePath());
    do {
        const QString cache = dir.filePath(QStringLiteral("CMakeCache.txt"));
        if (QFileInfo::exists(cache))
            return isFernmoorCache(cache);
    } while (dir.cdUp());
    return false;
}

QString UserConfigFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("Fernmoor"));
}

QString SettingsFolder(const QString& programDir) {
    if (RunsFromBuildFolder(programDir) && QFileInfo(programDir).isWritable())
        return programDir;
    return UserConfigFolder();
}

} // namespace fernmoor
