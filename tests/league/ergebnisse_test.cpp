/*
 * Tests the booking of a league matchday. ErgebnisseBerechnen checks the fixture, books the user's
 * pairing from ToreTeam1:ToreTeam2, and simulates every other pairing through
 * league::spielSimulieren. Each simulated chance draws three numbers: shooter, attack and defence.
 * league::ergebnisBuchen then updates points, goals, form strings, result lines and motivation.
 * The screen functions ergebnisseAktivieren, ergebnisZeilen, ergebnisTitel and ergebnisseWeiter
 * wrap this for display. The ChanceModel fixture makes the generator fixed and seeded, so tests
 * can script exact numbers and count draws with drawCount.
 */
#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "base/Random.h"
#include "league/Ergebnisse.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::firstStriker;
using testing::makeLeague;

// Shared by the tests that touch the generator; the Booking tests below draw nothing and need no
// fixture.
class ChanceModel : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        // Clearing before seeding keeps numbers left scripted by an earlier test from being drawn
        // first here.
        rng().clearScript();
        rng().seed(11);
    }
    // Clearing again and leaving fixed mode keeps this fixture's scripts and seed from reaching
    // tests in other suites.
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }
};

// Four clubs, matchday 5: the user's key 1 beats key 2 by 2:1; keys 3 and 4
// are simulated with one chance each from scripted numbers.
std::unique_ptr<GameState> matchdayFive() {
    // makeLeague maps key k to club 10 + k, so keys 1..4 are clubs 11..14, each with three
    // strikers.
    auto g = makeLeague(4);
    g->LigaSpieltag = 5;
    g->LigaSpieltagAktiv = kTrue;
    // One chance per side gives each simulated match 2 × 1 × 3 = 6 draws, exactly the length of
    // the first test's script.
    g->ChanceNum = 1;
    g->LigaPaarungen[1][1] = 1, g->LigaPaarungen[1][2] = 2;
    g->LigaPaarungen[2][1] = 3, g->LigaPaarungen[2][2] = 4;
    // Key 1 at home marks pairing row 1 as the user's; it is booked from ToreTeam1 = 2 and
    // ToreTeam2 = 1 and never simulated.
    g->EigenesSpielHeim = 1;
    g->ToreTeam1 = 2;
    g->ToreTeam2 = 1;
    struct Setup { int key; double off, def; int platz, mot; };
    // Key 1 (place 2) beats the stronger leader key 2 for the upset bonus. Key 3 starts at 98 to
    // hit the ceiling of 100. Key 4 starts at 3 to hit the floor of 0.
    for (auto s : {Setup{1, 5, 5, 2, 50}, Setup{2, 7, 5, 1, 50}, Setup{3, 6, 4, 4, 98}, Setup{4, 5, 5, 3, 3}}) {
        Team& t = g->Teams[clubOf(s.key)];
        t.Offensive = s.off;
        t.Defensive = s.def;
        t.Platz = static_cast<Int16>(s.platz);
        t.Motivation = static_cast<Int16>(s.mot);
        // A marker already in the form string shows whether booking appended to it. A refused call
        // must leave it as "~".
        t.Verlauf = "~";
    }
    return g;
}

