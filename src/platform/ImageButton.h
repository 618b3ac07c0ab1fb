#pragma once
// A picture box that acts as a button: normal, hover and pressed pictures
// from the image list, acting when any mouse button is released over it.
// Its state is nothing but the picture it shows. Disabled, it takes no
// mouse and looks it: the picture fades and the caption greys out.
#include <QColor>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace frb {

class ImageButton : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Big, Normal, Small };
    // How the caption label over the button passes mouse events on.
    enum class CaptionMode {
        // In every mode a press and a release on the caption act like ones
        // on the button, except that PressActs runs the action on the press.
        Moves,             // moves count as moves over the button
        MovesAtOrigin,     // moves count as a move at the button's top-left corner
        PressActs,         // moves as above, a press runs the button's action at once
    };

    ImageButton(Kind kind, int index, QWidget* parent);

    int index() const { return index_; }
    Kind kind() const { return kind_; }
    // Number in the image list of the picture shown now.
    int shownPicture() const { return shown_; }
    int normalPicture() const { return base_; }
    int hoverPicture() const { return base_ + 1; }
    int pressedPicture() const { return base_ + 2; }

    // After a release the button shows the hover picture unless told otherwise.
    void setNormalAfterRelease(bool normal) { normalAfterRelease_ = normal; }
    void setAction(std::function<void(int index)> action) { action_ = std::move(action); }
    // Most buttons act on release only; a few also act when pressed.
    void setPressAction(std::function<void(int index)> action) { pressAction_ = std::move(action); }

    QLabel* caption() const { return caption_; }
    void setCaption(const QString& text, const QFont& font, const QRect& rectInButton);
    void setCaptionMode(CaptionMode m) { captionMode_ = m; }
    CaptionMode captionMode() const { return captionMode_; }

    // Check boxes: a tick picture inside the small button, visible while the option is on.
    void setTickable(bool tickable);
    void setTicked(bool ticked);
    bool ticked() const;

    // The frame's three rules, also used by caption labels and tick boxes.
    // A move inside takes the mouse capture: every later pointer move
    // anywhere reaches this rule until one lies outside the button.
    void moveRule(const QPoint& posInButton);
    bool holdsCapture() const;
    void pressRule();
    void releaseRule();
    // A double click's second press goes to whatever lies under the pointer
    // by then. When the first press went to another button, whose release may
    // well have closed its screen, that press and its release act on nothing:
    // a habitual double click never runs on through the next screen.
    void doubleClickRule(const std::function<void()>& press);
    // True once for the release that belongs to a swallowed second press.
    bool takeSwallowedRelease();

    void showPicture(int number);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Kind kind_;
    int index_;
    int base_;
    int shown_;
    bool normalAfterRelease_ = false;
    bool swallowRelease_ = false;
    CaptionMode captionMode_ = CaptionMode::Moves;
    std::function<void(int)> action_;
    std::function<void(int)> pressAction_;
    QLabel* caption_ = nullptr;
    QLabel* tick_ = nullptr;
};

}  // namespace frb
