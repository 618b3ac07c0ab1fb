// The European cup through its screens: a season with the league, the
// national cup and the European cup started from the main menu and played
// by clicks day by day, the nine legs on the plan and results screens, the
// finished cup on the plan, its winner at the season's end and the next
// season's field; and the plan during and after a champions league group
// stage.
#include <gtest/gtest.h>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "champions/CPokal.h"
#include "champions/screens/CSpielplan.h"
#include "champions/screens/CTabelle.h"
#include "cups/EPokal.h"
#include "cups/screens/EPokalErgebnisse.h"
#include "cups/screens/EPokalplan.h"
#include "cups/screens/PokalErgebnisse.h"
#include "cups/screens/Pokalplan.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/Screen.h"
#include "season/SeasonOptions.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Saisonoptionen.h"
#include "season/screens/Sieger.h"
#include "season/screens/Teamauswahl.h"
#include "season/screens/Teamwahl.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {
namespace {

using namespace optionen;
using test::click;
using test::clickItem;
using test::grab;
using test::settle;

constexpr int kEuroButton = 6;  // the hub's "Europa-Pokal"

// Converts a name kept in the game state so it can be compared with a label's text.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Fixture whose helpers drive the season hub day by day; euroDay checks one European cup day
// screen by screen, and finishDay clicks back to the hub after any other day's plan has been
// played.
class EuroCupScreens : public test::SeasonFlow {
protected:
    EuroCupScreens() : SeasonFlow(5) {}
    void setUpGame(GameState& g) override {
        // Gives each club the value (c * 13) % 101; club 1 gets 13 and club 8 gets 104 % 101 = 3.
        // Because 101 is prime and 13 is not a multiple of it, any two clubs numbered below 101
        // get different values.
        numberedClubs(g, [](int c) { return static_cast<Int16>((c * 13) % 101); });
    }
    // Reads the name at call time, so it follows any renaming in the game state.
    static QString name(int club) { return q(game().Teams[club].Name); }
    // After a plan screen's "spielen": the match, the results screen, the
    // league table and any milestone, back to the hub.
    static void finishDay(Saisonmenu* hub) {
        // At most 12 clicks, so a screen that never leads back ends in the failed assertion below
        // instead of a hang. The specific screens are tried first; anything else is treated as a
        // milestone and closed with endButton(0).
        for (int i = 0; i < 12 && top<Saisonmenu>() != hub; ++i) {
            Screen* s = stack().top();
            if (auto* e = dynamic_cast<Ergebnis*>(s))
                click(e->button(0));
            else if (auto* r = dynamic_cast<Ergebnisse*>(s))
                click(r->button(0));
            else if (auto* p = dynamic_cast<PokalErgebnisse*>(s))
                click(p->button(0));
            else if (auto* t = dynamic_cast<Tabelle*>(s))
                click(t->button(0));
            else
                click(s->endButton(0));  // a milestone over the table
        }
        // This assertion only leaves the helper, so the day loop checks HasFatalFailure after each
        // day.
        ASSERT_EQ(top<Saisonmenu>(), hub);
    }

