// Saves that load again: every state the headless season driver reaches is
// saved, loaded into a fresh game and saved once more, and a loaded game
// plays on exactly as the one that was saved.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "season/Karriere.h"
#include "season/LoadGame.h"
#include "season/Saisonlauf.h"
#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"
#include "state/SaveGame.h"
#include "TempFolder.h"
#include "TwoLeagues.h"

namespace frb {
namespace {

const std::string kData = FRB_DATA_DIR;

class SaveReload : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        rng().clearScript();
        rng().seed(31);
    }
    void TearDown() override {
        if (states_ > 0) {
            RecordProperty("states", states_);
            RecordProperty("identical", identical_);
            RecordProperty("refused", refused_);
        }
        rng().setFixed(false);
    }

    // The property for one state: its save loads into a fresh game, and that
    // game saves the same lines again.
    void saveAndReload(const GameState& g, const std::string& where) {
        ++states_;
        const std::vector<std::string> lines = saveGameLines(g);
        auto loaded = std::make_unique<GameState>();
        if (auto err = applySaveGameLines(*loaded, lines, "autosave.frb")) {
            ++refused_;
            ADD_FAILURE() << where << ": " << *err;
            return;
        }
        if (saveGameLines(*loaded) == lines)
            ++identical_;
        else
            ADD_FAILURE() << where << ": the loaded game saves other lines";
    }

    // Every calendar day with its autosave and the hub it returns to.
    void season(GameState& g, const std::string& name) {
        while (g.SaisonkalenderPosition < g.SaisonkalenderLaenge) {
            const std::string day = name + ", day " + std::to_string(g.SaisonkalenderPosition + 1);
            ASSERT_EQ(saison::tagSpielen(g, kData, [&](GameState& s) { saveAndReload(s, day + " (autosave)"); }), "");
            saveAndReload(g, day + " (hub)");
        }
        saison::saisonergebnis(g);
        saveAndReload(g, name + ", season result");
    }

    int states_ = 0, identical_ = 0, refused_ = 0;
};

// The season wizard's road on our team file with the options `wahl` names,
// then the hub.
std::unique_ptr<GameState> newGame(saison::NewGame wahl) {
    auto g = std::make_unique<GameState>();
    wahl.teamDatei = kData + "/teams.txt";
    wahl.saisonname = "Probesaison";
    wahl.spielername = "Kai Karriere";
    EXPECT_EQ(saison::neuesSpiel(*g, wahl), "");
    return g;
}

TEST_F(SaveReload, DefaultSeasonsWithEveryCompetition) {
    for (unsigned seed : {1u, 2026u}) {
        rng().seed(seed);
        auto g = newGame({.boxes = {optionen::kQualifiziert}});
        for (int saison = 1; saison <= 2; ++saison) {
            const std::string name = "seed " + std::to_string(seed) + ", season " + std::to_string(saison);
            season(*g, name);
            saison::neueSaison(*g);
            saveAndReload(*g, name + ", rollover");
        }
        EXPECT_EQ(g->Saisonzaehler, 2);
    }
}

TEST_F(SaveReload, CareerOverTwoSeasonsWithAClubChange) {
    auto g = newGame({.boxes = {optionen::kKarriere}});
    ASSERT_EQ(g->KarriereModus, kTrue);
    season(*g, "career season 1");
    const Int16 vorher = g->EigenesTeam;
    bool offered = false;
    saison::neueSaison(*g, [&](const GameState&, const karriere::Wechselangebote& a) {
        offered = a.zeile[0].team != 0;
        return 0;
    });
    ASSERT_TRUE(offered) << "the first offer is taken";
    EXPECT_NE(g->EigenesTeam, vorher);
    saveAndReload(*g, "career, club change");
    season(*g, "career season 2");
    saison::neueSaison(*g);
    saveAndReload(*g, "career, second rollover");
}

TEST_F(SaveReload, SeasonsWithoutALeague) {
    auto g = newGame({.boxes = {optionen::kSaison}});
    ASSERT_EQ(g->LigaAktiv, kFalse);
    for (int saison = 1; saison <= 2; ++saison) {
        season(*g, "cups only, season " + std::to_string(saison));
        saison::neueSaison(*g);
        saveAndReload(*g, "cups only, rollover");
    }
}

