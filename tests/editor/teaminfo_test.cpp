/*
 * Checks teaminfo::anzeige, which builds the Teaminfo screen's model for the club in TeaminfoTeam:
 * its captions, the mood arrow, the place graph with its grid and the result lines, newest first.
 * infoOf marks the 18-club first league as the user's. Clubs outside it get a reduced model, and
 * club 0 an invalid one.
 */
#include <gtest/gtest.h>

#include "../cups/CupFixture.h"
#include "editor/Teaminfo.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::strikerOf;

// Club 4 of an 18-club first league, the user's league.
std::unique_ptr<GameState> infoOf(int club = 4) {
    // makeCupState comes from the cup fixture. League size and own league are set after it so the
    // graph has 18 places.
    auto g = makeCupState(5);
    g->AnzahlTeams = 18;
    g->EigeneLiga = 1;
    g->TeaminfoTeam = static_cast<Int16>(club);
    return g;
}

TEST(TeaminfoModel, TextsOfTheClub) {
    auto g = infoOf();
    Team& t = g->Teams[4];
    t.Offensive = 6.3, t.Defensive = 7;
    t.Platz = 3, t.Saisonziel = 5, t.Motivation = 50;
    g->Spielerliste[strikerOf(4, 1)].Name = "Adler";
    g->Spielerliste[strikerOf(4, 1)].Gesamttore = 3, g->Spielerliste[strikerOf(4, 1)].Chancen = 10;
    g->Spielerliste[strikerOf(4, 1)].Trefferquote = 0.3;
    g->Spielerliste[strikerOf(4, 2)].Trefferquote = 0.456;
    const teaminfo::Model m = teaminfo::anzeige(*g);
    EXPECT_EQ(m.title, "Teaminfo: Klub 4");
    EXPECT_EQ(m.offensive, " 6.3");
    EXPECT_EQ(m.defensive, " 7");
    // The place and the season target both keep their leading blanks inside the line.
    EXPECT_EQ(m.placeLine, " 3 (Saison-Ziel:  5. Platz)");
    EXPECT_EQ(m.motivation, "(50)");
    ASSERT_EQ(m.strikers.size(), 3u);
    EXPECT_EQ(m.strikers[0].name, "Adler");
    EXPECT_EQ(m.strikers[0].figures, " 3 /  10 /  .3");
    // The third striker was never given figures, so all three read 0.
    EXPECT_EQ(m.strikers[2].figures, " 0 /  0 /  0");
    // rateText cuts the rate to one decimal without rounding and drops the leading zero, so 0.456
    // and 0.99 give .4 and .9.
    struct Rate { double rate; const char* text; };
    for (auto r : {Rate{0.456, " .4"}, Rate{1, " 1"}, Rate{0, " 0"}, Rate{0.99, " .9"}})
        EXPECT_EQ(teaminfo::rateText(r.rate), r.text) << r.rate;
}

// Motivation 100, 75, 50, 25 and 0 give arrows 0 to 4, one per band.
TEST(TeaminfoModel, OneArrowPerMoodBand) {
    struct Band { int motivation, arrow; };
    for (auto b : {Band{100, 0}, Band{75, 1}, Band{50, 2}, Band{25, 3}, Band{0, 4}}) {
        auto g = infoOf();
        g->Teams[4].Motivation = static_cast<Int16>(b.motivation);
        EXPECT_EQ(teaminfo::anzeige(*g).arrow, b.arrow) << b.motivation;
    }
}

// Fewer than two matchdays draw no graph line, yet the grid is drawn and one result line shows per
// matchday played.
TEST(TeaminfoModel, GraphAndGrid) {
    auto g = infoOf();
    Team& t = g->Teams[4];
    for (int l : {0, 1}) {
        g->LigaSpieltag = static_cast<Int16>(l);
        t.Platzverlauf[1] = 4;
        t.Ergebniszeilen[1] = "Klub 4 - Klub 9 = 1 : 0";
        const teaminfo::Model m = teaminfo::anzeige(*g);
        EXPECT_TRUE(m.segments.empty()) << "no graph line after " << l << " matchdays";
        EXPECT_EQ(m.results.size(), static_cast<std::size_t>(l));
        ASSERT_EQ(m.grid.size(), 18u);
        // Place 1 lies at y 2520 and place 18 at 6260, so rows are (6260 − 2520) / 17 = 220 apart.
        EXPECT_DOUBLE_EQ(m.grid.front().y, 2520);
        EXPECT_DOUBLE_EQ(m.grid.back().y, 6260);
        EXPECT_EQ(m.grid.back().label, " 18");
    }
    g->LigaSpieltag = 2;
    t.Platzverlauf[1] = 1, t.Platzverlauf[2] = 18;
    t.Ergebniszeilen[2] = "zweiter";
    teaminfo::Model m = teaminfo::anzeige(*g);
    ASSERT_EQ(m.segments.size(), 2u);
    const teaminfo::Line& s = m.segments[1];
    // Segment 1 joins matchday 1 at x 6960 to matchday 2 at 8520, going from place 1 to place 18.
    // With three matchdays the step shrinks to 1040.
    EXPECT_DOUBLE_EQ(s.x1, 6960);
    EXPECT_DOUBLE_EQ(s.y1, 2520);
    EXPECT_DOUBLE_EQ(s.x2, 8520);
    EXPECT_DOUBLE_EQ(s.y2, 6260);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(m.results.front(), "zweiter") << "newest first";

    // A matchday without a place hides its segment; the next starts from its end.
    g->LigaSpieltag = 3;
    t.Platzverlauf[2] = 0, t.Platzverlauf[3] = 2;
    m = teaminfo::anzeige(*g);
    ASSERT_EQ(m.segments.size(), 3u);
    EXPECT_FALSE(m.segments[1].visible);
    EXPECT_TRUE(m.segments[2].visible);
    // The segment after a hidden one starts at placeY(0, 18), where the hidden one ended.
    EXPECT_DOUBLE_EQ(m.segments[2].y1, teaminfo::placeY(0, 18));
    EXPECT_DOUBLE_EQ(m.segments[2].x2, 6960 + 2 * 1040);
}

// Clubs 25 and 50 get no grid and one hidden segment per matchday, since no places are recorded
// for them, but they keep their title and three strikers.
TEST(TeaminfoModel, ClubsOutsideTheUsersLeagueShowTheReducedScreen) {
    for (int club : {25, 50}) {  // the other domestic league, a foreign club
        auto g = infoOf(club);
        g->LigaSpieltag = 4;
        g->Teams[club].Name = "Fremd";
        const teaminfo::Model m = teaminfo::anzeige(*g);
        EXPECT_FALSE(m.ownLeague) << club;
        EXPECT_TRUE(m.grid.empty()) << club;
        ASSERT_EQ(m.segments.size(), 4u);
        for (const auto& s : m.segments) EXPECT_FALSE(s.visible) << club << ": no places recorded";
        EXPECT_EQ(m.title, "Teaminfo: Fremd");
        EXPECT_EQ(m.strikers.size(), 3u);
    }
    auto g = infoOf(0);
    EXPECT_FALSE(teaminfo::anzeige(*g).valid);
}

}  // namespace
}  // namespace frb
