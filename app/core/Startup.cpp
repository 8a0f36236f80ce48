#include "app/core/Startup.h"

#include "app/core/DateText.h"
#include "app/core/Settings.h"

#include <QCoreApplication>
#include <QDir>

namespace fernmoor {

void RunStartupSequence(AppState& state) {
    // A failure leaves the current directory as it was; the settings file is
    // found by its full path anyway.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    ReadSettings(state);
    state.dayCount.apply(NormalDayCountIndex);
    const Clock fallback;
    const Clock& clock = state.clock ? *state.clock : fallback;
    state.firstPayDate = ShortDateText(clock.today());
}

} // namespace fernmoor
