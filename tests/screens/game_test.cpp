// The watched match on the match screen, played by pressing "Schiessen" and
// "weiter" whenever they show, on a clock that never really waits.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "MatchScreenFixture.h"
#include "base/Random.h"
#include "match/Match.h"
#include "match/MatchScreens.h"
#include "match/screens/Ergebnis.h"
#include "match/screens/Game.h"
#include "match/screens/Testspielstart.h"
#include "platform/Media.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Hilfe.h"

namespace frb {
namespace {

using test::click;
using test::sendMouse;
using test::settle;

// Presses the buttons of the match screen as they show: "Schiessen" by
// turns as a tap and held until the power bar has grown, "weiter" after
// every chance. What it saw of each chance is kept for the checks.
class Player {
public:
    struct Seen {
        QString minute, status, title;
    };

    // The timer ticks whenever an event loop runs, including the loops the screen runs inside a
    // click or show while the match plays, so the Player presses buttons without the test getting
    // control back.
    Player() {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start();
    }
    // Runs once, at the first "weiter" after a chance.
    void atFirstWeiter(std::function<void(Game*)> f) { first_ = std::move(f); }
    // Returns the scenes recorded at each chance's "weiter", in the order they were shown.
    const std::vector<Seen>& seen() const { return seen_; }
    // Counts every press of "Schiessen", both the taps and the held presses.
    int shots() const { return shots_; }

private:
    // Does at most one thing per tick, in this order: release a held "Schiessen", press
    // "Schiessen" if it shows, otherwise press "weiter" if it shows. busy_ stops a nested tick
    // from acting while a click it sent is still being handled.
    void act() {
        auto* g = ScreenStack::instance().find<Game>();
        if (busy_ || !g) return;
        busy_ = true;
        ImageButton* schiessen = g->button(2);
        auto* bar = g->findChild<QLabel*>("Picture6");
        // Releases once the button has gone or the power bar is at least 40 pixels wide. Without
        // the hidden check a press held into the next scene would keep holding_ set, and the
        // "weiter" branch would never be reached.
        if (holding_ && (schiessen->isHidden() || bar->width() >= 40)) {
            sendMouse(schiessen, QEvent::MouseButtonRelease, QPoint(5, 5));
            holding_ = false;
        } else if (!holding_ && !schiessen->isHidden()) {
            ++shots_;
            // Odd shots are taps and even shots are held. Shot 1 is a click, shot 2 is a press
            // released on a later tick, and shot 3 is a click again.
            if (shots_ % 2 == 1) {
                click(schiessen);
            } else {
                sendMouse(schiessen, QEvent::MouseButtonPress, QPoint(5, 5));
                holding_ = true;
            }
        } else if (!g->button(0)->isHidden()) {
            // Reads minute, status and title before "weiter" is clicked, because the click moves
            // the screen on and the labels change.
            seen_.push_back({g->findChild<QLabel*>("Label1")->text(), g->findChild<QLabel*>("labStatus")->text(),
                             g->title()->text()});
            // std::exchange empties first_ before the call, so the callback runs only once even if
            // ticks fire inside it.
            if (first_) std::exchange(first_, nullptr)(g);
            click(g->button(0));
        }
        busy_ = false;
    }

    QTimer timer_;
    bool busy_ = false;
    // Set from the press of a held shot until its release.
    bool holding_ = false;
    int shots_ = 0;
    std::function<void(Game*)> first_;
    std::vector<Seen> seen_;
};

class GameTest : public test::MatchScreenFixture {
protected:
    // The fixed seed makes the match replay the same way each time. The later ASSERT_GT on the
    // computer's goals relies on seed 11.
    void SetUp() override {
        MatchScreenFixture::SetUp();
        // The shipped settings.
        GameState& g = game();
        g.Simulation = 0;
        g.Performance = 10;
        g.SpielZeitDelay = 2;
        g.Level = 2;
        g.Sound = 1;
        g.HomeAd = 1;
        g.ChanceNum = 0;
        g.TestDefault1 = 3;
        g.TestDefault2 = 8;
        rng().seed(11);
    }
    static QString qs(const std::string& s) { return QString::fromStdString(s); }

