// The season set-up: the user's club and league, the shuffled key numbers,
// calendar, motivation, season targets, and a clean start after another season.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "SeasonFixture.h"
#include "base/Random.h"
#include "season/SeasonCalendar.h"
#include "season/SeasonOptions.h"
#include "season/SeasonReset.h"
#include "season/SeasonSetup.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

// The wizard options one test run applies: whether a league is played, the clubs per league, the
// number of legs, and the national, European and champions cup switches.
struct Choice {
    bool liga;
    int teams, runden;
    bool pokal, epokal, cpokal;
};

// The wizard's road for these options: the first `teams` clubs in league 1,
// the next in league 2, the club at list position p.
void setUp(GameState& g, const Choice& c, int p) {
    // optionen::weiter runs only after every field below is set, so it sees the test's choice
    // rather than the values optionen::load just read.
    optionen::load(g);
    g.LigaAktiv = c.liga ? kTrue : kFalse;
    g.AnzahlTeams = static_cast<Int16>(c.teams);
    g.AnzahlRunden = static_cast<Int16>(c.runden);
    g.PokalAktiv = c.pokal ? kTrue : kFalse;
    g.EPokalAktiv = c.epokal ? kTrue : kFalse;
    g.CPokalAktiv = c.cpokal ? kTrue : kFalse;
    optionen::weiter(g, "Testsaison", "");
    // Clubs 1-36 are cleared first so nothing from an earlier run survives. With a league and
    // teams = 10, clubs 1-10 go to league 1, 11-20 to league 2 and 21-36 to none. Without a league
    // all stay 0.
    for (int club = 1; club <= 36; ++club) {
        g.Teams[club].Liga = 0;
        g.Teams[club].Listenplatz = 0;
        if (c.liga) g.Teams[club].Liga = static_cast<Int16>(club <= c.teams ? 1 : club <= 2 * c.teams ? 2 : 0);
    }
    // ASSERT_TRUE inside this void helper returns only from setUp. The calling test keeps running,
    // though the failure is still recorded.
    const auto list = clubList(g);
    ASSERT_TRUE(seasonSetup(g, list, p));
}

class SeasonSetup : public ::testing::Test {
protected:
    // The generator is fixed and seeded so every draw in the set-up repeats from run to run.
    // TearDown takes it out of fixed mode again for later suites.
    void SetUp() override {
        rng().setFixed(true);
        rng().seed(11);
    }
    void TearDown() override { rng().setFixed(false); }
};

// Each row pairs a choice with the expected matchday count, calendar length and league spacing.
// For example, 18 clubs with two legs give 2 × 17 = 34 matchdays, and 4 clubs with one leg give 3.
TEST_F(SeasonSetup, LeagueSizeGivesMatchdaysLengthAndSpacing) {
    struct Case {
        Choice c;
        int spieltage, laenge, abstand;
    } cases[] = {
        {{true, 18, 2, true, true, true}, 34, 59, 1},
        {{true, 4, 1, false, false, true}, 3, 16, 5},
        {{true, 10, 2, true, false, false}, 18, 23, 1},
    };
    for (const Case& k : cases) {
        auto g = std::make_unique<GameState>();
        test::fillClubs(*g);
        setUp(*g, k.c, 1);
        EXPECT_EQ(g->AnzahlSpieltage, k.spieltage);
        EXPECT_EQ(g->SaisonkalenderLaenge, k.laenge);
        EXPECT_EQ(g->LigaAbstand, k.abstand);
        // The day after the last is 0 and the last is set, so the calendar ends exactly at
        // SaisonkalenderLaenge.
        EXPECT_EQ(g->Saisonkalender[k.laenge + 1], 0);
        EXPECT_NE(g->Saisonkalender[k.laenge], 0);
        EXPECT_EQ(g->SpieldatenGeaendert, kTrue);
    }
}

