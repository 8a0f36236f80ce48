/*
 * Builds a captioned blue window from a fixed layout without controls.
 */
#include "bakgnd.h"

#include "ui/Form.h"

namespace fernmoor {

namespace {

const ui::WindowLayout BackgroundWindow{"Fernmoor", {60, 345, 9510, 6825}, ui::Colour::Blue};

} // namespace

bakgnd::bakgnd(QWidget* parent) : QWidget(parent) {
    setObjectName("bakgnd");
    form_ = std::make_unique<ui::Form>(*this, BackgroundWindow, std::span<const ui::ControlRow>{});
}

// Needs the complete ui::Form, which the header only declares.
bakgnd::~bakgnd() = default;

} // namespace fernmoor