    // Counts a chance as played when its minute entry is 1000 or more, over entries 1 to
    // ChancenAnzahl of sides 1 and 2.
    static int playedChances() {
        const GameState& g = game();
        int n = 0;
        for (int t = 1; t <= 2; ++t)
            for (int k = 1; k <= g.ChancenAnzahl[t]; ++k) n += g.ChancenMinuten[t][k] >= 1000;
        return n;
    }
    // A goal as the pitch shows it after the shot: the ball lies in the net
    // behind the keeper, between the posts.
    static bool goalShown(const ShotFrame& last) {
        // The ball's x plus 375 must lie strictly between 1775 and 7375. For example, x = 1500
        // gives 1875, which is inside, so it counts as a goal if y is exactly 900 and the ball is
        // behind the keeper.
        const double b = last.ball.x + 375;
        return last.ballBehindKeeper && last.ball.y == 900 && b > 1775 && b < 7375;
    }

    // The score, the goal lines, the title and every striker's counters
    // follow from the scenes as they were shown.
    static void expectBookedAsShown(const Game* g, const Player& player, const GameState& before) {
        SCOPED_TRACE("booked as shown");
        const GameState& now = game();
        const auto& scenes = g->scenesShown();
        // Each shown scene must match one recorded "weiter", or the pairing by index below would
        // compare the wrong chances.
        ASSERT_EQ(scenes.size(), player.seen().size());
        EXPECT_EQ(static_cast<int>(scenes.size()), playedChances());
        // goals is indexed by side 1 and 2, and slot 0 is unused. line counts goal lines from 1,
        // so the first goal is checked against TorZeilen[1].
        int goals[3] = {0, 0, 0}, line = 0;
        std::map<int, int> chances, scored;
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            const Game::SceneShown& s = scenes[i];
            const Player::Seen& seen = player.seen()[i];
            const Spieler& p = now.Spielerliste[s.shooter];
            EXPECT_EQ(seen.status, qs("Chance für " + p.Name + " von " + now.AktuellesSpiel[s.side].Name)) << i;
            ++chances[s.shooter];
            if (goalShown(s.last)) {
                ++goals[s.side];
                ++scored[s.shooter];
                ++line;
                // The goal line carries the minute read at that scene's "weiter" and the running
                // score including this goal. After 0:1 and a home goal, it shows 1 and 1.
                EXPECT_EQ(qs(now.TorZeilen[line]), seen.minute + ". Minute  " + qs(blankLed(goals[1])) + " :" +
                                                       qs(blankLed(goals[2])) + "   durch " + qs(p.Name))
                    << "goal " << line;
            }
            // The title at each "weiter" shows the score after that scene, so a goal already
            // counts in the title of its own scene.
            EXPECT_EQ(seen.title, QStringLiteral(". Spielminute   %1 - %2 = %3 : %4")
                                      .arg(qs(now.AktuellesSpiel[1].Name), qs(now.AktuellesSpiel[2].Name))
                                      .arg(goals[1])
                                      .arg(goals[2]))
                << i;
        }
        EXPECT_EQ(now.ToreTeam1, goals[1]);
        EXPECT_EQ(now.ToreTeam2, goals[2]);
        EXPECT_EQ(now.TorZeilenAnzahl, line);
        // Total goals grow only in competitive matches (Wettbewerb > 0), league goals only when
        // Wettbewerb is 1, and cup goals never in these matches. Chances are counted in every
        // match.
        const bool counts = now.Wettbewerb > 0;
        for (int t = 1; t <= 2; ++t)
            for (int k = 1; k <= 3; ++k) {
                // Each side's three strikers are checked, including any who had no chance; the map
                // then yields 0.
                const int j = now.AktuellesSpiel[t].Stuermer[k];
                const Spieler &a = before.Spielerliste[j], &b = now.Spielerliste[j];
                EXPECT_EQ(b.Chancen, a.Chancen + chances[j]) << b.Name;
                EXPECT_EQ(b.Gesamttore, a.Gesamttore + (counts ? scored[j] : 0)) << b.Name;
                EXPECT_EQ(b.Ligatore, a.Ligatore + (now.Wettbewerb == 1 ? scored[j] : 0)) << b.Name;
                EXPECT_EQ(b.Pokaltore, a.Pokaltore) << b.Name;
                // Skipped at zero chances, so the ratio never divides by zero.
                if (b.Chancen > 0) {
                    EXPECT_DOUBLE_EQ(b.Trefferquote, double(b.Gesamttore) / b.Chancen) << b.Name;
                }
            }
    }
};

TEST_F(GameTest, WatchedFriendlyPlaysToItsEndAndBooksWhatItShowed) {
    // A full copy of the state before the match, so the counters can be compared afterwards.
    const auto before = std::make_unique<GameState>(game());
    Hauptmenu* menu = stack().show<Hauptmenu>();
    click(menu->bigButton(0));
    settle();
    auto* setUp = dynamic_cast<Testspielstart*>(stack().top());
    ASSERT_NE(setUp, nullptr);

    // Created before the click so that its timer is already running when the match starts inside
    // that click.
    Player player;
    click(setUp->button(0));  // the whole match runs inside this click
    auto* g = stack().find<Game>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(stack().top(), g);
    // button(1) is the end-of-match "weiter"; the per-chance "weiter" and "Schiessen" are hidden
    // by now.
    EXPECT_FALSE(g->button(1)->isHidden()) << "the end-of-match \"weiter\"";
    EXPECT_TRUE(g->button(0)->isHidden() && g->button(2)->isHidden());
    EXPECT_TRUE(g->findChild<QWidget*>("Picture1")->isHidden()) << "the loading panel has gone";
    EXPECT_EQ(g->findChild<QLabel*>("Label1")->text(), qs(blankLed(game().Spielende)));
    EXPECT_TRUE(g->findChild<QLabel*>("Label11")->isHidden()) << "no extra time in a friendly";

    const GameState& now = game();
    EXPECT_EQ(now.Wettbewerb, 0);
    ASSERT_GT(now.ToreTeam2, 0) << "this seed lets the computer's side score";
    int userScenes = 0;
    for (const auto& s : g->scenesShown()) userScenes += s.side == 1;
    // The user's side gets exactly one press per chance, so the shot count equals the number of
    // side-1 scenes.
    EXPECT_EQ(player.shots(), userScenes) << "\"Schiessen\" shows for the user's side only";
    expectBookedAsShown(g, player, *before);
    EXPECT_EQ(g->title()->text(), qs(matchTitle(now)));
    EXPECT_EQ(Media::players().file(Media::MediaPlayer2), "sounds/crowd1.mp3") << "the crowd came in";

    // Leaving through the end "weiter" removes the match screen, opens the result, and must leave
    // all three players silent.
    click(g->button(1));
    settle();
    auto* e = dynamic_cast<Ergebnis*>(stack().top());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(stack().find<Game>(), nullptr);
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3})
        EXPECT_FALSE(Media::players().isPlaying(p)) << p;
}