TEST_F(ChanceModel, MatchdayIsBookedAsWorkedByHand) {
    auto g = matchdayFive();
    g->Teams[clubOf(1)].Name = "Nord";
    g->Teams[clubOf(2)].Name = "Süd";
    // Home chance of key 3: shooter d = 5 (first striker), 6*10*0.5 = 30 beats 5*10*0.1 = 5.
    // Away chance of key 4: shooter d = 0 (third striker), 5*10*0.2 = 10 ties 4*10*0.25 = 10: no goal.
    rng().script({0.9, 0.5, 0.1, 0.0, 0.2, 0.25});
    // Taking the difference isolates this call's draws from any made while building the state.
    const auto before = rng().drawCount();
    ASSERT_EQ(ErgebnisseBerechnen(*g), "");
    EXPECT_EQ(rng().drawCount() - before, 6u);
    // Nothing left over proves all six scripted numbers were used, so no draw fell through to the
    // seeded generator.
    EXPECT_EQ(rng().scriptedLeft(), 0u);

    // Spieltagstore is indexed [pairing row][side]; Ligaergebnisse adds the matchday in front and
    // keeps the same scores for matchday 5.
    EXPECT_EQ(g->Spieltagstore[1][1], 2);
    EXPECT_EQ(g->Spieltagstore[1][2], 1);
    EXPECT_EQ(g->Spieltagstore[2][1], 1);
    EXPECT_EQ(g->Spieltagstore[2][2], 0);
    EXPECT_EQ(g->Ligaergebnisse[5][1][1], 2);
    EXPECT_EQ(g->Ligaergebnisse[5][1][2], 1);
    EXPECT_EQ(g->Ligaergebnisse[5][2][1], 1);
    EXPECT_EQ(g->Ligaergebnisse[5][2][2], 0);
    // Cleared only after a successful booking; the refusal test below expects it to stay kTrue.
    EXPECT_EQ(g->LigaSpieltagAktiv, kFalse);

    const Team& nord = g->Teams[clubOf(1)];
    const Team& sued = g->Teams[clubOf(2)];
    EXPECT_EQ(nord.Punkte, 3);
    EXPECT_EQ(nord.HeimPunkte, 3);
    EXPECT_EQ(nord.Siege, 1);
    EXPECT_EQ(nord.HeimSiege, 1);
    EXPECT_EQ(nord.Tore, 2);
    EXPECT_EQ(nord.Gegentore, 1);
    EXPECT_EQ(nord.HeimTore, 2);
    EXPECT_EQ(nord.HeimGegentore, 1);
    EXPECT_EQ(nord.AuswaertsTore, 0);
    // A win appends '+' to the overall form and to the home form; the away form of the home side
    // stays empty.
    EXPECT_EQ(nord.Verlauf, "~+");
    EXPECT_EQ(nord.HeimVerlauf, "+");
    EXPECT_EQ(nord.AuswaertsVerlauf, "");
    EXPECT_EQ(sued.Punkte, 0);
    EXPECT_EQ(sued.Niederlagen, 1);
    EXPECT_EQ(sued.AuswaertsNiederlagen, 1);
    EXPECT_EQ(sued.Tore, 1);
    EXPECT_EQ(sued.Gegentore, 2);
    EXPECT_EQ(sued.AuswaertsTore, 1);
    EXPECT_EQ(sued.AuswaertsGegentore, 2);
    EXPECT_EQ(sued.HeimTore, 0);
    EXPECT_EQ(sued.Verlauf, "~-");
    EXPECT_EQ(sued.AuswaertsVerlauf, "-");
    EXPECT_EQ(sued.HeimVerlauf, "");
    // The same line, home name first, is stored under matchday 5 for both clubs.
    EXPECT_EQ(nord.Ergebniszeilen[5], "Nord - Süd = 2 : 1");
    EXPECT_EQ(sued.Ergebniszeilen[5], "Nord - Süd = 2 : 1");
    EXPECT_EQ(g->Teams[clubOf(3)].Ergebniszeilen[5], "Verein 3 - Verein 4 = 1 : 0");

    // Previous places keep the places from before the matchday.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g->Teams[clubOf(k)].Vorplatz, g->Teams[clubOf(k)].Platz);

    // Motivation: Nord beat a stronger, higher-placed side: +15 +1; key 3
    // beat a higher-placed side: +10 +1 from 98, capped; key 4 falls to 0.
    EXPECT_EQ(nord.Motivation, 66);
    // Süd mirrors Nord: −15 for losing to a weaker, lower-placed side and −1 for the one-goal
    // margin, so 50 → 34.
    EXPECT_EQ(sued.Motivation, 34);
    // 98 + 11 = 109 is clamped to 100, and key 4's 3 − 11 = −8 is clamped to 0.
    EXPECT_EQ(g->Teams[clubOf(3)].Motivation, 100);
    EXPECT_EQ(g->Teams[clubOf(4)].Motivation, 0);

    // Strikers: only the simulated match counts.
    const Spieler& scorer = g->Spielerliste[firstStriker(clubOf(3))];
    // The hit rate is goals over chances: 1 / 1.
    EXPECT_EQ(scorer.Chancen, 1);
    EXPECT_EQ(scorer.Gesamttore, 1);
    EXPECT_EQ(scorer.Ligatore, 1);
    EXPECT_EQ(scorer.Trefferquote, 1.0);
    // Offset +2 is the third striker, the slot picked by the away shooter roll 0.0.
    const Spieler& misser = g->Spielerliste[firstStriker(clubOf(4)) + 2];
    EXPECT_EQ(misser.Chancen, 1);
    EXPECT_EQ(misser.Gesamttore, 0);
    EXPECT_EQ(misser.Trefferquote, 0.0);
    // Clubs 11 and 12 own strikers 31..36, which is the range this loop covers; the user's match
    // credits them no chances.
    for (int s = firstStriker(clubOf(1)); s < firstStriker(clubOf(3)); ++s) EXPECT_EQ(g->Spielerliste[s].Chancen, 0);
}

