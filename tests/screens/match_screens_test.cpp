// The friendly-match road through its screens: set-up, tactic, the match
// (simulated) and the result, driven by real mouse events.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <memory>

#include "MatchScreenFixture.h"
#include "base/Random.h"
#include "editor/screens/Einstellungen.h"
#include "match/screens/Ergebnis.h"
#include "match/screens/Taktik.h"
#include "match/screens/Testspielstart.h"
#include "platform/Pictures.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "state/SettingsFile.h"
#include "state/TeamFile.h"

namespace frb {
namespace {

using test::click;
using test::sendMouse;
using test::settle;

// Fixture for the match screens: every test starts from a simulated match with a seeded random
// source, and the helpers below drive the screens by real mouse events and read their widgets by
// object name.
class MatchScreensTest : public test::MatchScreenFixture {
protected:
    // The base SetUp runs first so the overrides below land on the state it prepared; seed 7 fixes
    // the simulated result, and the first test relies on it to produce goals.
    void SetUp() override {
        MatchScreenFixture::SetUp();
        Screen::setPanelStyle(0x00804020, 100);
        game().Simulation = 1;
        // Per-side chance count; the tactic test shows the opponent's ChancenAnzahl following this
        // value directly (3 gives 3).
        game().ChanceNum = 5;
        rng().seed(7);
    }
    // A missing label yields a text naming it instead of a null dereference, so EXPECT_EQ fails
    // with a readable mismatch rather than crashing the run.
    static QString text(QWidget* screen, const QString& name) {
        auto* l = screen->findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // isHidden reflects only the widget's own flag, not its ancestors', so this works whether or
    // not the screen itself is on a visible window; an absent widget counts as not shown.
    static bool shown(QWidget* screen, const QString& name) {
        auto* w = screen->findChild<QWidget*>(name);
        return w && !w->isHidden();
    }
    // Indexes Teams directly with the 1-based club number used throughout these tests.
    static QString name(int club) { return QString::fromStdString(game().Teams[club].Name); }
    // Gives a printable placeholder on an empty stack, so failure messages can always stream it.
    static QString topName() { return stack().top() ? stack().top()->objectName() : QString("<none>"); }

    // The item is scrolled into view and the layout settled before its rect is read, because an
    // off-screen item's rect lies outside the viewport; press and release go to the viewport,
    // which is where QListWidget takes mouse input. A failing ASSERT here only leaves this helper,
    // and the caller goes on.
    static void clickItem(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        settle();
        const QPoint at = list->visualItemRect(item).center();
        sendMouse(list->viewport(), QEvent::MouseButtonPress, at);
        sendMouse(list->viewport(), QEvent::MouseButtonRelease, at);
        settle();
    }
    // Opens side k's list with its "v" and picks the club.
    static void chooseClub(Testspielstart* s, int k, int club) {
        // End button 1 is side 0's "v" and end button 2 is side 1's, as the list test below shows;
        // end button 0 closes the set-up.
        click(s->endButton(k + 1));
        ASSERT_FALSE(s->clubList(k)->isHidden()) << "\"v\" opens the list";
        // List rows start at 0 while clubs count from 1, so club 7 is row 6; the list test checks
        // that row 73 holds club 74.
        clickItem(s->clubList(k), club - 1);
    }
    // The main menu's first big button opens the set-up; the cast yields null if anything else
    // ends up on top, which every caller asserts.
    Testspielstart* openFromMenu() {
        Hauptmenu* menu = stack().show<Hauptmenu>();
        click(menu->bigButton(0));
        settle();
        return dynamic_cast<Testspielstart*>(stack().top());
    }
    // "weiter" on the set-up plays the match (simulated) up to the result.
    static Ergebnis* play(Screen* from) {
        // Returns null when something other than the result ends up on top, for example the tactic
        // screen when SpielTaktik is set.
        click(from->button(0));
        settle();
        return dynamic_cast<Ergebnis*>(stack().top());
    }
    // Built from the match state after play, in the form "Kickers Auenthal - SV Birkenried = 4 :
    // 3" that the result-screen cases spell out.
    static QString expectedTitle() {
        const GameState& g = game();
        return QStringLiteral("%1 - %2 = %3 : %4")
            .arg(QString::fromStdString(g.AktuellesSpiel[1].Name), QString::fromStdString(g.AktuellesSpiel[2].Name))
            .arg(g.ToreTeam1)
            .arg(g.ToreTeam2);
    }
    // A no-op unless the variable is set, so normal runs write no files.
    static void grab(QWidget* w, const char* file) {
        // Set FRB_GRAB_DIR to keep pictures of the screens for a look.
        const QByteArray dir = qgetenv("FRB_GRAB_DIR");
        if (!dir.isEmpty()) w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(file));
    }
};

TEST_F(MatchScreensTest, FriendlyFromTheMainMenuToTheResultAndBack) {
    Testspielstart* s = openFromMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "labTitel"), "Freundschaftsspiel");
    chooseClub(s, 0, 7);
    chooseClub(s, 1, 12);
    EXPECT_TRUE(s->clubList(0)->isHidden() && s->clubList(1)->isHidden()) << "a choice closes its list";
    EXPECT_EQ(text(s, "labListe2"), name(7));
    EXPECT_EQ(text(s, "labListe3"), name(12));
    grab(s, "testspielstart.png");

