#pragma once
// The hourglass pointer while a long step runs. The pointer comes back when
// the guard goes out of scope, also when the step throws. Guards nest: the
// pointer is normal again when the last one ends.

namespace ui {

class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    /// Restores the pointer now rather than at the end of the scope.
    void restore();

private:
    bool active_;
};

} // namespace ui
