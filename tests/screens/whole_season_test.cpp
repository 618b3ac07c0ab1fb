// A whole default season with every competition, by clicks: "Neue Saison",
// the defaults with "qualifiziert" ticked, "1-18 / 19-36", a first-league
// club, all 59 days, "Saisonergebnis" with its winner screens, and "Neue
// Saison" into the next season's day 0.
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "champions/CPokal.h"
#include "champions/screens/CPokalErgebnisse.h"
#include "champions/screens/CSpielplan.h"
#include "champions/screens/CTabelle.h"
#include "cups/screens/EPokalErgebnisse.h"
#include "cups/screens/EPokalplan.h"
#include "cups/screens/PokalErgebnisse.h"
#include "cups/screens/Pokalplan.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/CheckList.h"
#include "platform/Screen.h"
#include "season/Saisonlauf.h"
#include "season/SeasonOptions.h"
#include "state/SaveGame.h"
#include "season/screens/Historie.h"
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

class WholeSeasonByClicks : public test::SeasonFlow {
protected:
    WholeSeasonByClicks() : SeasonFlow(11) {}
    void SetUp() override {
        SeasonFlow::SetUp();
        saison::setDrawObserver([this](const GameState& s, const saison::Auslosungen& a) {
            const int tag = s.SaisonkalenderPosition;
            if (a.pokal) draws_.push_back({tag, 'P', s.PokalRunde, s.CPokalRunde});
            if (a.ePokal) draws_.push_back({tag, 'E', s.EPokalRunde, s.CPokalRunde});
            if (a.cPokal) draws_.push_back({tag, 'C', s.CPokalRunde, s.CPokalRunde});
        });
    }
    void TearDown() override {
        saison::setDrawObserver({});
        SeasonFlow::TearDown();
    }
    void setUpGame(GameState& g) override {
        SeasonFlow::setUpGame(g);
        // The user's club (first on the club list) strong enough to play the knock-out rounds.
        g.Teams[1].Offensive = 8, g.Teams[1].Defensive = 7;
    }
    // One calendar day from the hub's "weiter" back to the hub: every plan,
    // result, results and table screen by its "weiter" or "spielen" button,
    // a milestone notice by its close button.
    static void playCalendarDay(Saisonmenu* hub) {
        click(hub->button(0));
        for (int schritt = 0; schritt < 12; ++schritt) {
            Screen* s = top<Screen>();
            ASSERT_NE(s, nullptr);
            if (s == hub) return;
            const bool knopf = qobject_cast<Spielplan*>(s) || qobject_cast<Pokalplan*>(s) ||
                               qobject_cast<EPokalplan*>(s) || qobject_cast<CSpielplan*>(s) ||
                               qobject_cast<Ergebnis*>(s) || qobject_cast<Ergebnisse*>(s) ||
                               qobject_cast<PokalErgebnisse*>(s) || qobject_cast<EPokalErgebnisse*>(s) ||
                               qobject_cast<CPokalErgebnisse*>(s) || qobject_cast<Tabelle*>(s) ||
                               qobject_cast<CTabelle*>(s);
            click(knopf ? s->button(0) : s->endButton(0));
        }
        FAIL() << "the day did not return to the hub";
    }

    struct Draw {
        int tag;
        char wettbewerb;
        int runde, cRunde;
    };
    std::vector<Draw> draws_;
};

int clubsIn(const GameState& g, Bool16 Team::*mark) {
    int n = 0;
    for (int c = 1; c <= kClubCount; ++c) n += g.Teams[c].*mark != 0;
    return n;
}

