// A season with league and national cup through the real screens, from the
// hub's first draw to the next season's first round.
#include <gtest/gtest.h>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "cups/Pokal.h"
#include "cups/screens/PokalErgebnisse.h"
#include "cups/screens/Pokalplan.h"
#include "editor/screens/Teaminfo.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/ScreenStack.h"
#include "season/SeasonOptions.h"
#include "season/SeasonSetup.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Sieger.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {
namespace {

using test::click;
using test::grab;
using test::settle;

// Fixture for a full season: all 36 domestic clubs get values, and a season is set up with two
// leagues of six and only the national cup.
class CupSeason : public test::SeasonFlow {
protected:
    CupSeason() : SeasonFlow(9, false) {}
    // Clubs above 36 are named "Gast"; strengths spread over 3..9, e.g. club 1 gets Offensive 3 +
    // 5 = 8 and Defensive 3 + 3 = 6, and each club gets three strikers.
    void setUpGame(GameState& g) override {
        for (int c = 1; c <= kClubCount; ++c) {
            Team& t = g.Teams[c];
            t.Name = (c <= 36 ? "Klub " : "Gast ") + std::to_string(c);
            t.Offensive = 3 + (c * 5) % 7;
            t.Defensive = 3 + (c * 3) % 7;
            t.Wappen = "w01.gif";
            t.Heimtrikot = 11, t.Auswaertstrikot = 22;  // kits the autosave can hold
            t.Motivation = 50;
            test::threeStrikers(g, c, "Torjäger");
        }
        // Two leagues of six, the national cup on, the user's club 2.
        optionen::load(g);
        g.LigaAktiv = kTrue;
        g.AnzahlTeams = 6;
        g.AnzahlRunden = 2;
        g.PokalAktiv = kTrue;
        g.EPokalAktiv = kFalse;
        g.CPokalAktiv = kFalse;
        ASSERT_TRUE(optionen::weiter(g, "Pokalsaison", ""));
        // Clubs 1..6 play in league 1, clubs 7..12 in league 2, and clubs 13..36 in neither,
        // though they can still enter the cup.
        for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = static_cast<Int16>(c <= 6 ? 1 : c <= 12 ? 2 : 0);
        ASSERT_TRUE(seasonSetup(g, clubList(g), 2));
    }
};

TEST_F(CupSeason, LeagueAndCupFromTheFirstDrawToTheNextSeason) {
    GameState& g = game();
    int first = 0;
    // After set-up, 32 of the 36 domestic clubs are in the cup, so the first round has 16 ties.
    for (int c = 1; c <= 36; ++c) first += g.Teams[c].ImPokal != 0;
    EXPECT_EQ(first, 32);
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(g.PokalAusgelost, kTrue) << "the hub draws round 1 on its activation";
    const int own = g.EigenesTeam;
    int cupDays = 0, userOut = 0;
    std::string reached;
    // Every calendar day is played from the hub; the entry after the current position is the next
    // day's kind, 2 meaning a cup day and anything else a league day.
    for (int day = 1; day <= g.SaisonkalenderLaenge; ++day) {
        ASSERT_EQ(top<Saisonmenu>(), hub) << "day " << day;
        const int kind = g.Saisonkalender[g.SaisonkalenderPosition + 1];
        if (kind == 2) {
            const int round = g.PokalRunde;
            const bool userIn = g.Teams[own].ImPokal != 0;
            if (userIn) reached = pokal::title(round).substr(6);  // without "Pokal "
            EXPECT_EQ(g.PokalAusgelost, kTrue) << "round " << round << " drawn at once";
            click(hub->button(0));
            auto* plan = top<Pokalplan>();
            ASSERT_NE(plan, nullptr);
            EXPECT_EQ(plan->title()->text(), QString::fromStdString(pokal::title(round)));
            const int pos = g.SaisonkalenderPosition;
            click(plan->button(0));
            // The match result screen only appears while the user's club is still in; otherwise
            // "spielen" leads straight to the round's results.
            if (userIn) {
                auto* e = top<Ergebnis>();
                ASSERT_NE(e, nullptr) << "round " << round;
                click(e->button(0));
            } else {
                ++userOut;
                EXPECT_EQ(stack().find<Ergebnis>(), nullptr);
            }
            // "spielen" moves the calendar on by exactly one day.
            EXPECT_EQ(g.SaisonkalenderPosition, pos + 1);
            auto* results = top<PokalErgebnisse>();
            ASSERT_NE(results, nullptr) << "round " << round;
            click(results->button(0));
            ++cupDays;
        } else {
            // A league day passes through the match plan, the user's match, the day's results and
            // the table, and returns to the hub.
            click(hub->button(0));
            auto* plan = top<Spielplan>();
            ASSERT_NE(plan, nullptr) << "day " << day;
            click(plan->button(0));
            auto* e = top<Ergebnis>();
            ASSERT_NE(e, nullptr);
            click(e->button(0));
            auto* results = top<Ergebnisse>();
            ASSERT_NE(results, nullptr);
            click(results->button(0));
            auto* table = top<Tabelle>();
            ASSERT_NE(table, nullptr);
            click(table->button(0));
        }
    }
    // Five cup rounds take 32 clubs down to 16, 8, 4, 2 and one winner, so the round counter ends
    // one past the final at 6.
    EXPECT_EQ(cupDays, 5);
    EXPECT_EQ(g.PokalRunde, 6);
    EXPECT_EQ(g.PokalBeendet, kTrue);
    int winners = 0, winner = 0;
    for (int c = 1; c <= kClubCount; ++c)
        if (g.Teams[c].Pokalsieger != 0) ++winners, winner = c;
    ASSERT_EQ(winners, 1);
    // The final's result is in round 5, tie 1; the pairing table still holds the final's two
    // clubs, and the one with more goals must be the single cup winner.
    EXPECT_EQ(g.PokalHeimtore[5][1] > g.PokalGasttore[5][1] ? g.PokalPaarungen[1][1] : g.PokalPaarungen[1][2],
              winner);
    EXPECT_GE(userOut, 0);

    // After the final the plan opens on it, with nothing to play.
    click(hub->bigButton(5));
    auto* plan = top<Pokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), "Pokal Finale");
    EXPECT_EQ(plan->reihen()[0].labTor1->text(), QString::number(g.PokalHeimtore[5][1]));
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    click(plan->endButton(5));
    ASSERT_EQ(top<Saisonmenu>(), hub);

    // "Saisonergebnis": the winner screens, the national cup's with its winner.
    ASSERT_TRUE(hub->button(1)->isVisible());
    click(hub->button(1));
    bool cupWinnerShown = false;
    // The season result screens come in an order this loop does not fix: the league winner and
    // table screens are clicked through, and at most eight steps are allowed before the hub must
    // be back.
    for (int step = 0; step < 8 && top<Saisonmenu>() != hub; ++step) {
        Screen* t = stack().top();
        if (auto* s2 = dynamic_cast<Sieger2*>(t)) {
            EXPECT_EQ(s2->siegerLabel()->text(), QString::fromStdString(g.Teams[winner].Name));
            grab(s2, "Sieger2");
            cupWinnerShown = true;
            click(s2->endButton(0));
        } else if (auto* sg = dynamic_cast<Sieger*>(t)) {
            click(sg->endButton(0));
        } else if (auto* tab = dynamic_cast<Tabelle*>(t)) {
            click(tab->button(0));
        } else {
            FAIL() << "unexpected screen " << t->objectName().toStdString();
        }
    }
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_TRUE(cupWinnerShown);

    // "Neue Saison": the cup starts afresh with round 1 drawn among 32 clubs.
    ASSERT_TRUE(hub->button(2)->isVisible());
    // Starting a new season must reset the cup: round 1 is drawn again for 32 clubs, last season's
    // winner mark and stored ties are cleared, and the chronicle keeps how far the user got.
    click(hub->button(2));
    settle();
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.PokalRunde, 1);
    EXPECT_EQ(g.PokalAusgelost, kTrue);
    EXPECT_EQ(g.PokalBeendet, kFalse);
    int in = 0;
    for (int c = 1; c <= kClubCount; ++c) in += g.Teams[c].ImPokal != 0;
    EXPECT_EQ(in, 32);
    EXPECT_EQ(g.Teams[winner].Pokalsieger, 0);
    EXPECT_EQ(g.PokalHeimteams[5][1], "");
    EXPECT_EQ(g.Chronik[0].Pokalabschneiden, reached);
}

}  // namespace
}  // namespace frb
