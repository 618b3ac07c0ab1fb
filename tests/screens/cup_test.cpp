// The national cup through its screens: the plan screen on a cup day with
// its halves, the club information over it, the user's match, the results
// screen with the winners bold and the autosave, a day without the user's
// match, and the finished cup browsed from the final back.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QListWidget>
#include <QFile>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "champions/screens/CSpielplan.h"
#include "cups/Pokal.h"
#include "cups/screens/PokalErgebnisse.h"
#include "cups/screens/Pokalplan.h"
#include "cups/screens/EPokalplan.h"
#include "editor/screens/Teaminfo.h"
#include "match/screens/Ergebnis.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {
namespace {

using test::click;
using test::grab;
using test::settle;

// Club 5 plays in league 1 and is the user's club in every test here.
constexpr int kOwnClub = 5;

QString q(const std::string& s) { return QString::fromStdString(s); }

// 36 domestic clubs in two leagues of 18, the national cup on, and a
// calendar of five cup days.
void prepareCupSeason(GameState& g) {
    // Names combine a prefix and a town, e.g. club 5 is "Union Talheim" and club 23 is "Union
    // Talheim II"; clubs above 36 become "Gastverein" plus their number.
    const char* orte[] = {"Kreideberg", "Lindenau",  "Moorbach",   "Eschenwald", "Talheim",    "Rabenfurt",
                          "Steinau",    "Birkenfeld", "Wiesental", "Hohenmark",  "Quellstadt", "Sandhagen",
                          "Dornhof",    "Falkenried", "Grauweiler", "Nebelsee",  "Ulmenhain",  "Brückendorf"};
    const char* vorsatz[] = {"SV", "FC", "TuS", "VfR", "Eintracht", "Union"};
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.Name = c <= 36 ? std::string(vorsatz[c % 6]) + " " + orte[(c - 1) % 18] + (c > 18 ? " II" : "")
                         : "Gastverein " + std::to_string(c);
        // Odd clubs get half a point more; e.g. club 5 gets Offensive 4 + 0 + 0.5 = 4.5 and
        // Defensive 4 + 0 = 4.
        t.Offensive = 4 + (c * 7) % 5 + (c % 2) * 0.5;
        t.Defensive = 4 + (c * 3) % 5;
        t.Heimtrikot = 11;
        t.Auswaertstrikot = 22;
        char wappen[16];
        // Crest files cycle from w01 to w36, so clubs above 36 reuse the domestic crests.
        std::snprintf(wappen, sizeof wappen, "w%02d.gif", (c - 1) % 36 + 1);
        t.Wappen = wappen;
        t.Liga = static_cast<Int16>(c <= 18 ? 1 : (c <= 36 ? 2 : 0));
        // Motivation falls in 0..100, e.g. 65 for club 5.
        t.Motivation = static_cast<Int16>((c * 13) % 101);
        // Places run 1..18 within each league, and each club's season target is its current place.
        t.Platz = static_cast<Int16>((c - 1) % 18 + 1);
        t.Saisonziel = t.Platz;
        for (int s = 1; s <= 3; ++s) {
            // Each club owns three player slots from 3c-2 to 3c, e.g. slots 13..15 for club 5;
            // slot 13 is its first striker, used in the club information test.
            Spieler& sp = g.Spielerliste[3 * c - 3 + s];
            sp.Name = "Stürmer " + std::to_string(c) + "-" + std::to_string(s);
            sp.Teamnummer = static_cast<Int16>(c);
        }
    }
    g.Saisonname = "Pokalsaison";
    g.LigaAktiv = kTrue;
    g.PokalAktiv = kTrue;
    g.AnzahlTeams = 18;
    g.AnzahlRunden = 2;
    g.EigenesTeam = kOwnClub;
    g.EigeneLiga = 1;
    // The league's key numbers as a season set-up leaves them: the autosave
    // of a cup day must be a save the game loads again, or it is refused.
    for (int k = 1; k <= 18; ++k) g.Ligateams[k] = static_cast<Int16>(k);
    g.EigeneSchluesselzahl = kOwnClub;
    // The calendar has only the five cup days and no league days.
    g.SaisonkalenderLaenge = 5;
    for (int d = 1; d <= 5; ++d) g.Saisonkalender[d] = 2;
    g.Simulation = 1;
}

