/*
 * Covers the helpers the hub uses during a season, on a league fixture. weiter reads the calendar
 * entry after the current position and raises one of four round flags; kalenderRest and
 * kalenderKomplett report what remains. status builds the hub's texts for the user's club,
 * auslosungenMachen decides which cup draws are due, and halbzeitAnpassung moves ratings once at
 * the league's half. erreichtSchreiben turns cup rounds into the names of the rounds reached.
 */
#include <gtest/gtest.h>

#include "league/LeagueFixture.h"
#include "season/Saisonlauf.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::makeLeague;

TEST(Saisonlauf, WeiterSetsTheFlagOfTheNextDayOnly) {
    struct Case { int art; int want; };
    // Day types 1 to 4 raise the league, national cup, European cup and champions league flags in
    // that order. Types 0 and 7 raise none and return 0.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{0, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.art);
        auto g = makeLeague(18);
        g->SaisonkalenderLaenge = 3;
        // Position 1 means day 1 has been played, so weiter reads day 2. It does not move the
        // position.
        g->SaisonkalenderPosition = 1;
        g->Saisonkalender[1] = 2;  // the day already played must not count
        g->Saisonkalender[2] = static_cast<Int16>(c.art);
        EXPECT_EQ(saison::weiter(*g), c.want);
        EXPECT_EQ(g->LigaSpieltagAktiv, c.want == 1 ? kTrue : kFalse);
        EXPECT_EQ(g->PokalRundeAktiv, c.want == 2 ? kTrue : kFalse);
        EXPECT_EQ(g->EPokalRundeAktiv, c.want == 3 ? kTrue : kFalse);
        EXPECT_EQ(g->CPokalRundeAktiv, c.want == 4 ? kTrue : kFalse);
        EXPECT_EQ(g->SaisonkalenderPosition, 1);
    }
    // At the end of the calendar weiter returns 0, even though a value sits past the end.
    auto g = makeLeague(18);
    g->SaisonkalenderLaenge = 2;
    g->SaisonkalenderPosition = 2;
    g->Saisonkalender[3] = 1;  // beyond the calendar's end
    EXPECT_EQ(saison::weiter(*g), 0);
    EXPECT_EQ(g->LigaSpieltagAktiv, kFalse);
}

TEST(Saisonlauf, CalendarRestListsTheDaysStillToCome) {
    auto g = makeLeague(18);
    // Index 0 is unused. With position 2, the days still to come are 3 to 7, with types 1, 3, 9,
    // 4, 1. Type 9 has no name and is left out, which leaves four entries.
    const Int16 tage[] = {0, 1, 2, 1, 3, 9, 4, 1};
    for (int d = 0; d < 8; ++d) g->Saisonkalender[d] = tage[d];
    g->SaisonkalenderLaenge = 7;
    g->SaisonkalenderPosition = 2;
    const std::vector<std::string> want = {"Saisonspiel", "Euro-Pokalspiel", "Champions League", "Saisonspiel"};
    EXPECT_EQ(saison::kalenderRest(*g), want);
    g->SaisonkalenderPosition = 7;
    EXPECT_TRUE(saison::kalenderRest(*g).empty());
}

TEST(Saisonlauf, StatusTellsLeagueAndCupsOfTheUsersClub) {
    struct Case {
        const char* name;
        Bool16 liga, pokal, ePokal, cPokal, imPokal, imEPokal, imCPokal;
        const char *platz, *pokalText, *ePokalText, *cPokalText;
    };
    // Texts traced from the cases. The place shows as "/" when the league is off, and a
    // competition that is off reads "kein" or "keine". When the competition is on, the club's own
    // flag picks "im" or "nicht im". In the last case the national cup is off, yet the club's flag
    // still gives "im Pokal".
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
        // Played and total days, written with a leading space.
        EXPECT_EQ(s.gespielt, " 12 / 40");
    }
}

