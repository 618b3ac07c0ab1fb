#pragma once
// One goal chance of the watched match, step by step, without a window.
//
// The screen drives it so:
//   ChanceScene scene(g, vars, side);
//   scene.open();                       draw the opening picture, sleep pauseMs()
//   if (scene.userPlays()) {
//       scene.beginAim();               show "Schiessen"
//       while (scene.aiming()) {        "Schiessen" pressed -> pressShoot()
//           scene.aimStep();            crosshair at crosshairX/Y()
//           wait aimStepYields() units
//       }
//       scene.fixAim();
//   } else {
//       scene.computerShot();
//   }
//   while (!scene.shotOver()) {         "Schiessen" released -> releaseShoot()
//       ShotFrame fr = scene.nextFrame();   draw it, play fr.sound
//       wait fr.yieldUnits
//   }
//   scene.finish();                     books the goal; then show "weiter"
//
// All places are twips on the pitch; twipsToPixels() turns them into pixels.
#include "match/Match.h"

namespace frb {

enum class MatchSound { None, Start, Crowd, Kick, Goal, Post };
// File under the program folder, e.g. "sounds/schuss.mp3"; empty for None.
std::string soundFile(MatchSound s);
// The media player that plays it: 1 effects, 2 crowd, 3 chance effects.
int soundPlayer(MatchSound s);

enum class KeeperSet { Right, Left };  // torwart_ / torwart2_ frames

struct Sprite {
    int frame = 1;  // picture index in its frame list
    double x = 0;   // top left corner, twips
    double y = 0;
};

// Everything drawn in one frame of the shot, in drawing order: the ball
// (behind the keeper when ballBehindKeeper), the keeper, the ball (in front
// otherwise), the striker of the shooting side.
struct ShotFrame {
    int f = 0;
    bool ballBehindKeeper = false;
    Sprite ball;
    KeeperSet keeperSet = KeeperSet::Right;
    Sprite keeper;
    Sprite striker;
    MatchSound sound = MatchSound::None;
    bool powerBarVisible = false;
    double powerBarWidth = 0;
    long long yieldUnits = 1;
};

enum class ShotOutcome { Goal, Saved, Post, Wide };

class ChanceScene {
public:
    static constexpr double kKeeperX = 1660, kKeeperY = 300;
    static constexpr double kStrikerX = 3960, kStrikerY = 3360;
    static constexpr double kBallX = 4200, kBallY = 3960;
    static constexpr double kPivotX = 4560, kPivotY = 4440;  // start of the aiming line
    static constexpr double kGoalLineY = 1560;
    static constexpr int kFrames = 45;

    ChanceScene(GameState& g, MatchScreenVars& v, int side);

    int side() const { return side_; }
    int slot() const { return slot_; }
    int shooter() const { return shooter_; }  // Spielerliste index, 0 if none

    // Counts the chance and draws the aim's direction.
    void open();
    // What the pitch shows from the opening until the shot: the keeper
    // upright, the ball on the spot, the striker in his first frame.
    ShotFrame openingFrame() const;
    int pauseMs() const { return v_.ChancePause; }
    bool userPlays() const;
    // The yellow frame around the pitch while the career striker shoots.
    bool careerFrameShown() const { return careerFrame_; }

    // ---- the user's aim ----
    void beginAim();
    bool aiming() const { return v_.SchussGedrueckt == kFalse; }
    void aimStep();
    long long aimStepYields() const;
    double aimAngle() const { return Schussziel; }  // degrees while aiming
    double crosshairX() const { return X2; }
    double crosshairY() const { return Y2; }
    void pressShoot();
    void releaseShoot();
    // Fixes the direction, prepares the shot and draws the keeper's reaction.
    void fixAim();

    // ---- the computer's chance ----
    void computerShot();

    // ---- the shot ----
    ShotFrame nextFrame();
    bool shotOver() const { return frame_ >= kFrames; }
    // Goal test and booking after the last frame.
    ShotOutcome finish();

    // State for the screen and for checks.
    double target() const { return Schussziel; }
    int speed() const { return Schussstaerke; }
    int keeperReaction() const { return reaction_; }
    int sceneState() const { return Szenenstatus; }
    double powerBarWidth() const { return powerBar_; }

private:
    void prepareShot();
    void drawKeeperReaction();
    void keeperStep(int f, ShotFrame& out);
    void powerBarStep(int f);
    MatchSound arrive();

    GameState& g_;
    MatchScreenVars& v_;
    int side_;
    int slot_ = 0;
    int shooter_ = 0;
    bool userShot_ = false;
    bool careerFrame_ = false;
    bool released_ = false;
    bool postHit_ = false;
    bool powerBarShown_ = false;
    double powerBar_ = 0;
    int reaction_ = 8;
    int frame_ = 0;
    MatchSound pendingSound_ = MatchSound::None;

    int Szenenstatus = 0;
    double Schussziel = 0;
    double Zielschritt = 0;
    int Schussstaerke = 0;
    int TorwartPhase = 1;
    int BallPhase = 1;
    int SchuetzePhase = 1;
    // The line's end is held in single precision, so that the aim straight
    // up lands exactly on the pivot's x and gets the one-twip nudge.
    float X2 = 0;
    float Y2 = 0;
};

}  // namespace frb
