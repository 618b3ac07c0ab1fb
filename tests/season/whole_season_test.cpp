// A whole default season without windows: two leagues of 18 with two legs,
// the national cup, the European cup and the champions league with the
// user's club qualified, through all 59 days, the season result and the
// rollover into the next season, for several seeds.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SeasonFixture.h"
#include "base/Random.h"
#include "season/Saisonlauf.h"
#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

// The data directory is fixed at build time and passed to every tagSpielen call.
const std::string kData = FRB_DATA_DIR;

// The wizard's road with its defaults, "qualifiziert" ticked, the preset
// leagues 1-18 / 19-36 and the first club of the first league; then the hub.
void defaultSeason(GameState& g) {
    // neuesSpiel returns an empty string on success. The asserts then confirm that the
    // qualification box took effect and that the user's club is in league 1.
    test::fillClubs(g);
    ASSERT_EQ(saison::neuesSpiel(g, {.boxes = {optionen::kQualifiziert}, .saisonname = "Testsaison"}), "");
    ASSERT_EQ(g.CPokalQualifiziert, kTrue);
    ASSERT_EQ(g.Teams[g.EigenesTeam].Liga, 1);
}

// One record per draw the observer sees. championsRound stores the champions league round at that
// moment, so European draws can be placed against the group stage.
struct Draw {
    int day;
    char competition;  // 'P' national cup, 'E' European cup, 'C' champions league
    int round;
    int clubsIn;  // clubs still marked in the competition after the draw
    int championsRound;
};

// Counts the clubs 1..kClubCount whose given flag is non-zero.
int clubsIn(const GameState& g, Bool16 Team::*mark) {
    int n = 0;
    for (int c = 1; c <= kClubCount; ++c) n += g.Teams[c].*mark != 0;
    return n;
}

class WholeSeason : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        rng().setFixed(true);
        rng().seed(GetParam());
        // The observer appends to this fixture's draws, one entry per competition drawn that day,
        // read after the draw has happened.
        saison::setDrawObserver([this](const GameState& g, const saison::Auslosungen& a) {
            const int day = g.SaisonkalenderPosition;
            if (a.pokal) draws.push_back({day, 'P', g.PokalRunde, clubsIn(g, &Team::ImPokal), g.CPokalRunde});
            if (a.ePokal) draws.push_back({day, 'E', g.EPokalRunde, clubsIn(g, &Team::ImEPokal), g.CPokalRunde});
            if (a.cPokal) draws.push_back({day, 'C', g.CPokalRunde, clubsIn(g, &Team::ImCPokal), g.CPokalRunde});
        });
    }
    void TearDown() override {
        // An empty observer replaces the lambda, which captures this and must not outlive the
        // fixture.
        saison::setDrawObserver({});
        rng().setFixed(false);
    }
    std::vector<Draw> draws;
};

