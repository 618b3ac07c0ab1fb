#pragma once
// Helpers for driving screens with real mouse events.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ImageButton.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb::test {

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Clicks the middle of w as a player's mouse would: the events go to the
// widget found there (the caption over a button, say), not to w itself.
inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint mid(w->width() / 2, w->height() / 2);
    QWidget* target = w;
    if (w->isVisible()) {
        QWidget* hit = w->childAt(mid);
        if (hit) target = hit;
    }
    const QPoint at = target == w ? mid : target->mapFrom(w, mid);
    sendMouse(target, QEvent::MouseMove, at);
    sendMouse(target, QEvent::MouseButtonPress, at, button);
    sendMouse(target, QEvent::MouseButtonRelease, at, button);
}

// Clicks the one entry of the list that shows the text.
inline void clickItem(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    const QPoint at = list->visualItemRect(items.front()).center();
    sendMouse(list->viewport(), QEvent::MouseButtonPress, at);
    sendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
}

// With FRB_GRAB_DIR set, saves a picture of the screen there to look at.
inline void grab(QWidget* s, const char* name) {
    const QString dir = qEnvironmentVariable("FRB_GRAB_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    s->grab().save(QDir(dir).filePath(QString::fromUtf8(name) + ".png"));
}

// Lets queued work (deferred activations, deleteLater) run.
inline void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Watches for a screen of class T on top and acts on it once, from inside
// whatever event loop is running then (a question's wait, say).
template <class T>
class WhenOnTop {
public:
    explicit WhenOnTop(std::function<void(T*)> act) : act_(std::move(act)) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* s = dynamic_cast<T*>(ScreenStack::instance().top());
            if (!s) return;
            timer_.stop();
            ++times_;
            act_(s);
        });
        timer_.start();
    }
    // Watch again for the next one.
    void rearm() { timer_.start(); }
    int times() const { return times_; }

private:
    QTimer timer_;
    std::function<void(T*)> act_;
    int times_ = 0;
};

// Every test starts with no screens and a fresh game state.
inline void freshStart() {
    ScreenStack::instance().closeAll();
    settle();
    resetGame();
}

}  // namespace frb::test