TEST_F(GameTest, WatchedLeagueMatchBooksLeagueGoalsAndLeadsToTheResult) {
    GameState& g = game();
    handOver(g, 14, 5, 2, 1);
    g.LigaSpieltagAktiv = kTrue;
    rng().seed(5);
    const auto before = std::make_unique<GameState>(g);
    Player player;
    // The checks right after show() assume the whole match has already been played inside it.
    auto* screen = stack().show<Game>();
    ASSERT_NE(screen, nullptr);
    ASSERT_GT(g.ToreTeam1 + g.ToreTeam2, 0) << "this seed gives a match with goals";
    expectBookedAsShown(screen, player, *before);
    click(screen->button(1));
    settle();
    EXPECT_NE(dynamic_cast<Ergebnis*>(stack().top()), nullptr) << "as after the quick simulation";
}

// Short matches with one chance a side for what happens around the scenes.
class GameControlsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // One chance a side gives two scenes in all, as the checks at the end expect.
        game().ChanceNum = 1;
        friendlyHandOver(game(), 3, 8);
    }
};

TEST_F(GameControlsTest, ScreenOpenedAndClosedOverTheMatchDoesNotStartASecondOne) {
    Player player;
    std::size_t scenesThen = 0;
    // Runs at the first chance's "weiter", while the match is still in progress, so it probes the
    // screen mid-match.
    player.atFirstWeiter([&](Game* g) {
        scenesThen = g->scenesShown().size();
        // F1 opens the help over the running match; its "<" closes it again.
        Hilfe* hilfe = stack().show<Hilfe>();
        ASSERT_NE(hilfe, nullptr);
        click(hilfe->endButton(6));
        settle();
        EXPECT_EQ(stack().top(), g);
        // Opening and closing another screen over the match must not restart it; the scene count
        // stays at 1.
        EXPECT_EQ(g->scenesShown().size(), scenesThen) << "no match ran inside the first";
        EXPECT_TRUE(g->findChild<QWidget*>("Picture1")->isHidden()) << "nothing was loaded again";
    });
    auto* g = stack().show<Game>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(scenesThen, 1u);
    EXPECT_EQ(g->scenesShown().size(), 2u);
    EXPECT_EQ(playedChances(), 2);
}

