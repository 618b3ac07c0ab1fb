#include "platform/ScreenStack.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

#include "platform/Clock.h"

namespace frb {

ScreenStack& ScreenStack::instance() {
    static ScreenStack s;
    return s;
}

ScreenStack::ScreenStack() {
    // Activations held back by a nested yield are retried once it returns.
    Clock::setUnnestHook([this] {
        if (!pending_.empty() && !flushQueued_) {
            flushQueued_ = true;
            QTimer::singleShot(0, [this] { flushPending(); });
        }
    });
}

Screen* ScreenStack::find(std::type_index t) const {
    for (const Entry& e : stack_)
        if (e.type == t) return e.screen;
    return nullptr;
}

bool ScreenStack::contains(const Screen* s) const {
    return std::any_of(stack_.begin(), stack_.end(), [s](const Entry& e) { return e.screen == s; });
}

Screen* ScreenStack::top() const { return stack_.empty() ? nullptr : stack_.back().screen; }

std::vector<Screen*> ScreenStack::screens() const {
    std::vector<Screen*> v;
    for (const Entry& e : stack_) v.push_back(e.screen);
    return v;
}

void ScreenStack::adopt(std::type_index t, Screen* s) {
    stack_.push_back({t, s});
    QObject::connect(s, &QObject::destroyed, [this, s] {
        forget(s);
        // A caller may be waiting for the screen itself to be gone.
        wakeWaiters();
    });
}

void ScreenStack::forget(Screen* s) {
    stack_.erase(std::remove_if(stack_.begin(), stack_.end(), [s](const Entry& e) { return e.screen == s; }),
                 stack_.end());
}

Screen* ScreenStack::raise(Screen* s) {
    auto it = std::find_if(stack_.begin(), stack_.end(), [s](const Entry& e) { return e.screen == s; });
    Entry e = *it;
    stack_.erase(it);
    stack_.push_back(e);
    s->show();
    s->raise();
    s->setFocus();
    QPointer<Screen> alive(s);
    s->runActivate();
    if (alive && shownHook_) shownHook_(s);
    return alive ? s : nullptr;
}

void ScreenStack::close(Screen* s) {
    if (!s || !contains(s)) return;
    // A screen closed under another one uncovers nothing: the handler has
    // already shown (and so activated) the screen now on top.
    const bool wasTop = top() == s;
    forget(s);
    // Hidden with the focus inside, the screen would pass it along the tab
    // chain as Tab does, and a text box reached so selects all its text: a
    // name would be replaced by the next key. The focus goes to the screen
    // now on top instead, whose activation puts it where it belongs.
    if (QWidget* f = QApplication::focusWidget(); f && (f == s || s->isAncestorOf(f))) {
        if (Screen* next = top())
            next->setFocus(Qt::OtherFocusReason);
        else
            f->clearFocus();
    }
    s->hide();
    s->deleteLater();
    // Someone may be waiting for this screen to go (a question box, a match).
    wakeWaiters();
    Screen* uncovered = wasTop ? top() : nullptr;
    if (uncovered) {
        pending_.push_back({uncovered, Clock::nesting(), uncovered->activationCount()});
        if (!flushQueued_) {
            flushQueued_ = true;
            QTimer::singleShot(0, [this] { flushPending(); });
        }
    }
}

void ScreenStack::flushPending() {
    flushQueued_ = false;
    std::vector<Pending> keep;
    std::vector<QPointer<Screen>> run;
    for (const Pending& p : pending_) {
        if (!p.screen) continue;
        // Still inside a yield of the handler that closed the screen above.
        if (Clock::nesting() > p.nesting) {
            keep.push_back(p);
            continue;
        }
        // Shown again since the close (the handler raised it itself): it
        // has had its activation and must not get a second one.
        if (p.screen->activationCount() != p.activations) continue;
        if (p.screen == top() &&
            std::find(run.begin(), run.end(), p.screen) == run.end())
            run.push_back(p.screen);
    }
    pending_ = std::move(keep);
    for (const QPointer<Screen>& s : run)
        if (s && s == top()) s->runActivate();
}

void ScreenStack::closeAll() {
    pending_.clear();
    std::vector<Entry> all = stack_;
    stack_.clear();
    for (const Entry& e : all) delete e.screen;
    wakeWaiters();
}

}  // namespace frb
