#pragma once
// F1 and the right mouse button as the main window's timer polls them.
//
// A desktop on Linux tells a program only about its own windows, so the keys
// are watched here with an application-wide event filter: a press anywhere
// in this program counts, a press in another program is never seen. The
// events go on to their widgets untouched (a right click on a button still
// presses it).
#include <QObject>

#include "platform/base/AsyncKey.h"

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputWatch() = default;
    AsyncKey f1_;
    AsyncKey right_;
    bool installed_ = false;
};

}  // namespace frb