TEST_F(WholeSeasonByClicks, EveryCompetitionFromNeueSaisonToTheNextSeason) {
    GameState& g = game();
    stack().show<Hauptmenu>();
    auto* o = openOptions();
    ASSERT_NE(o, nullptr);
    click(o->endButton(kQualifiziert));
    ASSERT_EQ(g.CPokalQualifiziert, kTrue);
    auto* hub = firstClubsHub(o);
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(g.SaisonkalenderLaenge, 59);
    ASSERT_EQ(g.EigeneLiga, 1);

    int knockout = 0;
    std::set<int> imCPokal, imEPokal;
    bool ausruf = false, ausrufGesehen = false;
    for (int tag = 1; tag <= 59; ++tag) {
        SCOPED_TRACE(tag);
        const int cVorher = g.CPokalRunde;
        // The hub's "!" for the champions league: set by a knock-out draw
        // with the user in, cleared by the next champions league day's plan.
        if (tag > 1 && g.Saisonkalender[tag - 1] == 4) ausruf = false;
        for (const Draw& d : draws_)
            if (d.wettbewerb == 'C' && d.tag == tag - 1 && g.Teams[g.EigenesTeam].ImCPokal) ausruf = ausrufGesehen = true;
        EXPECT_EQ(hub->neueAuslosung(2)->isVisible(), ausruf);
        if (tag == 28) {
            // The first knock-out day: the plan's "<" reopens the group
            // tables, whose "weiter" leads to the hub; the Euro cup's leg 4,
            // drawn the day before, is neither drawn again nor turned round.
            ASSERT_EQ(g.Saisonkalender[28], 4);
            click(hub->button(0));
            auto* plan = top<CSpielplan>();
            ASSERT_NE(plan, nullptr);
            ASSERT_EQ(g.CPokalRunde, 7);
            ASSERT_EQ(g.EPokalRunde, 4);
            Int16 paarungen[17][3];
            std::copy(&g.EPokalPaarungen[0][0], &g.EPokalPaarungen[0][0] + 17 * 3, &paarungen[0][0]);
            const std::size_t ziehungen = draws_.size();
            click(plan->endButton(1));
            auto* tabelle = top<CTabelle>();
            ASSERT_NE(tabelle, nullptr);
            click(tabelle->button(0));
            ASSERT_EQ(top<Saisonmenu>(), hub);
            EXPECT_EQ(draws_.size(), ziehungen);
            EXPECT_TRUE(std::equal(&paarungen[0][0], &paarungen[0][0] + 17 * 3, &g.EPokalPaarungen[0][0]));
            EXPECT_EQ(g.SaisonkalenderPosition, 27);
        }
        playCalendarDay(hub);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(g.SaisonkalenderPosition, tag);
        if (cVorher == 6 && g.CPokalRunde == 7) {
            knockout = clubsIn(g, &Team::ImCPokal);
            // The sixth group matchday's autosave, kept aside with the settled
            // state the season had then, for the side run below.
            ASSERT_TRUE(QFile::copy("autosave.frb", "gruppenende.frb"));
            for (int c = 1; c <= kClubCount; ++c) {
                if (g.Teams[c].ImCPokal) imCPokal.insert(c);
                if (g.Teams[c].ImEPokal) imEPokal.insert(c);
            }
        }
    }
    {
        // Side run: the autosave holds the settled group stage.
        auto geladen = std::make_unique<GameState>();
        std::string fehler;
        ASSERT_TRUE(SpielstandLesen(*geladen, "gruppenende.frb", &fehler)) << fehler;
        EXPECT_EQ(geladen->CPokalRunde, 7);
        std::set<int> c2, e2;
        for (int c = 1; c <= kClubCount; ++c) {
            if (geladen->Teams[c].ImCPokal) c2.insert(c);
            if (geladen->Teams[c].ImEPokal) e2.insert(c);
        }
        EXPECT_EQ(c2, imCPokal);
        EXPECT_EQ(e2, imEPokal);
        EXPECT_EQ(e2.size(), 16u);
        EXPECT_FALSE(settleGroupStage(*geladen)) << "the autosave held an unsettled group stage";
    }
    EXPECT_EQ(knockout, 16);
    EXPECT_TRUE(ausrufGesehen) << "the user never reached a knock-out draw";
    std::map<char, std::vector<int>> runden;
    for (const Draw& d : draws_) {
        runden[d.wettbewerb].push_back(d.runde);
        if (d.wettbewerb == 'E') {
            EXPECT_GE(d.cRunde, 7) << "Euro cup drawn during the group stage";
        }
    }
    const std::map<char, std::vector<int>> erwartet = {
        {'P', {1, 2, 3, 4, 5}}, {'E', {3, 4, 5, 6, 7, 8, 9}}, {'C', {7, 8, 9, 10, 11, 12, 13}}};
    EXPECT_EQ(runden, erwartet);
    int sieger[3] = {};
    for (int c = 1; c <= kClubCount; ++c) {
        sieger[0] += g.Teams[c].Pokalsieger != 0;
        sieger[1] += g.Teams[c].EPokalsieger != 0;
        sieger[2] += g.Teams[c].CPokalsieger != 0;
    }
    EXPECT_EQ(sieger[0], 1);
    EXPECT_EQ(sieger[1], 1);
    EXPECT_EQ(sieger[2], 1);

    // "Saisonergebnis": the table, then the winner screens one by one.
    ASSERT_TRUE(hub->button(1)->isVisible());
    click(hub->button(1));
    std::set<QString> gesehen;
    for (int schritt = 0; schritt < 8 && top<Screen>() != hub; ++schritt) {
        Screen* s = top<Screen>();
        gesehen.insert(s->objectName());
        click(qobject_cast<Tabelle*>(s) ? s->button(0) : s->endButton(0));
    }
    ASSERT_EQ(top<Saisonmenu>(), hub);
    for (const char* n : {"Tabelle", "Sieger", "Sieger2", "Sieger3", "Sieger4"}) EXPECT_TRUE(gesehen.count(n)) << n;
    std::set<int> auf, ab;
    for (int c = 1; c <= 36; ++c) {
        if (g.Teams[c].Aufsteiger) auf.insert(c);
        if (g.Teams[c].Absteiger) ab.insert(c);
    }
    EXPECT_EQ(auf.size(), 3u);
    EXPECT_EQ(ab.size(), 3u);
    const int eigen = g.EigenesTeam, platz = g.Teams[eigen].Platz;

    click(hub->button(2));
    settle();
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.Saisonzaehler, 1);
    EXPECT_EQ(g.SaisonkalenderPosition, 0);
    EXPECT_EQ(g.Chronik[0].Verein, g.Teams[eigen].Name);
    EXPECT_EQ(g.Chronik[0].Vereinsliga, 1);
    EXPECT_EQ(g.Chronik[0].Endplatz, platz);
    for (int c : auf) EXPECT_EQ(g.Teams[c].Liga, 1) << c;
    for (int c : ab) EXPECT_EQ(g.Teams[c].Liga, 2) << c;
    int liga[3] = {};
    for (int c = 1; c <= 36; ++c) ++liga[std::clamp<int>(g.Teams[c].Liga, 0, 2)];
    EXPECT_EQ(liga[1], 18);
    EXPECT_EQ(liga[2], 18);
    EXPECT_EQ(clubsIn(g, &Team::ImEPokal), 8);
    EXPECT_EQ(g.PokalRunde, 1);
    EXPECT_EQ(g.PokalAusgelost, kTrue);
}

}  // namespace
}  // namespace frb
