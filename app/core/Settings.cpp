#include "app/core/Settings.h"

#include "app/core/SettingsLocation.h"
#include "app/core/SettingsRecord.h"
#include "app/core/Windows1252.h"
#include "ui/FileReplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fernmoor {

namespace {

QString besideExecutable(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The file to read: the one written last. Until the user saves settings of
// their own, a file beside the executable is still read: one shipped with
// the program, or one an earlier version wrote there.
QString readPath(const AppState& state) {
    QString path = SettingsFilePath(state);
    if (state.settingsDirectory.isEmpty() && !QFileInfo::exists(path))
        return besideExecutable(SettingsFileName);
    return path;
}

// The record as UTF-8, whatever wrote the file: a byte-order mark is skipped,
// and a line that is not valid UTF-8 comes from a single-byte code page,
// read as Windows-1252.
std::string recordText(const QByteArray& bytes) {
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    text = text.substr(0, text.find_first_of("\r\n"));
    if (IsValidUtf8(text))
        return std::string(text);
    return Windows1252ToUtf8(text);
}

} // namespace

QString SettingsFilePath(const AppState& state) {
    if (!state.settingsDirectory.isEmpty())
        return QDir(state.settingsDirectory).filePath(SettingsFileName);
    return QDir(SettingsFolder(QCoreApplication::applicationDirPath())).filePath(SettingsFileName);
}

void ReadSettings(AppState& state) {
    SettingsReadResult read;
    QFile file(readPath(state));
    // The record is one short line; a larger file is read only in part.
    if (file.open(QIODevice::ReadOnly))
        read = ParseSettingsRecord(recordText(file.read(4096)));

    const SettingsRecord& values = read.values;
    PersistentSettings& settings = state.settings;
    settings.printerFontChoice = values.printerFontChoice;
    settings.userName = QString::fromStdString(values.userName);
    settings.currencySymbol = QString::fromStdString(values.currencySymbol);
    settings.defaultCompounding = values.defaultCompounding;
    if (settings.currencySymbol.isEmpty())
        settings.currencySymbol = "$";
}

SettingsSave WriteSettings(const AppState& state) {
    const QString path = QDir::toNativeSeparators(SettingsFilePath(state));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {false, path,
                "The folder " + QDir::toNativeSeparators(folder) + " could not be created."};
    const PersistentSettings& settings = state.settings;
    SettingsRecord record{settings.printerFontChoice, settings.userName.toStdString(),
                          settings.currencySymbol.toStdString(), settings.defaultCompounding};
    const std::string line = FormatSettingsRecord(record);
    const ui::FileReplacement written =
        ui::ReplaceFileContent(path, QByteArray(line.data(), static_cast<qsizetype>(line.size())));
    return {written.replaced, path, written.reason};
}

} // namespace fernmoor
