#pragma once
// The common ground of the screen tests that play whole seasons by clicks: a
// temporary working folder with the calendars and pictures linked in, a fixed
// seed, every club filled with three strikers, and the click paths through a
// matchday and the season's end that these tests share.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

#include "ScreenTestSupport.h"
#include "Strikers.h"
#include "base/Random.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/CheckList.h"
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

namespace frb::test {

class SeasonFlow : public ::testing::Test {
protected:
    // quietSystemMessages swallows the platform's system messages, so a
    // test that never expects one is not stopped by a box.
    explicit SeasonFlow(std::uint64_t seed, bool quietSystemMessages = true)
        : seed_(seed), quiet_(quietSystemMessages) {}

    void SetUp() override {
        freshStart();
        Message::clearNextAnswers();
        setEndHandler([] {});
        if (quiet_) setSystemMessageHook([](const QString&, const QString&) {});
        // Each test has its own game folder holding the templates and pictures.
        previous_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        const QDir data(QStringLiteral(FRB_DATA_DIR));
        for (const char* sub : {"splan", "images", "wappen"}) QFile::link(data.filePath(sub), folder_.filePath(sub));
        fillFolder(data);
        if (HasFatalFailure()) return;
        QDir::setCurrent(folder_.path());
        // The results computation reseeds from the clock unless held fixed.
        rng().setFixed(true);
        rng().seed(seed_);
        // The panel of the shipped settings, so the grabs look as the game does.
        Screen::setPanelStyle(6301712, 120);
        setUpGame(game());
        if (HasFatalFailure()) return;
        game().Simulation = 1;
    }
    void TearDown() override {
        freshStart();
        Message::clearNextAnswers();
        setEndHandler(nullptr);
        if (quiet_) setSystemMessageHook(nullptr);
        rng().setFixed(false);
        Screen::setPanelStyle(0, 0);
        QDir::setCurrent(previous_);
    }

    // Whatever else the test's folder holds beside the linked calendars and
    // pictures, taken from the shipped data.
    virtual void fillFolder(const QDir& data) { (void)data; }
    QString inFolder(const QString& name) const { return folder_.filePath(name); }

    // The clubs and options of the test, after the seed and before the first
    // click; by default "Klub n" in the first 36 places, "Gast n" beyond,
    // with motivation 50.
    virtual void setUpGame(GameState& g) { numberedClubs(g, [](int) { return Int16{50}; }); }

    static void numberedClubs(GameState& g, Int16 (*motivation)(int club)) {
        for (int c = 1; c <= kClubCount; ++c) {
            Team& t = g.Teams[c];
            t.Name = (c <= 36 ? "Klub " : "Gast ") + std::to_string(c);
            t.Offensive = 4 + (c * 5) % 4, t.Defensive = 4 + (c * 3) % 3;
            t.Heimtrikot = 11, t.Auswaertstrikot = 22;
            t.Wappen = "w01.gif";
            t.Motivation = motivation(c);
            threeStrikers(g, c, "Torjäger");
        }
    }

    static ScreenStack& stack() { return ScreenStack::instance(); }
    template <class T>
    static T* top() {
        settle();
        return dynamic_cast<T*>(stack().top());
    }
    static void chooseEntry(Saisonoptionen* o, int liste, const char* text) {
        const int buttons[] = {0, 2, 3, 4, 5, 6};
        click(o->endButton(buttons[liste]));
        ASSERT_TRUE(o->list(liste)->isVisible());
        clickItem(o->list(liste), QString::fromUtf8(text));
        EXPECT_FALSE(o->list(liste)->isVisible());
    }
    // "Neue Saison" of the main menu on top: the season options.
    static Saisonoptionen* openOptions() {
        auto* menu = top<Hauptmenu>();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        click(menu->bigButton(1));
        auto* o = top<Saisonoptionen>();
        EXPECT_NE(o, nullptr);
        return o;
    }
    // From the main menu to the season options set for leagues of four, one
    // leg and one club up and down; the cups stay as the options offer them.
    static Saisonoptionen* smallLeagueOptions() {
        stack().show<Hauptmenu>();
        auto* o = openOptions();
        if (!o) return nullptr;
        chooseEntry(o, optionen::kTeams, " 4 Teams");
        chooseEntry(o, optionen::kRunden, " Nur Hinspiel");
        chooseEntry(o, optionen::kAufAbsteiger, " Ein Auf/Absteiger");
        return o;
    }
    // From the options' "weiter" over the league choice's second way and
    // the club offered first to the season's hub.
    static Saisonmenu* firstClubsHub(Saisonoptionen* o) {
        click(o->button(0));
        auto* wahl = top<Teamauswahl>();
        EXPECT_NE(wahl, nullptr);
        if (!wahl) return nullptr;
        click(wahl->button(1));
        click(wahl->button(0));
        auto* teamwahl = top<Teamwahl>();
        EXPECT_NE(teamwahl, nullptr);
        if (!teamwahl) return nullptr;
        click(teamwahl->button(0));
        return top<Saisonmenu>();
    }
    // One matchday from the hub's "weiter" back to the hub.
    static void playDay(Saisonmenu* hub) {
        click(hub->button(0));
        auto* plan = top<Spielplan>();
        ASSERT_NE(plan, nullptr);
        click(plan->button(0));
        auto* ergebnis = top<Ergebnis>();
        ASSERT_NE(ergebnis, nullptr);
        click(ergebnis->button(0));
        auto* ergebnisse = top<Ergebnisse>();
        ASSERT_NE(ergebnisse, nullptr);
        click(ergebnisse->button(0));
        settle();
        auto* tabelle = stack().find<Tabelle>();
        ASSERT_NE(tabelle, nullptr);
        // At the last matchday a milestone may wait over the table.
        while (stack().top() != tabelle) {
            Screen* s = stack().top();
            click(s->endButton(0));
            settle();
        }
        click(tabelle->button(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
    }
    // From the calendar's end through "Saisonergebnis" back to the hub.
    static void seasonResult(Saisonmenu* hub) {
        ASSERT_TRUE(hub->button(1)->isVisible());
        click(hub->button(1));
        auto* tabelle = top<Tabelle>();
        ASSERT_NE(tabelle, nullptr);
        auto* sieger = stack().find<Sieger>();
        ASSERT_NE(sieger, nullptr);
        grab(tabelle, "Tabelle_Saisonende");
        click(tabelle->button(0));
        ASSERT_EQ(top<Sieger>(), sieger);
        grab(sieger, "Sieger_Saisonende");
        click(sieger->endButton(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
        EXPECT_TRUE(hub->button(2)->isVisible());
    }

private:
    QTemporaryDir folder_;
    QString previous_;
    std::uint64_t seed_;
    bool quiet_;
};

}  // namespace frb::test
