/*
 * Tests of the league table. `LigaTabelleBerechnen` ranks the league's clubs three times (overall,
 * home and away), stores goal differences and previous places, and records each club's place for
 * the current matchday. `tabellenZeilen` turns the places into screen rows for the chosen view.
 * `tabellenZonen` places the coloured qualification and relegation bands from the season's
 * options. Each test starts from a fresh `makeLeague`, and keys map to club indices through
 * `clubOf`.
 */
#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "league/Tabelle.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::makeLeague;

// One standing: points, goals scored and goals conceded.
struct Row { int punkte, tore, gegen; };

TEST(LigaTabelle, RanksByPointsDifferenceGoalsAndSharesFullTies) {
    auto g = makeLeague(6);
    g->LigaSpieltag = 7;
    // key: total, home, away standings; expected places total, home, away.
    struct Case { Row gesamt, heim, aus; int platz, heimPlatz, ausPlatz; };
    // Order is points, then difference, then goals scored, and full ties share a place, with the
    // next place skipped. Overall, the 10-point clubs have differences 4, 4 and 5, giving keys 3,
    // 2 and 1 the places 1, 2 and 3; the two equal 7s share place 4, so the last club is 6th.
    // Away, keys 1 and 2 tie at 7/6/4 and share place 1.
    const Case cases[] = {
        {{10, 8, 4}, {3, 2, 0}, {7, 6, 4}, 3, 2, 1},
        {{10, 9, 5}, {3, 3, 1}, {7, 6, 4}, 2, 1, 1},  // same difference as key 1, more goals
        {{10, 6, 1}, {3, 1, 1}, {7, 5, 3}, 1, 3, 3},  // best difference among the 10s
        {{7, 5, 5}, {0, 0, 0}, {0, 0, 0}, 4, 4, 5},
        {{7, 5, 5}, {0, 0, 0}, {0, 0, 0}, 4, 4, 5},   // equal in all three: shared place
        {{3, 1, 9}, {0, 0, 1}, {3, 1, 8}, 6, 6, 4},
    };
    for (int k = 1; k <= 6; ++k) {
        Team& t = g->Teams[clubOf(k)];
        const Case& c = cases[k - 1];
        t.Punkte = static_cast<Int16>(c.gesamt.punkte), t.Tore = static_cast<Int16>(c.gesamt.tore);
        t.Gegentore = static_cast<Int16>(c.gesamt.gegen);
        t.HeimPunkte = static_cast<Int16>(c.heim.punkte), t.HeimTore = static_cast<Int16>(c.heim.tore);
        t.HeimGegentore = static_cast<Int16>(c.heim.gegen);
        t.AuswaertsPunkte = static_cast<Int16>(c.aus.punkte), t.AuswaertsTore = static_cast<Int16>(c.aus.tore);
        t.AuswaertsGegentore = static_cast<Int16>(c.aus.gegen);
        // These sentinels show which previous places the calculation copies: the old home and away
        // places move into the previous-place fields, while `Vorplatz` must keep its 42.
        t.Vorplatz = 42;
        t.HeimPlatz = static_cast<Int16>(10 + k);
        t.AuswaertsPlatz = static_cast<Int16>(20 + k);
    }
    // A club outside the league must not take part.
    g->Teams[clubOf(7)].Punkte = 99;

    LigaTabelleBerechnen(*g);

    for (int k = 1; k <= 6; ++k) {
        const Team& t = g->Teams[clubOf(k)];
        const Case& c = cases[k - 1];
        EXPECT_EQ(t.Platz, c.platz) << k;
        // Only the current matchday's history element is written; matchday 6 keeps its 0.
        EXPECT_EQ(t.Platzverlauf[7], c.platz) << k;
        EXPECT_EQ(t.Platzverlauf[6], 0) << k;
        EXPECT_EQ(t.HeimPlatz, c.heimPlatz) << k;
        EXPECT_EQ(t.AuswaertsPlatz, c.ausPlatz) << k;
        EXPECT_EQ(t.Tordifferenz, c.gesamt.tore - c.gesamt.gegen) << k;
        EXPECT_EQ(t.HeimTordifferenz, c.heim.tore - c.heim.gegen) << k;
        EXPECT_EQ(t.AuswaertsTordifferenz, c.aus.tore - c.aus.gegen) << k;
        EXPECT_EQ(t.HeimVorplatz, 10 + k) << k;
        EXPECT_EQ(t.AuswaertsVorplatz, 20 + k) << k;
        EXPECT_EQ(t.Vorplatz, 42) << k;  // the matchday booking owns it
    }
}

