#pragma once
// The open screens, last shown on top; at most one of each screen class.
#include <QPointer>

#include <functional>
#include <typeindex>
#include <vector>

#include "platform/Screen.h"

namespace frb {

class ScreenStack {
public:
    static ScreenStack& instance();

    // The widget the screens are children of (the main window's client area).
    // Held weakly: screens shown after the host is gone become windows of
    // their own instead of children of a deleted widget.
    void setHost(QWidget* host) { host_ = host; }
    QWidget* host() const { return host_; }

    // Loads the screen when it is not open, puts it on top and runs its
    // activation at once. Returns the screen.
    template <class T>
    T* show() {
        Screen* s = find(typeid(T));
        if (!s) {
            s = new T(host_);
            adopt(typeid(T), s);
            s->runLoad();
            // Its own load may already have closed it again.
            if (!contains(s)) return nullptr;
        }
        return static_cast<T*>(raise(s));
    }

    template <class T>
    T* find() const {
        return static_cast<T*>(find(typeid(T)));
    }

    // Unloads the screen. The one it uncovers is activated once the running
    // handler is back in the event loop, and only if it is still on top then
    // and has not been activated in between (shown again by that handler).
    // Closing a screen that is not on top uncovers nothing.
    void close(Screen* s);
    Screen* top() const;
    bool contains(const Screen* s) const;
    std::vector<Screen*> screens() const;

    // Deletes every screen at once (tests and shutdown).
    void closeAll();
    // Told about every screen that has been shown and activated.
    void setShownHook(std::function<void(Screen*)> hook) { shownHook_ = std::move(hook); }

private:
    ScreenStack();
    Screen* find(std::type_index t) const;
    void adopt(std::type_index t, Screen* s);
    Screen* raise(Screen* s);
    void forget(Screen* s);
    void flushPending();

    struct Entry {
        std::type_index type;
        Screen* screen;
    };
    struct Pending {
        QPointer<Screen> screen;
        int nesting;
        int activations;  // the screen's activation count at the close
    };
    QPointer<QWidget> host_;
    std::vector<Entry> stack_;  // bottom first
    std::vector<Pending> pending_;
    bool flushQueued_ = false;
    std::function<void(Screen*)> shownHook_;
};

}  // namespace frb
