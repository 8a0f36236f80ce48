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

protected:
    /// Keeps the window out of the taskbar: the menu is the program's entry.
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<ui::Form> form_;
};

} // namespace fernmoor