TEST(LigaTabelle, SeasonStartPutsEveryClubFirst) {
    auto g = makeLeague(18);
    // With all clubs level every club shares place 1.
    for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Platz = 0;
    LigaTabelleBerechnen(*g);
    for (int k = 1; k <= 18; ++k) {
        EXPECT_EQ(g->Teams[clubOf(k)].Platz, 1);
        // Before the first matchday there is no place to record: the
        // history starts with matchday 1 and its element 0 stays 0.
        EXPECT_EQ(g->Teams[clubOf(k)].Platzverlauf[0], 0);
    }
}

// An out-of-range club index makes the whole calculation stop. Nothing is written, not even the
// goal difference of the valid clubs, which stays 0 despite 5 goals.
TEST(LigaTabelle, BadLeagueIsLeftAlone) {
    auto g = makeLeague(4);
    g->Ligateams[2] = 80;
    g->Teams[clubOf(1)].Platz = 3;
    g->Teams[clubOf(1)].Tore = 5;
    LigaTabelleBerechnen(*g);
    EXPECT_EQ(g->Teams[clubOf(1)].Platz, 3);
    EXPECT_EQ(g->Teams[clubOf(1)].Tordifferenz, 0);
}

TEST(LigaTabelle, LinesFollowThePlacesWithSharedPlacesInKeyOrder) {
    auto g = makeLeague(4);
    struct Club { int platz, vorplatz, siege, unent, nieder, tore, gegen, punkte; };
    // Rows follow `Platz`, and shared places keep key order: keys 1 and 4 both have place 2, so
    // the order is 3, 1, 4, 2. Games are wins plus draws plus losses.
    const Club clubs[] = {{2, 1, 1, 1, 0, 3, 2, 4}, {4, 4, 0, 0, 2, 1, 5, 0},
                          {1, 3, 2, 0, 0, 4, 1, 6}, {2, 2, 1, 1, 0, 3, 2, 4}};
    for (int k = 1; k <= 4; ++k) {
        Team& t = g->Teams[clubOf(k)];
        const Club& c = clubs[k - 1];
        t.Platz = static_cast<Int16>(c.platz), t.Vorplatz = static_cast<Int16>(c.vorplatz);
        t.Siege = static_cast<Int16>(c.siege), t.Unentschieden = static_cast<Int16>(c.unent);
        t.Niederlagen = static_cast<Int16>(c.nieder), t.Tore = static_cast<Int16>(c.tore);
        t.Gegentore = static_cast<Int16>(c.gegen), t.Punkte = static_cast<Int16>(c.punkte);
        t.Tordifferenz = static_cast<Int16>(c.tore - c.gegen);
    }
    const std::vector<TabellenZeile> z = tabellenZeilen(*g);
    ASSERT_EQ(z.size(), 4u);
    const int order[] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
        const int k = order[i];
        SCOPED_TRACE(k);
        EXPECT_EQ(z[i].verein, clubOf(k));
        EXPECT_EQ(z[i].name, "Verein " + std::to_string(k));
        EXPECT_EQ(z[i].platz, clubs[k - 1].platz);
        EXPECT_EQ(z[i].vorplatz, clubs[k - 1].vorplatz);
        EXPECT_EQ(z[i].spiele, clubs[k - 1].siege + clubs[k - 1].unent + clubs[k - 1].nieder);
        EXPECT_EQ(z[i].differenz, clubs[k - 1].tore - clubs[k - 1].gegen);
        EXPECT_EQ(z[i].punkte, clubs[k - 1].punkte);
        EXPECT_EQ(z[i].eigener, k == 1);
    }
    // A league slot without a club gives no rows at all.
    g->Ligateams[3] = 0;
    EXPECT_TRUE(tabellenZeilen(*g).empty());
}

