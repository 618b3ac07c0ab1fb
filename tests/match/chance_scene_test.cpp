// One chance scene run frame by frame without a window: the computer's shot,
// the keeper, the flight and its outcome at the zone borders, the user's aim
// and power bar, and the booking.
#include <cmath>
#include <optional>
#include <vector>

#include "MatchFixture.h"

namespace frb::test {
namespace {

class ChanceSceneTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // Side 1 (attack 6) shoots by the computer at side 2's keeper.
        g().EigeneSeite = 2;
        g().AktuellesSpiel[2].Defensive = 6;
        g().Spielminute = 23;
        g().Bogenmass = 4.0 * std::atan(1.0) / 180.0;  // as the match's set-up leaves it
        vars.ChancePause = 1000;
        vars.Wartefaktor = 500;
        vars.StuermerTeam1 = vars.StuermerTeam2 = 1;
    }

    // The draws of a computer shot by side 1 at `target` with `speed`,
    // in the order the scene makes them, then the keeper's roll.
    static void scriptComputerShot(int target, int speed, double keeperRoll) {
        std::vector<double> r = {0.0};  // the aim's direction, drawn at the opening
        const bool left = target < 4575;
        r.push_back(left ? 0.0 : 0.75);
        const bool onTarget = left ? target >= 1776 && target <= 4110 : target >= 5040 && target <= 7374;
        if (onTarget) {
            r.push_back(0.0);  // roll 0: on target
            r.push_back(((left ? 4110 - target : target - 5040) + 0.5) / 2335);
        } else {
            r.push_back(0.999);  // roll 119 beats attack 60: loose
            r.push_back(((left ? 4574 - target : target - 4576) + 0.5) / 4095);
        }
        if (speed == 13) {
            r.push_back(0.0);
        } else {
            r.push_back(0.999);
            r.push_back((speed - 8 + 0.5) / 5);
        }
        r.push_back(keeperRoll);
        for (double v : r) rng().script({v});
    }

    struct Run {
        std::vector<ShotFrame> frames;
        std::vector<double> ballY;  // after each frame
        std::vector<int> state;     // after each frame
        ShotOutcome outcome{};
        std::vector<MatchSound> sounds() const {
            std::vector<MatchSound> s;
            for (const ShotFrame& f : frames)
                if (f.sound != MatchSound::None) s.push_back(f.sound);
            return s;
        }
        // First frame after which the scene has left its flight.
        int arrival() const {
            for (std::size_t i = 0; i < state.size(); ++i)
                if (state[i] != 1) return static_cast<int>(i) + 1;
            return 0;
        }
    };

    Run shoot(ChanceScene& scene) {
        Run run;
        while (!scene.shotOver()) {
            run.frames.push_back(scene.nextFrame());
            run.ballY.push_back(g().BallY);
            run.state.push_back(scene.sceneState());
        }
        run.outcome = scene.finish();
        return run;
    }

    Run computerShot(int target, int speed, double keeperRoll, int side = 1) {
        g().EigeneSeite = static_cast<Int16>(3 - side);
        scriptComputerShot(target, speed, keeperRoll);
        ChanceScene scene(g(), vars, side);
        scene.open();
        EXPECT_FALSE(scene.userPlays());
        scene.computerShot();
        EXPECT_EQ(scene.target(), target);
        EXPECT_EQ(scene.speed(), speed);
        return shoot(scene);
    }

    // The user's chance of side 1 aimed at a fixed angle: with level 0 the
    // line keeps its angle and only its reach settles.
    ChanceScene& aimAt(std::optional<ChanceScene>& scene, int angle, int level) {
        g().EigeneSeite = 1;
        g().Level = 0;
        rng().script({0.0, (angle - 240 + 0.5) / 60, 0.0});  // direction, start angle, keeper
        scene.emplace(g(), vars, 1);
        scene->open();
        EXPECT_TRUE(scene->userPlays());
        scene->beginAim();
        for (int i = 0; i < 60; ++i) scene->aimStep();
        g().Level = static_cast<Int16>(level);
        return *scene;
    }
};

