/*
 * Builds the icon on first call, since a QPixmap needs the application object first.
 */
#include "app/windows/ProgramIcon.h"

#include <QPixmap>

namespace fernmoor {

namespace {
#include "help/fernmoor.xpm"
}

const QIcon& ProgramIcon() {
    static const QIcon icon{QPixmap(fernmoor_xpm)};
    return icon;
}

} // namespace fernmoor
