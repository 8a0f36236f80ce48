#pragma once
// Replacing a file's whole content so that no failure can lose the old one.
// The new content goes to a temporary file in the same folder, every write
// and the flush to the disk are checked, and only then is the temporary file
// renamed over the old one. A full disk, a quota or a size limit therefore
// leaves the old file as it was and says why.
//
// A save killed at the wrong moment leaves its temporary file behind, named
// after the file with a dot and six letters or digits ("Personal.Mtg.pEZzYT").
// The next save of the same file removes such leftovers, and nothing else.
//
// Qt Core only, so the settings file and the printer's PDF share it.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ui {

/// How a replacement went.
struct FileReplacement {
    bool replaced = false;
    QString reason; ///< the system's explanation, empty when replaced
};

/// Writes `content` as the new whole content of `path`. A new file gets the
/// mode of any new file (0666 less the umask); a replaced one keeps its mode.
FileReplacement ReplaceFileContent(const QString& path, const QByteArray& content);

/// The leftover temporary files of `path` in its folder, as full paths.
QStringList LeftoverTemporaryFiles(const QString& path);

} // namespace ui
