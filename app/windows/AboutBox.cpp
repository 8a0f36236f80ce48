#include "app/windows/AboutBox.h"

#include "ui/MessageBox.h"

namespace fernmoor {

QString AboutText() {
    return QStringLiteral("       Fernmoor v2.16\r\n") + QString(7, ' ') + QString(35, '_') +
           QStringLiteral("\r\n");
}

void ShowAbout(QWidget* parent) {
    ui::MessageBox::show(parent, AboutText(), " Fernmoor", ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace fernmoor