// The ball first rises in frame 14 and drops below y 1200 in a frame set
// by its speed; the arrival is decided in that same frame.
TEST_F(ChanceSceneTest, ArrivalFrameBySpeed) {
    const struct {
        int speed, arrival;
    } cases[] = {{8, 31}, {9, 29}, {10, 27}, {11, 26}, {12, 25}, {13, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        Run run = computerShot(3000, c.speed, 0.0);
        ASSERT_EQ(run.frames.size(), 45u);
        EXPECT_EQ(run.ballY[12], 3960) << "still on the spot after the kick's frame";
        EXPECT_LT(run.ballY[13], 3960);
        EXPECT_EQ(run.arrival(), c.arrival);
        EXPECT_GE(run.ballY[c.arrival - 2], 1200);
        EXPECT_LT(run.ballY[c.arrival - 1], 1200);
        EXPECT_EQ(run.frames[12].sound, MatchSound::Kick);
    }
}

// A keeper diving from frame 17 meets a ball of speed 8 in frame 31 with
// phase 16: he reaches x 2190 on the left and 6960 on the right. Posts
// always send the ball back; the borders of the mouth and the posts are
// themselves wide; the keeper's zone is always saved; a target exactly on
// its border is decided by no test and is no goal.
TEST_F(ChanceSceneTest, OutcomeAtTheZoneBorders) {
    using S = MatchSound;
    const struct {
        int target;
        ShotOutcome outcome;
        S sound;
    } cases[] = {
        {2123, ShotOutcome::Goal, S::Goal},   {2124, ShotOutcome::Saved, S::None},
        {7026, ShotOutcome::Saved, S::None},  {7027, ShotOutcome::Goal, S::Goal},
        {1776, ShotOutcome::Goal, S::Goal},   {7374, ShotOutcome::Goal, S::Goal},
        {1775, ShotOutcome::Wide, S::None},   {7375, ShotOutcome::Wide, S::None},
        {1774, ShotOutcome::Post, S::Post},   {7376, ShotOutcome::Post, S::Post},
        {1436, ShotOutcome::Post, S::Post},   {7714, ShotOutcome::Post, S::Post},
        {1435, ShotOutcome::Wide, S::None},   {7715, ShotOutcome::Wide, S::None},
        {600, ShotOutcome::Wide, S::None},    {4111, ShotOutcome::Saved, S::None},
        {5039, ShotOutcome::Saved, S::None},  {4110, ShotOutcome::Saved, S::None},
        {5040, ShotOutcome::Saved, S::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const int before = g().ToreTeam1;
        Run run = computerShot(c.target, 8, 0.999);  // roll 128 > 6: R = 6
        EXPECT_EQ(run.outcome, c.outcome);
        EXPECT_EQ(g().ToreTeam1 - before, c.outcome == ShotOutcome::Goal ? 1 : 0);
        std::vector<S> want = {S::Kick};
        if (c.sound != S::None) want.push_back(c.sound);
        EXPECT_EQ(run.sounds(), want);
        const int arrival = run.arrival();
        if (c.target == 4110 || c.target == 5040) {
            EXPECT_EQ(arrival, 0) << "no arrival test takes the ball";
            continue;
        }
        EXPECT_EQ(arrival, 31);
        // What the last frame shows: in the net behind the keeper only when past him.
        const ShotFrame& last = run.frames.back();
        const bool past = c.outcome == ShotOutcome::Goal || c.outcome == ShotOutcome::Wide;
        EXPECT_EQ(last.ballBehindKeeper, past);
        if (past) {
            EXPECT_EQ(last.ball.y, 900);
            EXPECT_EQ(last.ball.x, c.target - 375);
        }
    }
    // Without sound the same shots are played in silence.
    g().Sound = 0;
    Run quiet = computerShot(2123, 8, 0.999);
    EXPECT_EQ(quiet.outcome, ShotOutcome::Goal);
    EXPECT_TRUE(quiet.sounds().empty());
}

// The keeper's reaction R from his defence and his roll, the frame he
// starts to dive in (23 - R), and the picture he dives in by the target.
TEST_F(ChanceSceneTest, KeeperChoiceAndDive) {
    const struct {
        double defence, roll;
        int target, reaction;
        KeeperSet set;
        int lastPhase;
    } cases[] = {
        {6, 0.999, 3000, 6, KeeperSet::Left, 22},
        {6.5, 0.999, 3000, 6, KeeperSet::Left, 22},   // halves to even
        {7.5, 0.999, 6000, 8, KeeperSet::Right, 22},  // halves to even
        {8, 0.999, 6000, 8, KeeperSet::Right, 22},
        {3, 0.0, 3000, 8, KeeperSet::Left, 22},      // roll 0 is not above 3: the rare early dive
        {6, 0.05, 3000, 8, KeeperSet::Left, 22},     // roll 6 is not above 6
        {6, 0.055, 3000, 6, KeeperSet::Left, 22},    // roll 7 is
        {6, 0.999, 4500, 6, KeeperSet::Left, 1},     // a shot at him: he stays upright
        {6, 0.999, 5000, 6, KeeperSet::Left, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defence << " " << c.roll << " " << c.target);
        g().AktuellesSpiel[2].Defensive = c.defence;
        scriptComputerShot(c.target, 12, c.roll);
        ChanceScene scene(g(), vars, 1);
        scene.open();
        scene.computerShot();
        EXPECT_EQ(scene.keeperReaction(), c.reaction);
        const int dive = 23 - c.reaction;
        for (int f = 1; f <= ChanceScene::kFrames; ++f) {
            const ShotFrame fr = scene.nextFrame();
            if (f < dive) {
                EXPECT_EQ(fr.keeperSet, KeeperSet::Right) << f;
                EXPECT_EQ(fr.keeper.frame, 1) << f;
            } else {
                EXPECT_EQ(fr.keeperSet, c.set) << f;
                const int phase = c.lastPhase == 1 ? 1 : std::min(22, f - dive + 2);
                EXPECT_EQ(fr.keeper.frame, phase) << f;
            }
            EXPECT_EQ(fr.keeper.x, ChanceScene::kKeeperX);
            EXPECT_EQ(fr.keeper.y, ChanceScene::kKeeperY);
        }
        scene.finish();
    }
}

// On target means between the posts and never inside the keeper's zone;
// the higher the level, the more often the computer is on target. The
// away side's speed roll is ten times wider and needs a strictly higher
// attack.
TEST_F(ChanceSceneTest, ComputerTargetAndSpeed) {
    const struct {
        int side, level;
        double half, roll, place;
        int target;
    } targets[] = {
        {1, 1, 0.0, 0.0, 0.0, 4110},         {1, 1, 0.0, 0.0, 0.99999, 1776},
        {1, 1, 0.75, 0.0, 0.0, 5040},        {1, 1, 0.75, 0.0, 0.99999, 7374},
        {1, 1, 0.0, 0.999, 0.0, 4574},       {1, 1, 0.0, 0.999, 0.99999, 480},
        {1, 1, 0.75, 0.999, 0.0, 4576},      {1, 1, 0.75, 0.999, 0.99999, 8670},
        {1, 1, 0.0, 60.5 / 120, 0.0, 4110},  {1, 1, 0.0, 61.5 / 120, 0.0, 4574},  // roll 60 on, 61 loose
        {1, 4, 0.0, 60.5 / 90, 0.0, 4110},   {1, 4, 0.0, 61.5 / 90, 0.0, 4574},
        {2, 1, 0.0, 40.5 / 120, 0.0, 4110},  {2, 1, 0.0, 41.5 / 120, 0.0, 4574},  // attack 4
    };
    for (const auto& c : targets) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " level " << c.level << " target " << c.target);
        g().Level = static_cast<Int16>(c.level);
        rng().script({0.0, c.half, c.roll, c.place, 0.0, 0.0});
        ChanceScene scene(g(), vars, c.side);
        scene.open();
        scene.computerShot();
        EXPECT_EQ(scene.target(), c.target);
        EXPECT_EQ(rng().scriptedLeft(), 0u);
        scene.finish();
    }
    const struct {
        int side, level, roll;
        bool fast;
    } speeds[] = {
        {1, 1, 60, true}, {1, 1, 61, false}, {1, 3, 60, true},
        {2, 1, 39, true}, {2, 1, 40, false},  // side 2: attack 40 must beat the roll
    };
    for (const auto& c : speeds) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " roll " << c.roll);
        g().Level = static_cast<Int16>(c.level);
        const int width = (c.side == 1 ? 130 : 1130) - 10 * c.level;
        rng().script({0.0, 0.0, 0.0, 0.0, (c.roll + 0.5) / width, 0.5, 0.0});
        ChanceScene scene(g(), vars, c.side);
        scene.open();
        scene.computerShot();
        EXPECT_EQ(scene.speed(), c.fast ? 13 : 10);
        EXPECT_EQ(rng().scriptedLeft(), c.fast ? 1u : 0u) << "a fast shot draws no speed";
        rng().clearScript();
        scene.finish();
    }
}

