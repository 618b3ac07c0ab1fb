#pragma once
// Widgets the two settings pages share: a slider whose knob is dragged with
// the mouse, and the caption beside a tick box that acts as the box.
#include <QLabel>
#include <QWidget>

#include <functional>

#include "editor/SettingsRules.h"

namespace frb {

class ImageButton;

// A bar 1950 x 375 twips with a knob 150 x 285 twips at top 30. The knob
// follows the pointer while it is held, also when the pointer leaves it.
class KnobSlider : public QWidget {
    Q_OBJECT
public:
    KnobSlider(einstellungen::SliderKind kind, int leftTwips, int topTwips, QWidget* parent);

    QWidget* knob() const { return knob_; }
    einstellungen::SliderKind kind() const { return kind_; }
    // The knob's left edge within the bar, in twips (fractions kept).
    double knobLeft() const { return drag_.left(); }
    void place(double leftTwips);
    // The value the knob stands for now.
    int value() const { return einstellungen::valueAt(kind_, drag_.left()); }

    // Called after the knob moved, and when it is let go.
    std::function<void()> onMoved;
    std::function<void()> onReleased;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void placeKnob();
    einstellungen::SliderKind kind_;
    einstellungen::SliderDrag drag_;
    QWidget* knob_;
};

// The text beside a tick box: a release on it is a release on the box.
class TickCaption : public QLabel {
    Q_OBJECT
public:
    TickCaption(const QString& text, ImageButton* box, const QRect& rect, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    ImageButton* box_;
};

}  // namespace frb