class CupScreens : public test::SeasonFlow {
protected:
    CupScreens() : SeasonFlow(3, false) {}
    void setUpGame(GameState& g) override { prepareCupSeason(g); }
    // The hub's draw when the current round is not drawn yet.
    static void drawIfDue(GameState& g) {
        // Does the same check as the hub: a round is drawn only if it isn't drawn yet, the cup is
        // on, and it hasn't ended.
        if (g.PokalAusgelost == 0 && g.PokalAktiv != 0 && g.PokalBeendet == 0) PokalAuslosung(g);
    }
    static QString name(int club) { return q(game().Teams[club].Name); }
};

TEST_F(CupScreens, FirstRoundFromThePlanThroughTheMatchToTheResults) {
    GameState& g = game();
    // Choosing the field and drawing it before the hub opens sets the "!" flag, because the user's
    // club is in the draw.
    Pokalteams(g);
    drawIfDue(g);
    ASSERT_EQ(g.PokalNeueAuslosung, kTrue);
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);

    // "weiter" on a cup day: the plan of round 1 with "spielen".
    click(hub->button(0));
    auto* plan = top<Pokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(g.PokalRundeAktiv, kTrue);
    EXPECT_EQ(g.PokalNeueAuslosung, kFalse) << "the hub's \"!\" goes once the pairings are seen";
    EXPECT_EQ(plan->title()->text(), "Pokal 1. Runde");
    // A page shows eight ties, so the 16 ties of round 1 take two halves.
    ASSERT_EQ(plan->reihen().size(), 8u);
    for (int t = 1; t <= 8; ++t) {
        const auto& r = plan->reihen()[t - 1];
        EXPECT_EQ(r.labListe1->text(), name(g.PokalPaarungen[t][1])) << t;
        EXPECT_EQ(r.labListe2->text(), name(g.PokalPaarungen[t][2])) << t;
        EXPECT_TRUE(r.labListe11->text().startsWith("Off: ")) << t;
        EXPECT_TRUE(r.labListe12->text().contains("  Def: ")) << t;
        EXPECT_FALSE(r.image1->pixmap().isNull()) << t;
        EXPECT_FALSE(r.image2->pixmap().isNull()) << t;
        EXPECT_EQ(r.labTor1->text(), "");
    }
    // The user's tie is listed first as tie 1, either home or away.
    EXPECT_TRUE(plan->reihen()[0].labListe1->text() == name(kOwnClub) ||
                plan->reihen()[0].labListe2->text() == name(kOwnClub));
    // On the first half of round 1 only "spielen" and "..." for the other half are shown; there is
    // no earlier round and no way back.
    EXPECT_TRUE(plan->button(0)->isVisibleTo(plan));
    EXPECT_TRUE(plan->endButton(2)->isVisibleTo(plan));
    EXPECT_FALSE(plan->endButton(1)->isVisibleTo(plan));
    EXPECT_FALSE(plan->endButton(3)->isVisibleTo(plan));
    grab(plan, "Pokalplan");

    // "..." shows ties 9..16; the club information over it keeps the half.
    click(plan->endButton(2));
    EXPECT_EQ(plan->reihen()[0].labListe1->text(), name(g.PokalPaarungen[9][1]));
    EXPECT_EQ(plan->reihen()[7].labListe2->text(), name(g.PokalPaarungen[16][2]));
    // Row 1 of the second half is tie 10, so clicking its away name must open that club.
    const int club = g.PokalPaarungen[10][2];
    const int activations = plan->activationCount();
    click(plan->reihen()[1].labListe2);
    auto* info = top<Teaminfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(g.TeaminfoTeam, club);
    EXPECT_EQ(info->title()->text(), "Teaminfo: " + name(club));
    grab(info, "Teaminfo");
    click(info->endButton(0));
    ASSERT_EQ(top<Pokalplan>(), plan);
    // Closing the club information activates the plan once more, and the plan stays on the half it
    // showed.
    EXPECT_EQ(plan->activationCount(), activations + 1);
    EXPECT_EQ(plan->reihen()[0].labListe1->text(), name(g.PokalPaarungen[9][1]));
    // "..." again switches back to the first half before the round is played.
    click(plan->endButton(2));

    // "spielen": the user's tie is played and its result screen waits.
    const int heim = g.PokalPaarungen[1][1], gast = g.PokalPaarungen[1][2];
    // Playing takes the plan off the stack and sets up a cup match (competition 2) with the user's
    // side 1 when at home and 2 when away.
    click(plan->button(0));
    auto* ergebnis = top<Ergebnis>();
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_EQ(stack().find<Pokalplan>(), nullptr);
    EXPECT_EQ(g.SaisonkalenderPosition, 1);
    EXPECT_EQ(g.Wettbewerb, 2);
    EXPECT_EQ(g.HeimNr, heim);
    EXPECT_EQ(g.GastNr, gast);
    EXPECT_EQ(g.EigeneSeite, heim == kOwnClub ? 1 : 2);
    EXPECT_NE(g.ToreTeam1, g.ToreTeam2) << "a cup match never ends level";

    click(ergebnis->button(0));
    auto* results = top<PokalErgebnisse>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->title()->text(), "Pokal 1. Runde");
    // The user's match result is stored as tie 1 of round 1.
    EXPECT_EQ(g.PokalHeimtore[1][1], g.ErgebnisTore1);
    EXPECT_EQ(g.PokalGasttore[1][1], g.ErgebnisTore2);
    for (int t = 1; t <= 8; ++t) {
        const auto& r = results->reihen()[t - 1];
        // The winner's name is bold; the test assumes no tie ends level.
        const bool homeWon = g.PokalHeimtore[1][t] > g.PokalGasttore[1][t];
        EXPECT_EQ(r.labListe1->font().bold(), homeWon) << t;
        EXPECT_EQ(r.labListe2->font().bold(), !homeWon) << t;
        // Home goals are shown after a leading space.
        EXPECT_EQ(r.labTor1->text(), " " + QString::number(g.PokalHeimtore[1][t]));
        EXPECT_EQ(r.labTS->text(), ":");
    }
    EXPECT_TRUE(results->button(0)->isVisibleTo(results));
    grab(results, "PokalErgebnisse");

    // Teaminfo from the second half and back: nothing is computed twice.
    click(results->endButton(2));
    const int second = g.PokalPaarungen[9][1];
    EXPECT_EQ(results->reihen()[0].labListe1->text(), name(second));
    // The draw count and the stored goals are recorded, so that reopening the results after the
    // club information can be shown not to play or compute anything again.
    const auto draws = rng().drawCount();
    Int16 history[17];
    for (int t = 1; t <= 16; ++t) history[t] = g.PokalHeimtore[1][t];
    click(results->reihen()[0].labListe1);
    ASSERT_NE(top<Teaminfo>(), nullptr);
    click(top<Teaminfo>()->endButton(0));
    ASSERT_EQ(top<PokalErgebnisse>(), results);
    EXPECT_EQ(rng().drawCount(), draws);
    for (int t = 1; t <= 16; ++t) EXPECT_EQ(g.PokalHeimtore[1][t], history[t]);
    EXPECT_EQ(results->reihen()[0].labListe1->text(), name(second)) << "the half survives";

    // "weiter": the next round, the autosave, and back to the hub.
    click(results->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.PokalRunde, 2);
    EXPECT_EQ(g.PokalAusgelost, kTrue) << "the hub draws the next round at once";
    // The "!" is raised exactly when the user's club is still in the cup.
    EXPECT_EQ(g.PokalNeueAuslosung, g.Teams[kOwnClub].ImPokal) << "\"!\" while the user is in";
    EXPECT_EQ(g.PokalRundeAktiv, kFalse);
    EXPECT_TRUE(QFile::exists("autosave.frb"));
    int in = 0;
    for (int c = 1; c <= 36; ++c) in += g.Teams[c].ImPokal != 0;
    EXPECT_EQ(in, 16);
}

