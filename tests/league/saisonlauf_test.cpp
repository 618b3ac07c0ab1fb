/*
 * Tests of the season runner: `saison::weiter` reads the calendar entry after the current position
 * and raises the flag for that kind of day, `kalenderRest` names the days still to come, and
 * `status` builds the texts for the user's club. Every case builds its own league with
 * `makeLeague`, so no flag or position carries from one case to the next.
 */
#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "league/Saisonlauf.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::makeLeague;

// Kinds 1 to 4 each map to one flag and are returned as they are; 0 and the unknown 7 return 0 and
// raise none of the four flags.
TEST(Saisonlauf, WeiterSetsTheFlagOfTheNextDayOnly) {
    struct Case { int art; int want; };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{0, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.art);
        auto g = makeLeague(18);
        g->SaisonkalenderLaenge = 3;
        g->SaisonkalenderPosition = 1;
        // Position 1 holds a cup day (2); if `weiter` read this entry instead of entry 2, every
        // case would return 2.
        g->Saisonkalender[1] = 2;  // the day already played must not count
        g->Saisonkalender[2] = static_cast<Int16>(c.art);
        EXPECT_EQ(saison::weiter(*g), c.want);
        EXPECT_EQ(g->LigaSpieltagAktiv, c.want == 1 ? kTrue : kFalse);
        EXPECT_EQ(g->PokalRundeAktiv, c.want == 2 ? kTrue : kFalse);
        EXPECT_EQ(g->EPokalRundeAktiv, c.want == 3 ? kTrue : kFalse);
        EXPECT_EQ(g->CPokalRundeAktiv, c.want == 4 ? kTrue : kFalse);
        // `weiter` only looks ahead; moving the position is left to whoever plays the day.
        EXPECT_EQ(g->SaisonkalenderPosition, 1);
    }
    // With length 2 and position 2 the next entry would be 3, past the end, so the 1 stored there
    // must give 0 and leave the league flag down.
    auto g = makeLeague(18);
    g->SaisonkalenderLaenge = 2;
    g->SaisonkalenderPosition = 2;
    g->Saisonkalender[3] = 1;  // beyond the calendar's end
    EXPECT_EQ(saison::weiter(*g), 0);
    EXPECT_EQ(g->LigaSpieltagAktiv, kFalse);
}

TEST(Saisonlauf, CalendarRestListsTheDaysStillToCome) {
    auto g = makeLeague(18);
    // Entries 3 to 7 are read: 1, 3, 9, 4, 1; the 9 has no name and is left out, which gives the
    // four names below.
    const Int16 tage[] = {0, 1, 2, 1, 3, 9, 4, 1};
    for (int d = 0; d < 8; ++d) g->Saisonkalender[d] = tage[d];
    g->SaisonkalenderLaenge = 7;
    g->SaisonkalenderPosition = 2;
    const std::vector<std::string> want = {"Saisonspiel", "Euro-Pokalspiel", "Champions League", "Saisonspiel"};
    EXPECT_EQ(saison::kalenderRest(*g), want);
    // Position equal to the length leaves nothing to come, so the list is empty.
    g->SaisonkalenderPosition = 7;
    EXPECT_TRUE(saison::kalenderRest(*g).empty());
}

TEST(Saisonlauf, StatusTellsLeagueAndCupsOfTheUsersClub) {
    struct Case {
        const char* name;
        Bool16 liga, pokal, ePokal, cPokal, imPokal, imEPokal, imCPokal;
        const char *platz, *pokalText, *ePokalText, *cPokalText;
    };
    // Cup texts: active and in gives "im", active and out gives "nicht im", inactive and out gives
    // "kein"; an inactive cup the club is still in reads "im Pokal". With the league off, place
    // and league read "/".
    const Case cases[] = {
        {"league only", kTrue, 0, 0, 0, 0, 0, 0, "3", "kein Pokal", "kein Euro-Pokal", "keine Champions-League"},
        {"in every cup", kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, "3", "im Pokal", "im Euro-Pokal",
         "in Champions League"},
        {"out of the cups", 0, kTrue, kTrue, kTrue, 0, 0, 0, "/", "nicht im Pokal", "nicht im Euro-Pokal",
         "nicht in Champions League"},
        {"cup winner after the cup", kTrue, 0, 0, 0, kTrue, 0, 0, "3", "im Pokal", "kein Euro-Pokal",
         "keine Champions-League"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeLeague(18);
        Team& t = g->Teams[clubOf(1)];
        t.Platz = 3;
        t.ImPokal = c.imPokal, t.ImEPokal = c.imEPokal, t.ImCPokal = c.imCPokal;
        g->LigaAktiv = c.liga, g->PokalAktiv = c.pokal, g->EPokalAktiv = c.ePokal, g->CPokalAktiv = c.cPokal;
        g->SaisonkalenderPosition = 12;
        g->SaisonkalenderLaenge = 40;
        const saison::Status s = saison::status(*g);
        EXPECT_EQ(s.team, "Verein 1");
        EXPECT_EQ(s.platz, c.platz);
        EXPECT_EQ(s.liga, c.liga ? "1" : "/");
        EXPECT_EQ(s.pokal, c.pokalText);
        EXPECT_EQ(s.ePokal, c.ePokalText);
        EXPECT_EQ(s.cPokal, c.cPokalText);
        // Played days come from position and length, each number padded to width 3: 12 and 40 give
        // " 12 / 40".
        EXPECT_EQ(s.gespielt, " 12 / 40");
    }
}

}  // namespace
}  // namespace frb