TEST(Saisonlauf, VersionLineAndTheCalendarAtItsStartAndEnd) {
    EXPECT_EQ(saison::versionsZeile(2, 0, 134), "Version: 2.0 Build: 134");
    auto g = makeLeague(18);
    g->SaisonkalenderLaenge = 59;
    // d % 4 + 1 cycles the day types 1 to 4, so every competition appears.
    for (int d = 1; d <= 59; ++d) g->Saisonkalender[d] = static_cast<Int16>(d % 4 + 1);
    EXPECT_EQ(saison::status(*g).gespielt, " 0 / 59");
    EXPECT_EQ(saison::kalenderRest(*g).size(), 59u);
    EXPECT_FALSE(saison::kalenderKomplett(*g));
    for (int pos : {59, 60}) {  // a position past the end counts as the end as well
        g->SaisonkalenderPosition = static_cast<Int16>(pos);
        EXPECT_TRUE(saison::kalenderRest(*g).empty());
        EXPECT_TRUE(saison::kalenderKomplett(*g));
        EXPECT_EQ(saison::weiter(*g), 0);
    }
}

TEST(Saisonlauf, DrawsAreMadeOnlyWhenDueAndNeverForGroupMatchdays) {
    struct Case {
        const char* name;
        Bool16 aktiv, ausgelost, beendet;
        int cRunde;
        bool want;
    };
    // The champions league draw is due only when that competition is on, not yet drawn and not
    // over, and its round is past 6. Rounds up to 6 are group matchdays.
    const Case cases[] = {
        {"due", kTrue, 0, 0, 7, true},
        {"switched off", 0, 0, 0, 7, false},
        {"already drawn", kTrue, kTrue, 0, 7, false},
        {"competition over", kTrue, 0, kTrue, 7, false},
        {"group matchday 6", kTrue, 0, 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeLeague(18);
        g->PokalAktiv = g->EPokalAktiv = g->CPokalAktiv = c.aktiv;
        g->PokalAusgelost = g->EPokalAusgelost = g->CPokalAusgelost = c.ausgelost;
        g->PokalBeendet = g->EPokalBeendet = g->CPokalBeendet = c.beendet;
        g->CPokalRunde = static_cast<Int16>(c.cRunde);
        const saison::Auslosungen a = saison::auslosungenMachen(*g);
        const bool gruppe = c.cRunde <= 6;
        // The national and European cup draws ignore the champions round: during a group round
        // they are still due whenever their own flags allow.
        EXPECT_EQ(a.pokal, c.want || (gruppe && c.aktiv && !c.ausgelost && !c.beendet));
        EXPECT_EQ(a.ePokal, a.pokal);
        EXPECT_EQ(a.cPokal, c.want);
    }
}

TEST(Saisonlauf, HalfSeasonAdjustmentRunsOnceAtTheLeaguesHalf) {
    struct Case {
        int teams, runden, spieltag;
        bool want;
    };
    // The half is one exact matchday. Eighteen clubs in two legs play 34 matchdays, so the half is
    // 17. In one leg they play 17, and the half falls on 8. Four clubs in two legs play 6, giving
    // 3.
    const Case cases[] = {
        {18, 2, 17, true}, {18, 2, 16, false}, {18, 2, 18, false},
        {18, 1, 8, true},  {18, 1, 9, false},  {4, 2, 3, true}, {4, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.teams) + "/" + std::to_string(c.runden) + "/" + std::to_string(c.spieltag));
        auto g = makeLeague(c.teams, c.runden);
        g->LigaSpieltag = static_cast<Int16>(c.spieltag);
        EXPECT_EQ(saison::halbzeitAnpassung(*g), c.want);
        EXPECT_EQ(g->StaerkeAngepasst, c.want ? kTrue : kFalse);
        // The first call sets StaerkeAngepasst, and the second call returns false.
        EXPECT_FALSE(saison::halbzeitAnpassung(*g)) << "never twice";
    }
}

