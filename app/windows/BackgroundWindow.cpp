#include "app/windows/BackgroundWindow.h"

#include "ui/Form.h"

namespace fernmoor {

namespace {

const ui::WindowLayout BackgroundLayout{"Fernmoor", {60, 345, 9510, 6825}, ui::Colour::Blue};

} // namespace

BackgroundWindow::BackgroundWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("bakgnd");
    form_ = std::make_unique<ui::Form>(*this, BackgroundLayout, std::span<const ui::ControlRow>{});
}

BackgroundWindow::~BackgroundWindow() = default;

} // namespace fernmoor