    // Cleared so this match cannot be taken for a league one; the stale-flag test covers the case
    // where it is left set.
    game().LigaSpieltagAktiv = 0;
    Ergebnis* e = play(s);
    ASSERT_NE(e, nullptr) << "top is " << topName().toStdString();
    // Competition 0 is the friendly; the table at the end of the file shows it leading back to the
    // set-up.
    EXPECT_EQ(game().Wettbewerb, 0);
    EXPECT_EQ(game().HeimNr, 7);
    EXPECT_EQ(game().GastNr, 12);
    EXPECT_EQ(QString::fromStdString(game().AktuellesSpiel[1].Name), name(7));
    EXPECT_EQ(QString::fromStdString(game().AktuellesSpiel[2].Name), name(12));
    // An ASSERT, because the goal-line checks below prove nothing for a 0 : 0; this holds only
    // with seed 7 and five chances.
    ASSERT_GT(game().ToreTeam1 + game().ToreTeam2, 0) << "this seed gives a match with goals";
    EXPECT_EQ(text(e, "labMainTitel"), expectedTitle());
    // Exactly the first TorZeilenAnzahl labels must show, each with the goal line of the same
    // 1-based index.
    for (int i = 1; i <= Ergebnis::kGoalLabels; ++i) {
        const bool scored = i <= game().TorZeilenAnzahl;
        EXPECT_EQ(!e->goalLabel(i)->isHidden(), scored) << i;
        if (scored) {
            EXPECT_EQ(e->goalLabel(i)->text(), QString::fromStdString(game().TorZeilen[i])) << i;
        }
    }
    EXPECT_TRUE(stack().find<Testspielstart>() == s) << "the set-up waits beneath the result";
    grab(e, "ergebnis.png");

    click(e->button(0));
    settle();
    EXPECT_EQ(stack().top(), s) << "after a friendly the result closes onto the set-up";
    // Only the main menu and the set-up remain once the result has closed.
    EXPECT_EQ(stack().screens().size(), 2u);
    EXPECT_EQ(game().PflichtspielGespielt, 0);

    // Closing the set-up writes the chosen clubs to FRBgame.ini in this test's scratch folder;
    // reading them into a fresh GameState keeps the values in game() from passing the check.
    click(s->endButton(0));
    settle();
    EXPECT_EQ(topName(), "Hauptmenu");
    GameState written;
    EinstellungenLaden(written, "FRBgame.ini");
    EXPECT_EQ(written.TestDefault1, 7);
    EXPECT_EQ(written.TestDefault2, 12);

    // Opened again, the set-up presets the clubs chosen last.
    s = openFromMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "labListe2"), name(7));
    EXPECT_EQ(text(s, "labListe3"), name(12));
}