// Eight clubs in four pairings; the user's pairing moves through each row, but the draw total must
// stay the same.
TEST_F(ChanceModel, UsersPairingDrawsNoRandomNumberWhereverItStands) {
    // With two chances a side, each simulated match draws 2 * 2 * 3 numbers.
    for (int userRow = 1; userRow <= 4; ++userRow) {
        auto g = makeLeague(8);
        g->LigaSpieltag = 1;
        g->ChanceNum = 2;
        // Row i pairs key 2i − 1 at home with key 2i.
        for (int i = 1; i <= 4; ++i) g->LigaPaarungen[i][1] = static_cast<Int16>(2 * i - 1), g->LigaPaarungen[i][2] = static_cast<Int16>(2 * i);
        g->EigenesSpielHeim = static_cast<Int16>(2 * userRow - 1);
        g->ToreTeam1 = 4;
        g->ToreTeam2 = 4;
        const auto before = rng().drawCount();
        ASSERT_EQ(ErgebnisseBerechnen(*g), "");
        // Three simulated matches × 2 sides × 2 chances × 3 numbers = 36.
        EXPECT_EQ(rng().drawCount() - before, 3u * 12u) << userRow;
        // The draw comes from ToreTeam1 and ToreTeam2 unchanged.
        EXPECT_EQ(g->Spieltagstore[userRow][1], 4);
        EXPECT_EQ(g->Spieltagstore[userRow][2], 4);
        // Booked like every other pairing.
        EXPECT_EQ(g->Teams[clubOf(2 * userRow)].Verlauf, "~");
        // The opponent's strikers get no chance from the user's pairing.
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(g->Spielerliste[firstStriker(clubOf(2 * userRow)) + s - 1].Chancen, 0);
    }
}

// The cases show how counts are drawn. At ChanceNum 0 one roll per side is drawn, scaled by
// Offensive 8: 0.999 gives 8, 0.0 gives 1 and 0.5 gives 5. A motivation lead above 10 adds one,
// and HomeAd adds one for the home side. A nonzero ChanceNum fixes both counts without drawing.
TEST_F(ChanceModel, ChanceCountsFollowRatingMotivationAndHomeAdvantage) {
    struct Case { const char* name; int chanceNum, homeAd, motH, motA; double rH, rA; int wantH, wantA; };
    const Case cases[] = {
        {"rating 8 spans 1..8", 0, 0, 50, 50, 0.999, 0.0, 8, 1},
        {"lead of exactly 10 adds nothing", 0, 0, 60, 50, 0.5, 0.5, 5, 5},
        {"lead of 11 adds one", 0, 0, 50, 61, 0.5, 0.5, 5, 6},
        {"home side reaches 10", 0, 1, 61, 50, 0.999, 0.999, 10, 8},
        {"fixed count ignores the rest", 3, 1, 90, 10, 0, 0, 3, 3},
    };
    for (const auto& c : cases) {
        auto g = makeLeague(4);
        g->ChanceNum = static_cast<Int16>(c.chanceNum);
        g->HomeAd = static_cast<Int16>(c.homeAd);
        g->Teams[clubOf(1)].Offensive = 8;
        g->Teams[clubOf(2)].Offensive = 8;
        g->Teams[clubOf(1)].Motivation = static_cast<Int16>(c.motH);
        g->Teams[clubOf(2)].Motivation = static_cast<Int16>(c.motA);
        rng().clearScript();
        // Only the two count rolls are scripted; the shot numbers after them come from the seeded
        // generator.
        if (c.chanceNum == 0) rng().script({c.rH, c.rA});
        const auto before = rng().drawCount();
        Int16 th = 0, ta = 0;
        league::spielSimulieren(*g, clubOf(1), clubOf(2), th, ta);
        EXPECT_EQ(g->SimChancenHeim, c.wantH) << c.name;
        EXPECT_EQ(g->SimChancenGast, c.wantA) << c.name;
        // Two count draws when counts are rolled, plus three draws per chance.
        const unsigned countDraws = c.chanceNum == 0 ? 2 : 0;
        EXPECT_EQ(rng().drawCount() - before, countDraws + 3u * (c.wantH + c.wantA)) << c.name;
        // Only an upper bound can be checked, because the shot rolls are not scripted.
        EXPECT_LE(th, c.wantH);
        EXPECT_LE(ta, c.wantA);
    }
}

