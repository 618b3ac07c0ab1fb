#pragma once
// Helpers for driving screens with real mouse events.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ImageButton.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "platform/TailLabel.h"
#include "state/GameState.h"

namespace frb::test {

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A widget as a failure names it.
inline std::string describe(const QWidget* w) {
    std::string d = w->metaObject()->className();
    if (!w->objectName().isEmpty()) d += " " + w->objectName().toStdString();
    if (auto* b = qobject_cast<const ImageButton*>(w); b && b->caption())
        d += " \"" + b->caption()->text().toStdString() + "\"";
    return d;
}

// The screen a widget belongs to.
inline const Screen* screenOf(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* s = qobject_cast<const Screen*>(w)) return s;
    return nullptr;
}

// The widget a player's mouse reaches at pos (in w's coordinates): whatever
// w's window shows there, which may lie over w (a caption, a tick). Null,
// with a failure, when no player could click there: w is not on screen, or
// another screen covers it.
inline QWidget* underMouse(QWidget* w, QPoint pos) {
    if (!w) {
        ADD_FAILURE() << "click on no widget";
        return nullptr;
    }
    // An event sent to a widget no window shows would act where no player
    // could ever click.
    if (!w->isVisible()) {
        ADD_FAILURE() << "click on " << describe(w) << ", which its window does not show";
        return nullptr;
    }
    QWidget* window = w->window();
    QWidget* hit = window->childAt(w->mapTo(window, pos));
    if (!hit) hit = window;
    if (screenOf(hit) != screenOf(w)) {
        ADD_FAILURE() << "click on " << describe(w) << " lands on " << describe(hit) << " of another screen";
        return nullptr;
    }
    return hit;
}

// Clicks the middle of w as a player's mouse would: the events go to the
// widget the window shows there (the caption over a button, say).
inline void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint mid = w ? QPoint(w->width() / 2, w->height() / 2) : QPoint();
    QWidget* target = underMouse(w, mid);
    if (!target) return;
    const QPoint at = target->mapFrom(w->window(), w->mapTo(w->window(), mid));
    sendMouse(target, QEvent::MouseMove, at);
    sendMouse(target, QEvent::MouseButtonPress, at, button);
    sendMouse(target, QEvent::MouseButtonRelease, at, button);
}

// Moves the pointer to pos in w as a player would: the move goes to
// whatever the window shows there.
inline void moveMouse(QWidget* w, QPoint pos) {
    QWidget* target = underMouse(w, pos);
    if (!target) return;
    sendMouse(target, QEvent::MouseMove, target->mapFrom(w->window(), w->mapTo(w->window(), pos)));
}

// A form column: the label draws the latest results of full, in whole
// characters, as many as fit its width, and exactly those.
inline void expectLatestResultsShown(QLabel* label, const QString& full) {
    auto* t = qobject_cast<TailLabel*>(label);
    ASSERT_NE(t, nullptr) << "the form column shows its text from the left";
    EXPECT_EQ(t->text(), full);
    const QString shown = t->shownText();
    const int width = t->contentsRect().width();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(full.endsWith(shown)) << shown.toStdString() << " is not the end of " << full.toStdString();
    EXPECT_LE(t->fontMetrics().horizontalAdvance(shown), width) << shown.toStdString();
    if (shown.size() < full.size()) {
        EXPECT_GT(t->fontMetrics().horizontalAdvance(full.right(shown.size() + 1)), width) << "one more would fit";
    }
    // What is drawn is that end and nothing of the character before it.
    auto drawn = [&](QLabel* l) {
        QImage img(l->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        l->render(&img);
        return img;
    };
    QLabel plain(shown);
    plain.setFont(t->font());
    plain.setAlignment(t->alignment());
    plain.setStyleSheet(t->styleSheet());
    plain.resize(t->size());
    EXPECT_TRUE(drawn(t) == drawn(&plain)) << "the label draws more or less than " << shown.toStdString();
}

// Clicks the list's row, scrolled into sight first as a player would.
inline void clickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr) << "no row " << row;
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QWidget* target = underMouse(list->viewport(), at);
    if (!target) return;
    ASSERT_EQ(target, list->viewport()) << "row " << row << " lies under " << describe(target);
    sendMouse(target, QEvent::MouseButtonPress, at);
    sendMouse(target, QEvent::MouseButtonRelease, at);
}

// Clicks the one entry of the list that shows the text.
inline void clickItem(QListWidget* list, const QString& text) {
    const auto items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    clickRow(list, list->row(items.front()));
}

// With FRB_GRAB_DIR set, saves a picture of the screen there to look at.
inline void grab(QWidget* s, const char* name) {
    const QString dir = qEnvironmentVariable("FRB_GRAB_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    s->grab().save(QDir(dir).filePath(QString::fromUtf8(name) + ".png"));
}

// The darkest pixel of a widget drawn on white: for a caption, its text's colour.
inline QColor darkestOnWhite(QWidget* w) {
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QColor darkest = Qt::white;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < qGray(darkest.rgb())) darkest = img.pixelColor(x, y);
    return darkest;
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

// The shown window that screens live in unless a test gives them another
// (the program's main window, say), so that one screen covers the one
// below it as in the game and a click can only reach the top one.
inline QWidget* sharedHost() {
    static QWidget* host = [] {
        auto* w = new QWidget;
        w->resize(Screen::kWidth, Screen::kHeight);
        w->show();
        return w;
    }();
    return host;
}

// Every test starts with no screens, a fresh game state and a window for
// its screens.
inline void freshStart() {
    ScreenStack::instance().closeAll();
    settle();
    resetGame();
    if (!ScreenStack::instance().host()) ScreenStack::instance().setHost(sharedHost());
}

}  // namespace frb::test
