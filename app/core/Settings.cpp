#include "app/core/Settings.h"

#include "app/core/SettingsLocation.h"
#include "app/core/SettingsRecord.h"
#include "app/core/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fernmoor {

namespace {

QString besideExecutable(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

// The file to read: the one written last. Where a build folder is not
// writable a copy beside the executable is still read until the user saves
// settings of their own.
QString readPath(const AppState& state) {
    QString path = SettingsFilePath(state);
    if (state.settingsDirectory.isEmpty() && !QFileInfo::exists(path) &&
        RunsFromBuildFolder(QCoreApplication::applicationDirPath()))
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
    settings.PrinterFontChoice = values.printerFontChoice;
    settings.UserName = QString::fromStdString(values.userName);
    settings.CurrencySymbol = QString::fromStdString(values.currencySymbol);
    settings.DefaultCompounding = values.defaultCompounding;
    if (!read.complete())
        state.LinesPerPage = 53;
    if (settings.CurrencySymbol.isEmpty())
        settings.CurrencySymbol = "$";
}

SettingsSave WriteSettings(const AppState& state) {
    const QString path = QDir::toNativeSeparators(SettingsFilePath(state));
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return {false, path,
                "The folder " + QDir::toNativeSeparators(folder) + " could not be created."};
    const PersistentSettings& settings = state.settings;
    SettingsRecord record{settings.PrinterFontChoice, settings.UserName.toStdString(),
                          settings.CurrencySymbol.toStdString(), settings.DefaultCompounding};
    const std::string line = FormatSettingsRecord(record);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, path, file.errorString()};
    if (file.write(line.data(), static_cast<qint64>(line.size())) !=
        static_cast<qint64>(line.size())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, path, reason};
    }
    if (!file.commit())
        return {false, path, file.errorString()};
    return {true, path, {}};
}

} // namespace fernmoor