// Held at a fixed angle, the aim meets the goal line where the worked
// values say; straight up the line's end is moved one twip to the right.
TEST_F(ChanceSceneTest, AimTargetFromTheAngle) {
    const struct {
        int angle;
        double target;
    } cases[] = {{240, 2090}, {250, 3230}, {260, 4080}, {270, 4748}, {280, 5410}, {290, 6260}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        std::optional<ChanceScene> scene;
        aimAt(scene, c.angle, 1);
        EXPECT_EQ(scene->aimAngle(), c.angle) << "level 0 never turns the line";
        scene->pressShoot();
        EXPECT_FALSE(scene->aiming());
        scene->fixAim();
        EXPECT_NEAR(scene->target(), c.target, 5);
        scene->finish();
    }
}

// The angle swings by a step that grows at every turn (by level x 0.15,
// at most 2 degrees) and turns one step late, so it stays within 217..323.
TEST_F(ChanceSceneTest, AimSwingsFasterAfterEachTurnAndStaysInItsBounds) {
    const struct {
        int level;
        std::vector<double> steps;  // before the first turn, then after each turn
    } cases[] = {{4, {0.4, 1.0, 1.6, 2.0, 2.0}}, {1, {0.1, 0.25, 0.4, 0.55}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        g().EigeneSeite = 1;
        g().Level = static_cast<Int16>(c.level);
        rng().script({0.0, 0.5 / 60});  // rising, from 240
        ChanceScene scene(g(), vars, 1);
        scene.open();
        scene.beginAim();
        std::vector<double> seen;
        double prev = scene.aimAngle(), lo = prev, hi = prev;
        int direction = 1;
        for (int i = 0; i < 20000 && seen.size() < c.steps.size(); ++i) {
            scene.aimStep();
            const double now = scene.aimAngle(), d = now - prev;
            if (seen.empty() || (d > 0) != (direction > 0)) {
                seen.push_back(std::abs(d));
                direction = d > 0 ? 1 : -1;
            }
            lo = std::min(lo, now);
            hi = std::max(hi, now);
            prev = now;
        }
        ASSERT_EQ(seen.size(), c.steps.size());
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.steps[k], 1e-9) << k;
        EXPECT_GE(lo, 217);
        EXPECT_LE(hi, 323);
        EXPECT_GT(hi, 321) << "the turn comes one step late";
        scene.pressShoot();
        scene.fixAim();
        scene.finish();
    }
}