    // One European cup day, checked leg by leg.
    void euroDay(Saisonmenu* hub) {
        GameState& g = game();
        // Taken before the day is played, because EPokalRunde moves on by one once the results
        // screen closes.
        const int leg = g.EPokalRunde;
        // Read before the match too, since the user's club may drop out during this leg.
        const bool userIn = g.Teams[g.EigenesTeam].ImEPokal == kTrue;
        SCOPED_TRACE("leg " + std::to_string(leg));
        EXPECT_EQ(g.EPokalAusgelost, kTrue) << "the hub drew the leg at once";
        if (userIn) { EXPECT_TRUE(hub->neueAuslosung(1)->isVisibleTo(hub)) << "the hub's \"!\""; }
        click(hub->button(Saisonmenu::kWeiter));
        auto* plan = top<EPokalplan>();
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(g.EPokalRundeAktiv, kTrue);
        EXPECT_EQ(g.EPokalNeueAuslosung, kFalse);
        EXPECT_EQ(plan->title()->text(), q(epokal::title(leg)));
        EXPECT_EQ(plan->reihen()[0].labListe1->text(), name(g.EPokalPaarungen[1][1]));
        if (userIn) { EXPECT_TRUE(g.EPokalPaarungen[1][1] == g.EigenesTeam || g.EPokalPaarungen[1][2] == g.EigenesTeam); }
        // Browsing back is offered only when there is an earlier leg, so leg 1 has no back button.
        EXPECT_EQ(plan->endButton(1)->isVisibleTo(plan), leg > 1);
        EXPECT_FALSE(plan->endButton(3)->isVisibleTo(plan));
        EXPECT_TRUE(plan->button(0)->isVisibleTo(plan));
        // Legs 1 and 2 show their ties on two pages: endButton(2) turns to ties 9 to 16 (row 0 is
        // tie 9, row 7 is tie 16), and a second click turns back so the checks below see ties 1 to
        // 8.
        if (leg <= 2) {
            // The first round in two halves.
            EXPECT_TRUE(plan->endButton(2)->isVisibleTo(plan));
            click(plan->endButton(2));
            EXPECT_EQ(plan->reihen()[0].labListe1->text(), name(g.EPokalPaarungen[9][1]));
            EXPECT_EQ(plan->reihen()[7].labListe2->text(), name(g.EPokalPaarungen[16][2]));
            click(plan->endButton(2));
        } else {
            EXPECT_FALSE(plan->endButton(2)->isVisibleTo(plan));
        }
        if (leg == 1) grab(plan, "EPokalplan_Hinspiel");
        if (leg == 4) grab(plan, "EPokalplan_Achtelfinale");

        click(plan->button(0));
        // Lets the queued screen changes run before the top screen is read.
        settle();
        // A match screen comes first only when the user's club plays; 3 is the same number the
        // calendar uses for a European cup day.
        if (userIn) {
            auto* ergebnis = top<Ergebnis>();
            ASSERT_NE(ergebnis, nullptr) << "the user's tie is played";
            EXPECT_EQ(g.Wettbewerb, 3);
            if (leg % 2 == 0) {
                EXPECT_FALSE(g.ToreTeam1 == g.EPokalHeimtore[leg - 1][1] && g.ToreTeam2 == g.EPokalGasttore[leg - 1][1])
                    << "a second leg never repeats the first leg's score"; }
            click(ergebnis->button(0));
        }
        auto* results = top<EPokalErgebnisse>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->title()->text(), q(epokal::title(leg)));
        const int ties = epokal::tieCount(leg);
        // The results screen has eight rows, so for legs 1 and 2 only the first page is checked.
        for (int t = 1; t <= std::min(ties, 8); ++t) {
            SCOPED_TRACE("tie " + std::to_string(t));
            const auto& r = results->reihen()[t - 1];
            const QString blank = leg <= 2 ? " " : "";
            EXPECT_EQ(r.labTor1->text(), blank + QString::number(g.EPokalHeimtore[leg][t]));
            EXPECT_EQ(r.labTor2->text(), blank + QString::number(g.EPokalGasttore[leg][t]));
            // A tie is settled after an even leg or after the single final (leg 9); from then on
            // only one of its clubs keeps ImEPokal and is shown bold. Before that, both names are
            // bold.
            const bool decided = leg % 2 == 0 || leg == 9;
            EXPECT_EQ(r.labListe1->font().bold(), !decided || g.Teams[g.EPokalPaarungen[t][1]].ImEPokal == kTrue);
            EXPECT_EQ(r.labListe2->font().bold(), !decided || g.Teams[g.EPokalPaarungen[t][2]].ImEPokal == kTrue);
            if (decided) { EXPECT_NE(r.labListe1->font().bold(), r.labListe2->font().bold()) << "one club goes on"; }
            // A second leg shows the first leg's score from the new home side's view, guest goals
            // first: a first leg of 2:1 for the home club reads "(1:2)".
            const QString bracket = leg % 2 == 0 ? QStringLiteral("(%1:%2)")
                                                       .arg(g.EPokalGasttore[leg - 1][t])
                                                       .arg(g.EPokalHeimtore[leg - 1][t])
                                                 : QString();
            EXPECT_EQ(r.labTor3->text(), bracket);
        }
        if (leg == 2) grab(results, "EPokalErgebnisse_Rueckspiel");
        if (leg == 9) grab(results, "EPokalErgebnisse_Finale");
        click(results->button(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
        EXPECT_EQ(g.EPokalRunde, leg + 1);
        EXPECT_EQ(g.EPokalRundeAktiv, kFalse);
        // After the final (leg 9) there is no next leg to draw.
        if (leg < 9) { EXPECT_EQ(g.EPokalAusgelost, kTrue) << "the hub drew the next leg at once"; }
    }
};

TEST_F(EuroCupScreens, ASeasonWithLeagueAndBothCupsThroughTheRollover) {
    GameState& g = game();
    auto* o = smallLeagueOptions();
    ASSERT_NE(o, nullptr);
    // The assertions below show the champions league ends up off after this click.
    click(o->endButton(kChampions));
    auto* hub = firstClubsHub(o);
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(g.CPokalAktiv, kFalse);
    ASSERT_EQ(g.EPokalAktiv, kTrue);
    ASSERT_EQ(g.PokalAktiv, kTrue);
    int field = 0;
    for (int c = 1; c <= kClubCount; ++c) field += g.Teams[c].ImEPokal == kTrue;
    // The European cup starts with 32 clubs.
    EXPECT_EQ(field, 32);
    EXPECT_EQ(g.Teams[g.EigenesTeam].ImEPokal, kTrue) << "the user's club takes the last domestic place";
    grab(hub, "Saisonmenu_EPokal");

    int euroDays = 0;
    // At most 30 days. The calendar is 1-based, so the next day's kind is at position + 1; kind 3
    // is a European cup day.
    for (int day = 0; day < 30 && g.SaisonkalenderPosition < g.SaisonkalenderLaenge; ++day) {
        const int kind = g.Saisonkalender[g.SaisonkalenderPosition + 1];
        if (kind == 3) {
            ++euroDays;
            euroDay(hub);
        } else {
            click(hub->button(Saisonmenu::kWeiter));
            settle();
            Screen* plan = stack().top();
            // Every other day opens either the league plan or the national cup plan.
            ASSERT_TRUE(dynamic_cast<Spielplan*>(plan) || dynamic_cast<Pokalplan*>(plan)) << "day kind " << kind;
            click(plan->button(0));
            finishDay(hub);
        }
        // Stops the loop once a helper has failed fatally, since an assertion inside a helper only
        // returns from that helper.
        ASSERT_FALSE(HasFatalFailure()) << "day " << day;
    }
    EXPECT_EQ(euroDays, 9);
    // Nine legs leave the round counter at 10, one past the final.
    EXPECT_EQ(g.EPokalRunde, 10);
    EXPECT_EQ(g.EPokalBeendet, kTrue);
    int winner = 0, left = 0;
    // A later winner overwrites an earlier one, so the count of remaining clubs is what shows
    // there is exactly one.
    for (int c = 1; c <= kClubCount; ++c) {
        if (g.Teams[c].EPokalsieger == kTrue) winner = c;
        left += g.Teams[c].ImEPokal == kTrue;
    }
    ASSERT_NE(winner, 0);
    EXPECT_EQ(left, 1);

    // The finished cup from the hub's button: the final, nothing to play or browse forward to.
    click(hub->bigButton(kEuroButton));
    auto* plan = top<EPokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), "Euro-Pokal Finale");
    EXPECT_FALSE(plan->endButton(3)->isVisibleTo(plan));
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    EXPECT_TRUE(plan->endButton(1)->isVisibleTo(plan));
    EXPECT_EQ(plan->reihen()[0].labTor1->text(), QString::number(g.EPokalHeimtore[9][1]));
    grab(plan, "EPokalplan_Finale");
    // One step back from the final lands on the semifinal's second leg.
    click(plan->endButton(1));
    EXPECT_EQ(plan->title()->text(), QString::fromUtf8("Euro-Pokal Halbfinale-Rückspiel"));
    click(plan->endButton(5));
    ASSERT_EQ(top<Saisonmenu>(), hub);