TEST_F(CupScreens, WithoutTheUsersMatchSpielenGoesStraightToTheResults) {
    GameState& g = game();
    Pokalteams(g);
    // Club 5 is taken out of the cup and the first club from 19..36 that is not in it takes its
    // place.
    g.Teams[kOwnClub].ImPokal = kFalse;
    // One of the clubs left out takes the user's place, so 32 clubs are drawn.
    for (int c = 19; c <= 36; ++c)
        if (g.Teams[c].ImPokal == 0 && c != kOwnClub) {
            g.Teams[c].ImPokal = kTrue;
            break;
        }
    drawIfDue(g);
    ASSERT_EQ(g.PokalAusgelost, kTrue);
    // No "!" is shown because the user's club isn't part of the draw.
    EXPECT_EQ(g.PokalNeueAuslosung, kFalse);
    auto* hub = stack().show<Saisonmenu>();
    click(hub->button(0));
    auto* plan = top<Pokalplan>();
    ASSERT_NE(plan, nullptr);
    // Without the user's tie there is no match screen: "spielen" advances the calendar and shows
    // the results, with tie 1 computed along with the others.
    click(plan->button(0));
    auto* results = top<PokalErgebnisse>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(g.SaisonkalenderPosition, 1);
    EXPECT_EQ(stack().find<Ergebnis>(), nullptr);
    EXPECT_NE(g.PokalHeimteams[1][1], "") << "tie 1 is computed with the others";
    click(results->button(0));
    EXPECT_EQ(top<Saisonmenu>(), hub);
}