// The power bar grows while "Schiessen" is held, each step adding a speed
// unit; held until it passes 1900 the shot goes to the middle of the
// keeper's zone. A tap before the shot starts leaves the bar empty.
TEST_F(ChanceSceneTest, PowerBarSetsSpeedAndTheFullBarAimsAtTheKeeper) {
    const struct {
        int level;
        int releaseAfter;  // frame, 0 = held to the end, -1 = released before the shot
        double width;
        int speed;
        bool centred;
    } cases[] = {
        {1, 0, 1950, 13, true}, {2, 0, 2000, 10, true}, {3, 0, 2100, 8, true}, {4, 0, 2000, 8, true},
        {1, 12, 1800, 12, false}, {2, 9, 1800, 9, false}, {3, 3, 900, 8, false}, {1, -1, 0, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " release " << c.releaseAfter);
        std::optional<ChanceScene> scene;
        aimAt(scene, 250, c.level);
        const double aimed = 3229.6;
        scene->pressShoot();
        if (c.releaseAfter < 0) scene->releaseShoot();
        scene->fixAim();
        for (int f = 1; f <= 14; ++f) {
            const ShotFrame fr = scene->nextFrame();
            EXPECT_TRUE(fr.powerBarVisible);
            if (f == c.releaseAfter) scene->releaseShoot();
        }
        EXPECT_EQ(scene->powerBarWidth(), c.width);
        EXPECT_EQ(scene->speed(), c.speed);
        EXPECT_NEAR(scene->target(), c.centred ? 4575 : aimed, c.centred ? 0 : 1);
        while (!scene->shotOver()) scene->nextFrame();
        const ShotOutcome outcome = scene->finish();
        if (c.centred) {
            EXPECT_EQ(outcome, ShotOutcome::Saved) << "always saved in the keeper's zone";
        }
    }
}

