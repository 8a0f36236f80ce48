#pragma once
// The plain blue background window that stays open behind the others.

#include <QWidget>

#include <memory>

namespace ui {
class Form;
}

namespace fernmoor {

class BackgroundWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundWindow(QWidget* parent = nullptr);
    ~BackgroundWindow() override;

private:
    std::unique_ptr<ui::Form> form_;
};

} // namespace fernmoor
