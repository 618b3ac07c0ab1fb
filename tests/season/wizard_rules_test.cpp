// The new-season wizard's rules: the options, the two lists of the league
// team choice and the club list of the club choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SeasonFixture.h"
#include "base/Random.h"
#include "season/LeagueChoice.h"
#include "season/SeasonOptions.h"
#include "season/SeasonSetup.h"

namespace frb {
namespace {

using namespace optionen;

// Whatever the state held, load sets every shown option back to its default and turns the career
// mode off. The career player name is not reset. CPokalPlaetze has no list on the form, yet load
// still sets it to 2. In the returned Form every row opens except the player-name field, which
// needs the career mode.
TEST(Saisonoptionen, EveryOpeningStartsFromTheDefaults) {
    GameState g;
    g.Saisonname = "Alte Saison";
    g.AnzahlTeams = 4;
    g.AnzahlRunden = 1;
    g.AnzahlLigen = 1;
    g.AnzahlAufAbsteiger = 1;
    g.EPokalPlaetze = 2;
    g.CPokalPlaetze = 0;
    g.LigaAktiv = g.PokalAktiv = g.EPokalAktiv = g.CPokalAktiv = kFalse;
    g.CPokalQualifiziert = kTrue;
    g.KarriereModus = kTrue;
    g.KarriereSpielername = "Eigener Name";
    const Form f = load(g);
    EXPECT_EQ(g.Saisonname, "Bundesliga 04-05");
    EXPECT_EQ(shownEntry(g, kLigen), " 1. und 2. Liga");
    EXPECT_EQ(shownEntry(g, kTeams), " 18 Teams");
    EXPECT_EQ(shownEntry(g, kRunden), " Hin- und Rückspiel");
    EXPECT_EQ(shownEntry(g, kAufAbsteiger), " Drei Auf/Absteiger");
    EXPECT_EQ(shownEntry(g, kEuroquali), " 3 Teams");
    for (int box : {kSaison, kPokal, kEuropapokal, kChampions}) EXPECT_TRUE(isOn(g, box)) << box;
    EXPECT_FALSE(isOn(g, kQualifiziert));
    EXPECT_FALSE(isOn(g, kKarriere));
    EXPECT_EQ(g.CPokalPlaetze, 2);
    // The name survives the reset, so a later career can start with it.
    EXPECT_EQ(g.KarriereSpielername, "Eigener Name");
    EXPECT_TRUE(f.weiter && f.ligaZeilen && f.euroquali && f.qualifiziert && f.aufAbstieg);
    EXPECT_TRUE(f.karriere);
    EXPECT_FALSE(f.spielername);
}

// Each case links a list position to its text and to the value that choosing it stores. For
// kTeams, positions step by two teams: 0 gives 4, 3 gives 10 and 7 gives 18.
TEST(Saisonoptionen, EntriesAndValuesMapBothWays) {
    struct Case {
        int liste;
        int position;
        const char* text;
        Int16 value;
    } cases[] = {
        {kTeams, 0, " 4 Teams", 4},           {kTeams, 3, " 10 Teams", 10},
        {kTeams, 7, " 18 Teams", 18},         {kRunden, 0, " Nur Hinspiel", 1},
        {kLigen, 0, " Nur eine Liga", 1},     {kAufAbsteiger, 3, " Vier Auf/Absteiger", 4},
        {kEuroquali, 0, " 2 Teams", 2},       {kEuroquali, 1, " 3 Teams", 3},
    };
    for (const Case& c : cases) {
        GameState g;
        Form f = load(g);
        EXPECT_EQ(entries(c.liste)[c.position], c.text);
        // choose stores the value behind the position in the global that global() reads.
        // shownEntry turns that value back into the same text, so the mapping holds both ways.
        choose(g, f, c.liste, c.position);
        EXPECT_EQ(global(g, c.liste), c.value) << c.text;
        EXPECT_EQ(shownEntry(g, c.liste), c.text);
    }
}

// Weiter is on while at least one of the league, cup, European cup and champions league boxes is
// ticked. All four start ticked, so only the fourth toggle shuts it. Form.weiter and weiterEnabled
// agree.
TEST(Saisonoptionen, WeiterNeedsOneCompetition) {
    GameState g;
    Form f = load(g);
    for (int box : {kSaison, kPokal, kEuropapokal}) {
        toggle(g, f, box);
        EXPECT_TRUE(f.weiter) << box;
    }
    toggle(g, f, kChampions);
    EXPECT_FALSE(f.weiter);
    EXPECT_FALSE(weiterEnabled(g));
    toggle(g, f, kQualifiziert);  // not a competition
    EXPECT_FALSE(f.weiter);
    // Starting from no ticks, each competition alone is enough to turn weiter on, and unticking it
    // turns weiter off again.
    for (int box : {kSaison, kPokal, kEuropapokal, kChampions}) {
        toggle(g, f, box);
        EXPECT_TRUE(f.weiter) << box;
        toggle(g, f, box);
        EXPECT_FALSE(f.weiter) << box;
    }
}

TEST(Saisonoptionen, BoxesOpenAndShutTheirRows) {
    GameState g;
    Form f = load(g);
    // League off: its rows and, with the European cup on, the Euro row shut.
    toggle(g, f, kSaison);
    // Switching the league off shuts its rows, the Euro row and the career box together.
    EXPECT_FALSE(f.ligaZeilen);
    EXPECT_FALSE(f.euroquali);
    EXPECT_FALSE(f.karriere);
    // With the league off the European cup still governs its own row.
    toggle(g, f, kEuropapokal);
    EXPECT_FALSE(f.euroquali);
    toggle(g, f, kEuropapokal);
    EXPECT_TRUE(f.euroquali);
    toggle(g, f, kSaison);
    EXPECT_TRUE(f.ligaZeilen);
    EXPECT_TRUE(f.euroquali);
    // The European cup off: the league leaves the Euro row alone.
    toggle(g, f, kEuropapokal);
    toggle(g, f, kSaison);
    toggle(g, f, kSaison);
    EXPECT_FALSE(f.euroquali);
    // Champions league off and on: "qualifiziert" follows, its tick stays.
    toggle(g, f, kQualifiziert);
    toggle(g, f, kChampions);
    EXPECT_FALSE(f.qualifiziert);
    // Shutting the row leaves CPokalQualifiziert ticked in the state.
    EXPECT_EQ(g.CPokalQualifiziert, kTrue);
    toggle(g, f, kChampions);
    EXPECT_TRUE(f.qualifiziert);
    // One league hides the promotion row, two show it with the earlier choice.
    choose(g, f, kAufAbsteiger, 0);
    choose(g, f, kLigen, 0);
    EXPECT_FALSE(f.aufAbstieg);
    choose(g, f, kLigen, 1);
    EXPECT_TRUE(f.aufAbstieg);
    EXPECT_EQ(g.AnzahlAufAbsteiger, 1);
}

TEST(Saisonoptionen, CareerBoxRulesWhenItIsUsed) {
    GameState g;
    Form f = load(g);
    toggle(g, f, kQualifiziert);
    // Ticking the career mode opens the name field and shuts the qualifiziert row. It also clears
    // that tick in the state, undoing the toggle above.
    toggle(g, f, kKarriere);
    EXPECT_EQ(g.KarriereModus, kTrue);
    EXPECT_TRUE(f.spielername);
    EXPECT_FALSE(f.qualifiziert);
    EXPECT_EQ(g.CPokalQualifiziert, kFalse);
    // The champions league opens "qualifiziert" again even in the career mode.
    toggle(g, f, kChampions);
    toggle(g, f, kChampions);
    EXPECT_TRUE(f.qualifiziert);
    // The league off ends the career.
    toggle(g, f, kSaison);
    EXPECT_EQ(g.KarriereModus, kFalse);
    EXPECT_FALSE(f.spielername);
    EXPECT_FALSE(f.karriere);
    toggle(g, f, kSaison);
    // With the league back, kKarriereVerfuegbar alone decides whether the career box opens; the
    // career mode itself stays off.
    EXPECT_EQ(f.karriere, kKarriereVerfuegbar);
    EXPECT_EQ(g.KarriereModus, kFalse);
}

// weiter stores the season name, the player name and the calendar length. Its result picks the
// next screen: true with the defaults, false once the league is off.
TEST(Saisonoptionen, WeiterFixesLengthAndNamesAndTheNextScreen) {
    GameState g;
    Form f = load(g);
    EXPECT_TRUE(weiter(g, "Meine Saison", ""));
    // With all four competitions on the calendar gets 59 days. With only the cup and the champions
    // league left, it gets 18.
    EXPECT_EQ(g.SaisonkalenderLaenge, 59);
    EXPECT_EQ(g.Saisonname, "Meine Saison");
    EXPECT_EQ(g.KarriereSpielername, "");
    toggle(g, f, kSaison);
    toggle(g, f, kEuropapokal);
    EXPECT_FALSE(weiter(g, "", "Anna"));
    EXPECT_EQ(g.SaisonkalenderLaenge, 18);
    EXPECT_EQ(g.Saisonname, "");
}

// loadText and countText format the same numbers differently: countText puts two blanks before the
// team total.
TEST(Teamauswahl, CountTexts) {
    LeagueTicks t;
    t.teams = 18;
    EXPECT_EQ(t.loadText(), " 0 / 18");
    for (int k = 0; k < 5; ++k) t.tick[0][k] = true;
    EXPECT_EQ(t.countText(0), " 5 /  18");
    EXPECT_EQ(t.countText(1), " 0 /  18");
}

// listRule(l) unticks in list l every club the other list already holds. It returns true only when
// list l then holds exactly teams ticks. With one league the second list is left out of the check.
TEST(Teamauswahl, ListRuleKeepsAClubInOneListAndEnablesWeiterOnlyWhenFull) {
    LeagueTicks t;
    t.ligen = 2;
    t.teams = 4;
    for (int k = 0; k < 4; ++k) t.tick[0][k] = true;
    t.tick[1][2] = true;  // ticked in the second list while the first has it
    // The clash is resolved in the list being checked, so the first list keeps club 2 and the
    // second list is one short.
    EXPECT_FALSE(t.listRule(1));
    EXPECT_FALSE(t.tick[1][2]);
    EXPECT_TRUE(t.tick[0][2]);
    for (int k = 10; k < 14; ++k) t.tick[1][k] = true;
    EXPECT_TRUE(t.listRule(1));
    t.tick[1][14] = true;  // a fifth tick
    // Five ticks for four places disable weiter just as too few do, and the count text shows the
    // excess.
    EXPECT_FALSE(t.listRule(1));
    EXPECT_EQ(t.countText(1), " 5 /  4");

    LeagueTicks one;
    one.ligen = 1;
    one.teams = 4;
    for (int k = 0; k < 4; ++k) one.tick[0][k] = true;
    one.tick[1][0] = true;  // the hidden list plays no part
    EXPECT_TRUE(one.listRule(0));
}

// Across 25 seeds and five starting states, the test checks that randomFill keeps every earlier
// tick. Each list gains at most the places it is missing, and the total added is the smaller of
// the places wanted and the free clubs. No club may end up in both lists.
TEST(Teamauswahl, RandomFillAddsOnlyFreeClubsAndEnds) {
    struct Case {
        int ligen, teams, first, second;  // ticks made before
    } cases[] = {
        {2, 10, 0, 0}, {2, 18, 5, 3}, {1, 18, 7, 0},
        {2, 18, 30, 0},   // first list over-full: six free clubs for 18 picks
        {2, 18, 0, 36},   // second list holds everything
    };
    for (int seed = 1; seed <= 25; ++seed)
        for (const Case& c : cases) {
            // A fixed, seeded generator makes each failure repeatable by its seed; the loop's end
            // switches it back.
            rng().setFixed(true);
            rng().seed(seed);
            LeagueTicks t;
            t.ligen = c.ligen;
            t.teams = c.teams;
            for (int k = 0; k < c.first; ++k) t.tick[0][k] = true;
            // The second list is ticked from club 35 downward, so it meets the first list's ticks
            // from the other end.
            for (int k = 0; k < c.second; ++k) t.tick[1][35 - k] = true;
            // A club in both lists can only come from the second list's ticks here.
            if (c.second == 36) t.listRule(1);
            const LeagueTicks before = t;
            t.randomFill();
            for (int l = 0; l < c.ligen; ++l) {
                for (int k = 0; k < kDomesticClubs; ++k)
                    if (before.tick[l][k]) {
                        EXPECT_TRUE(t.tick[l][k]) << "tick removed";
                    }
                // An over-full list misses nothing rather than a negative count: 30 ticks for 18
                // places give max(0, -12) = 0.
                const int missing = std::max(0, c.teams - before.count(l));
                EXPECT_LE(t.count(l) - before.count(l), missing);
            }
            int frei = 0;
            for (int k = 0; k < kDomesticClubs; ++k) frei += before.free(k) ? 1 : 0;
            // In the case {2, 18, 30, 0}, 6 clubs are free and 0 + 18 are wanted, so exactly 6
            // clubs must be added.
            const int wanted = std::max(0, c.teams - before.count(0)) + (c.ligen == 2 ? std::max(0, c.teams - before.count(1)) : 0);
            EXPECT_EQ(t.count(0) + t.count(1) - before.count(0) - before.count(1), std::min(wanted, frei));
            if (c.ligen == 2) {
                for (int k = 0; k < kDomesticClubs; ++k) EXPECT_FALSE(t.tick[0][k] && t.tick[1][k]) << k;
            }
            if (c.first == 0 && c.second == 0) {
                // From no ticks there are enough free clubs for every shown list, so each fills
                // and weiter opens.
                EXPECT_TRUE(t.weiterEnabled());
            }
        }
    rng().setFixed(false);
}

TEST(Teamauswahl, PresetAndWritingTheLeagues) {
    GameState g;
    test::fillClubs(g);
    for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = g.Teams[c].Listenplatz = 7;
    // clearLeagues resets Liga and Listenplatz to 0 for clubs 1..36, whatever they held.
    clearLeagues(g);
    for (int c = 1; c <= 36; ++c) ASSERT_TRUE(g.Teams[c].Liga == 0 && g.Teams[c].Listenplatz == 0);
    LeagueTicks t;
    t.tick[0][30] = t.tick[1][2] = true;
    EXPECT_TRUE(t.presetOffered());
    // preset replaces the earlier ticks of clubs 31 and 3. As the written leagues show, clubs
    // 1..18 go to league 1 and 19..36 to league 2.
    t.preset();
    EXPECT_TRUE(t.weiterEnabled());
    EXPECT_EQ(writeLeagues(g, t), 18);
    for (int c = 1; c <= 36; ++c) EXPECT_EQ(g.Teams[c].Liga, c <= 18 ? 1 : 2) << c;

    // The preset is offered only with two leagues of 18 teams: ten teams, or a single league,
    // refuse it.
    LeagueTicks small;
    small.teams = 10;
    EXPECT_FALSE(small.presetOffered());
    small.ligen = 1;
    small.teams = 18;
    EXPECT_FALSE(small.presetOffered());
}

// clubList orders the clubs by league and numbers Listenplatz in list order. It sets each Platz to
// 1 and empties the three reached texts. It lowers the Euro and promotion places to what a small
// league allows: 4 teams cut 3 and 4 to 2 and 2, and 6 teams cut them to 3 and 3. Smaller requests
// such as 2 and 1 stay as they are.
TEST(Teamwahl, ListsTheLeaguesAndCapsThePlaces) {
    struct Case {
        int teams, euro, auf, euroAfter, aufAfter;
    } cases[] = {{4, 3, 4, 2, 2}, {6, 3, 4, 3, 3}, {6, 2, 1, 2, 1}, {8, 3, 4, 3, 4}, {18, 3, 4, 3, 4}};
    for (const Case& c : cases) {
        GameState g;
        test::fillClubs(g);
        g.LigaAktiv = kTrue;
        g.AnzahlLigen = 2;
        g.AnzahlTeams = static_cast<Int16>(c.teams);
        g.EPokalPlaetze = static_cast<Int16>(c.euro);
        g.AnzahlAufAbsteiger = static_cast<Int16>(c.auf);
        g.PokalErreicht = g.EPokalErreicht = g.CPokalErreicht = "Finale";
        // Second league before the first in club order, to see the list sorted by league.
        for (int i = 0; i < c.teams; ++i) {
            g.Teams[36 - i].Liga = 1;
            g.Teams[1 + i].Liga = 2;
        }
        const auto list = clubList(g);
        ASSERT_EQ(static_cast<int>(list.size()), 2 * c.teams);
        // With 6 teams the first league holds clubs 31..36, so the list starts at club 31.
        EXPECT_EQ(list.front().club, 36 - c.teams + 1);
        EXPECT_EQ(list.front().text, "1. Liga: Verein " + std::to_string(36 - c.teams + 1));
        EXPECT_EQ(list[c.teams].text, "2. Liga: Verein 1");
        for (std::size_t p = 0; p < list.size(); ++p) {
            EXPECT_EQ(g.Teams[list[p].club].Listenplatz, static_cast<int>(p + 1));
            EXPECT_EQ(g.Teams[list[p].club].Platz, 1);
        }
        EXPECT_EQ(g.EPokalPlaetze, c.euroAfter) << c.teams;
        EXPECT_EQ(g.AnzahlAufAbsteiger, c.aufAfter) << c.teams;
        // The sum of the three texts is empty only if each one is.
        EXPECT_EQ(g.PokalErreicht + g.EPokalErreicht + g.CPokalErreicht, "");
    }
}

// With the league off, clubList ignores the stored Liga values and takes all 36 clubs in club
// order. It forms two leagues of 18 and writes 18 teams and 2 leagues back into the state.
TEST(Teamwahl, WithoutALeagueTheClubsFormTwoLeaguesOf18) {
    GameState g;
    test::fillClubs(g);
    g.LigaAktiv = kFalse;
    g.AnzahlLigen = 1;
    g.AnzahlTeams = 6;
    // Club numbers modulo 3 give mixed Liga values of 0, 1 and 2, which the list must not follow.
    for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = static_cast<Int16>(c % 3);
    const auto list = clubList(g);
    ASSERT_EQ(list.size(), 36u);
    for (int p = 0; p < 36; ++p) EXPECT_EQ(list[p].club, p + 1);
    // rfind(prefix, 0) == 0 tests that the text starts with the prefix: club 18 closes the first
    // league and club 19 opens the second.
    EXPECT_EQ(list[17].text.rfind("1. Liga: ", 0), 0u);
    EXPECT_EQ(list[18].text.rfind("2. Liga: ", 0), 0u);
    EXPECT_EQ(g.AnzahlTeams, 18);
    EXPECT_EQ(g.AnzahlLigen, 2);
}

}  // namespace
}  // namespace frb