// A goal counts for the side in every match, for the striker's tallies
// only in a competition; the goal line and the title name side 1 first.
TEST_F(ChanceSceneTest, GoalIsBookedByCompetition) {
    const struct {
        int wettbewerb, side;
        const char* line;
    } cases[] = {
        {0, 1, " 23. Minute   1 : 0   durch Anton Hübner"},
        {1, 1, " 23. Minute   1 : 0   durch Anton Hübner"},
        {2, 2, " 23. Minute   0 : 1   durch Bela Rost"},
        {3, 1, " 23. Minute   1 : 0   durch Anton Hübner"},
        {4, 2, " 23. Minute   0 : 1   durch Bela Rost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wettbewerb);
        clearScore(g());
        g().Wettbewerb = static_cast<Int16>(c.wettbewerb);
        g().AktuellesSpiel[1].Defensive = 6;
        Spieler& p = striker(c.side, 1);
        const Spieler was = p;
        Run run = computerShot(c.side == 1 ? 2123 : 7027, 8, 0.999, c.side);
        ASSERT_EQ(run.outcome, ShotOutcome::Goal);
        EXPECT_EQ(c.side == 1 ? g().ToreTeam1 : g().ToreTeam2, 1);
        EXPECT_EQ(g().TorZeilenAnzahl, 1);
        EXPECT_EQ(g().TorZeilen[1], c.line);
        const int counts = c.wettbewerb > 0 ? 1 : 0;
        EXPECT_EQ(p.Chancen, was.Chancen + 1);
        EXPECT_EQ(p.Gesamttore, was.Gesamttore + counts);
        EXPECT_EQ(p.Ligatore, was.Ligatore + (c.wettbewerb == 1));
        EXPECT_EQ(p.Pokaltore, was.Pokaltore + (c.wettbewerb == 2));
        EXPECT_EQ(p.EPokaltore, was.EPokaltore + (c.wettbewerb == 3));
        EXPECT_EQ(p.CPokaltore, was.CPokaltore + (c.wettbewerb == 4));
        EXPECT_DOUBLE_EQ(p.Trefferquote, double(p.Gesamttore) / p.Chancen);
        EXPECT_EQ(matchTitle(g()), c.side == 1 ? ". Spielminute   Kickers Auenthal - SV Birkenried = 1 : 0"
                                               : ". Spielminute   Kickers Auenthal - SV Birkenried = 0 : 1");
    }
}

// Goals past the twentieth still count for the side and the striker; the
// goal lines stop at the table's end.
TEST_F(ChanceSceneTest, GoalsPastTheLineTableAreStillBooked) {
    g().ToreTeam1 = 20;
    g().TorZeilenAnzahl = 20;
    for (int i = 1; i <= 20; ++i) g().TorZeilen[i] = "Tor " + std::to_string(i);
    const int goals = striker(1, 1).Ligatore;
    Run run = computerShot(2123, 8, 0.999);
    ASSERT_EQ(run.outcome, ShotOutcome::Goal);
    EXPECT_EQ(g().ToreTeam1, 21);
    EXPECT_EQ(g().TorZeilenAnzahl, 20);
    EXPECT_EQ(g().TorZeilen[20], "Tor 20");
    EXPECT_EQ(striker(1, 1).Ligatore, goals + 1);
}

// The user aims every chance of his side; in the career mode only those of
// his own striker, framed in yellow.
TEST_F(ChanceSceneTest, WhoPlaysTheChance) {
    const struct {
        int eigeneSeite, side;
        Bool16 karriere;
        int slot, karriereNr;
        bool user;
    } cases[] = {
        {1, 1, kFalse, 2, 0, true}, {1, 2, kFalse, 2, 0, false}, {2, 2, kFalse, 1, 0, true},
        {1, 1, kTrue, 2, 2, true},  {1, 1, kTrue, 3, 2, false},  {1, 2, kTrue, 2, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eigeneSeite << c.side << c.karriere << c.slot << c.karriereNr);
        g().EigeneSeite = static_cast<Int16>(c.eigeneSeite);
        g().KarriereModus = c.karriere;
        g().KarriereStuermerNr = static_cast<Int16>(c.karriereNr);
        vars.StuermerTeam1 = vars.StuermerTeam2 = c.slot;
        ChanceScene scene(g(), vars, c.side);
        scene.open();
        EXPECT_EQ(scene.userPlays(), c.user);
        EXPECT_EQ(scene.careerFrameShown(), c.user && c.karriere == kTrue);
        EXPECT_EQ(scene.shooter(), g().AktuellesSpiel[c.side].Stuermer[c.slot]);
    }
}

}  // namespace
}  // namespace frb::test