    // "Saisonergebnis": the winner screens, among them the European cup's.
    ASSERT_TRUE(hub->button(Saisonmenu::kSaisonergebnis)->isVisible());
    click(hub->button(Saisonmenu::kSaisonergebnis));
    bool euroWinnerShown = false;
    // At most eight screens. Tables close with button(0) and every other winner screen with
    // endButton(0); Sieger3 is the one that shows the European cup winner.
    for (int i = 0; i < 8 && top<Saisonmenu>() != hub; ++i) {
        Screen* s = stack().top();
        if (auto* t = dynamic_cast<Tabelle*>(s)) {
            click(t->button(0));
            continue;
        }
        if (auto* s3 = dynamic_cast<Sieger3*>(s)) {
            euroWinnerShown = true;
            EXPECT_EQ(s3->siegerLabel()->text(), name(winner));
            grab(s3, "Sieger3");
        }
        click(s->endButton(0));
    }
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_TRUE(euroWinnerShown);

    // The national cup's holder of the European place, then the next season.
    int holder = 0;
    // Keeps the last club numbered 1 to 36 still marked ImPokal, which the next check expects to
    // be the national cup's holder.
    for (int c = 1; c <= 36; ++c)
        if (g.Teams[c].ImPokal == kTrue) holder = c;
    ASSERT_NE(holder, 0);
    click(hub->button(Saisonmenu::kNeueSaison));
    settle();
    ASSERT_EQ(top<Saisonmenu>(), hub);
    field = 0;
    for (int c = 1; c <= kClubCount; ++c) field += g.Teams[c].ImEPokal == kTrue;
    // The new season refills the field to 32, with the holder in it, and the first leg is already
    // drawn.
    EXPECT_EQ(field, 32);
    EXPECT_EQ(g.Teams[holder].ImEPokal, kTrue) << "the national cup's holder plays the European cup";
    EXPECT_EQ(g.EPokalRunde, 1);
    EXPECT_EQ(g.EPokalAusgelost, kTrue) << "the hub drew the new season's first leg";
}

