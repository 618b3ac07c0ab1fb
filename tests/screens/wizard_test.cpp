// The new-season wizard driven by clicks: options, league team choice,
// club choice, and the hub at day 0; a second season in the same run.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "platform/CheckList.h"
#include "platform/Screen.h"
#include "season/SeasonOptions.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Saisonoptionen.h"
#include "season/screens/Teamauswahl.h"
#include "season/screens/Teamwahl.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

using namespace optionen;
using test::click;
using test::clickItem;
using test::grab;
using test::settle;

void fillClubs(GameState& g) {
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.Name = (c <= 36 ? "Klub " : "Gast ") + std::to_string(c);
        t.Offensive = 3 + (c * 5) % 11;
        t.Defensive = 3 + (c * 3) % 7;
        t.Wappen = "w01.gif";
        t.Motivation = 50;
        test::threeStrikers(g, c, "Torjäger");
    }
}

// Every system message is kept to be looked at.
class Wizard : public test::SeasonFlow {
protected:
    Wizard() : SeasonFlow(5, false) {}
    void SetUp() override {
        SeasonFlow::SetUp();
        setSystemMessageHook([this](const QString& title, const QString& text) {
            boxes_.push_back(title);
            boxTexts_.push_back(text);
        });
    }
    void TearDown() override {
        setSystemMessageHook(nullptr);
        SeasonFlow::TearDown();
    }
    void setUpGame(GameState& g) override { fillClubs(g); }
    static std::vector<std::string> screenNames() {
        std::vector<std::string> v;
        for (Screen* s : stack().screens()) v.push_back(s->objectName().toStdString());
        return v;
    }
    // Options with two leagues of `teams`, then the league team choice.
    static Teamauswahl* toLeagueChoice(int teams) {
        Saisonoptionen* o = openOptions();
        if (!o) return nullptr;
        chooseEntry(o, kTeams, (" " + std::to_string(teams) + " Teams").c_str());
        click(o->button(0));
        return top<Teamauswahl>();
    }
    // Club choice's "weiter" after picking the entry with this text from
    // the list, opened unless it is open already.
    static Saisonmenu* pickClub(const QString& entry) {
        auto* wahl = top<Teamwahl>();
        EXPECT_NE(wahl, nullptr);
        if (!wahl) return nullptr;
        if (!entry.isEmpty()) {
            if (!wahl->clubList()->isVisible()) click(wahl->endButton(1));
            clickItem(wahl->clubList(), entry);
            EXPECT_EQ(wahl->choice()->text(), entry);
        }
        click(wahl->button(0));
        return top<Saisonmenu>();
    }
    static void pressSpace(QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    std::vector<QString> boxes_;
    std::vector<QString> boxTexts_;
};

TEST_F(Wizard, OptionsLeagueChoiceAndClubChoiceLeadToTheHub) {
    GameState& g = game();
    stack().show<Hauptmenu>();

    // An earlier visit changes options and leaves by "<".
    Saisonoptionen* o = openOptions();
    ASSERT_NE(o, nullptr);
    chooseEntry(o, kTeams, " 6 Teams");
    click(o->endButton(kSaison));
    o->saisonname()->setText("Alt");
    g.KarriereModus = kTrue;
    click(o->endButton(13));
    EXPECT_EQ(g.KarriereModus, kFalse);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Hauptmenu"});

    // Opening again shows every default.
    g.Saisonzaehler = 4;
    o = openOptions();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(g.Saisonzaehler, 0);
    EXPECT_EQ(o->saisonname()->text(), "Bundesliga 04-05");
    const char* shown[] = {"", " 18 Teams", " Hin- und Rückspiel", " 1. und 2. Liga", " Drei Auf/Absteiger", " 3 Teams"};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(o->valueLabel(k)->text(), QString::fromUtf8(shown[k])) << k;
    for (int box : {kSaison, kPokal, kEuropapokal, kChampions}) EXPECT_TRUE(o->endButton(box)->ticked()) << box;
    EXPECT_FALSE(o->endButton(kQualifiziert)->ticked());
    EXPECT_TRUE(o->endButton(kKarriere)->isEnabled());
    EXPECT_TRUE(o->button(0)->isEnabled());
    EXPECT_EQ(o->button(0)->shownPicture(), o->button(0)->hoverPicture());
    grab(o, "Saisonoptionen");
    // Its activation gave "weiter" the hover picture wherever the pointer
    // was; the first move over the panel takes it back.
    test::moveMouse(o, QPoint(300, 120));
    EXPECT_EQ(o->button(0)->shownPicture(), o->button(0)->normalPicture());
    grab(o, "Saisonoptionen_bewegt");

    // All four competitions off shut "weiter"; one on opens it again.
    for (int box : {kSaison, kPokal, kEuropapokal, kChampions}) click(o->endButton(box));
    EXPECT_FALSE(o->button(0)->isEnabled());
    EXPECT_FALSE(o->valueLabel(kTeams)->isEnabled());
    click(o->endButton(kPokal));
    EXPECT_TRUE(o->button(0)->isEnabled());
    for (int box : {kSaison, kEuropapokal, kChampions}) click(o->endButton(box));

    // One league hides the promotion row.
    chooseEntry(o, kLigen, " Nur eine Liga");
    EXPECT_FALSE(o->valueLabel(kAufAbsteiger)->isVisible());
    chooseEntry(o, kLigen, " 1. und 2. Liga");
    EXPECT_TRUE(o->valueLabel(kAufAbsteiger)->isVisible());
    // A click on the background closes an open list.
    click(o->endButton(2));
    EXPECT_TRUE(o->list(kTeams)->isVisible());
    grab(o, "Saisonoptionen_Liste");
    test::sendMouse(o, QEvent::MouseButtonRelease, QPoint(20, 450));
    EXPECT_FALSE(o->list(kTeams)->isVisible());

    click(o->button(0));
    auto* wahl = top<Teamauswahl>();
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(g.SaisonkalenderLaenge, 59);
    EXPECT_EQ(wahl->countLabel(0)->text(), " 0 / 18");
    EXPECT_FALSE(wahl->button(0)->isEnabled());
    ASSERT_TRUE(wahl->button(2)->isVisible());
    click(wahl->button(2));
    EXPECT_EQ(wahl->countLabel(1)->text(), " 18 /  18");
    EXPECT_TRUE(wahl->button(0)->isEnabled());
    grab(wahl, "Teamauswahl");
    click(wahl->button(0));

    auto* teamwahl = top<Teamwahl>();
    ASSERT_NE(teamwahl, nullptr);
    EXPECT_EQ(teamwahl->clubList()->count(), 36);
    EXPECT_EQ(teamwahl->choice()->text(), "1. Liga: Klub 1");
    click(teamwahl->endButton(1));
    grab(teamwahl, "Teamwahl");
    Saisonmenu* hub = pickClub("2. Liga: Klub 19");
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Saisonmenu"});
    EXPECT_EQ(g.EigenesTeam, 19);
    EXPECT_EQ(g.EigeneLiga, 2);
    std::vector<int> keys(g.Ligateams + 1, g.Ligateams + 19);
    std::sort(keys.begin(), keys.end());
    for (int k = 0; k < 18; ++k) EXPECT_EQ(keys[k], 19 + k);
    EXPECT_EQ(g.Ligateams[g.EigeneSchluesselzahl], 19);
    EXPECT_EQ(g.SaisonkalenderLaenge, 59);
    EXPECT_EQ(hub->calendarList()->count(), 59);
    EXPECT_EQ(g.SaisonkalenderPosition, 0);
    EXPECT_TRUE(boxes_.empty());
    grab(hub, "Saisonmenu_neu");
}

// A second season in the same run against the same season in a fresh run.
// A list's caption greys out with its row; a box's caption is blue while
// the box is ticked, else grey. Both greys are the panel's light one, which
// stays readable on its middle tone.
TEST_F(Wizard, OptionCaptionsGreyOutInThePanelGrey) {
    stack().show<Hauptmenu>();
    Saisonoptionen* o = openOptions();
    ASSERT_NE(o, nullptr);
    struct Case {
        const char* how;
        int caption;
        QColor on, off;
    };
    const Case cases[] = {
        {"Anzahl Teams", 1, Qt::black, kGreyOnPanel},
        {"Begegnungen", 3, Qt::black, kGreyOnPanel},
        {"Saison box", 0, QColor(0, 0, 128), kGreyOnPanel},
    };
    for (const Case& c : cases) EXPECT_EQ(test::darkestOnWhite(o->caption(c.caption)), c.on) << c.how;
    click(o->endButton(kSaison));
    for (const Case& c : cases) {
        EXPECT_EQ(test::darkestOnWhite(o->caption(c.caption)), c.off) << c.how;
        EXPECT_EQ(o->caption(c.caption)->isEnabled(), c.caption == 0) << c.how;
    }
}

TEST_F(Wizard, SecondSeasonInOneRunEqualsAFreshRun) {
    auto secondSeason = [this](GameState& g) {
        rng().seed(77);
        Saisonoptionen* o = openOptions();
        ASSERT_NE(o, nullptr);
        chooseEntry(o, kTeams, " 10 Teams");
        chooseEntry(o, kRunden, " Nur Hinspiel");
        click(o->endButton(kChampions));
        click(o->button(0));
        auto* wahl = top<Teamauswahl>();
        ASSERT_NE(wahl, nullptr);
        click(wahl->button(1));
        ASSERT_TRUE(wahl->button(0)->isEnabled());
        click(wahl->button(0));
        ASSERT_NE(pickClub(QString()), nullptr);
        EXPECT_EQ(g.SaisonkalenderLaenge, 23);
        EXPECT_EQ(g.AnzahlSpieltage, 9);
    };
    GameState& g = game();
    stack().show<Hauptmenu>();
    Saisonoptionen* o = openOptions();
    ASSERT_NE(o, nullptr);
    click(o->button(0));
    auto* wahl = top<Teamauswahl>();
    ASSERT_NE(wahl, nullptr);
    click(wahl->button(2));
    click(wahl->button(0));
    Saisonmenu* hub = pickClub("2. Liga: Klub 19");
    ASSERT_NE(hub, nullptr);
    // The season moves on a little: a day played, a few marks left behind.
    g.SaisonkalenderPosition = 3;
    g.LigaSpieltag = 2;
    g.Teams[19].Punkte = 6;
    g.Teams[19].Platzverlauf[2] = 1;
    g.PokalBeendet = kTrue;
    g.Chronik[0].Meistertitel = kTrue;
    g.Spielerliste[55].Ligatore = 3;
    Message::setNextAnswer("NEIN");
    click(hub->endButton(0));
    ASSERT_NE(top<Hauptmenu>(), nullptr);
    secondSeason(g);
    std::unique_ptr<GameState> used = std::make_unique<GameState>(g);

    test::freshStart();
    setUpGame(game());
    game().Simulation = 1;
    stack().show<Hauptmenu>();
    secondSeason(game());
    // The targets of the clubs outside the user's league stay from the earlier season on purpose.
    for (GameState* s : {used.get(), &game()})
        for (int c = 1; c <= kClubCount; ++c)
            if (s->Teams[c].Liga != s->EigeneLiga) s->Teams[c].Saisonziel = 0;
    EXPECT_EQ(saveGameLines(*used), saveGameLines(game()));
    EXPECT_EQ(used->AufAbstiegBerechnet, game().AufAbstiegBerechnet);
}

TEST_F(Wizard, NoClubEverTickedInBothLists) {
    stack().show<Hauptmenu>();
    Teamauswahl* wahl = toLeagueChoice(10);
    ASSERT_NE(wahl, nullptr);
    EXPECT_FALSE(wahl->button(2)->isVisible());
    CheckList* l1 = wahl->list(0);
    CheckList* l2 = wahl->list(1);
    clickItem(l1, "Klub 1");
    EXPECT_EQ(wahl->countLabel(0)->text(), " 1 /  10");
    // Space in the second list before any entry there is current.
    l2->setFocus();
    pressSpace(l2);
    pressSpace(l2->viewport());
    for (int k = 0; k < 36; ++k) EXPECT_FALSE(l1->isTicked(k) && l2->isTicked(k)) << k;
    // A click on a club of the first list leaves it unticked in the second.
    clickItem(l2, "Klub 1");
    EXPECT_FALSE(l2->isTicked(0));
    EXPECT_TRUE(l1->isTicked(0));
    click(wahl->button(1));
    EXPECT_EQ(l1->tickCount(), 10);
    EXPECT_EQ(l2->tickCount(), 10);
    for (int k = 0; k < 36; ++k) EXPECT_FALSE(l1->isTicked(k) && l2->isTicked(k)) << k;
    EXPECT_TRUE(wahl->button(0)->isEnabled());
    // An eleventh tick shuts "weiter".
    int frei = 0;
    while (l1->isTicked(frei) || l2->isTicked(frei)) ++frei;
    clickItem(l1, QStringLiteral("Klub %1").arg(frei + 1));
    EXPECT_FALSE(wahl->button(0)->isEnabled());
    EXPECT_EQ(wahl->countLabel(0)->text(), " 11 /  10");
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(Wizard, OneLeagueUsesTheFirstListAlone) {
    GameState& g = game();
    stack().show<Hauptmenu>();
    Saisonoptionen* o = openOptions();
    ASSERT_NE(o, nullptr);
    chooseEntry(o, kLigen, " Nur eine Liga");
    click(o->button(0));
    auto* wahl = top<Teamauswahl>();
    ASSERT_NE(wahl, nullptr);
    CheckList* l1 = wahl->list(0);
    EXPECT_EQ(l1->x(), tw(3480));
    EXPECT_EQ(wahl->countLabel(0)->x(), tw(6240));
    EXPECT_FALSE(wahl->list(1)->isVisible());
    EXPECT_FALSE(wahl->countLabel(1)->isVisible());
    EXPECT_FALSE(wahl->button(2)->isVisible());
    for (int c = 1; c <= 18; ++c) clickItem(l1, QStringLiteral("Klub %1").arg(c));
    EXPECT_TRUE(wahl->button(0)->isEnabled());
    clickItem(l1, "Klub 30");
    EXPECT_FALSE(wahl->button(0)->isEnabled());
    EXPECT_EQ(wahl->countLabel(0)->text(), " 19 /  18");
    grab(wahl, "Teamauswahl_eine_Liga");
    g.KarriereModus = kTrue;
    click(wahl->endButton(13));
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Hauptmenu"});
    EXPECT_EQ(g.KarriereModus, kFalse);
    for (int c = 1; c <= 36; ++c) EXPECT_EQ(g.Teams[c].Liga, 0) << c;
}

// A club name wider than the list is cut at the edge: no scroll bar takes
// the room of the 18th row, and nothing shifts the entries sideways.
TEST_F(Wizard, LongClubNamesNeverScrollTheListsSideways) {
    game().Teams[3].Name = "Sportvereinigung Kreideberg-Lindenau-Moorbach von 1899 und Eschenwald e.V.";
    stack().show<Hauptmenu>();
    Teamauswahl* wahl = toLeagueChoice(18);
    ASSERT_NE(wahl, nullptr);
    for (int l = 0; l < 2; ++l) {
        CheckList* list = wahl->list(l);
        ASSERT_EQ(list->count(), 36);
        QScrollBar* bar = list->horizontalScrollBar();
        EXPECT_FALSE(bar->isVisible()) << l;
        EXPECT_EQ(bar->maximum(), 0) << l;
        // No bar takes room from the rows: the first eighteen show whole.
        EXPECT_EQ(list->viewport()->height(), list->height() - 2 * list->frameWidth()) << l;
        EXPECT_LE(list->visualItemRect(list->item(17)).bottom(), list->viewport()->height()) << l;
        EXPECT_GT(list->visualItemRect(list->item(2)).width(), list->viewport()->width()) << l << ": the long name";
        QWheelEvent sideways(QPointF(20, 20), list->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(-240, 0),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &sideways);
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        list->setCurrentRow(2);
        QApplication::sendEvent(list, &right);
        EXPECT_EQ(bar->value(), 0) << l;
        EXPECT_EQ(list->visualItemRect(list->item(0)).left(), 0) << l;
    }
    grab(wahl, "Teamauswahl_lang");
}

// The name box has the focus when the options open; a question over them,
// answered "NEIN", gives it back as it was: the next key adds to the name,
// it does not replace it.
TEST_F(Wizard, QuitQuestionAnsweredNeinGivesTheNameBoxBackUnselected) {
    // One window holds the screens, as in the game.
    QWidget window;
    window.resize(700, 500);
    window.show();
    stack().setHost(&window);
    struct HostGuard {
        ~HostGuard() {
            test::freshStart();
            ScreenStack::instance().setHost(nullptr);
        }
    } guard;
    window.activateWindow();
    settle();
    int ended = 0;
    setEndHandler([&ended] { ++ended; });
    game().TWSteuerung = 1;
    stack().show<Hauptmenu>();
    Saisonoptionen* o = openOptions();
    ASSERT_NE(o, nullptr);
    QLineEdit* name = o->saisonname();
    ASSERT_TRUE(name->hasFocus());
    name->setCursorPosition(3);
    test::WhenOnTop<Message> nein([](Message* m) { click(m->button(1)); });
    click(o->endButton(12));  // "X"
    settle();
    setEndHandler(nullptr);
    EXPECT_EQ(nein.times(), 1);
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(top<Saisonoptionen>(), o);
    EXPECT_TRUE(name->hasFocus());
    EXPECT_FALSE(name->hasSelectedText()) << name->selectedText().toStdString();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(name, &key);
    EXPECT_EQ(name->text(), "Bunxdesliga 04-05") << "typed where the cursor was left";
}

// The tick list toggles one entry per click or Space and nothing else.
TEST_F(Wizard, TickListTogglesOneEntryAtATime) {
    CheckList list(nullptr);
    list.resize(200, 300);
    list.setEntries({"A", "B", "C", "D", "E"});
    list.show();
    settle();
    int releases = 0;
    QObject::connect(&list, &CheckList::released, [&releases] { ++releases; });
    auto at = [&list](int row) { return list.visualItemRect(list.item(row)).center(); };
    auto mouse = [&list](QEvent::Type type, QPoint pos, Qt::KeyboardModifiers mods, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(pos), QPointF(list.viewport()->mapToGlobal(pos)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, mods);
        QApplication::sendEvent(list.viewport(), &e);
    };
    auto key = [&list](int k, Qt::KeyboardModifiers mods) {
        QKeyEvent press(QEvent::KeyPress, k, mods, k == Qt::Key_Space ? " " : "");
        QKeyEvent release(QEvent::KeyRelease, k, mods, k == Qt::Key_Space ? " " : "");
        QApplication::sendEvent(&list, &press);
        QApplication::sendEvent(&list, &release);
    };
    EXPECT_EQ(list.currentRow(), -1);
    // A drag from A over D ticks A alone.
    mouse(QEvent::MouseButtonPress, at(0), Qt::NoModifier, Qt::LeftButton);
    mouse(QEvent::MouseMove, at(3), Qt::NoModifier, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at(3), Qt::NoModifier, Qt::NoButton);
    EXPECT_EQ(list.tickCount(), 1);
    EXPECT_TRUE(list.isTicked(0));
    EXPECT_EQ(releases, 1);
    // Shift and Ctrl clicks toggle the one entry, never a range.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier}) {
        mouse(QEvent::MouseButtonPress, at(4), m, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at(4), m, Qt::NoButton);
    }
    EXPECT_EQ(list.tickCount(), 1);
    EXPECT_FALSE(list.isTicked(4));
    EXPECT_EQ(list.currentRow(), 4);
    // Ctrl+A ticks nothing; Space toggles the current entry; the arrow moves it.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.tickCount(), 1);
    key(Qt::Key_Up, Qt::NoModifier);
    key(Qt::Key_Space, Qt::NoModifier);
    EXPECT_TRUE(list.isTicked(3));
    EXPECT_EQ(list.tickCount(), 2);
    EXPECT_EQ(releases, 6);
    // Without a current entry Space changes nothing.
    list.clearCurrent();
    key(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(list.tickCount(), 2);
}

// Should the first league ever come up short, the system box says so and
// the choice stays open instead of setting up a league with gaps.
TEST_F(Wizard, ShortFirstLeagueStaysOnTheLeagueChoice) {
    stack().show<Hauptmenu>();
    Teamauswahl* wahl = toLeagueChoice(4);
    ASSERT_NE(wahl, nullptr);
    for (int c = 1; c <= 3; ++c) clickItem(wahl->list(0), QStringLiteral("Klub %1").arg(c));
    // Only a fault could enable "weiter" here.
    wahl->button(0)->setEnabled(true);
    click(wahl->button(0));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_.front(), "Teamanzahl:  3");
    EXPECT_EQ(boxTexts_.front(), QString::fromUtf8("Fehler bei Teamanzahlen für 1. Liga"));
    EXPECT_EQ(top<Teamauswahl>(), wahl);
    for (int c = 1; c <= 36; ++c) EXPECT_EQ(game().Teams[c].Liga, 0) << c;
}

}  // namespace
}  // namespace frb