TEST_F(MatchScreensTest, TacticScreenComesFirstAndItsChoiceReachesTheMatch) {
    game().SpielTaktik = 1;
    game().ChanceNum = 3;
    game().TestDefault1 = 3;
    game().TestDefault2 = 4;
    Testspielstart* s = openFromMenu();
    ASSERT_NE(s, nullptr);

    click(s->button(0));
    settle();
    auto* t = dynamic_cast<Taktik*>(stack().top());
    ASSERT_NE(t, nullptr) << "top is " << topName().toStdString();
    EXPECT_EQ(text(t, "labTitel"), "Taktik einstellen");
    // Row 2 is "Ausgewogen"; picking row 4 gives GewaehlteTaktik 5, so the stored tactic is the
    // row plus one.
    EXPECT_EQ(t->list()->currentRow(), 2) << "\"Ausgewogen\" the first time";
    EXPECT_EQ(t->endButton(0)->findChild<QLabel*>()->text(), "X");
    // Only the "X" end button exists, so the user cannot step back to the set-up from here.
    EXPECT_EQ(t->findChild<QWidget*>("picEndButton2"), nullptr) << "no way back";
    grab(t, "taktik.png");
    clickItem(t->list(), 4);
    EXPECT_EQ(game().GewaehlteTaktik, 5);

    click(t->button(0));
    settle();
    ASSERT_NE(dynamic_cast<Ergebnis*>(stack().top()), nullptr) << "top is " << topName().toStdString();
    EXPECT_EQ(stack().find<Taktik>(), nullptr) << "the tactic screen closes once the match is over";
    // "Sehr Offensiv": two chances more and a defence two lower for the user's side only.
    EXPECT_EQ(game().ChancenAnzahl[1], 5);
    // The opponent keeps the plain ChanceNum of 3, while the user's side gets 3 + 2 = 5.
    EXPECT_EQ(game().ChancenAnzahl[2], 3);
    EXPECT_DOUBLE_EQ(game().AktuellesSpiel[1].Defensive, game().Teams[3].Defensive - 2);
    EXPECT_DOUBLE_EQ(game().AktuellesSpiel[2].Defensive, game().Teams[4].Defensive);

    // The result's "weiter" returns to the set-up, and "weiter" there opens the tactic screen
    // again with the earlier choice kept.
    click(stack().top()->button(0));
    settle();
    ASSERT_EQ(stack().top(), s);
    click(s->button(0));
    settle();
    t = dynamic_cast<Taktik*>(stack().top());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->list()->currentRow(), 4) << "the last choice is preselected";
}

TEST_F(MatchScreensTest, StaleLeagueFlagDoesNotBookAFriendly) {
    GameState& g = game();
    // A league matchday whose fixture screen was left without playing.
    g.LigaSpieltagAktiv = kTrue;
    g.Wettbewerb = 1;
    g.TestDefault1 = 5;
    g.TestDefault2 = 9;
    Testspielstart* s = openFromMenu();
    ASSERT_NE(s, nullptr);
    Ergebnis* e = play(s);
    ASSERT_NE(e, nullptr);
    ASSERT_GT(g.ToreTeam1 + g.ToreTeam2, 0);
    click(e->button(0));
    settle();
    EXPECT_EQ(stack().top(), s) << "top is " << topName().toStdString();
    EXPECT_EQ(g.PflichtspielGespielt, 0);
    EXPECT_EQ(g.SpieldatenGeaendert, 0);
    // Strikers are numbered from 1 to kStrikerCount; summing over all of them checks where the
    // goals were booked without knowing who scored.
    int leagueGoals = 0, goals = 0;
    for (int j = 1; j <= kStrikerCount; ++j) {
        leagueGoals += g.Spielerliste[j].Ligatore;
        goals += g.Spielerliste[j].Gesamttore;
    }
    EXPECT_EQ(leagueGoals, 0);
    EXPECT_EQ(goals, g.ToreTeam1 + g.ToreTeam2) << "the goals still count for the strikers' totals";
    EXPECT_EQ(g.LigaSpieltagAktiv, kTrue) << "the league's own flag is left for its matchday";
}

