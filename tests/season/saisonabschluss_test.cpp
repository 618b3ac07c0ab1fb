/*
 * Covers the end of a season and the rollover. neueSaison swaps the promoted and relegated clubs,
 * resets all table statistics, writes the user's season into the Chronik history, moves ratings by
 * final place against target and sets the season marks. The close runs in two calls:
 * saisonabschlussBeginnen writes ratings and the record, and saisonabschlussBeenden then clears
 * the striker statistics. Other cases cover a game without a league, the season count running past
 * the 51-slot history up to the 16-bit limit with saves that still load, and two full seasons
 * played headless.
 */
#include <gtest/gtest.h>

#include <set>

#include "TwoLeagues.h"
#include "base/Random.h"
#include "league/AufAbstieg.h"
#include "league/Tabelle.h"
#include "season/Saisonabschluss.h"
#include "season/Saisonlauf.h"
#include "season/SeasonDriver.h"
#include "season/SiegerWahl.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

using testing::makeTwoLeagues;

// Data folder for the full season runs, which read match data from it.
const std::string kData = FRB_DATA_DIR;

class SaisonabschlussTest : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        // Clears any scripted random values left by an earlier test, so only seed 17 drives this
        // one.
        rng().clearScript();
        rng().seed(17);
    }
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }
    // Four clubs a league, one promoted; the user's club 2 in league 1 has
    // finished the season: final places 1..4 are clubs 3, 2, 1, 4.
    static std::unique_ptr<GameState> finishedSeason() {
        auto g = makeTwoLeagues(4, 2);
        // One club moves each way. With the points below, club 4 goes down and club 5, top of
        // league 2, goes up.
        g->AnzahlAufAbsteiger = 1;
        g->EPokalPlaetze = 2;
        // Only the national cup stays on, so the rollover has no European places to fill.
        g->CPokalAktiv = g->EPokalAktiv = kFalse;
        // The calendar stands at its end after matchday 3 of 3, as it does when a season is over.
        g->SaisonkalenderLaenge = 3;
        g->SaisonkalenderPosition = 3;
        g->LigaSpieltag = 3;
        // Index 0 is unused. Clubs 1 to 4 get 4, 6, 9 and 1 points, which ranks them 3, 2, 1, 4,
        // the order given above.
        const int punkte[] = {0, 4, 6, 9, 1};
        for (int k = 1; k <= 4; ++k) {
            Team& t = g->Teams[k];
            t.Punkte = static_cast<Int16>(punkte[k]);
            // Non-zero statistics and some sample result cells, so the reset at rollover can be
            // seen. The indices are only probes.
            t.Tore = 5, t.Gegentore = 4, t.Siege = 1, t.Niederlagen = 1, t.Unentschieden = 1;
            t.Verlauf = "+-~", t.HeimPunkte = 3, t.HeimVerlauf = "+", t.AuswaertsPunkte = 1, t.AuswaertsVerlauf = "~";
            t.Ergebniszeilen[2] = "2:1";
            t.Platzverlauf[3] = 2;
            t.Saisonziel = 2;
        }
        g->LigaPaarungen[2][1] = 3;
        g->Ligaergebnisse[3][2][2] = 4;
        g->Spieltagstore[1][1] = 2;
        g->Teams[0].Ergebniszeilen[3] = "x";
        // The table must be computed before saisonendeFlaggen, which reads it to set the champion,
        // promoted and relegated flags checked in the tests.
        LigaTabelleBerechnen(*g);
        saisonendeFlaggen(*g);
        return g;
    }
};

