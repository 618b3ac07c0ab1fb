#pragma once
// The pitch of the match screen and the pictures its chance scenes are
// drawn from.
#include <QWidget>

#include <array>

#include "match/ChanceScene.h"
#include "platform/Sprites.h"

namespace frb {

// The 93 frames of a match (the keeper diving right and left, the strikers
// of both sides in the kits they wear, the ball), the pitch and the
// crosshair. The frames are loaded one by one before kick-off so that the
// loading panel can show its progress; the scenes then only copy pictures.
class MatchPictures {
public:
    static constexpr int kFrameFiles = 93;
    static constexpr QRgb kFigureKey = 0xff007e00;  // RGB(0, 126, 0)
    static constexpr QRgb kBallKey = 0xff007f00;    // RGB(0, 127, 0)
    static constexpr QRgb kCrosshairKey = 0xff000000;

    // Frame file i (0..92) in loading order: keeper to the right 1..22, to
    // the left 1..22, striker of side 1, of side 2, ball 1..5.
    static QString frameFile(int i, int kit1, int kit2);
    void loadFrame(int i, int kit1, int kit2);
    void loadPitch();

    const QImage& pitch() const { return pitch_; }
    const KeyedPicture& crosshair() const { return crosshair_; }

    // Back to the bare pitch (a pitch without its picture stays plain green).
    void clear(QImage& canvas) const;
    // Clears the canvas and draws one frame of a chance of the given side.
    void drawFrame(QImage& canvas, const ShotFrame& fr, int side) const;

private:
    std::array<KeyedPicture, 23> keeperRight_, keeperLeft_, striker1_, striker2_;
    std::array<KeyedPicture, 6> ball_;
    QImage pitch_;
    KeyedPicture crosshair_;
};

// A picture box that keeps what is drawn on it; on the pitch it also shows
// the crosshair at the end of the aiming line.
class Pitch : public QWidget {
public:
    Pitch(const QRect& geometry, QWidget* parent);

    QImage& canvas() { return canvas_; }
    const QImage& canvas() const { return canvas_; }
    // Top left corner in pixels of the pitch; null hides the crosshair.
    void setCrosshair(const KeyedPicture* picture, const QPoint& at = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage canvas_;
    const KeyedPicture* crosshair_ = nullptr;
    QPoint crosshairAt_;
};

}  // namespace frb
