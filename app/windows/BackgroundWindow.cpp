/*
 * Puts up a bare blue window with a caption and no controls, using the same form builder as the
 * other windows.
 */
#include "app/windows/BackgroundWindow.h"

#include "ui/Form.h"
#include "ui/Taskbar.h"

namespace fernmoor {

namespace {

const ui::WindowLayout BackgroundLayout{"Fernmoor", {60, 345, 9510, 6825}, ui::Colour::Blue};

} // namespace

BackgroundWindow::BackgroundWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("bakgnd");
    // The empty span means no control rows; the layout alone gives caption, place, size and
    // colour.
    form_ = std::make_unique<ui::Form>(*this, BackgroundLayout, std::span<const ui::ControlRow>{});
}

BackgroundWindow::~BackgroundWindow() = default;

void BackgroundWindow::showEvent(QShowEvent* event) {
    ui::keepOffTaskbar(*this); // before the window is mapped
    QWidget::showEvent(event);
}

} // namespace fernmoor