TEST_F(MatchScreensTest, SetUpShowsRatingsCrestsAndKits) {
    GameState& g = game();
    g.Teams[20].Offensive = 7.5;
    g.Teams[20].Defensive = 4;
    // Club 20 has home kit 23 and away kit 51, and club 21 has home kit 41 and away kit 62; each
    // case expects side 1 in its home kit and side 2 in its home kit unless both sides are the
    // same club.
    g.Teams[20].Heimtrikot = 23;
    g.Teams[20].Auswaertstrikot = 51;
    g.Teams[21].Heimtrikot = 41;
    g.Teams[21].Auswaertstrikot = 62;
    struct Case {
        int club1, club2;
        int kit1, kit2;
    } cases[] = {
        {20, 20, 23, 51},  // a club against itself wears its away kit as side 2
        {20, 21, 23, 41},
        {21, 20, 41, 23},
    };
    // Each case shows a fresh set-up with its own defaults and closes it through end button 0
    // before the next case.
    for (const Case& c : cases) {
        g.TestDefault1 = static_cast<Int16>(c.club1);
        g.TestDefault2 = static_cast<Int16>(c.club2);
        auto* s = stack().show<Testspielstart>();
        ASSERT_NE(s, nullptr);
        auto sameImage = [&](const char* label, const QString& file) {
            const QPixmap want = loadPicture(file);
            ASSERT_FALSE(want.isNull()) << file.toStdString();
            // Compared as QImage, since QPixmap has no equality operator.
            EXPECT_EQ(s->findChild<QLabel*>(label)->pixmap().toImage(), want.toImage()) << label << " " << c.club1;
        };
        // The suffix order is reversed: Picture3_1 holds side 1's kit and Picture3_0 holds side
        // 2's.
        sameImage("Picture3_1", QStringLiteral("_gif/stand%1_0001.gif").arg(c.kit1));
        sameImage("Picture3_0", QStringLiteral("_gif/stand%1_0001.gif").arg(c.kit2));
        sameImage("imgWappen0", "wappen/" + QString::fromStdString(g.Teams[c.club1].Wappen));
        sameImage("imgWappen1", "wappen/" + QString::fromStdString(g.Teams[c.club2].Wappen));
        click(s->endButton(0));
        settle();
    }

    g.TestDefault1 = 20;
    g.TestDefault2 = 21;
    auto* s = stack().show<Testspielstart>();
    // Ratings are shown with a leading space, and 7.5 keeps its decimal.
    EXPECT_EQ(text(s, "lblMOff"), " 7.5");
    EXPECT_EQ(text(s, "lblMDef"), " 4");
    // Eight ticks per rating: attack 7.5 lights ticks 1 to 7, and defence 4 lights ticks 1 to 4.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(shown(s, QStringLiteral("picTic1_%1").arg(i)), i <= 7) << "attack tick " << i;
        EXPECT_EQ(shown(s, QStringLiteral("picTic2_%1").arg(i)), i <= 4) << "defence tick " << i;
    }
}

TEST_F(MatchScreensTest, SetUpListsAndButtons) {
    // No settings file: the remembered clubs name no club.
    game().TestDefault1 = 0;
    game().TestDefault2 = 99;
    game().KarriereModus = kTrue;
    Testspielstart* s = openFromMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "labListe2"), name(1));
    EXPECT_EQ(text(s, "labListe3"), name(2));
    EXPECT_EQ(game().KarriereModus, 0) << "a friendly is never played in the career mode";
    ASSERT_EQ(s->clubList(0)->count(), kClubCount);
    EXPECT_EQ(s->clubList(1)->item(73)->text(), name(74));

    // A press on the "v" caption opens the list at once; the background closes it unchosen.
    sendMouse(s->endButton(2)->caption(), QEvent::MouseButtonPress, QPoint(2, 2));
    EXPECT_FALSE(s->clubList(1)->isHidden());
    // A click on the background closes the open list without choosing, so side 2 keeps club 2.
    sendMouse(s, QEvent::MouseButtonPress, QPoint(300, 470));
    sendMouse(s, QEvent::MouseButtonRelease, QPoint(300, 470));
    EXPECT_TRUE(s->clubList(1)->isHidden());
    EXPECT_EQ(text(s, "labListe3"), name(2));
    // "v" again closes an open list.
    click(s->endButton(1));
    click(s->endButton(1));
    EXPECT_TRUE(s->clubList(0)->isHidden());

    // "Einstellungen" opens the settings over the set-up; closing them comes back.
    game().KarriereModus = kTrue;
    click(s->button(1));
    settle();
    auto* settings = dynamic_cast<Einstellungen*>(stack().top());
    ASSERT_NE(settings, nullptr) << "top is " << topName().toStdString();
    click(settings->button(0));  // "übernehmen"
    settle();
    EXPECT_EQ(stack().top(), s);
    EXPECT_EQ(game().KarriereModus, 0) << "every activation clears the career flag";
}