TEST(Saisonlauf, HalfSeasonRatingsFollowThePlaceAgainstTheTarget) {
    struct Case {
        const char* name;
        int platz, ziel;
        double off, def, wantOff, wantDef;
    };
    // Traced from the cases. At or above the target, +0.1. Up to three places short, no change.
    // Four or more short, -0.1. Rises stop at 8.0 and 7.0. A rating already above its cap only
    // falls by 0.1, so 8.5 goes to 8.4. On the way down the floor is 4.0, which also lifts 3.0 to
    // 4.0, while a rise from 3.0 gives only 3.1.
    const Case cases[] = {
        {"at the target", 5, 5, 6.0, 5.0, 6.1, 5.1},
        {"three below the target", 8, 5, 6.0, 5.0, 6.0, 5.0},
        {"four below the target", 9, 5, 6.0, 5.0, 5.9, 4.9},
        {"caps at 8.0 and 7.0", 1, 3, 7.95, 6.95, 8.0, 7.0},
        {"a rating above its cap short of the target only loses", 12, 2, 8.5, 7.5, 8.4, 7.4},
        {"floor 4.0 on the way down", 12, 2, 3.0, 4.05, 4.0, 4.0},
        {"a rating below 4.0 at the target only gains", 2, 2, 3.0, 3.5, 3.1, 3.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeLeague(4);
        g->LigaSpieltag = 3;
        Team& t = g->Teams[clubOf(3)];  // not the user's club: every club of the league is adjusted
        t.Platz = static_cast<Int16>(c.platz), t.Saisonziel = static_cast<Int16>(c.ziel);
        t.Offensive = c.off, t.Defensive = c.def;
        // Club 5 is outside the four-club league, so its 5.0 must stay even though it is above its
        // target.
        Team& draussen = g->Teams[clubOf(5)];  // not in the four-club league
        draussen.Platz = 1, draussen.Saisonziel = 5;
        ASSERT_TRUE(saison::halbzeitAnpassung(*g));
        EXPECT_NEAR(t.Offensive, c.wantOff, 1e-9);
        EXPECT_NEAR(t.Defensive, c.wantDef, 1e-9);
        EXPECT_EQ(draussen.Offensive, 5.0);
    }
}

TEST(Saisonlauf, RoundsReachedFollowTheRoundsWhileTheClubIsIn) {
    struct Case {
        int pokal, ePokal, cPokal;
        const char *pokalText, *ePokalText, *cPokalText;
    };
    // Round numbers mapped to round names. The national cup uses rounds 1 to 5. The European cup
    // uses 1, 4, 5, 8 and 9. The champions league counts rounds 1 to 6 as "Vorrunde", then 8, 10
    // and 12 for the knock-out rounds. A round past the final keeps "Finale".
    const Case cases[] = {
        {1, 1, 1, "1. Runde", "1. Runde", "Vorrunde"},
        {2, 4, 6, "Achtelfinale", "Achtelfinale", "Vorrunde"},
        {3, 5, 8, "Viertelfinale", "Viertelfinale", "Achtelfinale"},
        {4, 8, 10, "Halbfinale", "Halbfinale", "Viertelfinale"},
        {5, 9, 12, "Finale", "Finale", "Halbfinale"},
        {6, 10, 13, "Finale", "Finale", "Finale"},  // over: the final stays
    };
    auto g = makeLeague(18);
    g->PokalAktiv = g->EPokalAktiv = g->CPokalAktiv = kTrue;
    Team& t = g->Teams[clubOf(1)];
    t.ImPokal = t.ImEPokal = t.ImCPokal = kTrue;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pokal);
        g->PokalRunde = static_cast<Int16>(c.pokal), g->EPokalRunde = static_cast<Int16>(c.ePokal);
        g->CPokalRunde = static_cast<Int16>(c.cPokal);
        saison::erreichtSchreiben(*g);
        EXPECT_EQ(g->PokalErreicht, c.pokalText);
        EXPECT_EQ(g->EPokalErreicht, c.ePokalText);
        EXPECT_EQ(g->CPokalErreicht, c.cPokalText);
    }
    // Knocked out in the quarter-finals: the text stays while the rounds go on.
    g->PokalRunde = 3;
    saison::erreichtSchreiben(*g);
    t.ImPokal = 0;
    g->PokalRunde = 5;
    saison::erreichtSchreiben(*g);
    EXPECT_EQ(g->PokalErreicht, "Viertelfinale");
}

}  // namespace
}  // namespace frb