// Without a league, Ligateams still holds the user's block of 18 in club order. List position 30
// lands in the second block (19-36), so the key number is 30 - 18 = 12.
TEST_F(SeasonSetup, CupsOnlyTakeTheClubsInIndexOrder) {
    auto g = std::make_unique<GameState>();
    test::fillClubs(*g);
    g->AnzahlSpieltage = 7;  // an earlier season's
    const std::uint64_t drawsBefore = rng().drawCount();
    setUp(*g, {false, 10, 1, true, false, false}, 30);
    EXPECT_EQ(rng().drawCount(), drawsBefore + 4) << "the national cup's four picks only: no swaps without a league";
    EXPECT_EQ(g->EigenesTeam, 30);
    EXPECT_EQ(g->EigeneLiga, 2);
    EXPECT_EQ(g->EigeneSchluesselzahl, 12);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(g->Ligateams[k], 18 + k);
    // With the national cup the only competition, all five calendar days are cup days, and the
    // leftover AnzahlSpieltage of 7 adds no league day.
    EXPECT_EQ(g->SaisonkalenderLaenge, 5);
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(g->Saisonkalender[d], kPokalTag);
}

// Over 200 seeds the user's club sits in league 2. That league's key numbers must stay a
// permutation of its clubs, and Ligateams at the user's key must still name the user's club.
TEST_F(SeasonSetup, SwapsKeepTheLeagueAndFollowTheUsersKey) {
    std::set<int> userKeys;
    for (int seed = 1; seed <= 200; ++seed) {
        rng().seed(seed);
        auto g = std::make_unique<GameState>();
        test::fillClubs(*g);
        // teams runs over the even sizes 4 to 18, and p stays in teams + 1 .. 2 × teams; for seed
        // 3, teams = 10 and p = 11 + 3 = 14.
        const int teams = 4 + 2 * (seed % 8);
        const int p = teams + 1 + seed % teams;  // a club of the second league
        setUp(*g, {true, teams, 1 + seed % 2, false, false, false}, p);
        EXPECT_EQ(g->EigeneLiga, 2);
        // A copy is sorted, not Ligateams itself, so the user's key is checked against the
        // shuffled order.
        std::vector<int> keys(g->Ligateams + 1, g->Ligateams + 1 + teams);
        EXPECT_EQ(g->Ligateams[g->EigeneSchluesselzahl], g->EigenesTeam) << seed;
        std::sort(keys.begin(), keys.end());
        // The sorted keys must be exactly teams + 1 .. 2 × teams: no club lost, doubled or brought
        // in from league 1.
        for (int k = 0; k < teams; ++k) ASSERT_EQ(keys[k], teams + 1 + k) << seed;
        // Only the 25 seeds with seed % 8 == 7 give 18 clubs. More than five distinct user keys
        // among them show that the shuffle moves the user.
        if (teams == 18) userKeys.insert(g->EigeneSchluesselzahl);
    }
    EXPECT_GT(userKeys.size(), 5u) << "the user's key number should move";
}

// What the set-up leaves is a game the loader takes back: its checks of the
// league (distinct clubs of the user's league, the user's key number) hold
// for every road through the wizard.
TEST_F(SeasonSetup, ASeasonJustSetUpSavesAndLoadsAgain) {
    // seed % 4 walks the choices, so over the twelve seeds each of the three league set-ups and
    // the cup-only set-up is used three times.
    const Choice choices[] = {
        {true, 18, 2, true, true, true}, {true, 4, 1, false, false, false}, {true, 10, 2, true, false, false},
        {false, 18, 2, true, true, true},
    };
    for (int seed = 1; seed <= 12; ++seed) {
        const Choice& c = choices[seed % 4];
        rng().seed(seed);
        auto g = std::make_unique<GameState>();
        test::fillClubs(*g);
        for (int club = 1; club <= kClubCount; ++club) g->Teams[club].Heimtrikot = 11, g->Teams[club].Auswaertstrikot = 22;
        // p = 1 + seed % (2 × teams) keeps the user's list position within the two leagues' clubs,
        // or within 1-36 for the cup-only choice with 18 teams.
        setUp(*g, c, 1 + seed % (2 * c.teams));
        auto loaded = std::make_unique<GameState>();
        // The saved lines are applied to an empty state, and an error text means the loader
        // rejected them. The next check asks the reloaded state to write back identical lines.
        const auto err = applySaveGameLines(*loaded, saveGameLines(*g), "neu.frb");
        EXPECT_FALSE(err) << "seed " << seed << ": " << err.value_or("");
        EXPECT_EQ(saveGameLines(*loaded), saveGameLines(*g)) << "seed " << seed;
    }
}

