/*
 * Builds the about text apart from the box that shows it; the 35-character rule is indented by
 * seven blanks, like the line above it.
 */
#include "app/windows/AboutBox.h"

#include "FernmoorVersion.h"
#include "ui/MessageBox.h"

namespace fernmoor {

QString AboutText() {
    return QStringLiteral("       Fernmoor v") + QString::fromLatin1(FernmoorVersion) +
           QStringLiteral("\r\n") + QString(7, ' ') + QString(35, '_') + QStringLiteral("\r\n");
}

void ShowAbout(QWidget* parent) {
    ui::MessageBox::show(parent, AboutText(), " Fernmoor", ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace fernmoor
