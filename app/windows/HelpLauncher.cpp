/*
 * Finds the installed guide and hands it to a viewer that runs as a separate process. OpenHelp
 * resolves the path first, then passes a file URL and a failure callback to the opener, which is
 * either the one set in the application state or the desktop's. Failure can show up in two ways:
 * at once, as a false return, or later, when the started process exits badly and the callback
 * shows the message from the event loop.
 */
#include "app/windows/HelpLauncher.h"

#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <QWidget>
#include <memory>

namespace fernmoor {

namespace {

void showNotOpened(QWidget* parent, const QString& path, const QString& reason) {
    ui::MessageBox::show(parent, "The guide could not be opened.\r\n\r\n" + path + "\r\n" + reason,
                         "Help", ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace

QString HelpFilePath() {
    return HelpFilePathFor(QCoreApplication::applicationDirPath());
}

QString HelpFilePathFor(const QString& programFolder) {
    const QDir programDir(programFolder);
    // The order decides: a guide beside the executable wins over one in the share folder. The
    // canonical path drops the ".." and resolves symbolic links.
    for (const QString& candidate :
         {programDir.filePath(HelpFileName),
          programDir.filePath(QStringLiteral("../share/fernmoor/") + HelpFileName)}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    // An installed copy whose data lies elsewhere on the desktop's data path
    // ($XDG_DATA_DIRS: /usr/local/share, /usr/share).
    const QString shared = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                  QStringLiteral("fernmoor/") + HelpFileName);
    return shared.isEmpty() ? QString() : QFileInfo(shared).canonicalFilePath();
}

bool StartOpener(const QString& program, const QStringList& arguments,
                 std::function<void()> failedLater, MillisecondClock now) {
    // The timer is shared because the clock is copied into the finished handler, which runs after
    // this function has returned.
    if (!now) {
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        now = [steady] { return steady->elapsed(); };
    }
    // Deliberately without a parent and never deleted before it finishes:
    // destroying a running QProcess would end the viewer with the program.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const qint64 started = now();
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater, now, started](int code, QProcess::ExitStatus status) {
                         const bool failed = status != QProcess::NormalExit || code != 0;
                         // Exit code 3 after 200 ms runs failedLater; the same code after exactly
                         // 5000 ms does not.
                         const bool soon = now() - started < OpenerFailureWindowMs;
                         if (failed && soon && failedLater)
                             failedLater();
                         // Deletion is deferred because this handler runs inside the process's own
                         // signal.
                         process->deleteLater();
                     });
    process->start();
    // A process that fails to start never emits finished, so it is deleted here and failedLater
    // does not run.
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

bool StartDesktopViewer(const QUrl& url, std::function<void()> failedLater) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    // On this path failedLater is dropped, so only the return value reports a failure.
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    return StartOpener(opener, {url.toString()}, std::move(failedLater));
}

bool OpenHelp(const AppState& state, QWidget* parent) {
    const QString path = HelpFilePath();
    if (path.isEmpty()) {
        showNotOpened(parent, QDir(QCoreApplication::applicationDirPath()).filePath(HelpFileName),
                      "is missing.");
        return false;
    }
    const auto open = state.openUrl ? state.openUrl : StartDesktopViewer;
    // The window may be destroyed before a late failure arrives; the guarded pointer then reads
    // null instead of dangling.
    QPointer<QWidget> owner(parent);
    const QString noViewer = "needs a web browser or another HTML viewer.";
    auto failedLater = [owner, path, noViewer] { showNotOpened(owner, path, noViewer); };
    if (open(QUrl::fromLocalFile(path), failedLater))
        return true;
    showNotOpened(parent, path, noViewer);
    return false;
}

} // namespace fernmoor