// The user at list position 19 is in league 2, so only clubs 19-36 get new motivation and targets.
// League 1 and club 50 keep the preset 80 and 17.
TEST_F(SeasonSetup, MotivationAndTargetsOnlyInTheUsersLeague) {
    auto g = std::make_unique<GameState>();
    test::fillClubs(*g);
    for (int c = 1; c <= kClubCount; ++c) {
        g->Teams[c].Motivation = 80;
        g->Teams[c].Saisonziel = 17;
    }
    setUp(*g, {true, 18, 2, false, false, false}, 19);
    for (int c = 1; c <= 36; ++c) {
        const Team& t = g->Teams[c];
        if (c <= 18) {
            EXPECT_EQ(t.Motivation, 80) << c;
            EXPECT_EQ(t.Saisonziel, 17) << c;
            continue;
        }
        EXPECT_EQ(t.Motivation, 50) << c;
        int higher = 0;
        // The target is one more than the count of league-2 clubs with strictly higher Offensive,
        // capped at 16. The strongest club gets 1, clubs of equal strength share a target, and a
        // club with 17 stronger rivals gets 16.
        for (int o = 19; o <= 36; ++o) higher += g->Teams[o].Offensive > t.Offensive ? 1 : 0;
        EXPECT_EQ(t.Saisonziel, std::min(16, higher + 1)) << c;
    }
    EXPECT_EQ(g->Teams[50].Motivation, 80);
}