TEST_F(EuroCupScreens, WithTheChampionsLeagueTheQualifiedClubsAndThenLegThree) {
    GameState& g = game();
    g.Saisonname = "Gruppenphase";
    g.LigaAktiv = kTrue;
    g.EPokalAktiv = kTrue;
    g.CPokalAktiv = kTrue;
    // Round 3 of the champions league: during the group stage, by this test's own messages.
    g.CPokalRunde = 3;
    g.EigenesTeam = 2;
    g.EigeneLiga = 1;
    g.EPokalPlaetze = 3;
    g.SaisonkalenderLaenge = 2;
    g.Saisonkalender[1] = g.Saisonkalender[2] = 3;
    for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = static_cast<Int16>(c <= 18 ? 1 : 2);
    // The expected list below skips club 1 and clubs 37 to 66, all of which are marked as playing
    // the champions league.
    for (int c = 37; c <= 66; ++c) g.Teams[c].ImCPokal = kTrue;
    g.Teams[1].ImCPokal = kTrue;
    EuroPokalteams(g);
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(g.EPokalAusgelost, kTrue) << "no draw during the group stage";

    click(hub->bigButton(kEuroButton));
    auto* plan = top<EPokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), "qualifizierte Teams");
    // Clubs 2 to 4 fill the three domestic places after club 1; clubs 67 to 71 fill the rest.
    const QStringList expected = {name(2), name(3), name(4), name(67), name(68), name(69), name(70), name(71)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(plan->reihen()[i].labListe1->text(), expected[i]) << i;
        EXPECT_EQ(plan->reihen()[i].labListe2->text(), "") << i;
        EXPECT_EQ(plan->reihen()[i].labListe11->text(), "") << i;
        EXPECT_EQ(plan->reihen()[i].labT->text(), "") << i;
    }
    // The list has no leg before or after it and no second page.
    for (int b : {1, 2, 3}) EXPECT_FALSE(plan->endButton(b)->isVisibleTo(plan)) << b;
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    grab(plan, "EPokalplan_qualifiziert");
    click(plan->endButton(5));
    ASSERT_EQ(top<Saisonmenu>(), hub);

    // The group stage settled: the thirds join and the draw is released.
    for (int c : {38, 42, 45, 49, 53, 57, 61, 65}) g.Teams[c].ImEPokal = kTrue;
    g.CPokalRunde = 7;
    // Cleared so that the hub's Aktivieren draws leg 3.
    g.EPokalAusgelost = kFalse;
    hub->Aktivieren();
    settle();
    EXPECT_EQ(g.EPokalAusgelost, kTrue);
    EXPECT_TRUE(hub->neueAuslosung(1)->isVisibleTo(hub));
    click(hub->bigButton(kEuroButton));
    plan = top<EPokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), "Euro-Pokal Achtelfinale-Hinspiel");
    // The cup starts at leg 3, so there is no earlier leg to browse back to.
    EXPECT_FALSE(plan->endButton(1)->isVisibleTo(plan)) << "leg 3 is the cup's first";
    EXPECT_FALSE(plan->endButton(2)->isVisibleTo(plan));
    EXPECT_TRUE(g.EPokalPaarungen[1][1] == 2 || g.EPokalPaarungen[1][2] == 2);
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan)) << "opened by the cup's button, not on a cup day";
    grab(plan, "EPokalplan_Leg3");
}