TEST_F(CupScreens, TheFinishedCupOpensOnTheFinalAndBrowsesBack) {
    GameState& g = game();
    const char* titles[] = {"Pokal 1. Runde", "Pokal Achtelfinale", "Pokal Viertelfinale", "Pokal Halbfinale",
                            "Pokal Finale"};
    // Every round's history is filled with home club t against club t+18, scored t%3 to 1, so tie
    // 1 ends 1:1, tie 2 ends 2:1 and tie 3 ends 0:1.
    for (int r = 1; r <= 5; ++r)
        for (int t = 1; t <= pokal::tieCount(r); ++t) {
            g.PokalHeimteams[r][t] = g.Teams[t].Name;
            g.PokalGastteams[r][t] = g.Teams[t + 18].Name;
            g.PokalHeimtore[r][t] = static_cast<Int16>(t % 3);
            g.PokalGasttore[r][t] = 1;
        }
    // Round 6 and the finished flag make the cup count as over.
    g.PokalRunde = 6;
    g.PokalBeendet = kTrue;
    auto* hub = stack().show<Saisonmenu>();
    click(hub->bigButton(5));
    auto* plan = top<Pokalplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), "Pokal Finale");
    const auto& final = plan->reihen()[0];
    EXPECT_EQ(final.labListe1->text(), name(1));
    // The final is tie 1 at 1:1, so neither name is bold.
    EXPECT_EQ(final.labTor1->text(), "1");
    EXPECT_EQ(final.labTor2->text(), "1");
    EXPECT_FALSE(final.labListe1->font().bold()) << "level in the history: the home name is plain";
    // The final fills only row 0; the other rows stay empty.
    EXPECT_EQ(plan->reihen()[1].labListe1->text(), "");
    EXPECT_FALSE(plan->endButton(3)->isVisibleTo(plan));
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    EXPECT_FALSE(plan->endButton(2)->isVisibleTo(plan));
    grab(plan, "PokalplanFinale");
    // The back button steps one round earlier each time, from the final to round 1.
    for (int r = 4; r >= 1; --r) {
        click(plan->endButton(1));
        EXPECT_EQ(plan->title()->text(), titles[r - 1]);
    }
    EXPECT_FALSE(plan->endButton(1)->isVisibleTo(plan));
    EXPECT_TRUE(plan->endButton(2)->isVisibleTo(plan));
    // Row 1 of round 1 is tie 2, which ended 2:1 for the home club.
    EXPECT_EQ(plan->reihen()[1].labTor1->text(), "2");
    EXPECT_FALSE(plan->reihen()[1].labListe2->font().bold()) << "2:1: the away club lost";
    EXPECT_TRUE(plan->reihen()[1].labListe1->font().bold());

    // A club renamed since its tie: its stored name finds no club. With no
    // club chosen yet nothing opens; otherwise the club already held shows.
    g.PokalHeimteams[1][1] = "Umbenannt";
    // Two switches of the half rebuild the first half from the stored names, so the renamed entry
    // is shown.
    click(plan->endButton(2));
    click(plan->endButton(2));
    ASSERT_EQ(plan->reihen()[0].labListe1->text(), "Umbenannt");
    // With no club held, a click on the unknown name leaves the plan on top.
    g.TeaminfoTeam = 0;
    click(plan->reihen()[0].labListe1);
    EXPECT_EQ(top<Pokalplan>(), plan);
    // With club 7 held, the same click opens club 7's information.
    g.TeaminfoTeam = 7;
    click(plan->reihen()[0].labListe1);
    ASSERT_NE(top<Teaminfo>(), nullptr);
    EXPECT_EQ(top<Teaminfo>()->title()->text(), "Teaminfo: " + name(7));
    click(top<Teaminfo>()->endButton(0));
    EXPECT_EQ(top<Pokalplan>(), plan);
    // After the club information closes, the plan is still on round 1.
    EXPECT_EQ(plan->title()->text(), "Pokal 1. Runde");

    // endButton(5) returns to the hub.
    click(plan->endButton(5));
    EXPECT_EQ(top<Saisonmenu>(), hub);
}

