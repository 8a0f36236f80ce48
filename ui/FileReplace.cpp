#include "ui/FileReplace.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace ui {

namespace {

// Why the save failed, and the temporary file discarded.
FileReplacement failed(QSaveFile& file) {
    FileReplacement result{false, file.errorString()};
    file.cancelWriting();
    return result;
}

} // namespace

QStringList LeftoverTemporaryFiles(const QString& path) {
    const QFileInfo target(path);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QStringList found;
    const QDir folder = target.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.isSymLink() && pattern.match(entry.fileName()).hasMatch())
            found << entry.absoluteFilePath();
    }
    return found;
}

FileReplacement ReplaceFileContent(const QString& path, const QByteArray& content) {
    for (const QString& leftover : LeftoverTemporaryFiles(path))
        QFile::remove(leftover);

    QSaveFile file(path);
    // Unbuffered: each write reaches the system at once, so its failure is
    // seen here and not lost in a flush that commit() does not check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {false, file.errorString()};
    qint64 written = 0;
    while (written < content.size()) {
        const qint64 n = file.write(content.constData() + written, content.size() - written);
        if (n <= 0)
            return failed(file);
        written += n;
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return failed(file);
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

} // namespace ui