// 34 is the last matchday of 18 clubs over two legs, so the history must hold 35 elements,
// including the unused element 0. Club 7 leads, and the other 17 tie on place 2.
TEST(LigaTabelle, LastMatchdayOfTheLongestSeasonWritesTheLastPlaceHistoryElement) {
    auto g = makeLeague(18);
    g->LigaSpieltag = 34;
    g->Teams[clubOf(7)].Punkte = 50;
    LigaTabelleBerechnen(*g);
    EXPECT_EQ(g->Teams[clubOf(7)].Platzverlauf[34], 1);
    EXPECT_EQ(g->Teams[clubOf(1)].Platzverlauf[34], 2);
    EXPECT_EQ(g->Teams[clubOf(1)].Platzverlauf[0], 0);
}

// Home and away views read their own fields; each row's cells are the texts
// the screen shows, and every row carrying the user's club's name is bold.
TEST(LigaTabelle, ViewsWriteTheirOwnFieldsIntoTheCells) {
    auto g = makeLeague(4);
    for (int k = 1; k <= 4; ++k) {
        Team& t = g->Teams[clubOf(k)];
        t.Platz = static_cast<Int16>(k), t.Vorplatz = static_cast<Int16>(5 - k);
        t.HeimPlatz = static_cast<Int16>(5 - k), t.HeimVorplatz = 1;
        // Away places 1, 1, 3 and 3 test a shared place in this view too.
        t.AuswaertsPlatz = k <= 2 ? 1 : 3, t.AuswaertsVorplatz = 2;  // 1, 1, 3, 3
        t.Siege = 3, t.Unentschieden = 1, t.Niederlagen = 2, t.Punkte = 10, t.Tore = 9, t.Gegentore = 11;
        t.Tordifferenz = -2;
        t.HeimSiege = 2, t.HeimPunkte = static_cast<Int16>(6 + k), t.HeimTore = 5, t.HeimGegentore = 1;
        t.HeimTordifferenz = 4;
        t.AuswaertsNiederlagen = 2, t.AuswaertsTore = 0, t.AuswaertsGegentore = 3, t.AuswaertsTordifferenz = -3;
        t.Verlauf = "+-~", t.HeimVerlauf = "++", t.AuswaertsVerlauf = "--";
    }
    g->Teams[clubOf(2)].Saisonmarke = "(CL)";
    // Bold goes by name: club 4 now bears the user's club's name, so its row is bold as well.
    g->Teams[clubOf(4)].Name = "Verein 1";  // another club under the user's club's name

    struct Case {
        Ansicht ansicht;
        std::vector<int> keys;  // row order
        std::vector<std::string> platz;
        std::vector<std::string> ersteZeile;  // all 13 cells of row 1
    } cases[] = {
        {Ansicht::Gesamt, {1, 2, 3, 4}, {"1", "2", "3", "4"},
         {"1", "(4)", "Verein 1", "", "+-~", "3", "1", "2", "10", "9", ":", "11", "-2"}},
        {Ansicht::Heim, {4, 3, 2, 1}, {"1", "2", "3", "4"},
         {"1", "(1)", "Verein 1", "", "++", "2", "0", "0", "10", "5", ":", "1", "4"}},
        {Ansicht::Auswaerts, {1, 2, 3, 4}, {"1", "1", "3", "3"},
         {"1", "(2)", "Verein 1", "", "--", "0", "0", "2", "0", "0", ":", "3", "-3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ansicht));
        const std::vector<TabellenZeile> z = tabellenZeilen(*g, c.ansicht);
        ASSERT_EQ(z.size(), 4u);
        for (std::size_t r = 0; r < 4; ++r) {
            EXPECT_EQ(z[r].verein, clubOf(c.keys[r])) << r;
            EXPECT_EQ(z[r].zellen[kPlatz], c.platz[r]) << r;
            EXPECT_EQ(z[r].fett, c.keys[r] == 1 || c.keys[r] == 4) << r;
            EXPECT_EQ(z[r].zellen[kLastSeason], c.keys[r] == 2 ? "(CL)" : "") << r;
        }
        for (int s = 0; s < kSpalten; ++s) EXPECT_EQ(z[0].zellen[s], c.ersteZeile[static_cast<std::size_t>(s)]) << s;
    }
}

TEST(LigaTabelle, ZonesSitUnderTheirRowsByTheSeasonsOptions) {
    struct Linie {
        bool da;
        int y, bandTop, bandHeight;
    };
    struct Case {
        const char* name;
        int n, liga, ligen, c, e, a;
        Bool16 cl, euro;
        Linie gelb, gruen, rot;
    };
    // Even with no line, a band is still placed; these three differ only in where it starts.
    const Linie aus0{false, 0, 7800, 495}, aus1{false, 0, 8040, 495}, aus2{false, 0, 8160, 495};
    // Zone 0 is the Champions League band, zone 1 the Euro cup band and zone 2 the relegation
    // band. With the Champions League off, the Euro cup band starts at the top. In the second
    // league only promotion is shown, and with a single league nobody goes down. With 4 clubs the
    // relegation line lies above the Euro cup line.
    const Case cases[] = {
        {"default season", 18, 1, 2, 2, 3, 3, kTrue, kTrue,
         {true, 1795, 1240, 555}, {true, 2635, 1800, 835}, {true, 5445, 5445, 830}},
        {"four clubs, zones overlap", 4, 1, 2, 2, 2, 2, kTrue, kTrue,
         {true, 1795, 1240, 555}, {true, 2355, 1800, 555}, {true, 1805, 1805, 550}},
        {"champions league off: Euro cup from the top", 18, 1, 2, 2, 3, 3, 0, kTrue,
         aus0, {true, 2075, 1240, 835}, {true, 5445, 5445, 830}},
        {"second league: promotion only", 18, 2, 2, 2, 3, 3, kTrue, kTrue,
         aus0, {true, 2075, 1240, 835}, aus2},
        {"one league: nobody goes down", 18, 1, 1, 2, 3, 3, kTrue, kTrue,
         {true, 1795, 1240, 555}, {true, 2635, 1800, 835}, aus2},
        {"both cups off", 18, 1, 2, 2, 3, 3, 0, 0, aus0, aus1, {true, 5445, 5445, 830}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeLeague(c.n);
        g->EigeneLiga = static_cast<Int16>(c.liga);
        g->AnzahlLigen = static_cast<Int16>(c.ligen);
        g->CPokalPlaetze = static_cast<Int16>(c.c), g->EPokalPlaetze = static_cast<Int16>(c.e);
        g->AnzahlAufAbsteiger = static_cast<Int16>(c.a);
        g->CPokalAktiv = c.cl, g->EPokalAktiv = c.euro;
        const TabellenZonen z = tabellenZonen(*g);
        const Linie* want[3] = {&c.gelb, &c.gruen, &c.rot};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(z.zone[i].linie, want[i]->da);
            if (want[i]->da) {
                EXPECT_EQ(z.zone[i].linieY, want[i]->y);
            }
            EXPECT_EQ(z.zone[i].bandTop, want[i]->bandTop);
            EXPECT_EQ(z.zone[i].bandHeight, want[i]->bandHeight);
            // In these cases a band with a line starts further right than one without, and every
            // band has the same width.
            EXPECT_EQ(z.zone[i].bandLeft, want[i]->da ? 240 : 120);
            EXPECT_EQ(z.zone[i].bandWidth, 9975);
        }
    }
}

}  // namespace
}  // namespace frb
