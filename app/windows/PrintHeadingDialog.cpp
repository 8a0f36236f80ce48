#include "app/windows/PrintHeadingDialog.h"

#include "ui/Form.h"
#include "ui/ModalDialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace fernmoor {

namespace {

using ui::ControlKind;

const ui::WindowLayout HeaderWindow{
    "Input", {2565, 4050, 3990, 1305}, ui::Colour::LightGrey, ui::FontChoice::SansBold};

constexpr ui::Look headerButton{.back = ui::Colour::Cyan, .font = ui::FontChoice::Window};

// The cyan panel surrounds the text box; its caption runs along its top.
// clang-format off
const ui::ControlRow HeaderControls[] = {
    {0, "FName",   ControlKind::Label,   " Type in one line header information.", 180, 135, 3705, 690, ui::looks::captionPanel},
    {1, "InFName", ControlKind::TextBox, "",                                      270, 480, 3525, 285, ui::looks::yellow},
    {2, "Acept",   ControlKind::Button,  "Continue &Printout",                    180, 900, 1695, 375, headerButton},
    {3, "NAcept",  ControlKind::Button,  "&Cancel",                               2790, 900, 1095, 375, headerButton},
};
// clang-format on

// A heading typed as exactly "1" is how a cancelled printout has always been
// told apart, so it still abandons the printout.
constexpr const char* CancelledHeading = "1";

} // namespace

PrintHeadingDialog::PrintHeadingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("NamInput");
    form_ = std::make_unique<ui::Form>(*this, HeaderWindow, HeaderControls);
    heading_ = form_->get<QLineEdit>("InFName");
    heading_->installEventFilter(this);
    connect(form_->get<QPushButton>("Acept"), &QPushButton::clicked, this, [this] {
        const QString text = heading_->text();
        answer({text, text == QLatin1String(CancelledHeading)});
    });
    connect(form_->get<QPushButton>("NAcept"), &QPushButton::clicked, this, [this] {
        answer({QString(), true});
    });
}

PrintHeadingDialog::~PrintHeadingDialog() = default;

void PrintHeadingDialog::answer(PrintHeading heading) {
    answer_ = std::move(heading);
    accept();
}

// Enter in the heading box moves to "Continue Printout" instead of printing,
// so a second Enter presses it.
bool PrintHeadingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == heading_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            form_->get<QPushButton>("Acept")->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

PrintHeading AskPrintHeading(QWidget* parent, const PrintHeading& previous) {
    PrintHeadingDialog dialog(parent);
    ui::runModal(dialog);
    return dialog.answer().value_or(previous);
}

} // namespace fernmoor
