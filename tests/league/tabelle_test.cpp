#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "league/Tabelle.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::makeLeague;

struct Row { int punkte, tore, gegen; };

TEST(LigaTabelle, RanksByPointsDifferenceGoalsAndSharesFullTies) {
    auto g = makeLeague(6);
    g->LigaSpieltag = 7;
    // key: total, home, away standings; expected places total, home, away.
    struct Case { Row gesamt, heim, aus; int platz, heimPlatz, ausPlatz; };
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
    for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Platz = 0;
    LigaTabelleBerechnen(*g);
    for (int k = 1; k <= 18; ++k) {
        EXPECT_EQ(g->Teams[clubOf(k)].Platz, 1);
        // Before the first matchday there is no place to record: the
        // history starts with matchday 1 and its element 0 stays 0.
        EXPECT_EQ(g->Teams[clubOf(k)].Platzverlauf[0], 0);
    }
}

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
    const Club clubs[] = {{2, 1, 1, 1, 0, 3, 2, 4}, {4, 4, 0, 0, 2, 1, 5, 0},
                          {1, 3, 2, 0, 0, 4, 1, 6}, {2, 2, 1, 1, 0, 3, 2, 4}};
    for (int k = 1; k <= 4; ++k) {
        Team& t = g->Teams[clubOf(k)];
        const Club& c = clubs[k - 1];
        t.Platz = static_cast<Int16>(c.platz), t.Vorplatz = static_cast<Int16>(c.vorplatz);
        t.Siege = static_cast<Int16>(c.siege), t.Unentschieden = static_cast<Int16>(c.unent);
        t.Niederlagen = static_cast<Int16>(c.nieder), t.Tore = static_cast<Int16>(c.tore);
        t.Gegentore = static_cast<Int16>(c.gegen), t.Punkte = static_cast<Int16>(c.punkte);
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
    g->Ligateams[3] = 0;
    EXPECT_TRUE(tabellenZeilen(*g).empty());
}

}  // namespace
}  // namespace frb