// Drags a slider knob by its middle to `to` pixels in its track, one pixel
// a move, as a hand would.
void drag(QWidget* knob, int to, const std::function<void()>& beforeRelease = {}) {
    // Presses the knob at its middle, then moves one pixel per event until x reaches to. The x
    // values are in the parent's coordinates and are turned into knob coordinates using the knob's
    // current x. A knob at 50 and 20 wide starts at 60, so dragging to -40 takes 100 moves.
    const int y = knob->height() / 2;
    int x = knob->x() + knob->width() / 2;
    sendMouse(knob, QEvent::MouseButtonPress, QPoint(x - knob->x(), y));
    while (x != to) {
        x += to > x ? 1 : -1;
        const QPointF at(x - knob->x(), y);
        QMouseEvent move(QEvent::MouseMove, at, knob->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(knob, &move);
    }
    // Lets a test check state while the button is still down, before the release applies the
    // value.
    if (beforeRelease) beforeRelease();
    sendMouse(knob, QEvent::MouseButtonRelease, QPoint(x - knob->x(), y));
}

TEST_F(GameControlsTest, SlidersSetSpeedAndLevelEvenDuringTheMatch) {
    Player player;
    player.atFirstWeiter([&](Game* g) {
        auto* speedKnob = g->findChild<QLabel*>("Picture8");
        auto* levelKnob = g->findChild<QLabel*>("Picture10");
        auto* speed = g->findChild<QLabel*>("Label8");
        auto* level = g->findChild<QLabel*>("Label7");
        EXPECT_EQ(speed->text(), "10");
        EXPECT_EQ(level->text(), "2");
        // Fully to the left: the knob stops just inside the track.
        drag(speedKnob, -40, [&] { EXPECT_EQ(game().Performance, 10) << "the value applies on release"; });
        EXPECT_EQ(speed->text(), "1");
        EXPECT_EQ(game().Performance, 1);
        // The knob stops at x 3 or more even though the drag went to -40.
        EXPECT_GE(speedKnob->x(), 3);
        // Fully to the right.
        drag(levelKnob, 200);
        EXPECT_EQ(level->text(), "4");
        EXPECT_EQ(game().Level, 4);
        EXPECT_LE(levelKnob->x() + levelKnob->width(), g->findChild<QLabel*>("Picture9")->width() - 3);
        // A click without a drag keeps the value.
        click(levelKnob);
        EXPECT_EQ(game().Level, 4);
    });
    auto* g = stack().show<Game>();
    ASSERT_NE(g, nullptr);
    // The drags did not change the length of the match: it still shows two scenes, and the new
    // values are still in place after it.
    EXPECT_EQ(g->scenesShown().size(), 2u);
    EXPECT_EQ(game().Performance, 1);
    EXPECT_EQ(game().Level, 4);
}

}  // namespace
}  // namespace frb