// Four clubs, one leg, no cups: three days a season, rolled over 300 times.
// The history holds 51 seasons; the season count goes on and every save of
// it loads.
TEST_F(SaveReload, OneLeagueRolledOverThreeHundredTimes) {
    auto g = newGame({.boxes = {optionen::kPokal, optionen::kEuropapokal, optionen::kChampions},
                      .lists = {{optionen::kTeams, optionen::positionOf(optionen::kTeams, 4)},
                                {optionen::kRunden, 0},
                                {optionen::kLigen, 0}}});
    ASSERT_EQ(g->SaisonkalenderLaenge, 3);
    for (int saison = 1; saison <= 300; ++saison) {
        ASSERT_EQ(saison::saisonSpielen(*g, kData), "");
        saison::saisonergebnis(*g);
        saison::neueSaison(*g);
        saveAndReload(*g, "rollover " + std::to_string(saison));
        if (HasFailure()) return;
    }
    EXPECT_EQ(g->Saisonzaehler, 300);
    EXPECT_EQ(g->Chronik[50].Jahr, 51);
}

// 5.6 + 0.1 is 5.6999999999999993: saved as 5.7 and read back as
// 5.7000000000000002, it would no longer be weaker than a club of 5.7.
// Four clubs at the half of a one-leg season: club 1 of 5.6 has reached its
// target and gains 0.1; club 2 of 5.7 keeps its rating; the two meet on
// matchday 2, where who is the stronger side decides how far a result
// moves the motivation.
// The game saved and loaded there plays matchday 2 exactly as the game that
// went on.
TEST_F(SaveReload, ALoadedGamePlaysOnAsTheSavedOne) {
    auto g = testing::makeTwoLeagues(4, 3, 1);
    for (int c = 1; c <= kClubCount; ++c) g->Teams[c].Heimtrikot = g->Teams[c].Auswaertstrikot = 11;
    g->CPokalAktiv = g->EPokalAktiv = kFalse;
    g->Simulation = 1;
    g->SaisonkalenderLaenge = 3;
    for (int d = 1; d <= 3; ++d) g->Saisonkalender[d] = 1;
    for (int c = 1; c <= kClubCount; ++c) g->Teams[c].Motivation = 50;
    g->Teams[1].Offensive = 5.6;
    g->Teams[2].Offensive = 5.7;
    // Matchday 1 with the adjustment held back; then the hub once more, with
    // targets that lift club 1 and leave club 2 as it is.
    g->StaerkeAngepasst = kTrue;
    ASSERT_EQ(saison::tagSpielen(*g, kData), "");
    ASSERT_EQ(g->LigaSpieltag, 1);
    g->StaerkeAngepasst = kFalse;
    g->Teams[1].Saisonziel = 4;
    g->Teams[2].Saisonziel = static_cast<Int16>(g->Teams[2].Platz - 1);
    saison::hubAktivierung(*g);
    ASSERT_EQ(g->StaerkeAngepasst, kTrue);
    EXPECT_EQ(g->Teams[1].Offensive, 5.7);
    EXPECT_EQ(g->Teams[2].Offensive, 5.7);

    // Matchday 2 under several seeds, so that its result is a win, a draw
    // and a defeat of the home side in turn.
    test::TempFolder ordner;
    const std::string datei = ordner.file("spiel.frb");
    std::string fehler;
    ASSERT_TRUE(SpielstandSchreiben(*g, datei, &fehler)) << fehler;
    std::set<int> ausgaenge;  // sign of the first pairing's goal difference
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        auto weiter = std::make_unique<GameState>(*g);
        auto geladen = std::make_unique<GameState>(*g);
        ASSERT_TRUE(SpielstandLaden(*geladen, datei, &fehler)) << fehler;
        for (GameState* s : {weiter.get(), geladen.get()}) {
            rng().seed(seed);
            ASSERT_EQ(saison::tagSpielen(*s, kData), "");
        }
        EXPECT_EQ(saveGameLines(*geladen), saveGameLines(*weiter));
        const int diff = weiter->Spieltagstore[1][1] - weiter->Spieltagstore[1][2];
        ausgaenge.insert((diff > 0) - (diff < 0));
    }
    EXPECT_EQ(ausgaenge, (std::set<int>{-1, 0, 1})) << "the seeds no longer give a win, a draw and a defeat";
}

}  // namespace
}  // namespace frb
