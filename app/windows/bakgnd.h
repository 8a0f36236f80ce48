#pragma once
// The plain blue background window that stays open behind the others.

#include <QWidget>

#include <memory>

namespace ui {
class Form;
}

namespace fernmoor {

class bakgnd : public QWidget {
    Q_OBJECT
public:
    explicit bakgnd(QWidget* parent = nullptr);
    ~bakgnd() override;

private:
    std::unique_ptr<ui::Form> form_;
};

} // namespace fernmoor
