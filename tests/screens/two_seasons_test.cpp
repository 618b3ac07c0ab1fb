// Two league seasons in one game, driven by clicks from the main menu's
// "Neue Saison" through every matchday, "Saisonergebnis" with the final
// table over the league winner screen, "Neue Saison" and the history.
#include <gtest/gtest.h>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/CheckList.h"
#include "platform/Screen.h"
#include "season/SeasonOptions.h"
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

class TwoSeasons : public test::SeasonFlow {
protected:
    TwoSeasons() : SeasonFlow(11) {}
};

TEST_F(TwoSeasons, PlayedFromTheMainMenuThroughTheRollover) {
    GameState& g = game();
    auto* o = smallLeagueOptions();
    ASSERT_NE(o, nullptr);
    // Clicking these three boxes unticks the cup competitions, so the calendar holds only the
    // league's days; the length check of 3 below relies on that.
    for (int box : {kPokal, kEuropapokal, kChampions}) click(o->endButton(box));
    auto* hub = firstClubsHub(o);
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(g.SaisonkalenderLaenge, 3);
    const int eigen = g.EigenesTeam;
    ASSERT_EQ(g.EigeneLiga, 1);

    // One call per calendar day. The third day ends the season, so promotion and relegation must
    // be worked out by then.
    for (int tag = 1; tag <= 3; ++tag) playDay(hub);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(g.AufAbstiegBerechnet, kTrue);
    int meister = 0, ab = 0, auf = 0;
    // These arrays are indexed by club number 1 to 36, so slot 0 stays unused. The values are
    // taken before the rollover changes them.
    double off[37] = {}, def[37] = {};
    int platz[37] = {}, ziel[37] = {};
    for (int k = 1; k <= 36; ++k) {
        if (g.Teams[k].Meister == kTrue) meister = k;
        if (g.Teams[k].Absteiger == kTrue) ab = k;
        if (g.Teams[k].Aufsteiger == kTrue) auf = k;
        off[k] = g.Teams[k].Offensive, def[k] = g.Teams[k].Defensive;
        platz[k] = g.Teams[k].Platz, ziel[k] = g.Teams[k].Saisonziel;
    }
    // Club numbers start at 1, so the product is zero exactly when no champion, no relegated club
    // or no promoted club was marked.
    ASSERT_NE(meister * ab * auf, 0);
    // These are the four clubs the first league held in season 1, kept for the strength checks
    // after the rollover.
    const std::vector<int> liga1(g.Ligateams + 1, g.Ligateams + 5);
    const int eigenerPlatz = g.Teams[eigen].Platz;

    seasonResult(hub);
    ASSERT_FALSE(HasFatalFailure());
    click(hub->button(2));
    settle();
    ASSERT_EQ(top<Saisonmenu>(), hub);
    grab(hub, "Saisonmenu_Saison2");

    // Season 2 at day 0.
    EXPECT_EQ(g.Saisonzaehler, 1);
    EXPECT_EQ(g.SaisonkalenderPosition, 0);
    EXPECT_EQ(g.LigaSpieltag, 0);
    EXPECT_TRUE(hub->button(0)->isVisible());
    EXPECT_EQ(g.Teams[ab].Liga, 2);
    EXPECT_EQ(g.Teams[auf].Liga, 1);
    for (int k : liga1) {
        SCOPED_TRACE(k);
        // A club that finished above its target gains 0.1 in both strengths, and one that finished
        // below it loses 0.1. Gains stop at 8.0 offensive and 7.0 defensive, losses at 4.0, and
        // the ±99 bounds leave the other side open. Example: offensive 7.95, place 1 against a
        // target of 3, gives d = 0.1, so 8.05 is clamped to 8.0.
        const double d = platz[k] < ziel[k] ? 0.1 : platz[k] > ziel[k] ? -0.1 : 0;
        EXPECT_NEAR(g.Teams[k].Offensive, std::clamp(off[k] + d, d < 0 ? 4.0 : -99.0, d > 0 ? 8.0 : 99.0), 1e-9);
        EXPECT_NEAR(g.Teams[k].Defensive, std::clamp(def[k] + d, d < 0 ? 4.0 : -99.0, d > 0 ? 7.0 : 99.0), 1e-9);
    }
    // Entry 0 of the chronicle records the first season, written when the rollover happened.
    const Saisonhistorie& h0 = g.Chronik[0];
    EXPECT_EQ(h0.Jahr, 1);
    EXPECT_EQ(h0.Verein, g.Teams[eigen].Name);
    EXPECT_EQ(h0.Vereinsliga, 1);
    EXPECT_EQ(h0.Endplatz, eigenerPlatz);
    EXPECT_EQ(h0.Meistertitel, meister == eigen ? kTrue : kFalse);

    // The first league's table shows the marks of the season before.
    if (g.EigeneLiga == 1) {
        click(hub->bigButton(0));
        auto* tabelle = top<Tabelle>();
        ASSERT_NE(tabelle, nullptr);
        grab(tabelle, "Tabelle_Marken");
        QStringList marken;
        for (QLabel* l : tabelle->findChildren<QLabel*>()) marken << l->text();
        EXPECT_TRUE(marken.contains("(A)"));
        EXPECT_TRUE(marken.contains("(M)"));
        click(tabelle->endButton(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
    }

    // "Erfolge / Historie": season 2 live, "<" the first season.
    click(hub->bigButton(4));
    auto* historie = top<Historie>();
    ASSERT_NE(historie, nullptr);
    // The live season has no later one, so the forward button is hidden. After stepping back to
    // season 1, the backward button hides as well.
    EXPECT_EQ(historie->label2(0)->text(), " 2");
    EXPECT_FALSE(historie->endButton(2)->isVisible());
    click(historie->endButton(1));
    settle();
    EXPECT_EQ(historie->label2(0)->text(), " 1");
    EXPECT_EQ(historie->label2(1)->text(), QString::fromStdString(g.Teams[eigen].Name));
    EXPECT_FALSE(historie->endButton(1)->isVisible());
    grab(historie, "Historie_Saison1");
    click(historie->endButton(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);

    // The second season and its record.
    for (int tag = 1; tag <= 3; ++tag) playDay(hub);
    ASSERT_FALSE(HasFatalFailure());
    seasonResult(hub);
    ASSERT_FALSE(HasFatalFailure());
    click(hub->button(2));
    settle();
    EXPECT_EQ(g.Saisonzaehler, 2);
    EXPECT_EQ(g.Chronik[1].Jahr, 2);
    EXPECT_EQ(g.Chronik[1].Verein, g.Teams[eigen].Name);
    // After the second rollover, each of the two leagues must still hold four of the 36 clubs.
    for (int l = 1; l <= 2; ++l) {
        int n = 0;
        for (int k = 1; k <= 36; ++k) n += g.Teams[k].Liga == l;
        EXPECT_EQ(n, 4) << l;
    }
}

}  // namespace
}  // namespace frb