// Every value a played season leaves behind, filled with noise.
void scramble(GameState& g, int seed) {
    rng().seed(1000 + seed);
    // With Rnd below 1, n(hi) truncates and adds one to give 1..hi. Every scrambled number is
    // therefore non-zero, and a missed reset to 0 stands out.
    auto n = [](int hi) { return static_cast<Int16>(Rnd() * hi) + 1; };
    auto b = [] { return Rnd() < 0.5 ? kTrue : kFalse; };
    // fill walks one-, two- or three-dimensional arrays. if constexpr tests whether each element
    // is itself an array and descends one level at a time, writing n(9) into every innermost
    // value.
    auto fill = [&](auto& arr) {
        for (auto& row : arr)
            if constexpr (std::is_array_v<std::remove_reference_t<decltype(row)>>) {
                for (auto& v : row)
                    if constexpr (std::is_array_v<std::remove_reference_t<decltype(v)>>)
                        for (auto& w : v) w = n(9);
                    else
                        v = n(9);
            } else {
                row = n(9);
            }
    };
    g.SaisonkalenderPosition = n(50);
    g.AnzahlSpieltage = n(30);
    g.LigaAbstand = n(4);
    fill(g.Ligateams);
    fill(g.LigaPaarungen);
    fill(g.Ligaergebnisse);
    fill(g.Spieltagstore);
    g.LigaSpieltag = n(30);
    g.SpielplanSpieltag = n(30);
    g.Spielplanzeile = "1-2 3-4";
    g.LigaSpieltagAktiv = b();
    g.AufAbstiegBerechnet = kTrue;
    for (auto& m : g.MeldungGezeigt) m = kTrue;
    g.StaerkeAngepasst = kTrue;
    g.PokalRunde = 6;
    g.PokalRundeGesetzt = true;
    fill(g.PokalPaarungen);
    fill(g.PokalHeimtore);
    fill(g.EPokalHeimtore);
    fill(g.CPokalGasttore);
    fill(g.CPokalGruppen);
    fill(g.PokalReserveA);
    fill(g.EPokalReserveB);
    g.PokalHeimteams[1][1] = g.EPokalGastteams[2][3] = g.CPokalHeimteams[13][16] = "Altverein";
    g.PokalAusgelost = g.PokalBeendet = g.PokalRundeAktiv = kTrue;
    g.EPokalAusgelost = g.EPokalBeendet = g.EPokalNeueAuslosung = kTrue;
    g.CPokalAusgelost = g.CPokalBeendet = g.CPokalErsteHaelfte = kTrue;
    g.PokalErreicht = "Finale";
    g.EPokalRunde = 10;
    g.CPokalRunde = 14;
    g.PokalAbstand = g.EPokalAbstand = 3;
    g.PokalReserveZahl = 4;
    g.ReserveMerker2 = kTrue;
    g.PokalReserveText = "x";
    g.KarriereSpieler = 40;
    g.KarriereStuermerNr = 2;
    g.SiegerOffen = kTrue;
    for (auto& c : g.Chronik) {
        c.Jahr = n(9);
        c.Verein = "Altverein";
        c.Meistertitel = kTrue;
    }
    fill(g.EPokalPaarungen);
    fill(g.CPokalPaarungen);
    fill(g.CPokalHeimtore);
    fill(g.PokalGasttore);
    fill(g.EPokalGasttore);
    fill(g.PokalReserveB);
    fill(g.EPokalReserveA);
    g.PokalTermin = g.EPokalTermin = g.PokalplanRunde = g.EPokalplanRunde = n(5);
    g.CSpielplanRunde = g.CTabelleGruppe = g.EigenesSpielHeim = g.EigenesSpielGast = n(8);
    g.PokalErsteHaelfte = g.EPokalErsteHaelfte = g.EPokalRundeAktiv = g.CPokalRundeAktiv = kTrue;
    g.PokalNeueAuslosung = g.CPokalNeueAuslosung = g.ReserveMerker1 = kTrue;
    g.Sieger2Offen = g.Sieger3Offen = g.Sieger4Offen = g.TabelleOffen = g.ErgebnisseBerechnet = kTrue;
    g.EPokalErreicht = "Halbfinale";
    g.CPokalErreicht = "Vorrunde";
    g.EPokalReserveText = "y";
    using F = Int16 Team::*;
    const F felder[] = {&Team::Platz, &Team::Vorplatz, &Team::Punkte, &Team::Tore, &Team::Gegentore,
                        &Team::Tordifferenz, &Team::Siege, &Team::Niederlagen, &Team::Unentschieden,
                        &Team::ImPokal, &Team::PokalGelost, &Team::ImEPokal, &Team::EPokalGelost,
                        &Team::EPokalStartrecht, &Team::PokalLosnummer, &Team::Aufsteiger, &Team::Absteiger,
                        &Team::Meister, &Team::Pokalsieger, &Team::EPokalsieger, &Team::CPokalsieger,
                        &Team::ImCPokal, &Team::CPokalLosnummer, &Team::GruppenPlatz, &Team::GruppenVorplatz,
                        &Team::GruppenPunkte, &Team::GruppenTore, &Team::GruppenGegentore,
                        &Team::GruppenTordifferenz, &Team::GruppenSiege, &Team::GruppenNiederlagen,
                        &Team::GruppenUnentschieden, &Team::Gruppe, &Team::Gruppenposition, &Team::CPokalGelost,
                        &Team::CPokalStartrecht, &Team::AuswaertsPlatz, &Team::AuswaertsVorplatz,
                        &Team::AuswaertsPunkte, &Team::AuswaertsTore, &Team::AuswaertsGegentore,
                        &Team::AuswaertsTordifferenz, &Team::AuswaertsSiege, &Team::AuswaertsNiederlagen,
                        &Team::AuswaertsUnentschieden, &Team::HeimPlatz, &Team::HeimVorplatz, &Team::HeimPunkte,
                        &Team::HeimTore, &Team::HeimGegentore, &Team::HeimTordifferenz, &Team::HeimSiege,
                        &Team::HeimNiederlagen, &Team::HeimUnentschieden};
    // Club slot 0 is scrambled too. Liga and Listenplatz get values only for clubs 1-36, the range
    // setUp assigns again.
    for (int c = 0; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        for (F f : felder) t.*f = n(18);
        t.Verlauf = t.HeimVerlauf = t.AuswaertsVerlauf = t.GruppenVerlauf = "+-~";
        for (auto& z : t.Ergebniszeilen) z = "2:1";
        for (auto& pv : t.Platzverlauf) pv = n(18);
        t.Saisonmarke = "(M)";
        t.Liga = static_cast<Int16>(c >= 1 && c <= 36 ? n(2) : 0);
        t.Listenplatz = static_cast<Int16>(c >= 1 && c <= 36 ? n(30) : 0);
    }
    using S = Int16 Spieler::*;
    const S zahlen[] = {&Spieler::Gesamttore, &Spieler::Ligatore, &Spieler::Pokaltore, &Spieler::EPokaltore,
                        &Spieler::CPokaltore, &Spieler::Reservezaehler, &Spieler::Chancen, &Spieler::Rang,
                        &Spieler::Bewertung};
    // Strikers 0..kStrikerCount get noisy counters and a non-zero Trefferquote, so the reset
    // checks below fail if any of them is left alone.
    for (int j = 0; j <= kStrikerCount; ++j) {
        Spieler& s = g.Spielerliste[j];
        for (S f : zahlen) s.*f = n(20);
        s.Trefferquote = 0.5;
    }
}

