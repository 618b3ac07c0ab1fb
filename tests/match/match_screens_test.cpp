// What the friendly set-up and the result screen take from the match rules.
#include "MatchFixture.h"
#include "match/MatchScreens.h"

namespace frb::test {
namespace {

using FriendlyRules = MatchFixture;

// friendlyClub keeps the remembered club only inside 1..74; 0, 75 and -3 each give the fallback,
// so both ends of the table are checked.
TEST_F(FriendlyRules, RememberedChoiceOutsideTheClubTableFallsBack) {
    struct Case {
        int remembered, fallback, want;
    } cases[] = {{1, 2, 1}, {74, 2, 74}, {0, 1, 1}, {75, 2, 2}, {-3, 2, 2}};
    for (const Case& c : cases) EXPECT_EQ(friendlyClub(c.remembered, c.fallback), c.want) << c.remembered;
}

// The shirt colour is the code's tens digit: 31 and 35 share 3, so side 2 changes to its away kit
// 12; 39 against 40 compares 3 with 4 and keeps 40.
TEST_F(FriendlyRules, Side2WearsItsAwayKitOnlyWhenTheShirtColoursMatch) {
    struct Case {
        int home1, home2, away2, want;
    } cases[] = {
        {31, 43, 12, 43},  // different colours
        {31, 35, 12, 12},  // same shirt colour, other shorts
        {31, 31, 52, 52},  // a club against itself
        {39, 40, 12, 40},  // neighbours across a tens boundary
        {5, 9, 62, 62},    // single-digit codes share colour 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(opponentKit(c.home1, c.home2, c.away2), c.want) << c.home1 << " vs " << c.home2;
}

// Ticks are the whole part of the rating, held within 0..8: 6.5 gives 6, 11.25 stops at 8, and -2
// stays at 0.
TEST_F(FriendlyRules, RatingTicksAreTheWholeBoxesReached) {
    struct Case {
        double rating;
        int ticks;
    } cases[] = {{0, 0}, {0.9, 0}, {1, 1}, {4, 4}, {6.5, 6}, {7.5, 7}, {8, 8}, {11.25, 8}, {-2, 0}};
    for (const Case& c : cases) EXPECT_EQ(ratingTicks(c.rating), c.ticks) << c.rating;
}

// friendlyHandOver must reset the match to a friendly with side 1 as the user's, whatever was
// handed over before.
TEST_F(FriendlyRules, HandOverIsAFriendlyWhateverWasPlayedBefore) {
    // The fixture handed over a league match; a league flag is still set.
    g().LigaSpieltagAktiv = kTrue;
    struct Case {
        int club1, club2;
        const char* name2;
        int striker2;
    } cases[] = {{9, 5, "Kickers Auenthal", 13}, {5, 5, "Kickers Auenthal", 13}, {5, 9, "SV Birkenried", 14}};
    for (const Case& c : cases) {
        friendlyHandOver(g(), c.club1, c.club2);
        EXPECT_EQ(g().HeimNr, c.club1);
        EXPECT_EQ(g().GastNr, c.club2);
        EXPECT_EQ(g().EigeneSeite, 1);
        EXPECT_EQ(g().Wettbewerb, 0);
        EXPECT_EQ(g().AktuellesSpiel[1].Name, g().Teams[c.club1].Name);
        EXPECT_EQ(g().AktuellesSpiel[2].Name, c.name2);
        EXPECT_EQ(g().AktuellesSpiel[2].Stuermer[1], c.striker2);
        EXPECT_EQ(ergebnisRoute(g()), ErgebnisRoute::Close) << "a friendly never books into the league";
        EXPECT_EQ(g().PflichtspielGespielt, kFalse);
    }
}

// The shown count is the goal lines held within 0 and the labels, and never above 20: 30 lines
// with 40 labels show 20.
TEST_F(FriendlyRules, ResultScreenShowsAtMostItsLabels) {
    struct Case {
        int lines, labels, shown;
    } cases[] = {{0, 12, 0}, {7, 12, 7}, {12, 12, 12}, {15, 12, 12}, {30, 40, 20}, {-1, 12, 0}};
    for (const Case& c : cases) {
        g().TorZeilenAnzahl = static_cast<Int16>(c.lines);
        EXPECT_EQ(shownGoalLines(g(), c.labels), c.shown) << c.lines;
    }
}

}  // namespace
}  // namespace frb::test