// The cases place the slot boundaries: shooter rolls up to 0.1666 pick slot 3, 0.17 to 0.49 pick
// slot 2, and 0.5 and above pick slot 1.
TEST_F(ChanceModel, ShooterSlotAndGoalTest) {
    // One chance per side; the home side shoots with the scripted roll, the
    // away side's chance is scripted to miss.
    struct Case { double shooterRoll, attack, defence; int slot; bool goal; };
    const Case cases[] = {
        {0.0, 0.9, 0.1, 3, true},   {0.1666, 0.9, 0.1, 3, true}, {0.17, 0.9, 0.1, 2, true},
        {0.49, 0.9, 0.1, 2, true},  {0.5, 0.9, 0.1, 1, true},    {0.999, 0.9, 0.1, 1, true},
        {0.5, 0.4, 0.4, 1, false},  // equal rolls are no goal
        {0.5, 0.4, 0.41, 1, false},
    };
    for (const auto& c : cases) {
        auto g = makeLeague(4);
        g->ChanceNum = 1;
        rng().clearScript();
        // The away triple 0.0, 0.0, 0.5 sets attack 0 against defence 5 × 10 × 0.5 = 25, a certain
        // miss.
        rng().script({c.shooterRoll, c.attack, c.defence, 0.0, 0.0, 0.5});
        Int16 th = 0, ta = 0;
        league::spielSimulieren(*g, clubOf(1), clubOf(2), th, ta);
        const int shooter = firstStriker(clubOf(1)) + c.slot - 1;
        // Club 11's strikers are 31..33, so slot s records striker 30 + s.
        EXPECT_EQ(g->AktuellesSpiel[1].Stuermer[c.slot], shooter);
        EXPECT_EQ(g->Spielerliste[shooter].Chancen, 1) << c.shooterRoll;
        // With both sides at 5: 0.9 gives attack 45 against defence 5, a goal. 0.4 against 0.4 is
        // 20 against 20, and 0.4 against 0.41 is 20 against 20.5; neither is a goal.
        EXPECT_EQ(th, c.goal ? 1 : 0) << c.shooterRoll << " " << c.attack;
        EXPECT_EQ(g->Spielerliste[shooter].Gesamttore, c.goal ? 1 : 0);
        // The rolls of the last chance, the away side's, stay behind.
        EXPECT_EQ(g->AngriffsWert, 0.0);
        EXPECT_EQ(g->AbwehrWert, 25.0);
        EXPECT_EQ(ta, 0);
    }
}

// The expected single home goal shows all three home chances are drawn before the away ones.
TEST_F(ChanceModel, HitRateFollowsEveryChance) {
    auto g = makeLeague(4);
    g->ChanceNum = 3;
    // Home: first striker misses, scores, misses; away: three misses.
    rng().script({0.9, 0.1, 0.9, 0.9, 0.9, 0.1, 0.9, 0.1, 0.9,
                  0.9, 0.0, 0.5, 0.9, 0.0, 0.5, 0.9, 0.0, 0.5});
    Int16 th = 0, ta = 0;
    league::spielSimulieren(*g, clubOf(1), clubOf(2), th, ta);
    const Spieler& s = g->Spielerliste[firstStriker(clubOf(1))];
    EXPECT_EQ(th, 1);
    EXPECT_EQ(s.Chancen, 3);
    EXPECT_DOUBLE_EQ(s.Trefferquote, 1.0 / 3.0);
    EXPECT_EQ(g->Spielerliste[firstStriker(clubOf(2))].Trefferquote, 0.0);
}

