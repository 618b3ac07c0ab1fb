/*
 * Checks the scorer table. A ranking call for each scope sets every striker's Rang from one goal
 * counter, and GesamtAnzeigen turns those ranks into at most fifteen display rows for that same
 * scope, so each test ranks first and reads the rows after. The cases cover places shared on equal
 * goals, an empty table, the cut at fifteen rows across ties, which counter and which clubs each
 * scope takes, and the text of the quota column.
 */
#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "league/TorTabelle.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::firstStriker;
using testing::makeLeague;
namespace tt = tortabelle;

// Reduces rows to their striker indices, so a whole table order can be compared in one EXPECT_EQ.
std::vector<int> shownStrikers(const std::vector<tt::Zeile>& rows) {
    std::vector<int> v;
    for (const auto& r : rows) v.push_back(r.spieler);
    return v;
}
// Reduces rows to their places; a tie shows as a repeated number, and the next place skips by the
// size of the tie.
std::vector<int> shownPlaces(const std::vector<tt::Zeile>& rows) {
    std::vector<int> v;
    for (const auto& r : rows) v.push_back(r.platz);
    return v;
}

TEST(TorTabelle, EqualGoalsSharePlaceAndKeepTableOrder) {
    auto g = makeLeague(4);
    // The goals are set in the order 20, 5, 7, but the expected rows are 5, 7, 20, so equal goals
    // keep ascending table index rather than the order they were set.
    for (int k : {20, 5, 7}) g->Spielerliste[k].Gesamttore = 12;
    g->Spielerliste[9].Gesamttore = 10;
    g->Spielerliste[3].Gesamttore = 10;
    // Striker 100 has no goals, so the ranking must clear this stale rank back to 0 rather than
    // leave it standing.
    g->Spielerliste[100].Rang = 4;  // left over from an earlier ranking
    tt::TabelleBerechnen(*g);
    auto rows = tt::GesamtAnzeigen(*g, tt::Gesamt);
    EXPECT_EQ(shownStrikers(rows), (std::vector<int>{5, 7, 20, 3, 9}));
    // After three strikers on place 1, the next place is 4: the count of strikers ahead plus one.
    EXPECT_EQ(shownPlaces(rows), (std::vector<int>{1, 1, 1, 4, 4}));
    EXPECT_EQ(g->Spielerliste[100].Rang, 0);
    EXPECT_EQ(rows[0].tore, 12);
    EXPECT_EQ(rows[3].tore, 10);
}

TEST(TorTabelle, NobodyScoredLeavesTheTableEmpty) {
    auto g = makeLeague(4);
    // These goals are in the cup counter only, so the European ranking finds nobody, shows no rows
    // and leaves every rank at 0.
    g->Spielerliste[1].Pokaltore = 3;
    tt::EPokalBerechnen(*g);
    EXPECT_TRUE(tt::GesamtAnzeigen(*g, tt::EPokal).empty());
    for (int k = 1; k <= kStrikerCount; ++k) EXPECT_EQ(g->Spielerliste[k].Rang, 0);
}

TEST(TorTabelle, CutAtFifteenRowsWithTiesAcrossIt) {
    struct Case { const char* name; std::vector<int> goals; std::vector<int> places; };
    // goals[j] goes to striker 10 + j; the expected places are those shown.
    const std::vector<Case> cases = {
        {"two on place 14 fill the last rows, place 16 not shown",
         {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 17, 16},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14}},
        {"a tie across row 15 is cut inside the place",
         {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 16, 16},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"twenty on one place show fifteen", std::vector<int>(20, 4), std::vector<int>(15, 1)},
    };
    for (const auto& c : cases) {
        auto g = makeLeague(4);
        // Goals fall strictly or evenly from striker 10 on, so row r must always be striker 10 +
        // r. In the second case, three strikers tie on place 15 and only the lowest index gets a
        // row.
        for (std::size_t j = 0; j < c.goals.size(); ++j) g->Spielerliste[10 + j].Gesamttore = static_cast<Int16>(c.goals[j]);
        tt::TabelleBerechnen(*g);
        auto rows = tt::GesamtAnzeigen(*g, tt::Gesamt);
        EXPECT_EQ(shownPlaces(rows), c.places) << c.name;
        for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].spieler, 10 + static_cast<int>(r)) << c.name;
    }
}

