/*
 * Draws the chance scenes of a match. MatchPictures loads the 93 keyed frames one at a time by
 * index, along with the pitch and the crosshair. drawFrame paints one ShotFrame onto a Pitch's
 * canvas: first the bare pitch, then the keeper, ball and striker in layers. Pitch only holds that
 * canvas and shows it, adding the crosshair on top at paint time.
 */
#include "match/screens/Pitch.h"

#include <QPainter>

#include "match/Match.h"
#include "match/MatchFlow.h"
#include "platform/Pictures.h"

namespace frb {

namespace {

constexpr int kFramesPerList = 22;
const QColor kBareGreen(0x2e, 0x8b, 0x36);

QString file(const std::string& s) { return QString::fromStdString(s); }

QPoint at(const Sprite& s) { return {twipsToPixels(s.x), twipsToPixels(s.y)}; }

// Frames are numbered from 1; element 0 of a list stays empty.
template <std::size_t N>
void drawFrom(QPainter& p, const std::array<KeyedPicture, N>& list, const QSize& size, const Sprite& s) {
    // Frame 0, or any number past the end of the list, draws nothing, so a sprite is hidden
    // through its frame number.
    if (s.frame < 1 || s.frame >= static_cast<int>(N)) return;
    drawKeyed(p, at(s), size, list[s.frame]);
}

}  // namespace

QString MatchPictures::frameFile(int i, int kit1, int kit2) {
    // Each figure list has 22 frames. For example, i = 45 gives list 2, frame 2, the second frame
    // of side 1's striker; i = 90 falls past the four lists and gives ball frame 90 - 88 + 1 = 3.
    const int list = i / kFramesPerList, n = i % kFramesPerList + 1;
    switch (list) {
    case 0: return file(keeperFrameFile(KeeperSet::Right, n));
    case 1: return file(keeperFrameFile(KeeperSet::Left, n));
    case 2: return file(strikerFrameFile(kit1, n));
    case 3: return file(strikerFrameFile(kit2, n));
    default: return file(ballFile(i - 4 * kFramesPerList + 1));
    }
}

void MatchPictures::loadFrame(int i, int kit1, int kit2) {
    // Indexes outside 0..92 are ignored, so the writes below stay within 1..22 for the figures and
    // 1..5 for the ball.
    if (i < 0 || i >= kFrameFiles) return;
    const int list = i / kFramesPerList, n = i % kFramesPerList + 1;
    const QString f = frameFile(i, kit1, kit2);
    switch (list) {
    case 0: keeperRight_[n] = KeyedPicture::load(f, kFigureKey); break;
    case 1: keeperLeft_[n] = KeyedPicture::load(f, kFigureKey); break;
    case 2: striker1_[n] = KeyedPicture::load(f, kFigureKey); break;
    case 3: striker2_[n] = KeyedPicture::load(f, kFigureKey); break;
    default: ball_[i - 4 * kFramesPerList + 1] = KeyedPicture::load(f, kBallKey); break;
    }
}

void MatchPictures::loadPitch() {
    pitch_ = loadPicture(QStringLiteral("_gif/feld.gif")).toImage().convertToFormat(QImage::Format_RGB32);
    crosshair_ = KeyedPicture::load(QStringLiteral("_gif/ziel.gif"), kCrosshairKey);
}

void MatchPictures::clear(QImage& canvas) const {
    // A pitch picture of the canvas's size is copied whole. Otherwise the canvas turns plain green
    // and the picture, if any, is drawn at its top left.
    if (pitch_.size() == canvas.size()) {
        canvas = pitch_.copy();
        return;
    }
    canvas.fill(kBareGreen);
    QPainter p(&canvas);
    p.drawImage(0, 0, pitch_);
}

void MatchPictures::drawFrame(QImage& canvas, const ShotFrame& fr, int side) const {
    clear(canvas);
    QPainter p(&canvas);
    // A list is drawn in the size of its first frame; both keeper lists take
    // the size of the first right-diving frame, both strikers that of side 1.
    const QSize ballSize = ball_[1].size();
    // Behind the keeper once it has passed him, in front of him before.
    if (fr.ballBehindKeeper) drawFrom(p, ball_, ballSize, fr.ball);
    drawFrom(p, fr.keeperSet == KeeperSet::Right ? keeperRight_ : keeperLeft_, keeperRight_[1].size(), fr.keeper);
    if (!fr.ballBehindKeeper) drawFrom(p, ball_, ballSize, fr.ball);
    // The striker is drawn last, so he covers both keeper and ball.
    drawFrom(p, side == 2 ? striker2_ : striker1_, striker1_[1].size(), fr.striker);
}

Pitch::Pitch(const QRect& geometry, QWidget* parent) : QWidget(parent) {
    setGeometry(geometry);
    // The canvas covers the whole widget, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_ = QImage(geometry.size(), QImage::Format_RGB32);
    canvas_.fill(kBareGreen);
}

void Pitch::setCrosshair(const KeyedPicture* picture, const QPoint& at) {
    crosshair_ = picture;
    crosshairAt_ = at;
    update();
}

void Pitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
    // The crosshair is laid over the canvas only while painting, so redrawing a frame on the
    // canvas keeps it in place, and a null picture hides it.
    if (crosshair_) drawKeyed(p, crosshairAt_, crosshair_->size(), *crosshair_);
}

}  // namespace frb