// A state scrambled as after a played season must set up to exactly what a fresh state gives for
// the same choice, seed and club. Without a fixture, this test sets and clears fixed mode itself.
TEST(SeasonReset, ASecondSeasonStartsAsCleanAsAFreshRun) {
    const Choice choices[] = {{true, 18, 2, true, true, true}, {true, 6, 1, false, false, true},
                              {false, 18, 2, true, true, false}};
    rng().setFixed(true);
    for (int seed = 1; seed <= 6; ++seed) {
        const Choice& c = choices[seed % 3];
        // seed * 5 is reduced modulo the clubs in play. Seed 1 picks the 6-club choice, so 2 × 6 =
        // 12 clubs and p = 1 + 5 % 12 = 6.
        const int p = 1 + seed * 5 % (c.liga ? 2 * c.teams : 36);
        auto fresh = std::make_unique<GameState>();
        test::fillClubs(*fresh);
        rng().seed(seed);
        setUp(*fresh, c, p);

        auto used = std::make_unique<GameState>();
        test::fillClubs(*used);
        scramble(*used, seed);
        // The other league's clubs keep motivation and targets on purpose.
        for (int club = 1; club <= kClubCount; ++club) {
            used->Teams[club].Motivation = fresh->Teams[club].Motivation;
            used->Teams[club].Saisonziel = fresh->Teams[club].Saisonziel;
        }
        // Reseeding with the same seed after scramble's own seeding gives setUp the same draw
        // sequence as the fresh run.
        rng().seed(seed);
        setUp(*used, c, p);

        // The whole save must match line for line. The checks after it read single flags and
        // fields directly.
        EXPECT_EQ(saveGameLines(*used), saveGameLines(*fresh)) << "seed " << seed;
        EXPECT_EQ(used->AufAbstiegBerechnet, kFalse);
        EXPECT_EQ(used->SiegerOffen, kFalse);
        EXPECT_EQ(used->TabelleOffen, kFalse);
        EXPECT_EQ(used->PokalRundeGesetzt, c.pokal) << "the national cup's field sets its round";
        // Slot 0 is included because scramble filled it too.
        for (int club = 0; club <= kClubCount; ++club) {
            const Team& u = used->Teams[club];
            const Team& f = fresh->Teams[club];
            EXPECT_EQ(u.Vorplatz, f.Vorplatz);
            EXPECT_EQ(u.Platz, f.Platz) << club;
            EXPECT_EQ(u.HeimSiege, f.HeimSiege);
            EXPECT_EQ(u.HeimVerlauf, f.HeimVerlauf);
            EXPECT_EQ(u.Liga, f.Liga) << club;
            EXPECT_EQ(u.Listenplatz, f.Listenplatz) << club;
            EXPECT_EQ(u.PokalGelost, f.PokalGelost);
            EXPECT_EQ(u.EPokalGelost, f.EPokalGelost);
            EXPECT_EQ(u.GruppenVorplatz, f.GruppenVorplatz);
        }
        for (int j = 0; j <= kStrikerCount; ++j) {
            EXPECT_EQ(used->Spielerliste[j].Trefferquote, 0);
            EXPECT_EQ(used->Spielerliste[j].Bewertung, 0);
        }
        for (bool flag : {used->ErgebnisseBerechnet != 0, used->Sieger4Offen != 0, used->PokalNeueAuslosung != 0,
                          used->EPokalRundeAktiv != 0})
            EXPECT_FALSE(flag);
    }
    // Fixed mode is switched off by hand since there is no TearDown. A failed ASSERT inside setUp
    // returns only from the helper, so this line is still reached.
    rng().setFixed(false);
}

// With career mode on, the reset keeps the career striker's index, number and name but still
// zeroes his goal total.
TEST(SeasonReset, KeepsTheCareerWhileItIsOn) {
    auto g = std::make_unique<GameState>();
    g->KarriereModus = kTrue;
    g->KarriereSpieler = 40;
    g->KarriereStuermerNr = 2;
    g->Spielerliste[40].Name = "Karriere";
    g->Spielerliste[40].Gesamttore = 9;
    resetSeasonProgress(*g);
    EXPECT_EQ(g->KarriereSpieler, 40);
    EXPECT_EQ(g->KarriereStuermerNr, 2);
    EXPECT_EQ(g->Spielerliste[40].Name, "Karriere");
    EXPECT_EQ(g->Spielerliste[40].Gesamttore, 0);
}

}  // namespace
}  // namespace frb
