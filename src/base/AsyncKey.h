#pragma once
// One key or mouse button as a polling program sees it: whether it is down
// now, and whether it went down since the last look. Presses are told as
// they happen; the poll reads and clears the "since" half.
namespace frb {

class AsyncKey {
public:
    static constexpr int kDown = 0x8000;
    static constexpr int kPressedSinceQuery = 0x0001;

    // Always marks a press, even when the key still counts as down: a
    // release that never reached us (the window hid under the pointer) must
    // not swallow every later press.
    void press() { down_ = pressed_ = true; }
    void release() { down_ = false; }

    // kDown | kPressedSinceQuery on the first look after a press of a key
    // still held; a press and release between two looks gives only
    // kPressedSinceQuery.
    int query() {
        const int state = (down_ ? kDown : 0) | (pressed_ ? kPressedSinceQuery : 0);
        pressed_ = false;
        return state;
    }

    // Down now or pressed since the last look, without clearing anything.
    bool active() const { return down_ || pressed_; }

private:
    bool down_ = false;
    bool pressed_ = false;
};

}  // namespace frb
