#include "platform/ImageButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include "platform/Clock.h"
#include "platform/Greys.h"
#include "platform/Pictures.h"

namespace frb {

namespace {

int basePicture(ImageButton::Kind k) {
    switch (k) {
    case ImageButton::Kind::Big: return 1;
    case ImageButton::Kind::Normal: return 4;
    case ImageButton::Kind::Small: return 7;
    }
    return 4;
}

// The button that took the last press, by its button or by its caption.
QPointer<ImageButton>& lastPressed() {
    static QPointer<ImageButton> b;
    return b;
}

// The caption text over a button; it forwards the mouse to its button as the
// button's caption mode says.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(ImageButton* b) : QLabel(b), button_(b) { setMouseTracking(true); }

protected:
    // A disabled caption greys out as the system draws disabled text, in
    // whatever colour its screen gave it: the style sheets of the captions
    // name one colour for every state.
    void paintEvent(QPaintEvent* e) override {
        if (isEnabled() || text().isEmpty()) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        p.setFont(font());
        p.setPen(kGreyOnLight);
        p.drawText(contentsRect(), static_cast<int>(alignment()), text());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (button_->captionMode() == ImageButton::CaptionMode::MovesAtOrigin)
            button_->moveRule(QPoint(0, 0));
        else
            button_->moveRule(mapToParent(e->position().toPoint()));
    }
    // The caption covers the middle of its button, where a player clicks:
    // a click on the text is a click on the button, whatever the mode.
    void mousePressEvent(QMouseEvent*) override {
        lastPressed() = button_;
        if (button_->captionMode() == ImageButton::CaptionMode::PressActs)
            button_->releaseRule();
        else
            button_->pressRule();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        button_->doubleClickRule([&] { mousePressEvent(e); });
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (button_->takeSwallowedRelease()) return;
        if (button_->captionMode() != ImageButton::CaptionMode::PressActs) button_->releaseRule();
    }

private:
    ImageButton* button_;
};

// Stands in for the mouse capture. The button that holds it hears of every
// pointer move in the program, wherever the pointer is, and its move rule
// decides: the move that takes the pointer off the button ends the capture
// and restores the normal picture, also when the button took its hover
// picture from its screen's activation while the pointer was somewhere else.
// Only the moves are passed on; presses and releases stay where the pointer is.
class Capture : public QObject {
public:
    static Capture& instance() {
        static Capture* c = [] {
            auto* made = new Capture;
            qApp->installEventFilter(made);
            return made;
        }();
        return *c;
    }
    void take(ImageButton* b) { holder_ = b; }
    void release(const ImageButton* b) {
        if (holder_ == b) holder_ = nullptr;
    }
    ImageButton* holder() const { return holder_; }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::MouseMove || !holder_) return false;
        auto* w = qobject_cast<QWidget*>(receiver);
        // The button and what lies on it (caption, tick) pass their moves on themselves.
        if (!w || w == holder_ || holder_->isAncestorOf(w)) return false;
        if (!holder_->isVisible()) {
            holder_->showPicture(holder_->normalPicture());
            holder_ = nullptr;
            return false;
        }
        const auto* m = static_cast<QMouseEvent*>(e);
        holder_->moveRule(holder_->mapFromGlobal(m->globalPosition()).toPoint());
        return false;
    }

private:
    QPointer<ImageButton> holder_;
};

class TickBox : public QLabel {
public:
    explicit TickBox(ImageButton* b) : QLabel(b), button_(b) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override { button_->releaseRule(); }

private:
    ImageButton* button_;
};

}  // namespace

ImageButton::ImageButton(Kind kind, int index, QWidget* parent)
    : QWidget(parent), kind_(kind), index_(index), base_(basePicture(kind)), shown_(base_) {
    setMouseTracking(true);
    setFixedSize(ImageList::standard().picture(base_).size());
    setObjectName(QStringLiteral("button%1").arg(index));
}

void ImageButton::setCaption(const QString& text, const QFont& font, const QRect& rect) {
    if (!caption_) caption_ = new CaptionLabel(this);
    caption_->setText(text);
    caption_->setFont(font);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setGeometry(rect);
    caption_->setStyleSheet("color: black; background: transparent;");
    caption_->show();
}

void ImageButton::setTickable(bool tickable) {
    if (tickable && !tick_) {
        tick_ = new TickBox(this);
        tick_->setPixmap(ImageList::standard().picture(10));
        tick_->setGeometry(6, 6, 13, 12);  // 90, 90 twips inside the button
    }
    if (tick_) tick_->setVisible(false);
}

void ImageButton::setTicked(bool ticked) {
    if (!tick_) setTickable(true);
    tick_->setVisible(ticked);
}

bool ImageButton::ticked() const { return tick_ && !tick_->isHidden(); }

void ImageButton::showPicture(int number) {
    if (shown_ == number) return;
    shown_ = number;
    update();
}

void ImageButton::moveRule(const QPoint& p) {
    // Bounds included: a pointer on the right or bottom edge is still inside.
    const bool inside = p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height();
    if (!inside) {
        Capture::instance().release(this);
        showPicture(normalPicture());
        return;
    }
    Capture::instance().take(this);
    if (shown_ != hoverPicture()) {
        showPicture(hoverPicture());
        Clock::yield();
    }
}

void ImageButton::pressRule() {
    lastPressed() = this;
    showPicture(pressedPicture());
    QPointer<ImageButton> self(this);
    Clock::yield();
    if (self && pressAction_) pressAction_(index_);
}

void ImageButton::releaseRule() {
    showPicture(normalAfterRelease_ ? normalPicture() : hoverPicture());
    QPointer<ImageButton> self(this);
    Clock::yield();
    if (!self) return;
    if (action_) action_(index_);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPixmap& picture = ImageList::standard().picture(shown_);
    if (isEnabled()) {
        p.drawPixmap(0, 0, picture);
        return;
    }
    // Disabled, the picture fades as the platform fades a disabled icon, so
    // a button without a caption (a check box) shows it too.
    QStyleOption opt;
    opt.initFrom(this);
    p.drawPixmap(0, 0, style()->generatedIconPixmap(QIcon::Disabled, picture, &opt));
}

void ImageButton::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) update();
}

void ImageButton::mouseMoveEvent(QMouseEvent* e) { moveRule(e->position().toPoint()); }

void ImageButton::mousePressEvent(QMouseEvent*) { pressRule(); }

void ImageButton::mouseReleaseEvent(QMouseEvent*) {
    if (takeSwallowedRelease()) return;
    releaseRule();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* e) {
    doubleClickRule([&] { mousePressEvent(e); });
}

void ImageButton::doubleClickRule(const std::function<void()>& press) {
    if (lastPressed() == this) {
        press();
        return;
    }
    swallowRelease_ = true;
}

bool ImageButton::takeSwallowedRelease() {
    const bool swallowed = swallowRelease_;
    swallowRelease_ = false;
    return swallowed;
}

// The pointer left the button for a widget that does not pass moves on, or
// left the window.
void ImageButton::leaveEvent(QEvent*) {
    Capture::instance().release(this);
    showPicture(normalPicture());
}

bool ImageButton::holdsCapture() const { return Capture::instance().holder() == this; }

}  // namespace frb
