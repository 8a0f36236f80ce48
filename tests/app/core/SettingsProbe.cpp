// settings-probe [NAME]: reads the settings where the program would, prints
// the name read, and with NAME saves it as the user's name and prints the
// file written. The settings place test runs copies of it from folders laid
// out like an installation and like a build.
#include "app/core/Settings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    fernmoor::AppState state;
    fernmoor::ReadSettings(state);
    std::printf("read %s\n", state.settings.userName.toUtf8().constData());
    if (argc == 2) {
        state.settings.userName = QString::fromLocal8Bit(argv[1]);
        const fernmoor::SettingsSave save = fernmoor::WriteSettings(state);
        if (!save.saved)
            return 1;
        std::printf("wrote %s\n", save.path.toUtf8().constData());
    }
    return 0;
}