TEST_P(WholeSeason, RunsEveryCompetitionThroughSeasonEndAndRollover) {
    auto g = std::make_unique<GameState>();
    defaultSeason(*g);
    ASSERT_EQ(g->SaisonkalenderLaenge, 59);
    g->Simulation = 1;

    int autosaves = 0;
    int knockoutClubs = 0;
    int cPokalRundeVorher = g->CPokalRunde;
    std::map<char, int> finaleTag;  // the day each competition's winner was named
    // Each of the 59 days must play without an error text, autosave once with a full-length save,
    // and move the calendar position to that day.
    for (int tag = 1; tag <= 59; ++tag) {
        SCOPED_TRACE(tag);
        ASSERT_EQ(saison::tagSpielen(*g, kData, [&](GameState& s) {
                      ++autosaves;
                      EXPECT_EQ(saveGameLines(s).size(), static_cast<std::size_t>(kSaveGameLines));
                  }),
                  "");
        ASSERT_EQ(g->SaisonkalenderPosition, tag);
        // Round 6 turning into 7 marks the end of the champions group stage. The clubs still
        // marked then are the knockout field, expected to be 16.
        if (cPokalRundeVorher == 6 && g->CPokalRunde == 7) knockoutClubs = clubsIn(*g, &Team::ImCPokal);
        cPokalRundeVorher = g->CPokalRunde;
        // Records the first day each competition's finished flag is set, the day its winner is
        // named.
        if (g->PokalBeendet && !finaleTag.count('P')) finaleTag['P'] = tag;
        if (g->EPokalBeendet && !finaleTag.count('E')) finaleTag['E'] = tag;
        if (g->CPokalBeendet && !finaleTag.count('C')) finaleTag['C'] = tag;
    }
    // A 60th call is refused with the end-of-season text and leaves the position at 59.
    EXPECT_EQ(saison::tagSpielen(*g, kData), "Die Saison ist zu Ende.");
    EXPECT_EQ(g->SaisonkalenderPosition, 59);
    EXPECT_EQ(autosaves, 59);
    // Every matchday of the user's league was booked, also one that follows
    // another league day.
    for (int k = 1; k <= g->AnzahlTeams; ++k) {
        const Team& t = g->Teams[g->Ligateams[k]];
        EXPECT_EQ(t.Siege + t.Niederlagen + t.Unentschieden, g->AnzahlSpieltage) << t.Name;
    }

    // Every round drawn once, in order, and none after its competition's final.
    std::map<char, std::vector<int>> runden;
    for (const Draw& d : draws) {
        SCOPED_TRACE(std::string(1, d.competition) + " " + std::to_string(d.round));
        runden[d.competition].push_back(d.round);
        ASSERT_TRUE(finaleTag.count(d.competition));
        EXPECT_LT(d.day, finaleTag[d.competition]);
        if (d.competition == 'E') {
            EXPECT_GE(d.round, 3);
            EXPECT_GE(d.championsRound, 7) << "no European cup draw during the group stage";
            if (d.round == 3) {
                EXPECT_EQ(d.clubsIn, 16);
            }
        }
    }
    // National cup rounds 1-5, European cup rounds 3-9 and champions league rounds 7-13, each
    // drawn once in that order.
    const std::map<char, std::vector<int>> erwartet = {
        {'P', {1, 2, 3, 4, 5}}, {'E', {3, 4, 5, 6, 7, 8, 9}}, {'C', {7, 8, 9, 10, 11, 12, 13}}};
    EXPECT_EQ(runden, erwartet);
    EXPECT_EQ(knockoutClubs, 16);

    int pokalsieger = 0, epokalsieger = 0, cpokalsieger = 0;
    for (int c = 1; c <= kClubCount; ++c) {
        pokalsieger += g->Teams[c].Pokalsieger != 0;
        epokalsieger += g->Teams[c].EPokalsieger != 0;
        cpokalsieger += g->Teams[c].CPokalsieger != 0;
    }
    // Each cup ends with exactly one winner among all clubs.
    EXPECT_EQ(pokalsieger, 1);
    EXPECT_EQ(epokalsieger, 1);
    EXPECT_EQ(cpokalsieger, 1);

    // saisonergebnis marks the moving clubs, three up and three down. The state is copied before
    // neueSaison, so the user's titles can be compared with the history entry it writes.
    saison::saisonergebnis(*g);
    const int user = g->EigenesTeam, platz = g->Teams[user].Platz;
    std::set<int> aufsteiger, absteiger, championsRecht;
    for (int c = 1; c <= 36; ++c) {
        if (g->Teams[c].Aufsteiger) aufsteiger.insert(c);
        if (g->Teams[c].Absteiger) absteiger.insert(c);
        if (g->Teams[c].CPokalStartrecht) championsRecht.insert(c);
    }
    ASSERT_EQ(aufsteiger.size(), 3u);
    ASSERT_EQ(absteiger.size(), 3u);
    const auto vorher = std::make_unique<GameState>(*g);

    // neueSaison moves the counter to 1 and writes Chronik[0] for the finished season: year 1, the
    // user's final place and league 1.
    saison::neueSaison(*g);
    EXPECT_EQ(g->Saisonzaehler, 1);
    const Saisonhistorie& h = g->Chronik[0];
    EXPECT_EQ(h.Jahr, 1);
    EXPECT_EQ(h.Endplatz, platz);
    EXPECT_EQ(h.Vereinsliga, 1);
    EXPECT_EQ(h.Meistertitel, vorher->Teams[user].Meister);
    EXPECT_EQ(h.Pokaltitel, vorher->Teams[user].Pokalsieger);
    EXPECT_EQ(h.EPokaltitel, vorher->Teams[user].EPokalsieger);
    EXPECT_EQ(h.CPokaltitel, vorher->Teams[user].CPokalsieger);
    EXPECT_FALSE(h.CPokalabschneiden.empty());

    int liga1 = 0, liga2 = 0;
    // After the swap both leagues hold 18 clubs, with the promoted clubs in league 1 and the
    // relegated ones in league 2.
    for (int c = 1; c <= 36; ++c) (g->Teams[c].Liga == 1 ? liga1 : liga2) += 1;
    EXPECT_EQ(liga1, 18);
    EXPECT_EQ(liga2, 18);
    for (int c : aufsteiger) EXPECT_EQ(g->Teams[c].Liga, 1) << c;
    for (int c : absteiger) EXPECT_EQ(g->Teams[c].Liga, 2) << c;

    // The first slot of champions groups 1 and 2 holds clubs that earned a start right last
    // season. The European cup starts with 8 clubs, the calendar is back at 0, and the national
    // cup's first round is already drawn.
    EXPECT_TRUE(championsRecht.count(g->CPokalGruppen[1][1])) << g->CPokalGruppen[1][1];
    EXPECT_TRUE(championsRecht.count(g->CPokalGruppen[2][1])) << g->CPokalGruppen[2][1];
    EXPECT_EQ(clubsIn(*g, &Team::ImEPokal), 8);
    EXPECT_EQ(g->SaisonkalenderPosition, 0);
    EXPECT_EQ(g->PokalRunde, 1);
    EXPECT_EQ(g->PokalAusgelost, kTrue);
    EXPECT_NE(g->PokalPaarungen[1][1], 0);
}

// Four seeds send four different seasons through the same checks.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeSeason, ::testing::Values(1u, 7u, 2026u, 4711u));

}  // namespace
}  // namespace frb
