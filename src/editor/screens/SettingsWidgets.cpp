#include "editor/screens/SettingsWidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/ImageButton.h"
#include "platform/Screen.h"

namespace frb {

namespace {
constexpr int kTwipsPerPixel = 15;

// The knob: a raised grip, drawn plainly as a picture box would show it.
class Knob : public QWidget {
public:
    explicit Knob(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, isEnabled() ? QColor(0xd4, 0xd0, 0xc8) : QColor(0xb8, 0xb8, 0xb8));
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(0x80, 0x80, 0x80));
        const int mid = width() / 2;
        p.drawLine(mid - 2, 4, mid - 2, height() - 5);
        p.drawLine(mid + 1, 4, mid + 1, height() - 5);
    }
};
}  // namespace

KnobSlider::KnobSlider(einstellungen::SliderKind kind, int left, int top, QWidget* parent)
    : QWidget(parent), kind_(kind) {
    setObjectName("slider");
    setGeometry(twRect(left, top, static_cast<int>(einstellungen::kBarWidth), 375));
    knob_ = new Knob(this);
    knob_->setObjectName("knob");
    knob_->installEventFilter(this);
    knob_->setCursor(Qt::SizeHorCursor);
    // Moves without a held button reach the knob too; the drag ignores them
    // unless it was pressed.
    knob_->setMouseTracking(true);
    placeKnob();
}

void KnobSlider::place(double left) {
    drag_.place(left);
    drag_.release();
    placeKnob();
}

void KnobSlider::placeKnob() {
    // A left edge outside the bar is drawn where it lies: the widget clips it.
    knob_->setGeometry(static_cast<int>(std::lround(drag_.left() / kTwipsPerPixel)), tw(30),
                       tw(static_cast<int>(einstellungen::kKnobWidth)), tw(285));
}

bool KnobSlider::eventFilter(QObject* o, QEvent* e) {
    if (o != knob_) return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        drag_.press(m->position().x() * kTwipsPerPixel);
        return true;
    }
    case QEvent::MouseMove: {
        // The knob holds the mouse while pressed, so moves far outside it
        // still come here, measured from its left edge.
        auto* m = static_cast<QMouseEvent*>(e);
        if (drag_.move(m->position().x() * kTwipsPerPixel)) {
            placeKnob();
            if (onMoved) onMoved();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!drag_.dragging()) return true;
        drag_.release();
        if (onReleased) onReleased();
        return true;
    default: return QWidget::eventFilter(o, e);
    }
}

void KnobSlider::paintEvent(QPaintEvent*) {
    // A sunken groove across the bar.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(r, isEnabled() ? QColor(0xe8, 0xe8, 0xe8) : QColor(0xc8, 0xc8, 0xc8));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(0x60, 0x60, 0x60));
    const int y = height() / 2;
    p.drawLine(tw(50), y, width() - tw(50), y);
}

TickCaption::TickCaption(const QString& text, ImageButton* box, const QRect& rect, QWidget* parent)
    : QLabel(text, parent), box_(box) {
    setGeometry(rect);
    setFont(verdana(9.75, true, false));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setGreyWhenDisabled(this);
    show();
}

void TickCaption::mouseReleaseEvent(QMouseEvent*) {
    if (box_->isEnabled()) box_->releaseRule();
}

}  // namespace frb
