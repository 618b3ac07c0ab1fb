/*
 * Checks how a season's winners are picked: each cup's winner and top scorer, and the league
 * champion, top scorer and promoted and relegated clubs. When the user plays in league 2, a
 * league-1 champion is drawn once and then kept. makeTwoLeagues builds the clubs, and the fixture
 * fixes the generator and feeds scripted draws where a test needs a known value. The Chronik
 * checks show which titles reach the history of the user's club or career striker, and that
 * nothing is written once the season counter lies past the history.
 */
#include <gtest/gtest.h>

#include <set>

#include "TwoLeagues.h"
#include "base/Random.h"
#include "league/AufAbstieg.h"
#include "season/SiegerWahl.h"

namespace frb {
namespace {

using saison::Pokal;
using testing::makeTwoLeagues;

// Clearing the script in both SetUp and TearDown keeps the scripted values of one test from
// feeding draws in the next.
class SiegerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rng().setFixed(true);
        rng().clearScript();
        rng().seed(3);
    }
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }
};

TEST_F(SiegerTest, CupWinnersAndTopScorersWithTheirHistoryTitles) {
    struct Case {
        const char* name;
        Pokal pokal;
        int sieger;  // club flagged as winner, 0 none
        int karriere;  // KarriereSpieler
        std::initializer_list<std::pair<int, int>> tore;  // striker, goals in the competition
        const char* siegerName;
        const char* torschuetze;
        const char* verein;
        bool titel, koenig;
    };
    // Judging by the expected titles, makeTwoLeagues(4, 2) makes club 2 the user's: a national win
    // by club 2 writes a title, one by club 3 does not. The scorer's club comes from the striker,
    // not the winner, as the champions row with club 66 and Klub 34 shows.
    const Case cases[] = {
        // Equal goals: the lower striker index wins; the career striker tied
        // behind him gets no title.
        {"national, own club", Pokal::National, 2, 9, {{9, 5}, {7, 5}, {20, 4}}, "Klub 2", "Stürmer 7", "Klub 3", true, false},
        {"national, career striker alone", Pokal::National, 3, 9, {{9, 6}, {7, 5}}, "Klub 3", "Stürmer 9", "Klub 3", false, true},
        // A foreign winner is named and writes no title.
        {"euro, foreign winner", Pokal::Euro, 50, 9, {{150, 3}}, "Klub 50", "Stürmer 150", "Klub 50", false, false},
        {"champions, foreign winner", Pokal::Champions, 66, 0, {{100, 2}}, "Klub 66", "Stürmer 100", "Klub 34", false, false},
        // Nobody scored: no top scorer, no club, no flag, not even for a career striker on the bench.
        {"nobody scored", Pokal::Champions, 0, 0, {}, "", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeTwoLeagues(4, 2);
        g->Saisonzaehler = 3;
        g->KarriereSpieler = static_cast<Int16>(c.karriere);
        // Member pointers pick the winner flag and the goal field of the case's competition, so
        // one loop body serves all three cups.
        Bool16 Team::*gewonnen = c.pokal == Pokal::National ? &Team::Pokalsieger
                                 : c.pokal == Pokal::Euro   ? &Team::EPokalsieger
                                                            : &Team::CPokalsieger;
        Int16 Spieler::*tore = c.pokal == Pokal::National ? &Spieler::Pokaltore
                               : c.pokal == Pokal::Euro   ? &Spieler::EPokaltore
                                                          : &Spieler::CPokaltore;
        if (c.sieger) g->Teams[c.sieger].*gewonnen = kTrue;
        for (auto [s, t] : c.tore) g->Spielerliste[s].*tore = static_cast<Int16>(t);
        // Goals of the other competitions never count here.
        g->Spielerliste[4].Ligatore = 30;

        const saison::PokalSieger s = saison::pokalSiegerErmitteln(*g, c.pokal);

        EXPECT_EQ(s.sieger, c.siegerName);
        EXPECT_EQ(s.torschuetze, c.torschuetze);
        EXPECT_EQ(s.torschuetzenVerein, c.verein);
        // The entry read is Chronik[Saisonzaehler], here 3. A cup result never sets the league
        // title in it.
        const Saisonhistorie& h = g->Chronik[3];
        const Bool16 titel = c.pokal == Pokal::National ? h.Pokaltitel : c.pokal == Pokal::Euro ? h.EPokaltitel : h.CPokaltitel;
        const Bool16 koenig = c.pokal == Pokal::National ? h.Pokaltorschuetzenkoenig
                              : c.pokal == Pokal::Euro   ? h.EPokaltorschuetzenkoenig
                                                         : h.CPokaltorschuetzenkoenig;
        EXPECT_EQ(titel, c.titel ? kTrue : kFalse);
        EXPECT_EQ(koenig, c.koenig ? kTrue : kFalse);
        EXPECT_EQ(h.Meistertitel, kFalse);
    }
}

// Striker 5, the career striker, and striker 40 both have 12 league goals, and the lower index
// wins as in the cups. Club 2 is champion, so both the title and the top-scorer title go to
// Chronik[1].
TEST_F(SiegerTest, LeagueChampionTopScorerAndTheMovingClubs) {
    auto g = makeTwoLeagues(4, 2);
    g->AnzahlAufAbsteiger = 2;
    g->KarriereSpieler = 5;
    g->Saisonzaehler = 1;
    g->Teams[2].Meister = kTrue;
    g->Teams[3].Absteiger = g->Teams[4].Absteiger = kTrue;
    g->Teams[5].Aufsteiger = g->Teams[6].Aufsteiger = kTrue;
    g->Spielerliste[5].Ligatore = 12;
    g->Spielerliste[40].Ligatore = 12;

    saison::LigaSieger s = saison::ligaSiegerErmitteln(*g);
    EXPECT_EQ(s.meister, "Klub 2");
    EXPECT_EQ(s.torschuetze, "Stürmer 5");
    EXPECT_EQ(s.torschuetzenVerein, "Klub 2");
    EXPECT_FALSE(s.zweiteLiga);
    EXPECT_TRUE(s.listen);
    EXPECT_EQ(s.absteiger, (std::vector<std::string>{"Klub 3", "Klub 4"}));
    EXPECT_EQ(s.aufsteiger, (std::vector<std::string>{"Klub 5", "Klub 6"}));
    EXPECT_EQ(g->Chronik[1].Meistertitel, kTrue);
    EXPECT_EQ(g->Chronik[1].Ligatorschuetzenkoenig, kTrue);

    // One league: no lists. Nobody scored: no top scorer.
    auto h = makeTwoLeagues(4, 2, 1);
    h->Teams[1].Meister = kTrue;
    s = saison::ligaSiegerErmitteln(*h);
    EXPECT_EQ(s.meister, "Klub 1");
    EXPECT_FALSE(s.listen);
    EXPECT_TRUE(s.torschuetze.empty());
    EXPECT_TRUE(s.torschuetzenVerein.empty());
    EXPECT_EQ(h->Chronik[0].Meistertitel, kFalse);
}

// After AufAbstieg, five calls to ligaSiegerErmitteln must name the same league-1 champion and
// keep it in PokalReserveZahl. Each call must also leave exactly two league-1 clubs with champions
// start rights, so opening the result again adds no club.
TEST_F(SiegerTest, LeagueOneChampionIsDrawnOnceAndNamedAtEveryOpening) {
    // Four clubs a league, the user in league 2 with the top scorer.
    auto g = makeTwoLeagues(4, 6);
    g->AnzahlAufAbsteiger = 1;
    g->EPokalPlaetze = 2;
    g->KarriereSpieler = 16;
    g->Spielerliste[16].Ligatore = 9;
    g->LigaSpieltag = g->AnzahlSpieltage;
    g->Teams[6].Punkte = 9;
    // rows lists the league-2 clubs 5-8, with the user's club 6 first.
    std::vector<int> rows = {6, 5, 7, 8};
    AufAbstieg(*g, rows);
    ASSERT_EQ(g->Teams[4].Absteiger, kTrue);

    std::string erster;
    for (int opening = 1; opening <= 5; ++opening) {
        SCOPED_TRACE(opening);
        const saison::LigaSieger s = saison::ligaSiegerErmitteln(*g);
        int plaetze = 0;
        for (int k = 1; k <= 36; ++k)
            if (g->Teams[k].CPokalStartrecht == kTrue) {
                EXPECT_EQ(g->Teams[k].Liga, 1) << k;
                ++plaetze;
            }
        EXPECT_EQ(plaetze, 2);
        ASSERT_FALSE(s.meister.empty());
        if (opening == 1) erster = s.meister;
        EXPECT_EQ(s.meister, erster);
        EXPECT_EQ(g->Teams[g->PokalReserveZahl].Name, erster);
        EXPECT_EQ(s.torschuetze, "Stürmer 16");
        EXPECT_TRUE(s.zweiteLiga);
        // The league-1 title and top-scorer title are not the user's.
        EXPECT_EQ(g->Chronik[0].Meistertitel, kFalse);
        EXPECT_EQ(g->Chronik[0].Ligatorschuetzenkoenig, kFalse);
        // The kept champion draws no number any more.
        if (opening == 1) rng().script({0.9});
    }
    // The scripted 0.9 is still unused after four more openings, so the kept champion was never
    // redrawn.
    EXPECT_EQ(rng().scriptedLeft(), 1u);
}

TEST_F(SiegerTest, DrawnChampionCountsOnPastTheLastClubAndNeedsACandidate) {
    auto g = makeTwoLeagues(18, 25);
    // League 1 keeps three candidates: 2, 5 and 9; d = Int(9 * 0.99) = 8 counts
    // round them twice and ends on the second, 5.
    for (int k = 1; k <= 18; ++k)
        if (k != 2 && k != 5 && k != 9) g->Teams[k].Liga = k == 1 ? 1 : 0;
    // Club 1 stays in league 1 but already holds a start right, so it is skipped as a candidate.
    g->Teams[1].CPokalStartrecht = kTrue;
    rng().script({0.99});
    EXPECT_EQ(saison::ligaEinsMeister(*g), 5);
    EXPECT_EQ(g->Teams[5].CPokalStartrecht, kTrue);

    // Nobody left to draw: no champion, and nothing hangs.
    auto h = makeTwoLeagues(4, 6);
    for (int k = 1; k <= 4; ++k) h->Teams[k].Liga = 0;
    h->Teams[1].Liga = 1, h->Teams[1].CPokalStartrecht = kTrue;
    // With only club 1, already entitled, left in league 1, the draw returns 0 and stores 0 as the
    // kept champion.
    EXPECT_EQ(saison::ligaEinsMeister(*h), 0);
    EXPECT_EQ(h->PokalReserveZahl, 0);
}

// A season counter of 51 lies past the history, so chronikEintrag gives nullptr. The winners are
// still named, but no title is written to any entry. At 50 it points at the last entry,
// Chronik[50].
TEST_F(SiegerTest, NoRecordBeyondTheLastSeasonOfTheHistory) {
    auto g = makeTwoLeagues(4, 2);
    g->Teams[2].Pokalsieger = g->Teams[2].Meister = kTrue;
    g->Spielerliste[4].Pokaltore = g->Spielerliste[4].Ligatore = 3;
    g->KarriereSpieler = 4;
    g->Saisonzaehler = 51;
    EXPECT_EQ(saison::chronikEintrag(*g), nullptr);
    EXPECT_EQ(saison::pokalSiegerErmitteln(*g, Pokal::National).sieger, "Klub 2");
    EXPECT_EQ(saison::ligaSiegerErmitteln(*g).meister, "Klub 2");
    for (const Saisonhistorie& h : g->Chronik) EXPECT_EQ(h.Pokaltitel + h.Meistertitel + h.Ligatorschuetzenkoenig, 0);
    g->Saisonzaehler = 50;
    EXPECT_EQ(saison::chronikEintrag(*g), &g->Chronik[50]);
}

}  // namespace
}  // namespace frb