// Leg 3 computed with the user away at 0:0, then leg 4 handed over by the
// plan with the sides exchanged: clubs that hardly score would replay the
// 0:0, which the match may not end with, so the history's orientation and
// the hand-over must meet the match's rule for the tie to be decided.
TEST_F(EuroCupScreens, SecondLegAfterAComputedFirstLegWithTheUserAway) {
    GameState& g = game();
    // Eight seeds, each run on a freshly set-up state, so one lucky result cannot pass the test
    // alone.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rng().seed(seed);
        for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImEPokal = kFalse;
        g.Saisonname = "Rueckspiel";
        g.EPokalAktiv = kTrue;
        g.EigenesTeam = 2;
        g.SaisonkalenderLaenge = 2;
        g.SaisonkalenderPosition = 0;
        g.Saisonkalender[1] = g.Saisonkalender[2] = 3;
        // A weak attack and a strong defence on both sides make a 0:0 likely when they meet again.
        for (int c : {2, 40}) {
            g.Teams[c].Offensive = 0.3;
            g.Teams[c].Defensive = 9;
            g.Teams[c].Motivation = 50;
        }
        for (int c = 40; c <= 54; ++c) g.Teams[c].ImEPokal = kTrue;
        g.Teams[2].ImEPokal = kTrue;
        g.EPokalRunde = 3;
        g.EPokalAusgelost = kTrue;
        g.EPokalBeendet = kFalse;
        for (int t = 1; t <= 8; ++t) {
            g.EPokalPaarungen[t][1] = static_cast<Int16>(39 + 2 * t);
            g.EPokalPaarungen[t][2] = static_cast<Int16>(38 + 2 * t);
        }
        // Overrides tie 1, putting club 40 at home and the user's club 2 away.
        g.EPokalPaarungen[1][1] = 40;  // the user away in tie 1
        g.EPokalPaarungen[1][2] = 2;
        // A 0:0 is given for the user's tie; the flag set to false lets ErgebnisseBerechnen
        // compute the leg.
        g.ErgebnisTore1 = g.ErgebnisTore2 = 0;
        g.ErgebnisseBerechnet = kFalse;
        epokal::ErgebnisseBerechnen(g);
        // Checks that leg 3's history keeps club 40 as the home side.
        ASSERT_EQ(g.EPokalHeimteams[3][1], name(40).toStdString());
        epokal::ergebnisseWeiter(g);

        auto* hub = stack().show<Saisonmenu>();
        ASSERT_NE(hub, nullptr);
        // Lets the hub draw leg 4 before the assertions that follow.
        settle();
        ASSERT_EQ(g.EPokalPaarungen[1][1], 2) << "the user at home in the second leg";
        ASSERT_EQ(g.EPokalPaarungen[1][2], 40);
        click(hub->button(Saisonmenu::kWeiter));
        auto* plan = top<EPokalplan>();
        ASSERT_NE(plan, nullptr);
        click(plan->button(0));
        auto* ergebnis = top<Ergebnis>();
        ASSERT_NE(ergebnis, nullptr);
        EXPECT_EQ(g.HeimNr, 2);
        // The user plays at home, as side 1.
        EXPECT_EQ(g.EigeneSeite, 1);
        EXPECT_FALSE(g.ToreTeam1 == 0 && g.ToreTeam2 == 0) << "the first leg's 0:0 would leave the tie open";
        click(ergebnis->button(0));
        auto* results = top<EPokalErgebnisse>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->reihen()[0].labTor3->text(), "(0:0)");
        EXPECT_NE(g.Teams[2].ImEPokal, g.Teams[40].ImEPokal) << "exactly one club goes on";
        // The stored second-leg score has to match what the match screen showed.
        EXPECT_EQ(g.EPokalHeimtore[4][1], g.ToreTeam1) << "the played score, no goal added";
        EXPECT_EQ(g.EPokalGasttore[4][1], g.ToreTeam2);
        click(results->button(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
        // Empties the screen stack so the next seed starts from a new hub.
        stack().closeAll();
        settle();
    }
}

