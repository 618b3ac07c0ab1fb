#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../season/TwoLeagues.h"
#include "TempFolder.h"
#include "base/Random.h"
#include "champions/CPokal.h"
#include "league/AufAbstieg.h"
#include "league/Tabelle.h"
#include "season/LoadGame.h"
#include "season/SeasonDriver.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

using testing::makeTwoLeagues;

class AufAbstiegTest : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        rng().clearScript();
        rng().seed(5);
    }
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }
};

std::set<int> flagged(const GameState& g, Bool16 Team::*flag) {
    std::set<int> s;
    for (int k = 0; k <= kClubCount; ++k)
        if (g.Teams[k].*flag == kTrue) s.insert(k);
    return s;
}

// Rows 1..n hold the clubs in the order given; the row number is not the index.
std::vector<int> rowsOf(std::initializer_list<int> clubs) { return clubs; }

TEST_F(AufAbstiegTest, FlagsFollowTheRowsOrTheClubOrderOfTheOtherLeague) {
    struct Case {
        const char* name;
        int eigenesTeam, ligen;
        Bool16 cPokal;
        double rnd;  // used only with the user in league 2
        std::set<int> ab, auf, cl, euro, meister;
    };
    // League 1 is clubs 1..18, league 2 clubs 19..36; the rows list the
    // user's league backwards, so row r holds club 19 - r (league 1) or 37 - r.
    const Case cases[] = {
        {"league 1", 5, 2, kTrue, 0, {3, 2, 1}, {19, 20, 21}, {18, 17}, {16, 15, 14}, {18}},
        // d = Int(9 * 0.5) = 4: the first club from index 4 on; the relegated
        // 16..18 and that club are passed over for the European places.
        {"league 2", 25, 2, kTrue, 0.5, {18, 17, 16}, {36, 35, 34}, {4}, {1, 2, 3}, {}},
        // d = 0 starts at club 1: the scratch record is no club.
        {"league 2, d 0", 25, 2, kTrue, 0.0, {18, 17, 16}, {36, 35, 34}, {1}, {2, 3, 4}, {}},
        {"one league", 5, 1, kTrue, 0, {}, {}, {18, 17}, {16, 15, 14}, {18}},
        // Without the champions league its rows are no places: the European
        // places start at row 1, where the table's zone puts them.
        {"champions league off", 5, 2, kFalse, 0, {3, 2, 1}, {19, 20, 21}, {18, 17}, {18, 17, 16}, {18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeTwoLeagues(18, c.eigenesTeam, c.ligen);
        g->CPokalAktiv = c.cPokal;
        rng().clearScript();
        rng().script({c.rnd});
        std::vector<int> rows;
        const int erster = g->EigeneLiga == 1 ? 18 : 36;
        for (int r = 1; r <= 18; ++r) rows.push_back(erster + 1 - r);
        // Flags of a season before must not survive.
        g->Teams[7].Absteiger = g->Teams[30].Aufsteiger = g->Teams[9].CPokalStartrecht = kTrue;
        g->Teams[9].EPokalStartrecht = kTrue;

        AufAbstieg(*g, rows);

        EXPECT_EQ(flagged(*g, &Team::Absteiger), c.ab);
        EXPECT_EQ(flagged(*g, &Team::Aufsteiger), c.auf);
        EXPECT_EQ(flagged(*g, &Team::CPokalStartrecht), c.cl);
        EXPECT_EQ(flagged(*g, &Team::EPokalStartrecht), c.euro);
        EXPECT_EQ(flagged(*g, &Team::Meister), c.meister);
        EXPECT_EQ(g->AufAbstiegBerechnet, kTrue);
    }
}

TEST_F(AufAbstiegTest, FlagsGoByIndexNotByName) {
    auto g = makeTwoLeagues(4, 1);
    g->AnzahlAufAbsteiger = 1, g->EPokalPlaetze = 2;
    // Clubs of league 2 and abroad bearing the names of the champion and the relegated club.
    g->Teams[6].Name = g->Teams[2].Name;
    g->Teams[40].Name = g->Teams[2].Name;
    g->Teams[7].Name = g->Teams[3].Name;
    AufAbstieg(*g, rowsOf({2, 1, 4, 3}));
    EXPECT_EQ(flagged(*g, &Team::Meister), (std::set<int>{2}));
    EXPECT_EQ(flagged(*g, &Team::CPokalStartrecht), (std::set<int>{2, 1}));
    EXPECT_EQ(flagged(*g, &Team::Absteiger), (std::set<int>{3}));
    EXPECT_EQ(flagged(*g, &Team::Aufsteiger), (std::set<int>{5}));
    EXPECT_EQ(flagged(*g, &Team::EPokalStartrecht), (std::set<int>{4, 3}));
}

TEST_F(AufAbstiegTest, DrawnPlaceWalkEndsAtTheLastDomesticClub) {
    // A damaged game: league 1 holds only clubs 1..3, all below the drawn start.
    auto g = makeTwoLeagues(18, 25);
    for (int k = 4; k <= 18; ++k) g->Teams[k].Liga = 0;
    for (int k = 37; k <= kClubCount; ++k) g->Teams[k].Liga = 1;  // foreign clubs never count
    rng().script({0.99});  // d = 8
    std::vector<int> rows;
    for (int r = 1; r <= 18; ++r) rows.push_back(18 + r);
    AufAbstieg(*g, rows);
    EXPECT_TRUE(flagged(*g, &Team::CPokalStartrecht).empty());
    for (int k = 37; k <= kClubCount; ++k) EXPECT_EQ(g->Teams[k].EPokalStartrecht, kFalse) << k;
    EXPECT_EQ(g->AufAbstiegBerechnet, kTrue);
}

TEST_F(AufAbstiegTest, RowsOfTheFinalTableDecideSharedPlacesOnceASeason) {
    auto g = makeTwoLeagues(18, 1);
    // Key k finishes with 40 - 2k points; keys 15 and 16 share place 15.
    for (int k = 1; k <= 18; ++k) g->Teams[k].Punkte = static_cast<Int16>(40 - 2 * k);
    g->Teams[16].Punkte = g->Teams[15].Punkte;
    g->LigaSpieltag = 16;  // one matchday before the end
    LigaTabelleBerechnen(*g);
    saisonendeFlaggen(*g);
    EXPECT_EQ(g->AufAbstiegBerechnet, kFalse);
    EXPECT_TRUE(flagged(*g, &Team::Meister).empty());

    g->LigaSpieltag = 17;
    LigaTabelleBerechnen(*g);
    ASSERT_EQ(g->Teams[15].Platz, 15);
    ASSERT_EQ(g->Teams[16].Platz, 15);
    saisonendeFlaggen(*g);
    EXPECT_EQ(flagged(*g, &Team::Absteiger), (std::set<int>{16, 17, 18}));
    EXPECT_EQ(flagged(*g, &Team::Meister), (std::set<int>{1}));

    // Opening the table again ranks anew but sets no flag again.
    g->Teams[18].Punkte = 99;
    LigaTabelleBerechnen(*g);
    saisonendeFlaggen(*g);
    EXPECT_EQ(flagged(*g, &Team::Absteiger), (std::set<int>{16, 17, 18}));
    EXPECT_EQ(flagged(*g, &Team::Meister), (std::set<int>{1}));
}

// A game saved and loaded again in the same run of the program, as the
// load screen loads it.
std::unique_ptr<GameState> reloaded(const GameState& saved, Bool16 berechnetVorher) {
    auto g = std::make_unique<GameState>();
    g->AufAbstiegBerechnet = berechnetVorher;
    test::TempFolder folder;
    const std::string file = folder.file("test.frb");
    std::string err;
    EXPECT_TRUE(SpielstandSchreiben(saved, file, &err)) << err;
    EXPECT_TRUE(SpielstandLaden(*g, file, &err)) << err;
    return g;
}

TEST_F(AufAbstiegTest, LoadingTellsWhetherTheSeasonEndFlagsHaveRun) {
    // A one-leg season of four clubs played to its end.
    auto g = makeTwoLeagues(4, 1);
    for (int k = 1; k <= kClubCount; ++k) g->Teams[k].Heimtrikot = g->Teams[k].Auswaertstrikot = 11;
    CPokalteams(*g);  // the champions league is on: its groups are drawn
    g->AnzahlAufAbsteiger = 1, g->EPokalPlaetze = 2;
    g->Simulation = 1;
    g->SaisonkalenderLaenge = 3;
    for (int d = 1; d <= 3; ++d) g->Saisonkalender[d] = 1;
    ASSERT_EQ(saison::saisonSpielen(*g, FRB_DATA_DIR), "");
    const std::set<int> meister = flagged(*g, &Team::Meister);
    ASSERT_EQ(meister.size(), 1u);

    // The autosave of the last matchday is written before the table runs the
    // flags; a flag state left from another game of the same run must not
    // skip them.
    {
        auto vorher = std::make_unique<GameState>(*g);
        for (int k = 1; k <= 36; ++k) {
            Team& t = vorher->Teams[k];
            t.Meister = t.Aufsteiger = t.Absteiger = t.CPokalStartrecht = t.EPokalStartrecht = kFalse;
        }
        auto geladen = reloaded(*vorher, kTrue);
        EXPECT_EQ(geladen->AufAbstiegBerechnet, kFalse);
        LigaTabelleBerechnen(*geladen);
        saisonendeFlaggen(*geladen);
        EXPECT_EQ(flagged(*geladen, &Team::Meister), meister);
    }
    // Saved after the flags and a cup final that gave the losing finalist,
    // club 4, its European place: loading keeps it.
    g->Teams[4].EPokalStartrecht = kTrue;
    {
        auto geladen = reloaded(*g, kFalse);
        EXPECT_EQ(geladen->AufAbstiegBerechnet, kTrue);
        LigaTabelleBerechnen(*geladen);
        saisonendeFlaggen(*geladen);
        EXPECT_EQ(geladen->Teams[4].EPokalStartrecht, kTrue);
    }
    // The next season at day 0: nothing has run.
    saison::saisonergebnis(*g);
    saison::neueSaison(*g);
    EXPECT_EQ(reloaded(*g, kTrue)->AufAbstiegBerechnet, kFalse);
}

TEST_F(AufAbstiegTest, KeptLeagueOneChampionLoadsBackAndOtherValuesReadAsNone) {
    auto g = makeTwoLeagues(4, 5);
    for (int k = 1; k <= kClubCount; ++k) g->Teams[k].Heimtrikot = g->Teams[k].Auswaertstrikot = 11;
    CPokalteams(*g);
    // A season with competitions on has its days.
    g->SaisonkalenderLaenge = 3;
    for (int d = 1; d <= 3; ++d) g->Saisonkalender[d] = 1;
    for (int wert : {0, 3, 36, 37, -1, 3000}) {
        g->PokalReserveZahl = static_cast<Int16>(wert);
        EXPECT_EQ(reloaded(*g, kFalse)->PokalReserveZahl, wert >= 0 && wert <= 36 ? wert : 0) << wert;
    }
}

}  // namespace
}  // namespace frb
