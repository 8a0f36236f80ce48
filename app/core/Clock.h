#pragma once
// "Today" comes from a clock the tests can replace.

#include <QDate>

namespace fernmoor {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const { return QDate::currentDate(); }
};

/// A clock that always says the same day.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDate day) : day_(day) {}
    QDate today() const override { return day_; }

private:
    QDate day_;
};

} // namespace fernmoor
