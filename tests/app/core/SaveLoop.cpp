// Saves the settings into the folder given, over and over, alternating two
// records, until it is killed. The save kill test kills it at random moments.
#include "app/core/Settings.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings-save-loop FOLDER\n");
        return 2;
    }
    fernmoor::AppState state;
    state.settingsDirectory = QString::fromLocal8Bit(argv[1]);
    state.settings.currencySymbol = "$";
    // Tells the test that the loop is about to start.
    std::fputc('.', stdout);
    std::fflush(stdout);
    for (unsigned n = 0;; ++n) {
        state.settings.userName = n % 2 ? "Second record, a little longer" : "First";
        state.settings.defaultCompounding = static_cast<std::int16_t>(n % 2 ? 3 : 1);
        if (!fernmoor::WriteSettings(state).saved)
            return 1;
    }
}