// The three cup plans opened on their finals from the history: one tie in
// eight rows, its score shown.
struct FinishedPlan {
    // Label used in failure messages and as the key in the font table.
    const char* name;
    // Fills only the final's tie 1 with clubs 1 and 2 and sets the round one past the final (6, 10
    // or 14), so the plan opens finished on the final.
    std::function<void(GameState&)> prepare;
    // Shows the plan screen and returns it.
    std::function<Screen*()> open;
};
std::vector<FinishedPlan> finishedPlans() {
    return {
        {"national cup final",
         [](GameState& g) {
             g.PokalHeimteams[5][1] = g.Teams[1].Name;
             g.PokalGastteams[5][1] = g.Teams[2].Name;
             g.PokalRunde = 6;
             g.PokalBeendet = kTrue;
         },
         [] { return ScreenStack::instance().show<Pokalplan>(); }},
        {"European cup final",
         [](GameState& g) {
             g.EPokalHeimteams[9][1] = g.Teams[1].Name;
             g.EPokalGastteams[9][1] = g.Teams[2].Name;
             g.EPokalRunde = 10;
         },
         [] { return ScreenStack::instance().show<EPokalplan>(); }},
        {"champions league final",
         [](GameState& g) {
             g.CPokalHeimteams[13][1] = g.Teams[1].Name;
             g.CPokalGastteams[13][1] = g.Teams[2].Name;
             g.CPokalAktiv = kTrue;
             g.CPokalRunde = 14;
         },
         [] { return ScreenStack::instance().show<CSpielplan>(); }},
    };
}

// A click on an empty row names no club, and the club held from before must
// not open instead.
TEST_F(CupScreens, AnEmptyRowOfAPlanOpensNothing) {
    for (const FinishedPlan& c : finishedPlans()) {
        // State is rebuilt for each plan so that one plan's final does not carry over into the
        // next.
        test::freshStart();
        GameState& g = game();
        setUpGame(g);
        c.prepare(g);
        // All three plans share the row layout of CupRowsScreen, so one check covers them.
        auto* plan = dynamic_cast<CupRowsScreen*>(c.open());
        ASSERT_NE(plan, nullptr) << c.name;
        settle();
        ASSERT_EQ(top<Screen>(), plan) << c.name;
        QLabel* named = plan->reihen()[0].labListe1;
        QLabel* empty = plan->reihen()[1].labListe1;
        ASSERT_EQ(named->text(), name(1)) << c.name;
        ASSERT_EQ(empty->text(), "") << c.name;
        ASSERT_TRUE(empty->isVisible()) << c.name;

        // A held club is set beforehand so the test can catch it being opened in place of the
        // empty row, or being overwritten.
        g.TeaminfoTeam = 7;
        click(empty);
        EXPECT_EQ(top<Screen>(), plan) << c.name << ": nothing opens";
        EXPECT_EQ(g.TeaminfoTeam, 7) << c.name;
        EXPECT_EQ(named->text(), name(1)) << c.name << ": the rows stay";
        EXPECT_EQ(empty->text(), "") << c.name;

        // A named row still works: it sets the held club to 1 and opens its information.
        click(named);
        ASSERT_NE(top<Teaminfo>(), nullptr) << c.name;
        EXPECT_EQ(g.TeaminfoTeam, 1) << c.name;
        click(top<Teaminfo>()->endButton(0));
        EXPECT_EQ(top<Screen>(), plan) << c.name;
    }
}

