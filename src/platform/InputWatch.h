#pragma once
// F1 and the right mouse button as the main window's timer polls them.
//
// A desktop on Linux tells a program only about its own windows, so the keys
// are watched here with an application-wide event filter: a press anywhere
// in this program counts, a press in another program is never seen. The
// events go on to their widgets untouched (a right click on a button still
// presses it).
#include <QObject>

#include <functional>

#include "base/AsyncKey.h"

namespace frb {

class InputWatch : public QObject {
    Q_OBJECT
public:
    enum Key { F1, RightButton };

    static InputWatch& instance();
    // Starts watching the application's events; calling it again does nothing.
    void install();

    // The key's state bits (AsyncKey), clearing its "pressed since" half.
    int query(Key key);
    // A key is down or has a press nobody has looked at yet: a poll would
    // still see something.
    bool active() const { return f1_.active() || right_.active(); }
    // Counts both keys as up: for when the window hides under the pointer
    // and their releases will never reach it.
    void forgetHeld() {
        f1_.release();
        right_.release();
    }
    // Told about every press (not its repeats), so a poll can start then
    // instead of running all the time.
    void setPressHook(std::function<void()> hook) { pressHook_ = std::move(hook); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputWatch() = default;
    AsyncKey f1_;
    AsyncKey right_;
    bool installed_ = false;
    std::function<void()> pressHook_;
};

}  // namespace frb
