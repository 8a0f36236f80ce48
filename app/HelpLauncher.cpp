/*
 * Looks for the guide in two places relative to the executable, asks the desktop to open it as a
 * local file, and shows one message box for either failure, a missing file or a viewer that did
 * not start.
 */
#include "HelpLauncher.h"

#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace fernmoor {

QString HelpFilePath() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    // The order matters: a copy beside the executable wins over the shared one.
    for (const QString& candidate :
         {programDir.filePath(HelpFileName),
          programDir.filePath(QStringLiteral("../share/fernmoor/") + HelpFileName)}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return {};
}

bool OpenHelp(const AppState& state, QWidget* parent) {
    const QString path = HelpFilePath();
    const auto open = state.openUrl ? state.openUrl : [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    if (!path.isEmpty() && open(QUrl::fromLocalFile(path)))
        return true;
    // With no file found there is no path to name, so the message gives the first place searched.
    const QString where =
        path.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(HelpFileName) : path;
    ui::MessageBox::show(
        parent,
        "The guide could not be opened.\r\n\r\n" + where +
            (path.isEmpty() ? "\r\nis missing." : "\r\nneeds a web browser or HTML viewer."),
        "Help", ui::Buttons::Ok, ui::Icon::Information);
    return false;
}

} // namespace fernmoor