// The signs between the columns: the plans set one of them larger, the
// European cup's the dash, the others the equals sign.
TEST_F(CupScreens, EachPlanSetsItsOwnSignLarger) {
    // Each pair is (dash, equals): the national cup and champions league plans set the equals sign
    // in the large font, and the European plan sets the dash.
    const QFont large = arial(11.25, true, false), plain = verdana(9.75, true, false);
    const std::map<std::string, std::pair<QFont, QFont>> signs = {
        {"national cup final", {plain, large}},
        {"European cup final", {large, plain}},
        {"champions league final", {plain, large}},
    };
    // Fonts match on family, pixel size, bold and italic only; other properties are not compared.
    auto same = [](const QFont& a, const QFont& b) {
        return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.bold() == b.bold() &&
               a.italic() == b.italic();
    };
    for (const FinishedPlan& c : finishedPlans()) {
        test::freshStart();
        setUpGame(game());
        c.prepare(game());
        auto* plan = dynamic_cast<CupRowsScreen*>(c.open());
        ASSERT_NE(plan, nullptr) << c.name;
        const auto& [dash, equals] = signs.at(c.name);
        // Every row is checked, empty ones included.
        for (const CupRowsScreen::Reihe& r : plan->reihen()) {
            EXPECT_TRUE(same(r.labT->font(), dash)) << c.name << ": " << r.labT->font().toString().toStdString();
            EXPECT_TRUE(same(r.labGleich->font(), equals))
                << c.name << ": " << r.labGleich->font().toString().toStdString();
        }
        EXPECT_EQ(plan->reihen()[0].labT->text(), "-") << c.name;
        EXPECT_EQ(plan->reihen()[0].labGleich->text(), "=") << c.name;
    }
}

TEST_F(CupScreens, ClubInformationOfTheUsersLeagueWithResultsAndGraph) {
    GameState& g = game();
    // Six matchdays are played; the places array's entry 0 is unused, and day 3 has place 0.
    g.LigaSpieltag = 6;
    Team& t = g.Teams[kOwnClub];
    const Int16 places[] = {0, 9, 5, 0, 3, 1, 2};
    for (int d = 1; d <= 6; ++d) {
        t.Platzverlauf[d] = places[d];
        // For example, matchday 1's line ends in " = 1 : 1".
        t.Ergebniszeilen[d] = t.Name + " - Gegner " + std::to_string(d) + " =" + " " + std::to_string(d % 3) + " : 1";
    }
    t.Platz = 2, t.Saisonziel = 4, t.Motivation = 95, t.Offensive = 6.5;
    g.Spielerliste[3 * kOwnClub - 2].Gesamttore = 3;
    g.Spielerliste[3 * kOwnClub - 2].Chancen = 10;
    g.Spielerliste[3 * kOwnClub - 2].Trefferquote = 0.3;
    g.TeaminfoTeam = kOwnClub;
    auto* info = stack().show<Teaminfo>();
    ASSERT_NE(info, nullptr);
    settle();
    auto text = [info](const char* n) {
        auto* l = info->findChild<QLabel*>(n);
        return l ? l->text() : QStringLiteral("<missing>");
    };
    EXPECT_EQ(text("lblMOff"), " 6.5");
    EXPECT_EQ(text("Label2"), " 2 (Saison-Ziel:  4. Platz)");
    EXPECT_EQ(text("Label3"), "(95)");
    // Goals, chances and hit rate of the first striker, with the rate shown without a leading
    // zero.
    EXPECT_EQ(text("Label4_0"), " 3 /  10 /  .3");
    // Of the five images, only the first should be visible.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(info->findChild<QLabel*>(QStringLiteral("Image1_%1").arg(k))->isVisibleTo(info), k == 0) << k;
    auto* list = info->findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 6);
    // The list shows the newest line first: item 0 is matchday 6.
    EXPECT_EQ(list->item(0)->text(), q(t.Ergebniszeilen[6]));
    EXPECT_TRUE(list->isVisibleTo(info));
    // The result lines are set in the screen's own size, not the hub's smaller one.
    EXPECT_EQ(list->font().pixelSize(), verdana(9.75).pixelSize());
    EXPECT_EQ(list->font().family(), "Verdana");
    EXPECT_FALSE(info->findChild<QLabel*>("imgWappen")->pixmap().isNull());
    EXPECT_EQ(info->model().grid.size(), 18u);
    // The painted graph: a white pixel on the segment from matchday 5 (place 1)
    // to matchday 6 (place 2), and the axis drawn black.
    const QImage shot = info->grab().toImage();
    const teaminfo::Line& s = info->model().segments[5];
    const QPoint mid(qRound((s.x1 + s.x2) / 30.0), qRound((s.y1 + s.y2) / 30.0));
    EXPECT_EQ(shot.pixelColor(mid), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(6840 / 15, 4000 / 15), QColor(Qt::black));
    grab(info, "TeaminfoEigener");
    click(info->endButton(0));
    // Closing the club information removes it from the stack.
    EXPECT_EQ(top<Teaminfo>(), nullptr);
}