TEST_F(SaisonabschlussTest, LeagueTurnoverSwapsTheMovingClubsAndStartsTheNextSeason) {
    auto g = finishedSeason();
    ASSERT_EQ(g->Teams[4].Absteiger, kTrue);
    ASSERT_EQ(g->Teams[5].Aufsteiger, kTrue);
    // A stale mark, plus other flags and counters below, that the rollover has to clear. Club 60
    // stands outside both leagues and still gets its motivation and cup-winner flag reset.
    g->Teams[7].Saisonmarke = "(E)";
    g->MeldungGezeigt[4] = kTrue;
    g->StaerkeAngepasst = kTrue;
    g->PokalReserveZahl = 3;
    g->Teams[60].Motivation = 80, g->Teams[60].CPokalsieger = kTrue;

    saison::neueSaison(*g);

    // After the swap, club 5 has taken club 4's place in league 1.
    for (int k : {1, 2, 3, 5}) EXPECT_EQ(g->Teams[k].Liga, 1) << k;
    for (int k : {4, 6, 7, 8}) EXPECT_EQ(g->Teams[k].Liga, 2) << k;
    // Each league still holds exactly four of clubs 1 to 36.
    for (int l = 1; l <= 2; ++l) {
        int n = 0;
        for (int k = 1; k <= 36; ++k) n += g->Teams[k].Liga == l;
        EXPECT_EQ(n, 4) << "league " << l;
    }
    // Ligateams lists the clubs of the user's league from index 1, and now includes the promoted
    // club 5.
    EXPECT_EQ((std::vector<int>(g->Ligateams + 1, g->Ligateams + 5)), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(g->EigeneLiga, 1);
    EXPECT_EQ(g->EigeneSchluesselzahl, 2);
    // New marks: "(A)" for the promoted club and "(M)" for the champion. The old "(E)" is gone.
    EXPECT_EQ(g->Teams[5].Saisonmarke, "(A)");
    EXPECT_EQ(g->Teams[3].Saisonmarke, "(M)");
    EXPECT_EQ(g->Teams[7].Saisonmarke, "");
    for (int k = 1; k <= 36; ++k) {
        SCOPED_TRACE(k);
        const Team& t = g->Teams[k];
        // After the reset every club stands at place 1, while the home and away places go to 0.
        EXPECT_EQ(t.Platz, 1);
        EXPECT_EQ(t.HeimPlatz, 0);
        EXPECT_EQ(t.AuswaertsPlatz, 0);
        EXPECT_EQ(t.Punkte + t.Tore + t.Gegentore + t.Siege + t.Niederlagen + t.Unentschieden, 0);
        EXPECT_EQ(t.HeimPunkte + t.AuswaertsPunkte, 0);
        EXPECT_TRUE(t.Verlauf.empty() && t.HeimVerlauf.empty() && t.AuswaertsVerlauf.empty());
        EXPECT_EQ(t.Platzverlauf[3], 0);
        EXPECT_TRUE(t.Ergebniszeilen[2].empty());
        EXPECT_EQ(t.Meister + t.Aufsteiger + t.Absteiger, 0);
    }
    EXPECT_TRUE(g->Teams[0].Ergebniszeilen[3].empty());
    EXPECT_EQ(g->LigaPaarungen[2][1] + g->Ligaergebnisse[3][2][2] + g->Spieltagstore[1][1], 0);
    EXPECT_EQ(g->LigaSpieltag, 0);
    EXPECT_EQ(g->SaisonkalenderPosition, 0);
    EXPECT_EQ(g->Saisonzaehler, 1);
    EXPECT_EQ(g->AufAbstiegBerechnet, kFalse);
    EXPECT_EQ(g->StaerkeAngepasst, kFalse);
    EXPECT_EQ(g->MeldungGezeigt[4], kFalse);
    EXPECT_EQ(g->PokalReserveZahl, 0);
    EXPECT_EQ(g->Teams[60].Motivation, 50);
    EXPECT_EQ(g->Teams[60].CPokalsieger, kFalse);
    // New targets for the new league list.
    EXPECT_GE(g->Teams[5].Saisonziel, 1);
    // The record of the finished season.
    const Saisonhistorie& h = g->Chronik[0];
    // The record of the finished season: year 1, with club 2 finishing second in league 1, as set
    // up in finishedSeason.
    EXPECT_EQ(h.Jahr, 1);
    EXPECT_EQ(h.Verein, "Klub 2");
    EXPECT_EQ(h.Vereinsnummer, 2);
    EXPECT_EQ(h.Vereinsliga, 1);
    EXPECT_EQ(h.Endplatz, 2);
}

TEST_F(SaisonabschlussTest, RatingsMoveByTheFinalPlaceAgainstTheTarget) {
    struct Case { const char* name; int platz, ziel; double off, def, offNach, defNach; };
    // Traced from the cases. On target, nothing changes. Beating the target adds 0.1, capped at
    // 8.0 attack and 7.0 defence, and a defence of 7.5 drops to 7.0. Missing it, even by one
    // place, takes 0.1 off with a floor of 4.0: 4.05 falls to 4.0 and an attack of 3.0 is raised
    // to 4.0. A rise from 3.0 gives only 3.1.
    const Case cases[] = {
        {"on target", 2, 2, 6.0, 5.5, 6.0, 5.5},
        {"beating, at the caps", 1, 2, 8.0, 7.0, 8.0, 7.0},
        {"beating, defence from the file above its cap", 1, 3, 6.0, 7.5, 6.1, 7.0},
        {"missing, floor", 4, 2, 4.05, 5.0, 4.0, 4.9},
        {"missing, attack from the file below the floor", 3, 2, 3.0, 5.0, 4.0, 4.9},
        {"beating, a rise is never floored", 1, 2, 3.0, 5.0, 3.1, 5.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeTwoLeagues(4, 2);
        Team& t = g->Teams[3];
        t.Platz = static_cast<Int16>(c.platz), t.Saisonziel = static_cast<Int16>(c.ziel);
        t.Offensive = c.off, t.Defensive = c.def;
        // A club of the other league that missed its target keeps its ratings.
        g->Teams[6].Platz = 4, g->Teams[6].Saisonziel = 1;
        saison::staerkenAnpassen(*g);
        EXPECT_NEAR(t.Offensive, c.offNach, 1e-9);
        EXPECT_NEAR(t.Defensive, c.defNach, 1e-9);
        EXPECT_EQ(g->Teams[6].Offensive, 6.0);
    }
}

TEST_F(SaisonabschlussTest, MarksStrikerScoresAndTheRecordBeforeTheStatisticsReset) {
    auto g = finishedSeason();
    // With the career off, the striker figures for the record still come from KarriereSpieler.
    g->KarriereModus = kFalse;
    g->KarriereSpieler = 5, g->KarriereStuermerNr = 2;
    // Ten goals from 40 chances, a hit rate of 0.25.
    Spieler& s = g->Spielerliste[5];  // club 2, league 1
    s.Gesamttore = 10, s.Chancen = 40, s.Trefferquote = 0.25, s.Ligatore = 10;
    Spieler& zweite = g->Spielerliste[16];  // club 6, league 2
    zweite.Gesamttore = 1, zweite.Chancen = 3, zweite.Trefferquote = 1.0 / 3;
    // The rounds reached as the hub writes them: the quarter-final of the
    // national cup, the group stage of the champions league.
    g->PokalAktiv = g->CPokalAktiv = kTrue;
    g->Teams[2].ImPokal = g->Teams[2].ImCPokal = kTrue;
    g->PokalRunde = 3, g->CPokalRunde = 4;
    saison::erreichtSchreiben(*g);
    g->PokalAktiv = g->CPokalAktiv = kFalse;
    g->Teams[2].ImPokal = g->Teams[2].ImCPokal = kFalse;
    g->Chronik[0].Pokaltitel = kTrue;  // written by a winner screen before

    // The first half of the close: it rates the strikers, writes the striker, cup results and
    // place into the record, and clears the reached-round texts. A club with no player data keeps
    // a rating of 0.
    saison::saisonabschlussBeginnen(*g);
    EXPECT_EQ(s.Bewertung, 275);
    EXPECT_EQ(zweite.Bewertung, 33 + 3 + 1);
    EXPECT_EQ(g->Spielerliste[0].Bewertung, 0);
    EXPECT_TRUE(g->PokalErreicht.empty() && g->CPokalErreicht.empty());
    const Saisonhistorie& h = g->Chronik[0];
    EXPECT_EQ(h.Karrieretore, 10);
    EXPECT_EQ(h.Karrierechancen, 40);
    EXPECT_EQ(h.Stuermerplatz, 2);
    EXPECT_EQ(h.Pokalabschneiden, "Viertelfinale");
    EXPECT_EQ(h.EPokalabschneiden, "");
    EXPECT_EQ(h.CPokalabschneiden, "Vorrunde");
    EXPECT_EQ(h.Pokaltitel, kTrue);

    // The second half: it zeroes goals, chances and hit rate, but keeps the rating for the offers
    // that follow.
    saison::saisonabschlussBeenden(*g);
    EXPECT_EQ(s.Gesamttore + s.Chancen + s.Ligatore, 0);
    EXPECT_EQ(s.Trefferquote, 0.0);
    EXPECT_EQ(s.Bewertung, 275);  // kept for the offers

    // Marks: "(E)" replaces "(A)" and "(M)"; "(CL)" only where no mark stands.
    g->Teams[5].ImEPokal = kTrue;  // promoted, "(A)"
    g->Teams[3].ImCPokal = kTrue;  // champion, "(M)"
    g->Teams[1].ImCPokal = kTrue;
    g->Teams[8].ImEPokal = kTrue;
    saison::saisonmarkenSetzen(*g);
    EXPECT_EQ(g->Teams[5].Saisonmarke, "(E)");
    EXPECT_EQ(g->Teams[3].Saisonmarke, "(M)");
    EXPECT_EQ(g->Teams[1].Saisonmarke, "(CL)");
    EXPECT_EQ(g->Teams[8].Saisonmarke, "(E)");
    EXPECT_EQ(g->Teams[2].Saisonmarke, "");
}

// With the league switched off, the rollover leaves the clubs, their ratings and the table as they
// were. Only the season count moves on.
TEST_F(SaisonabschlussTest, WithoutTheLeagueTheLeagueStaysAsItWas) {
    auto g = finishedSeason();
    g->LigaAktiv = kFalse;
    const auto vorher = std::make_unique<GameState>(*g);
    saison::neueSaison(*g);
    for (int k = 1; k <= 36; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g->Teams[k].Liga, vorher->Teams[k].Liga);
        EXPECT_EQ(g->Teams[k].Offensive, vorher->Teams[k].Offensive);
        EXPECT_EQ(g->Teams[k].Punkte, vorher->Teams[k].Punkte);
        EXPECT_EQ(g->Teams[k].Platz, vorher->Teams[k].Platz);
    }
    EXPECT_EQ((std::vector<int>(g->Ligateams + 1, g->Ligateams + 5)),
              (std::vector<int>(vorher->Ligateams + 1, vorher->Ligateams + 5)));
    // The matchday stays at 3 and is not reset.
    EXPECT_EQ(g->LigaSpieltag, 3);
    EXPECT_EQ(g->Saisonzaehler, 1);
}

TEST_F(SaisonabschlussTest, FromThe52ndSeasonOnNothingIsRecordedAndTheGameGoesOn) {
    auto g = finishedSeason();
    // At 51 the history has no slot left, because Chronik covers indices 0 to 50.
    g->Saisonzaehler = 51;
    g->PokalErreicht = "Finale";
    const auto vorher = std::make_unique<GameState>(*g);
    saison::saisonergebnis(*g);
    saison::neueSaison(*g);
    EXPECT_EQ(g->Saisonzaehler, 52);
    for (int k = 0; k <= 50; ++k) EXPECT_EQ(g->Chronik[k].Jahr, vorher->Chronik[k].Jahr) << k;
    // The reached-round text is still cleared, and the promotion at 413 still happens: only the
    // record is skipped.
    EXPECT_TRUE(g->PokalErreicht.empty());
    EXPECT_EQ(g->Teams[5].Liga, 1);
}

// The history keeps seasons 0 to 50; the count goes on past them (it once
// made every later save unloadable), stops at the 16-bit limit, and a save
// of every count loads.
TEST_F(SaisonabschlussTest, TheSeasonCountGoesOnPastTheHistoryAndItsSavesLoad) {
    struct Case {
        int vorher, nachher;
    };
    // The record goes to slot `vorher` only while it lies in 0 to 50. For example, 50 gives
    // Chronik[50].Jahr 51. The count stops at 32767, the largest 16-bit value.
    const Case cases[] = {{0, 1}, {50, 51}, {51, 52}, {400, 401}, {32766, 32767}, {32767, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vorher);
        auto g = finishedSeason();
        // Sets kits and calendar days for every club and day before the game is saved.
        for (int k = 1; k <= kClubCount; ++k) g->Teams[k].Heimtrikot = g->Teams[k].Auswaertstrikot = 11;
        for (int d = 1; d <= 3; ++d) g->Saisonkalender[d] = 1;
        g->Saisonzaehler = static_cast<Int16>(c.vorher);
        saison::neueSaison(*g);
        EXPECT_EQ(g->Saisonzaehler, c.nachher);
        for (int h = 0; h <= 50; ++h) EXPECT_EQ(g->Chronik[h].Jahr, h == c.vorher ? h + 1 : 0) << h;
        auto geladen = std::make_unique<GameState>();
        // nullopt means the lines were applied without an error message.
        ASSERT_EQ(applySaveGameLines(*geladen, saveGameLines(*g), "autosave.frb"), std::nullopt);
        EXPECT_EQ(geladen->Saisonzaehler, c.nachher);
    }
}

TEST_F(SaisonabschlussTest, TwoLeagueSeasonsPlayedWithoutWindows) {
    auto g = makeTwoLeagues(4, 2);
    g->AnzahlAufAbsteiger = 1;
    g->EPokalPlaetze = 2;
    g->CPokalAktiv = g->EPokalAktiv = kFalse;
    // Both seasons run through saisonSpielen. The calendar is three league days, matching the
    // three matchdays of a four-club league in one leg.
    g->Simulation = 1;
    g->AnzahlSpieltage = 3;
    g->SaisonkalenderLaenge = 3;
    for (int d = 1; d <= 3; ++d) g->Saisonkalender[d] = 1;
    for (int k = 1; k <= kClubCount; ++k) g->Teams[k].Motivation = 50;
    for (int k = 1; k <= 4; ++k) g->Teams[k].Saisonziel = 2;

    for (int saison = 1; saison <= 2; ++saison) {
        SCOPED_TRACE(saison);
        ASSERT_EQ(saison::saisonSpielen(*g, kData), "");
        EXPECT_EQ(g->LigaSpieltag, 3);
        EXPECT_EQ(g->AufAbstiegBerechnet, kTrue);
        int meister = 0, absteiger = 0, aufsteiger = 0;
        for (int k = 1; k <= 36; ++k) {
            if (g->Teams[k].Meister == kTrue) meister = k;
            if (g->Teams[k].Absteiger == kTrue) absteiger = k;
            if (g->Teams[k].Aufsteiger == kTrue) aufsteiger = k;
        }
        // A product of zero means one of the three flags was never set.
        ASSERT_NE(meister * absteiger * aufsteiger, 0);
        EXPECT_EQ(g->Teams[meister].Platz, 1);
        // Before the rollover, the relegated club is still in league 1 and the promoted one in
        // league 2. The rollover swaps them.
        EXPECT_EQ(g->Teams[absteiger].Liga, 1);
        EXPECT_EQ(g->Teams[aufsteiger].Liga, 2);
        const int eigenerPlatz = g->Teams[g->EigenesTeam].Platz;
        const int eigeneLiga = g->EigeneLiga;
        saison::saisonergebnis(*g);
        saison::neueSaison(*g);
        // The count matches the number of seasons played, and each season's record goes to slot
        // count - 1.
        EXPECT_EQ(g->Saisonzaehler, saison);
        EXPECT_EQ(g->Chronik[saison - 1].Jahr, saison);
        EXPECT_EQ(g->Chronik[saison - 1].Endplatz, eigenerPlatz);
        EXPECT_EQ(g->Chronik[saison - 1].Vereinsliga, eigeneLiga);
        EXPECT_EQ(g->Teams[meister].Saisonmarke, "(M)");
        EXPECT_EQ(g->Teams[aufsteiger].Saisonmarke, "(A)");
        EXPECT_EQ(g->Teams[aufsteiger].Liga, 1);
        EXPECT_EQ(g->Teams[absteiger].Liga, 2);
        EXPECT_EQ(g->SaisonkalenderPosition, 0);
        EXPECT_EQ(g->LigaSpieltag, 0);
    }
}

}  // namespace
}  // namespace frb