TEST(TorTabelle, EachScopeTakesItsOwnCounterAndClubs) {
    auto g = makeLeague(4);
    // Marks club 2 as the user's club; this decides which strikers the Intern scope keeps and
    // which rows get eigenerVerein.
    g->EigenesTeam = static_cast<Int16>(clubOf(2));
    const int own = firstStriker(clubOf(2));         // 34..36, league 1
    const int rival = firstStriker(clubOf(3));       // 37..39, league 1
    const int foreign = firstStriker(60);            // club 60, league 0
    const int other = firstStriker(40);              // club 40, league 2
    // Moves club 40 out of league 1. Saison then keeps only the league-1 clubs, so foreign and
    // other drop out despite their league goals, while Gesamt still lists them.
    g->Teams[40].Liga = 2;
    auto set = [&](int k, int ges, int liga, int pok, int ep, int cp) {
        Spieler& s = g->Spielerliste[k];
        s.Gesamttore = static_cast<Int16>(ges), s.Ligatore = static_cast<Int16>(liga);
        s.Pokaltore = static_cast<Int16>(pok), s.EPokaltore = static_cast<Int16>(ep);
        s.CPokaltore = static_cast<Int16>(cp);
    };
    set(own, 9, 5, 2, 2, 0);
    set(own + 2, 1, 1, 0, 0, 0);
    set(rival, 12, 8, 0, 4, 0);
    set(foreign, 20, 20, 0, 0, 6);
    set(other, 7, 7, 3, 0, 0);

    struct Case { int bereich; void (*rank)(GameState&); std::vector<int> strikers; std::vector<int> goals; };
    const Case cases[] = {
        {tt::Gesamt, tt::TabelleBerechnen, {foreign, rival, own, other, own + 2}, {20, 12, 9, 7, 1}},
        {tt::Intern, tt::InternBerechnen, {own, own + 2}, {9, 1}},
        {tt::Saison, tt::SaisonBerechnen, {rival, own, own + 2}, {8, 5, 1}},
        {tt::Pokal, tt::PokalBerechnen, {other, own}, {3, 2}},
        {tt::EPokal, tt::EPokalBerechnen, {rival, own}, {4, 2}},
        {tt::CPokal, tt::CPokalBerechnen, {foreign}, {6}},
    };
    for (const auto& c : cases) {
        // Ranks again before each scope is shown, so ranks left from the previous scope cannot
        // leak into these rows.
        c.rank(*g);
        auto rows = tt::GesamtAnzeigen(*g, c.bereich);
        EXPECT_EQ(shownStrikers(rows), c.strikers) << c.bereich;
        std::vector<int> goals;
        for (const auto& r : rows) {
            goals.push_back(r.tore);
            // The user's strikers stand out in every scope, nobody else does.
            EXPECT_EQ(r.eigenerVerein, r.verein == clubOf(2)) << c.bereich << " " << r.spieler;
            EXPECT_EQ(r.vereinName, g->Teams[r.verein].Name);
            EXPECT_EQ(r.name, g->Spielerliste[r.spieler].Name);
        }
        EXPECT_EQ(goals, c.goals) << c.bereich;
    }
}

TEST(TorTabelle, QuotaColumnIsTheOverallRateCutToOneDecimal) {
    struct Case { double rate; char sep; std::string text; };
    const Case cases[] = {
        {0.38, ',', "0,3"}, {1.0, ',', "1"},     {3.0 / 5.0, ',', "0,6"}, {1.0 / 3.0, ',', "0,3"},
        {0.0, ',', "0"},    {0.999, ',', "0,9"}, {0.38, '.', "0.3"},      {0.7, ',', "0,7"},
    };
    // The rate is cut, not rounded: 0.38 gives "0,3" and 0.999 gives "0,9". Whole values show no
    // decimals (1.0 gives "1"), and the separator is taken as passed.
    for (const auto& c : cases) EXPECT_EQ(tt::quoteText(c.rate, c.sep), c.text) << c.rate;

    // The column shows the overall rate whatever the scope.
    auto g = makeLeague(4);
    Spieler& s = g->Spielerliste[4];
    s.Pokaltore = 1;
    s.Gesamttore = 2;
    s.Chancen = 5;
    // One cup goal from 5 chances would be 0.2, yet the row must show 0.4, the overall rate stored
    // here; tore still counts only the cup goal.
    s.Trefferquote = 0.4;
    tt::PokalBerechnen(*g);
    auto rows = tt::GesamtAnzeigen(*g, tt::Pokal);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].quote, "0,4");
    EXPECT_EQ(rows[0].chancen, 5);
    EXPECT_EQ(rows[0].tore, 1);
}

}  // namespace
}  // namespace frb