// Idle cost of the waiting screens: the hub after a draw with its "!" up,
// and the results screen waiting for "weiter". Prints the CPU share of one
// core over FRB_IDLE_SECONDS each (10 when unset). It sits still for that
// long, so it runs only when asked for by name:
//   build/screen_tests --gtest_also_run_disabled_tests --gtest_filter='*IdleWhileWaiting'
TEST_F(CupScreens, DISABLED_IdleWhileWaiting) {
    // The value is 0 when the variable is unset or not a number, which selects the 10-second
    // default.
    const int asked = qEnvironmentVariableIntValue("FRB_IDLE_SECONDS");
    const int seconds = asked > 0 ? asked : 10;
    GameState& g = game();
    Pokalteams(g);
    drawIfDue(g);
    auto cpu = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        // Adds user and system CPU time in milliseconds.
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    };
    auto measure = [&](const char* what) {
        settle();
        const double before = cpu();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        // CPU milliseconds over wall milliseconds times 100, e.g. 100 ms over 10 000 ms gives 1 %,
        // which stays under the 2 % limit.
        const double share = (cpu() - before) / wall.elapsed() * 100;
        std::printf("idle %s: %.2f %% of one core over %d s\n", what, share, seconds);
        EXPECT_LT(share, 2.0) << what;
    };
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    measure("hub after a draw");
    // With the user out and the round active, the results screen can be shown directly without a
    // match.
    g.Teams[kOwnClub].ImPokal = kFalse;
    g.PokalRundeAktiv = kTrue;
    ASSERT_NE(stack().show<PokalErgebnisse>(), nullptr);
    measure("PokalErgebnisse");
}

TEST_F(CupScreens, HubTellsOnceThatABrokenFieldEndsTheCup) {
    GameState& g = game();
    Pokalteams(g);
    // A field of only the user's club cannot be drawn.
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImPokal = c == kOwnClub ? kTrue : kFalse;
    // The answer is loaded in advance so the message box returns "OK" instead of waiting for
    // input.
    Message::setNextAnswer("OK");
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    settle();
    EXPECT_EQ(g.MessageTitel, "Nationaler Pokal");
    EXPECT_EQ(g.MessageText, "Der Pokal kann in dieser Saison nicht fortgesetzt werden.");
    // The cup ends without a draw, and the preloaded answer is used up by the one message.
    EXPECT_EQ(g.PokalBeendet, kTrue);
    EXPECT_EQ(g.PokalAusgelost, kFalse);
    std::string left;
    EXPECT_FALSE(Message::takeNextAnswer(left)) << "the one answer was used";
    // Later activations ask nothing more; the cup days still pass.
    g.MessageTitel.clear();
    click(hub->button(0));
    auto* plan = top<Pokalplan>();
    ASSERT_NE(plan, nullptr);
    click(plan->button(0));
    auto* results = top<PokalErgebnisse>();
    ASSERT_NE(results, nullptr);
    // The results are empty rows, yet the round counter advances to 2 and the calendar advances by
    // one day.
    EXPECT_EQ(results->reihen()[0].labListe1->text(), "");
    click(results->button(0));
    EXPECT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.MessageTitel, "");
    EXPECT_EQ(g.PokalRunde, 2);
    EXPECT_EQ(g.SaisonkalenderPosition, 1);
}

}  // namespace
}  // namespace frb