// The cases set the draw rule. Equal sides keep their motivation. A side that is both stronger and
// higher-placed loses 4 and its opponent gains 4. If one side is stronger and the other higher,
// nothing changes.
TEST(Booking, MotivationRules) {
    struct Case {
        const char* name;
        double offH, offA;
        int platzH, platzA, motH, motA, g1, g2, wantH, wantA;
    };
    const Case cases[] = {
        {"home win, equal sides", 5, 5, 1, 1, 50, 50, 1, 0, 56, 44},
        {"weaker, lower home side wins 3:0", 5, 7, 5, 2, 50, 50, 3, 0, 68, 32},
        {"plain away win", 5, 5, 3, 3, 50, 50, 1, 2, 44, 56},
        {"stronger, higher home side loses", 8, 5, 1, 3, 50, 50, 0, 1, 34, 66},
        {"draw of equals", 5, 5, 4, 4, 50, 50, 2, 2, 50, 50},
        {"draw, home stronger and higher", 8, 5, 1, 3, 50, 50, 1, 1, 46, 54},
        {"draw, away stronger and higher", 5, 8, 3, 1, 50, 50, 0, 0, 54, 46},
        {"draw, one stronger, other higher", 8, 5, 3, 1, 50, 50, 0, 0, 50, 50},
        {"clamped to 0..100", 5, 7, 5, 2, 98, 5, 3, 0, 100, 0},
        {"goal margin counts on top of the win", 5, 5, 1, 1, 3, 97, 10, 0, 18, 82},
    };
    for (const auto& c : cases) {
        auto g = makeLeague(4);
        Team& h = g->Teams[clubOf(1)];
        Team& a = g->Teams[clubOf(2)];
        h.Offensive = c.offH, a.Offensive = c.offA;
        h.Platz = static_cast<Int16>(c.platzH), a.Platz = static_cast<Int16>(c.platzA);
        h.Motivation = static_cast<Int16>(c.motH), a.Motivation = static_cast<Int16>(c.motA);
        // The last argument is the matchday under which the result line is stored.
        league::ergebnisBuchen(*g, clubOf(1), clubOf(2), c.g1, c.g2, 1);
        EXPECT_EQ(h.Motivation, c.wantH) << c.name;
        EXPECT_EQ(a.Motivation, c.wantA) << c.name;
    }
}

// Over three matchdays the home side wins 10:0, draws 1:1 and loses 0:2: 3 + 1 + 0 = 4 points, 11
// goals for and 3 against.
TEST(Booking, DrawAndAwayWinStandingsAndResultLines) {
    auto g = makeLeague(4);
    league::ergebnisBuchen(*g, clubOf(1), clubOf(2), 10, 0, 3);
    league::ergebnisBuchen(*g, clubOf(1), clubOf(2), 1, 1, 4);
    league::ergebnisBuchen(*g, clubOf(1), clubOf(2), 0, 2, 5);
    const Team& h = g->Teams[clubOf(1)];
    const Team& a = g->Teams[clubOf(2)];
    EXPECT_EQ(h.Ergebniszeilen[3], "Verein 1 - Verein 2 = 10 : 0");
    EXPECT_EQ(a.Ergebniszeilen[4], "Verein 1 - Verein 2 = 1 : 1");
    EXPECT_EQ(h.Verlauf, "+~-");
    EXPECT_EQ(h.HeimVerlauf, "+~-");
    EXPECT_EQ(a.Verlauf, "-~+");
    EXPECT_EQ(a.AuswaertsVerlauf, "-~+");
    EXPECT_EQ(h.Punkte, 4);
    EXPECT_EQ(h.HeimPunkte, 4);
    EXPECT_EQ(h.Siege, 1);
    EXPECT_EQ(h.Unentschieden, 1);
    EXPECT_EQ(h.HeimUnentschieden, 1);
    EXPECT_EQ(h.Niederlagen, 1);
    EXPECT_EQ(h.HeimNiederlagen, 1);
    EXPECT_EQ(a.Punkte, 4);
    EXPECT_EQ(a.AuswaertsPunkte, 4);
    EXPECT_EQ(a.AuswaertsSiege, 1);
    EXPECT_EQ(a.AuswaertsUnentschieden, 1);
    EXPECT_EQ(a.AuswaertsNiederlagen, 1);
    EXPECT_EQ(h.Tore, 11);
    EXPECT_EQ(h.Gegentore, 3);
    EXPECT_EQ(a.AuswaertsTore, 3);
    EXPECT_EQ(a.AuswaertsGegentore, 11);
    EXPECT_EQ(h.Tordifferenz, 0);  // the table ranking computes differences
}

