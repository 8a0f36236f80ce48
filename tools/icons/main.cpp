// fernmoor-icons DIR: writes DIR/hicolor/NxN/apps/NAME.png for every theme
// size and DIR/hicolor/scalable/apps/NAME.svg, NAME being the first argument
// after DIR (the desktop entry's icon name).
#include "tools/icons/ThemeIcons.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {
#include "help/fernmoor.xpm"
}

// Returns 2 for wrong arguments and 1 at the first file that cannot be written, leaving the icons
// already written in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fernmoor-icons DIR NAME\n", stderr);
        return 2;
    }
    const QDir theme(QDir(QString::fromLocal8Bit(argv[1])).filePath("hicolor"));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage picture(fernmoor_xpm);
    // mkpath creates missing parent folders too and succeeds when the folder already exists, so
    // the program can be run again over the same DIR.
    auto folder = [&](const QString& size) {
        const QString path = theme.filePath(size + "/apps");
        return QDir().mkpath(path) ? path : QString();
    };
    for (int size : fernmoor::ThemeIconSizes) {
        // Both %1 marks are filled by the one argument: 48 gives "48x48".
        const QString path = folder(QString("%1x%1").arg(size)) + "/" + name + ".png";
        if (!fernmoor::ThemeIcon(picture, size).save(path, "PNG")) {
            std::fprintf(stderr, "fernmoor-icons: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile svg(folder("scalable") + "/" + name + ".svg");
    // The SVG's XML header declares UTF-8, so the text is written in that encoding.
    if (!svg.open(QIODevice::WriteOnly) || svg.write(fernmoor::SvgDrawing(picture).toUtf8()) < 0) {
        std::fprintf(stderr, "fernmoor-icons: could not write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
