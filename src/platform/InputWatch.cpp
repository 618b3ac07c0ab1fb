#include "platform/InputWatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace frb {

InputWatch& InputWatch::instance() {
    static InputWatch* watch = new InputWatch;
    return *watch;
}

void InputWatch::install() {
    if (installed_ || !qApp) return;
    qApp->installEventFilter(this);
    installed_ = true;
}

int InputWatch::query(Key key) { return key == F1 ? f1_.query() : right_.query(); }

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
    // One press reaches the filter several times (window, widget, parents);
    // marking it again changes nothing.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(event);
        // A held key repeats its press; it still went down only once.
        if (k->key() != Qt::Key_F1 || k->isAutoRepeat()) break;
        if (event->type() == QEvent::KeyPress) {
            f1_.press();
            if (pressHook_) pressHook_();
        } else {
            f1_.release();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            right_.press();
            if (pressHook_) pressHook_();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) right_.release();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace frb