// Every refusal must come before any draw or booking. The generator count, the form marker and the
// active flag must all be unchanged.
TEST_F(ChanceModel, OutOfRangeStateIsRefusedUntouched) {
    struct Case { const char* name; void (*setup)(GameState&); std::string message; };
    const Case cases[] = {
        {"matchday 0", [](GameState& g) { g.LigaSpieltag = 0; }, "Der 0. Spieltag liegt außerhalb der Saison."},
        {"matchday past the season", [](GameState& g) { g.LigaSpieltag = 7; },
         "Der 7. Spieltag liegt außerhalb der Saison."},
        {"key outside the league", [](GameState& g) { g.LigaPaarungen[2][2] = 5; },
         "Die Paarungen des 5. Spieltags sind unvollständig."},
        {"club index outside the table", [](GameState& g) { g.Ligateams[4] = 0; },
         "Die Paarungen des 5. Spieltags sind unvollständig."},
        {"club plays twice", [](GameState& g) { g.LigaPaarungen[2][1] = 2; },
         "Die Paarungen des 5. Spieltags sind unvollständig."},
        {"user's pairing missing", [](GameState& g) { g.EigenesSpielHeim = 0; },
         "Das eigene Spiel steht nicht unter den Paarungen des 5. Spieltags."},
    };
    for (const auto& c : cases) {
        auto g = matchdayFive();
        c.setup(*g);
        const auto before = rng().drawCount();
        EXPECT_EQ(ErgebnisseBerechnen(*g), c.message) << c.name;
        EXPECT_EQ(rng().drawCount(), before) << c.name;
        EXPECT_EQ(g->Teams[clubOf(1)].Verlauf, "~") << c.name;
        EXPECT_EQ(g->LigaSpieltagAktiv, kTrue) << c.name;
    }
}

// The swap moves the user's pairing to row 2, to check that it is still listed first.
TEST_F(ChanceModel, ResultsScreenComputesOnceAndShowsUsersPairingFirst) {
    auto g = matchdayFive();
    // The user's pairing on the second line of the fixture.
    std::swap(g->LigaPaarungen[1][1], g->LigaPaarungen[2][1]);
    std::swap(g->LigaPaarungen[1][2], g->LigaPaarungen[2][2]);
    g->ErgebnisseBerechnet = kFalse;
    ASSERT_EQ(league::ergebnisseAktivieren(*g), "");
    EXPECT_EQ(g->ErgebnisseBerechnet, kTrue);
    const auto draws = rng().drawCount();
    // The second call must recompute nothing, since ErgebnisseBerechnet is already set.
    ASSERT_EQ(league::ergebnisseAktivieren(*g), "");
    EXPECT_EQ(rng().drawCount(), draws);
    // Three points, not six, shows the second call booked nothing again.
    EXPECT_EQ(g->Teams[clubOf(1)].Punkte, 3);

    auto zeilen = league::ergebnisZeilen(*g);
    ASSERT_EQ(zeilen.size(), 2u);
    // The pairing field holds the original row number, 2, although the row is listed first.
    EXPECT_EQ(zeilen[0].pairing, 2);
    EXPECT_EQ(zeilen[0].heimName, "Verein 1");
    EXPECT_EQ(zeilen[0].gastName, "Verein 2");
    EXPECT_EQ(zeilen[0].tore1, "2");
    EXPECT_EQ(zeilen[0].tore2, "1");
    EXPECT_EQ(zeilen[1].pairing, 1);
    EXPECT_EQ(zeilen[1].heimVerein, clubOf(3));
    EXPECT_EQ(league::ergebnisTitel(*g), " 5. Spieltag");

    // Moving on names the state "autosave" and closes the matchday.
    league::ergebnisseWeiter(*g);
    EXPECT_EQ(g->Spielstandname, "autosave");
    EXPECT_EQ(g->LigaSpieltagAktiv, kFalse);
}

}  // namespace
}  // namespace frb