TEST_F(MatchScreensTest, ResultScreenShowsTheGoalsItHasLinesFor) {
    GameState& g = game();
    g.AktuellesSpiel[1].Name = "Kickers Auenthal";
    g.AktuellesSpiel[2].Name = "SV Birkenried";
    struct Case {
        int goals1, goals2;
        const char* title;
        int shownLines;
    } cases[] = {
        {0, 0, "Kickers Auenthal - SV Birkenried = 0 : 0", 0},
        {4, 3, "Kickers Auenthal - SV Birkenried = 4 : 3", 7},
        {9, 6, "Kickers Auenthal - SV Birkenried = 9 : 6", 12},
    };
    for (const Case& c : cases) {
        g.ToreTeam1 = static_cast<Int16>(c.goals1);
        g.ToreTeam2 = static_cast<Int16>(c.goals2);
        // One goal line per goal, and the lines past that count are blanked so none is left over
        // from an earlier case.
        g.TorZeilenAnzahl = static_cast<Int16>(c.goals1 + c.goals2);
        for (int i = 1; i <= 20; ++i) g.TorZeilen[i] = i <= g.TorZeilenAnzahl ? "Tor " + std::to_string(i) : "";
        auto* e = stack().show<Ergebnis>();
        ASSERT_NE(e, nullptr);
        settle();
        EXPECT_EQ(text(e, "labTitel"), "Spielergebnis");
        // With 9 : 6 there are 15 lines, yet only 12 show, so the screen never shows more than 12
        // goal lines.
        EXPECT_EQ(text(e, "labMainTitel"), c.title);
        for (int i = 1; i <= Ergebnis::kGoalLabels; ++i) {
            EXPECT_EQ(!e->goalLabel(i)->isHidden(), i <= c.shownLines) << c.title << " line " << i;
            if (i <= c.shownLines) {
                EXPECT_EQ(e->goalLabel(i)->text(), QStringLiteral("Tor %1").arg(i));
            }
        }
        EXPECT_FALSE(e->button(0)->isHidden()) << "\"weiter\" is shown once activated";
        EXPECT_TRUE(e->endButton(0)->isHidden()) << "\"<\" never shows";
        // Closing everything makes the next case build a fresh result screen.
        stack().closeAll();
    }
}

TEST_F(MatchScreensTest, ResultLeadsOnByTheCompetitionPlayed) {
    struct Case {
        int wettbewerb;
        Bool16 liga, pokal, epokal, cpokal;
        const char* next;
        bool booked;
    } cases[] = {
        {0, 0, 0, 0, 0, "Testspielstart", false},
        {0, -1, -1, 0, 0, "Testspielstart", false},  // stale flags, even two at once
        // No league is set up here: its results screen refuses the matchday
        // and sends the user back to the hub without booking or saving.
        {1, -1, 0, 0, 0, "Saisonmenu", true},
        {2, 0, -1, 0, 0, "PokalErgebnisse", true},
        {2, -1, -1, 0, 0, "PokalErgebnisse", true},  // a league flag left over beside the cup's
        {3, 0, 0, -1, 0, "EPokalErgebnisse", true},
        {4, 0, 0, 0, -1, "CPokalErgebnisse", true},
        {4, 0, 0, -1, -1, "CPokalErgebnisse", true},
    };
    for (const Case& c : cases) {
        // Each case starts from reset state so that no flags or goals carry over from the one
        // before.
        test::freshStart();
        GameState& g = game();
        g.Wettbewerb = static_cast<Int16>(c.wettbewerb);
        g.LigaSpieltagAktiv = c.liga;
        g.PokalRundeAktiv = c.pokal;
        g.EPokalRundeAktiv = c.epokal;
        g.CPokalRundeAktiv = c.cpokal;
        g.ToreTeam1 = 2;
        g.ToreTeam2 = 1;
        // 9 : 9 is a marker: cup paths copy the 2 : 1 score into these fields, and the others
        // leave the marker untouched.
        g.ErgebnisTore1 = g.ErgebnisTore2 = 9;
        QFile::remove("autosave.frb");
        // Answers the message box that the league path raises; the answer is cleared afterwards so
        // an unused one cannot reach the next case.
        Message::setNextAnswer("OK");
        // The set-up sits beneath the result so that the friendly path has a screen to return to.
        stack().show<Testspielstart>();
        auto* e = stack().show<Ergebnis>();
        ASSERT_NE(e, nullptr);
        click(e->button(0));
        settle();
        Message::clearNextAnswers();
        const std::string what = "Wettbewerb " + std::to_string(c.wettbewerb) + " -> " + c.next;
        EXPECT_EQ(topName(), c.next) << what;
        EXPECT_EQ(stack().find<Ergebnis>(), nullptr) << what;
        EXPECT_EQ(g.PflichtspielGespielt == kTrue, c.booked) << what;
        EXPECT_EQ(g.SpieldatenGeaendert == kTrue, c.booked) << what;
        const bool cup = c.wettbewerb >= 2;
        EXPECT_EQ(g.ErgebnisTore1, cup ? 2 : 9) << what;
        EXPECT_EQ(g.ErgebnisTore2, cup ? 1 : 9) << what;
        // The file was removed before the case, so its absence shows that no path saved during the
        // test.
        EXPECT_FALSE(QFile::exists("autosave.frb")) << what;
    }
}

}  // namespace
}  // namespace frb
