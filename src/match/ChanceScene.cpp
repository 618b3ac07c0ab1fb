/*
 * Runs one chance of the watched match as a state machine over GameState and MatchScreenVars: open
 * counts the chance, then either the user's aim (beginAim, aimStep until the shoot button, fixAim)
 * or computerShot fixes the target on the goal line, the speed and the keeper's reaction.
 * nextFrame then advances up to kFrames frames, moving ball, keeper and striker and filling the
 * power bar for a user shot. Szenenstatus carries the ball's state: 0 before the shot, 1 in
 * flight, 2 coming back after a save or post, 3 past the keeper; finish reads it to book the
 * result.
 */
#include "match/ChanceScene.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"

namespace frb {

namespace {

// Goal line divisions, twips on the pitch.
constexpr double kKeeperLeft = 4110, kKeeperRight = 5040, kGoalMiddle = 4575;
// Outer and inner edges of the posts: a target strictly between an outer and an inner edge hits a
// post, one strictly between the inner edges is in the mouth.
constexpr double kLeftPostOut = 1435, kPostLeft = 1775, kPostRight = 7375, kRightPostOut = 7715;
// The ball is judged once its y falls below kArrivalY; a ball past the keeper is put exactly at
// kNetY, which finish tests.
constexpr double kArrivalY = 1200, kNetY = 900;
// Each keeper phase widens his reach by this many twips on the side he dives to.
constexpr int kReachPerPhase = 120;

int intOf(float r, int n) { return static_cast<int>(std::floor(r * static_cast<float>(n))); }

bool inMouth(double t) { return t > kPostLeft && t < kPostRight; }
bool onPost(double t) {
    return (t > kLeftPostOut && t < kPostLeft) || (t > kPostRight && t < kRightPostOut);
}

struct PowerRow {
    double step;
    int frames;
};
// Growth of the power bar per frame and for how many frames, by level.
PowerRow powerRow(int level) {
    // Higher levels fill the bar faster for fewer frames: level 1 gives 150 x 13 = 1950, level 4
    // gives 400 x 5 = 2000; any other level leaves the bar still.
    switch (level) {
        case 1: return {150, 13};
        case 2: return {200, 10};
        case 3: return {300, 7};
        case 4: return {400, 5};
        default: return {0, 0};
    }
}

}  // namespace

std::string soundFile(MatchSound s) {
    switch (s) {
        case MatchSound::Start: return "sounds/start.mp3";
        case MatchSound::Crowd: return "sounds/crowd1.mp3";
        case MatchSound::Kick: return "sounds/schuss.mp3";
        case MatchSound::Goal: return "sounds/tor.mp3";
        case MatchSound::Post: return "sounds/pfosten.mp3";
        case MatchSound::None: break;
    }
    return {};
}

int soundPlayer(MatchSound s) {
    switch (s) {
        case MatchSound::Crowd: return 2;
        case MatchSound::Kick: return 3;
        case MatchSound::None: return 0;
        default: return 1;
    }
}

ChanceScene::ChanceScene(GameState& g, MatchScreenVars& v, int side)
    : g_(g), v_(v), side_(side == 2 ? 2 : 1) {
    slot_ = side_ == 1 ? v.StuermerTeam1 : v.StuermerTeam2;
    shooter_ = strikerOf(g, side_, slot_);
}

bool ChanceScene::userPlays() const {
    if (g_.EigeneSeite != side_) return false;
    // Outside career mode the user plays every chance of his side; in career mode only those of
    // his own striker slot.
    return g_.KarriereModus == kFalse || slot_ == g_.KarriereStuermerNr;
}

void ChanceScene::open() {
    g_.BallX = kBallX;
    g_.BallY = kBallY;
    if (Spieler* p = strikerRecord(g_, shooter_)) countUp(p->Chancen);
    Szenenstatus = 0;
    g_.Zielrichtung = static_cast<Int16>(intOf(rnd32(), 2));
    // At level 3 the aim starts moving 0.3 degrees per step.
    Zielschritt = g_.Level * 0.1;
    careerFrame_ = g_.EigeneSeite == side_ && g_.KarriereModus != kFalse &&
                   slot_ == g_.KarriereStuermerNr;
    Randomize();
}

ShotFrame ChanceScene::openingFrame() const {
    ShotFrame out;
    out.ball = {1, kBallX, kBallY};
    out.keeper = {1, kKeeperX, kKeeperY};
    out.striker = {1, kStrikerX, kStrikerY};
    return out;
}

// ---- the user's aim ----

void ChanceScene::beginAim() {
    // The start angle lies in 240..299 degrees; there the sine is negative, so the crosshair
    // starts above the pivot.
    g_.Zielwinkel = intOf(rnd32(), 60) + 240;
    Schussziel = g_.Zielwinkel;
    X2 = static_cast<float>(kPivotX + 3000 * std::cos(Schussziel * g_.Bogenmass));
    Y2 = static_cast<float>(kPivotY + 2500 * std::sin(Schussziel * g_.Bogenmass));
    v_.SchussGedrueckt = kFalse;
    released_ = false;
}

void ChanceScene::aimStep() {
    int level = g_.Level;
    Schussziel += g_.Zielrichtung == 0 ? Zielschritt : -Zielschritt;
    // At 321 and 219 the direction flips and the step grows by Level x 0.15, capped at 2: at level
    // 2 the step of 0.2 becomes 0.5 after the first turn.
    if (Schussziel > 321) {
        g_.Zielrichtung = 1;
        Zielschritt += level * 0.15;
    }
    if (Schussziel < 219) {
        g_.Zielrichtung = 0;
        Zielschritt += level * 0.15;
    }
    if (Zielschritt > 2) Zielschritt = 2;
    // The turn happens one step late, so the angle can overshoot by one
    // step; it must never reach the horizontal, where the line would not
    // meet the goal line at all.
    Schussziel = std::clamp(Schussziel, 217.0, 323.0);
    // The reach uses the previous crosshair's distance from the pivot, so the line stretches
    // further the flatter the aim.
    double reach = 3000 + std::fabs(double(X2) - kPivotX) / 2;
    X2 = static_cast<float>(kPivotX + std::cos(Schussziel * g_.Bogenmass) * reach);
    Y2 = static_cast<float>(kPivotY + 2500 * std::sin(Schussziel * g_.Bogenmass));
}

long long ChanceScene::aimStepYields() const {
    // Performance 1 or less waits one unit; above it 100 units per Performance step, e.g. 3 gives
    // 301.
    return 1 + (g_.Performance > 1 ? static_cast<long long>(g_.Performance) * 100 : 0);
}

void ChanceScene::pressShoot() { v_.SchussGedrueckt = kTrue; }

void ChanceScene::releaseShoot() {
    v_.SchussGedrueckt = kTrue;
    released_ = true;
}

void ChanceScene::fixAim() {
    // Projects the crosshair line onto the goal line, turning Schussziel from an angle into a
    // goal-line x: Y2 = 2440 gives ratio 2880 / 2000 = 1.44 times the crosshair's x offset.
    double ratio = (kPivotY - kGoalLineY) / (kPivotY - double(Y2));
    if (X2 == static_cast<float>(kPivotX)) X2 = static_cast<float>(kPivotX + 1);
    Schussziel = kPivotX + (double(X2) - kPivotX) * ratio;
    // A press and release that both came before the shot started count as
    // a tap: the bar stays empty instead of running full by itself.
    v_.SchussGedrueckt = released_ ? kTrue : kFalse;
    powerBarShown_ = true;
    powerBar_ = 0;
    Schussstaerke = 0;
    userShot_ = true;
    prepareShot();
    Schussziel += 187;
    drawKeeperReaction();
}

// ---- the computer's chance ----

void ChanceScene::computerShot() {
    int level = g_.Level;
    double attack = g_.AktuellesSpiel[side_].Offensive * 10;
    int half = intOf(rnd32(), 2);
    int roll = intOf(rnd32(), 130 - 10 * level);
    // A roll no higher than the attack aims up to 2335 twips beyond one side of the keeper's zone;
    // otherwise the target lies up to 4095 twips either side of the middle and can hit the keeper,
    // a post or go wide.
    if (attack >= roll) {
        Schussziel = half == 0 ? kKeeperLeft - intOf(rnd32(), 2335)
                               : intOf(rnd32(), 2335) + kKeeperRight;
    } else {
        Schussziel = half == 0 ? kGoalMiddle - intOf(rnd32(), 4095) - 1
                               : intOf(rnd32(), 4095) + kGoalMiddle + 1;
    }
    // The away side's speed roll is ten times wider: it rarely shoots fast.
    int k = side_ == 1 ? 130 : 1130;
    int speedRoll = intOf(rnd32(), k - 10 * level);
    bool fast = side_ == 1 ? attack >= speedRoll : attack > speedRoll;
    // A fast shot has speed 13, any other 8..12.
    Schussstaerke = fast ? 13 : intOf(rnd32(), 5) + 8;
    userShot_ = false;
    prepareShot();
    drawKeeperReaction();
}

void ChanceScene::prepareShot() {
    g_.BallX = kBallX;
    g_.BallY = kBallY;
    TorwartPhase = BallPhase = SchuetzePhase = 1;
    // State 1 lets nextFrame move the ball once frame 13 is past.
    Szenenstatus = 1;
    frame_ = 0;
    postHit_ = false;
}

void ChanceScene::drawKeeperReaction() {
    double defence = g_.AktuellesSpiel[3 - side_].Defensive;
    int roll = intOf(rnd32(), 130 - g_.Level);
    // Defensive 6 with a roll above 6 starts the keeper at frame 23 - 6 = 17; a roll of 6 or less
    // starts him at 23 - 8 = 15.
    reaction_ = roll > defence ? static_cast<int>(roundHalfEven(defence)) : 8;
}

// ---- the shot ----

void ChanceScene::keeperStep(int f, ShotFrame& out) {
    double t = Schussziel;
    out.keeper = {TorwartPhase, kKeeperX, kKeeperY};
    // Until frame 23 - reaction_ the keeper stands in the right-hand set at his current phase.
    if (f < 23 - reaction_) {
        out.keeperSet = KeeperSet::Right;
        out.keeper.frame = TorwartPhase;
        return;
    }
    // He dives only for targets outside his own zone, at most to phase 22.
    if ((t < kKeeperLeft || t > kKeeperRight) && TorwartPhase < 22) ++TorwartPhase;
    // A target exactly on a zone border stays with the upright keeper of the
    // middle; such a shot is never decided, so it ends as no goal.
    out.keeperSet = t > kKeeperRight ? KeeperSet::Right : KeeperSet::Left;
    out.keeper.frame = TorwartPhase;
}

void ChanceScene::powerBarStep(int f) {
    PowerRow row = powerRow(g_.Level);
    // The bar grows until releaseShoot sets SchussGedrueckt and only within the level's frame
    // count; each growth step adds one to the speed.
    if (powerBar_ < 1950 && v_.SchussGedrueckt == kFalse && f <= row.frames) {
        powerBar_ += row.step;
        ++Schussstaerke;
    }
    // A bar past 1900 overrides the aim with the goal's middle, inside the keeper's zone.
    if (powerBar_ > 1900) Schussziel = kGoalMiddle;
}

MatchSound ChanceScene::arrive() {
    double t = Schussziel;
    // BallX + 375 is the point pastKeeper later sets back to the target by storing t - 375.
    double b = g_.BallX + 375;
    double reachRight = kKeeperRight + kReachPerPhase * TorwartPhase;
    double reachLeft = kKeeperLeft - kReachPerPhase * TorwartPhase;
    auto pastKeeper = [&] {
        Szenenstatus = 3;
        g_.BallY = kNetY;
        g_.BallX = t - 375;
        return inMouth(t) ? MatchSound::Goal : MatchSound::None;
    };
    MatchSound sound = MatchSound::None;
    // For a target right of the keeper, a ball still inside his reach is saved, one beyond it
    // passes him.
    if (t > kKeeperRight && b < reachRight) Szenenstatus = 2;
    if (t > kKeeperRight && b > reachRight) sound = pastKeeper();
    // Read again because pastKeeper may have moved the ball.
    b = g_.BallX + 375;
    if (t < kKeeperLeft && b > reachLeft) Szenenstatus = 2;
    if (t < kKeeperLeft && b < reachLeft) sound = pastKeeper();
    if (t > kKeeperLeft && t < kKeeperRight) Szenenstatus = 2;
    if (onPost(t)) {
        // The post sends back even a ball that just beat the keeper.
        Szenenstatus = 2;
        postHit_ = true;
        sound = MatchSound::Post;
    }
    return sound;
}

ShotFrame ChanceScene::nextFrame() {
    ShotFrame out;
    if (shotOver()) return out;
    int f = ++frame_;
    out.f = f;
    out.ballBehindKeeper = Szenenstatus == 3;
    out.ball = {BallPhase, g_.BallX, g_.BallY};
    keeperStep(f, out);
    out.striker = {SchuetzePhase, kStrikerX, kStrikerY};
    // The kick sounds at frame 13, the frame after which the ball starts to move.
    pendingSound_ = f == 13 ? MatchSound::Kick : MatchSound::None;
    if (userShot_) powerBarStep(f);
    if (f < 23) SchuetzePhase = f;
    if (g_.BallY > kArrivalY && f > 13 && Szenenstatus == 1) {
        // At least speed 8, so a user shot with an empty bar still reaches the goal.
        if (Schussstaerke < 8) Schussstaerke = 8;
        g_.BallY -= 20.0 * Schussstaerke;
        if (BallPhase < 5) ++BallPhase;
        // Speed 10 on its first step takes BallY to 3760: divisor 2960 / 200 = 14.8, so the ball
        // covers 1/14.8 of the way to the target; at BallY 1000 the divisor is 1.
        g_.BallX = kGoalMiddle + (Schussziel - kGoalMiddle) / (2960 / (3960 - g_.BallY)) - 375;
    }
    if (Szenenstatus == 2) {
        // A saved or post ball comes back, slowing by one per frame, and its picture follows the
        // speed once it is below 6.
        g_.BallY += 20.0 * Schussstaerke;
        if (Schussstaerke > 0) --Schussstaerke;
        if (BallPhase > 1 && Schussstaerke < 6) BallPhase = Schussstaerke;
    }
    if (g_.BallY < kArrivalY && Szenenstatus == 1) {
        MatchSound s = arrive();
        if (s != MatchSound::None) pendingSound_ = s;
    }
    if (g_.BallY <= kArrivalY && BallPhase > 1) --BallPhase;
    out.sound = g_.Sound == 1 ? pendingSound_ : MatchSound::None;
    out.powerBarVisible = powerBarShown_;
    out.powerBarWidth = powerBar_;
    out.yieldUnits =
        1 + (g_.Performance > 1 ? static_cast<long long>(v_.Wartefaktor) * g_.Performance : 0);
    return out;
}

ShotOutcome ChanceScene::finish() {
    careerFrame_ = false;
    double t = Schussziel;
    bool goal = g_.BallY == kNetY && inMouth(t);
    Spieler* p = strikerRecord(g_, shooter_);
    if (goal) {
        if (side_ == 1) ++g_.ToreTeam1; else ++g_.ToreTeam2;
        // Player counters change only for competitions above 0; the team goal and the goal line
        // are booked regardless.
        if (p && g_.Wettbewerb > 0) {
            countUp(p->Gesamttore);
            switch (g_.Wettbewerb) {
                case 1: countUp(p->Ligatore); break;
                case 2: countUp(p->Pokaltore); break;
                case 3: countUp(p->EPokaltore); break;
                case 4: countUp(p->CPokaltore); break;
                default: break;
            }
        }
        addGoalLine(g_, goalLine(g_.Spielminute, g_.ToreTeam1, g_.ToreTeam2,
                                 p ? p->Name : std::string()));
    }
    // Recomputed even without a goal, because open has already counted the chance.
    if (p && p->Chancen > 0) p->Trefferquote = double(p->Gesamttore) / p->Chancen;
    if (goal) return ShotOutcome::Goal;
    if (postHit_) return ShotOutcome::Post;
    // State 3 without a goal means the ball passed the keeper outside the mouth.
    if (Szenenstatus == 3) return ShotOutcome::Wide;
    return ShotOutcome::Saved;
}

}  // namespace frb
