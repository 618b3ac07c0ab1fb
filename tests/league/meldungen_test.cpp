#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "league/Meldungen.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::makeLeague;

// An 18-club first league of two leagues with both European competitions,
// three up and down, three European places; the user's club is key 1.
std::unique_ptr<GameState> season(int spieltag) {
    auto g = makeLeague(18);
    g->AnzahlLigen = 2, g->AnzahlAufAbsteiger = 3, g->EPokalPlaetze = 3;
    g->EPokalAktiv = kTrue, g->CPokalAktiv = kTrue;
    g->AnzahlSpieltage = 34;
    g->LigaSpieltag = static_cast<Int16>(spieltag);
    for (int c = 29; c <= 36; ++c) g->Teams[c].Liga = 2;  // a second league beside
    for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Platz = static_cast<Int16>(k);
    return g;
}

void setze(GameState& g, int key, int platz, int punkte) {
    g.Teams[clubOf(key)].Platz = static_cast<Int16>(platz);
    g.Teams[clubOf(key)].Punkte = static_cast<Int16>(punkte);
}

// Every other club is level with the user's club, so only the one rival
// named can settle a milestone.
TEST(Meldungen, SettledMilestonesByPlaceAndPointsStillToWin) {
    struct Case {
        const char* name;
        int spieltag;
        int eigenerPlatz, eigenePunkte;
        int rivalePlatz, rivalePunkte;
        std::vector<int> want;
    };
    const Case cases[] = {
        {"leader 7 ahead with 6 to play for", 32, 1, 60, 2, 53, {6}},
        {"leader 6 ahead with 6 to play for", 32, 1, 60, 2, 54, {}},
        {"ahead only on goals at the end", 34, 1, 60, 2, 60, {}},
        {"second with third far behind", 34, 2, 60, 3, 20, {5}},
        {"fourth ahead of sixth", 34, 4, 40, 6, 39, {3}},
        {"sixth is past the European places", 34, 6, 40, 7, 30, {}},
        {"tenth safe from sixteenth", 33, 10, 40, 16, 36, {2}},
        {"ninth is not asked about staying up", 33, 9, 40, 16, 0, {}},
        {"seventeenth cannot reach sixteenth", 33, 17, 10, 16, 14, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = season(c.spieltag);
        for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Punkte = static_cast<Int16>(c.eigenePunkte);
        // The user's club (key 1) trades places with the club at its new place.
        setze(*g, c.eigenerPlatz, 1, c.eigenePunkte);
        setze(*g, 1, c.eigenerPlatz, c.eigenePunkte);
        for (int k = 2; k <= 18; ++k)
            if (g->Teams[clubOf(k)].Platz == c.rivalePlatz) g->Teams[clubOf(k)].Punkte = static_cast<Int16>(c.rivalePunkte);
        EXPECT_EQ(league::faelligeMeldungen(*g), c.want);
    }
}

TEST(Meldungen, SecondLeagueKnowsOnlyPromotionAndItsLoss) {
    auto g = season(33);
    for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Liga = 2;
    for (int c = 1; c <= 10; ++c) g->Teams[c].Liga = 1;
    g->EigeneLiga = 2;
    // First with 80 points, fourth (A + 1) on 50: promotion is certain.
    setze(*g, 1, 1, 80);
    setze(*g, 4, 4, 50);
    setze(*g, 2, 2, 79);
    EXPECT_EQ(league::faelligeMeldungen(*g), std::vector<int>{1});
    // Fifth, 10 behind third with 3 to play for: out of reach. Nothing else is said.
    setze(*g, 1, 5, 40);
    setze(*g, 3, 3, 44);
    setze(*g, 5, 1, 80);
    EXPECT_EQ(league::faelligeMeldungen(*g), std::vector<int>{4});
}

TEST(Meldungen, NoRivalNoMessageAndShownOnesStaySilent) {
    // Before the first matchday everybody is first: no club at place 2 or 3.
    auto g = season(0);
    for (int k = 1; k <= 18; ++k) setze(*g, k, 1, 0);
    EXPECT_TRUE(league::faelligeMeldungen(*g).empty());

    // Champions league place and title at once: both, in order; once shown, neither again.
    g = season(34);
    for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Punkte = static_cast<Int16>(40 - k);
    setze(*g, 1, 1, 70);
    EXPECT_EQ(league::faelligeMeldungen(*g), (std::vector<int>{3, 5, 6}));
    g->MeldungGezeigt[3] = g->MeldungGezeigt[5] = kTrue;
    EXPECT_EQ(league::faelligeMeldungen(*g), std::vector<int>{6});
    g->MeldungGezeigt[6] = kTrue;
    EXPECT_TRUE(league::faelligeMeldungen(*g).empty());
}

TEST(Meldungen, OneLeagueSaysNothingAboutRelegation) {
    for (int ligen : {2, 1}) {
        SCOPED_TRACE(ligen);
        auto g = season(33);
        g->AnzahlLigen = static_cast<Int16>(ligen);
        for (int k = 1; k <= 18; ++k) g->Teams[clubOf(k)].Punkte = static_cast<Int16>(60 - 3 * k);
        setze(*g, 1, 18, 0);
        setze(*g, 18, 1, 60);
        setze(*g, 17, 17, 9);  // 9 > 0 + 3
        EXPECT_EQ(league::faelligeMeldungen(*g), ligen == 2 ? std::vector<int>{0} : std::vector<int>{});
        setze(*g, 1, 12, 30);
        setze(*g, 12, 18, 0);
        setze(*g, 16, 16, 10);
        EXPECT_EQ(league::faelligeMeldungen(*g), ligen == 2 ? std::vector<int>{2} : std::vector<int>{});
    }
}

TEST(Meldungen, TextsAreTheGamesOwn) {
    EXPECT_STREQ(league::meldungText(4), "Schade, schade! Leider ist der Aufstieg nciht mehr möglich.");
    EXPECT_STREQ(league::meldungText(6), "Herzlichen Glückwunsch zur Meisterschaft");
    EXPECT_STREQ(league::meldungText(7), "");
}

}  // namespace
}  // namespace frb