// With the champions league on: leg 3 played after the settled group
// stage, the hub draws leg 4; going back to the group tables from the
// champions league plan and leaving them draws no leg 4 again, and leg 4
// keeps its exchanged sides.
TEST_F(EuroCupScreens, ReopeningTheGroupTablesAfterLegThreeDrawsNoLegFourAgain) {
    GameState& g = game();
    g.Saisonname = "Gruppen und Euro";
    g.CPokalAktiv = kTrue;
    g.EPokalAktiv = kTrue;
    g.EigenesTeam = 20;
    g.EigeneLiga = 2;
    g.EPokalPlaetze = 3;
    g.CPokalPlaetze = 2;
    for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = static_cast<Int16>(c <= 18 ? 1 : 2);
    g.Teams[1].CPokalStartrecht = g.Teams[3].CPokalStartrecht = kTrue;
    g.SaisonkalenderLaenge = 2;
    g.Saisonkalender[1] = g.Saisonkalender[2] = 3;
    // Both fields are filled before the group stage is marked settled at round 7, which leaves leg
    // 3 undrawn for the hub.
    CPokalteams(g);
    EuroPokalteams(g);
    g.CPokalRunde = 7;
    ASSERT_TRUE(settleGroupStage(g));
    ASSERT_EQ(g.EPokalAusgelost, kFalse);

    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    settle();
    // The European cup starts at leg 3 when the champions league is on.
    ASSERT_EQ(g.EPokalRunde, 3);
    ASSERT_EQ(g.EPokalAusgelost, kTrue);
    click(hub->button(Saisonmenu::kWeiter));
    auto* plan = top<EPokalplan>();
    ASSERT_NE(plan, nullptr);
    click(plan->button(0));
    auto* results = top<EPokalErgebnisse>();
    // Club 20 does not play, so no match screen comes before the results.
    ASSERT_NE(results, nullptr) << "the user's club is not in the European cup";
    click(results->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    ASSERT_EQ(g.EPokalRunde, 4);
    ASSERT_EQ(g.EPokalAusgelost, kTrue);
    Int16 leg4[17][3];
    // A flat copy of all 17 × 3 entries of the pairings, to compare against after the tables are
    // left.
    std::copy(&g.EPokalPaarungen[0][0], &g.EPokalPaarungen[0][0] + 17 * 3, &leg4[0][0]);

    // bigButton(2) opens the champions league plan, and its endButton(1) opens the group tables;
    // closing the tables brings the hub back and it activates again.
    click(hub->bigButton(2));
    auto* cplan = top<CSpielplan>();
    ASSERT_NE(cplan, nullptr);
    click(cplan->endButton(1));
    auto* tabelle = top<CTabelle>();
    ASSERT_NE(tabelle, nullptr);
    click(tabelle->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    settle();
    EXPECT_EQ(g.EPokalRunde, 4);
    EXPECT_EQ(g.EPokalAusgelost, kTrue);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(g.EPokalPaarungen[t][1], leg4[t][1]) << t;
        EXPECT_EQ(g.EPokalPaarungen[t][2], leg4[t][2]) << t;
        // Leg 4's home club is leg 3's guest, and the other way round.
        EXPECT_EQ(name(g.EPokalPaarungen[t][1]), q(g.EPokalGastteams[3][t])) << t << ": the sides stay exchanged";
        EXPECT_EQ(name(g.EPokalPaarungen[t][2]), q(g.EPokalHeimteams[3][t])) << t;
    }
}

TEST_F(EuroCupScreens, ADrawThatEndsTheCupIsToldOnceAndTheDayPasses) {
    GameState& g = game();
    g.Saisonname = "Kleines Feld";
    g.EPokalAktiv = kTrue;
    g.EigenesTeam = 2;
    g.SaisonkalenderLaenge = 1;
    g.Saisonkalender[1] = 3;
    g.EPokalRunde = 3;
    // Fifteen clubs cannot fill eight ties, so the cup cannot go on.
    for (int c = 40; c <= 54; ++c) g.Teams[c].ImEPokal = kTrue;  // 15 clubs for 8 ties
    std::string titel, text;
    bool okOnly = false;
    // Records what the message says, checks that it offers only OK, and answers it.
    test::WhenOnTop<Message> answer([&](Message* m) {
        titel = game().MessageTitel;
        text = game().MessageText;
        okOnly = m->button(0)->isVisibleTo(m) && !m->button(1)->isVisibleTo(m);
        grab(m, "EPokal_Abbruch");
        click(m->button(0));
    });
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    // Up to 20 rounds of settling, until the message has appeared.
    for (int i = 0; i < 20 && answer.times() == 0; ++i) settle();
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(answer.times(), 1);
    EXPECT_EQ(titel, "Europa-Pokal");
    EXPECT_EQ(text, "Der Euro-Pokal kann in dieser Saison nicht fortgesetzt werden.");
    EXPECT_TRUE(okOnly);
    EXPECT_EQ(g.EPokalBeendet, kTrue);
    // Rearmed and activated again: a second message would raise the count above 1.
    answer.rearm();
    hub->Aktivieren();
    settle();
    EXPECT_EQ(answer.times(), 1) << "told once";

    // The cup day still runs through its plan and results, now with empty rows, and the calendar
    // moves on to position 1.
    click(hub->button(Saisonmenu::kWeiter));
    auto* plan = top<EPokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->reihen()[0].labListe1->text(), "");
    click(plan->button(0));
    auto* results = top<EPokalErgebnisse>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->reihen()[0].labListe1->text(), "");
    click(results->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.SaisonkalenderPosition, 1);
}

}  // namespace
}  // namespace frb
