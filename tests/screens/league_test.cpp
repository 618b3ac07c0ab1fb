// A league season driven through its screens: the hub, the fixture screen,
// the match stand-ins, the results with the autosave, the table and the
// scorers; and saving and loading a game through the save and load screens.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <functional>

#include <QDir>
#include <QFile>
#include <QLocale>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "editor/screens/Teaminfo.h"
#include "league/Spielplan.h"
#include "league/Tabelle.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "league/screens/TorTabelle.h"
#include "match/screens/Ergebnis.h"
#include "match/screens/Game.h"
#include "match/screens/Taktik.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Laden.h"
#include "shell/screens/Message.h"
#include "shell/screens/Save.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Spielstand.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

using test::click;
using test::expectLatestResultsShown;
using test::clickItem;
using test::grab;
using test::settle;

// The club index the user plays. prepareSeason makes it the own team with key number 19 − 5 = 14,
// and the tests expect this club's name, and its strikers' names, in bold.
constexpr int kOwnClub = 5;

// An 18-club first league at the start of a two-leg season: the user plays
// club 5, the key numbers run backwards through the clubs so that key and
// club index differ, and every calendar day is a league matchday.
void prepareSeason(GameState& g) {
    // Clubs 1 to 18 take their towns from this list at index c − 1. Every club above 18 is named
    // "Gastverein" with its number instead.
    const char* orte[] = {"Kreideberg", "Lindenau",   "Moorbach",  "Eschenwald", "Talheim",   "Rabenfurt",
                          "Steinau",    "Birkenfeld", "Wiesental", "Hohenmark",  "Quellstadt", "Sandhagen",
                          "Dornhof",    "Falkenried", "Grauweiler", "Nebelsee",  "Ulmenhain", "Brückendorf"};
    // The prefix is picked with c % 6, so club 6 gets "SV", club 1 gets "FC" and club 5 gets
    // "Union", which makes the user's club "Union Talheim".
    const char* vorsatz[] = {"SV", "FC", "TuS", "VfR", "Eintracht", "Union"};
    // Every club up to kClubCount is filled, not only the 18 league clubs, because the scorer test
    // relies on strikers of second-league and foreign clubs. For example, club 1 gets offence 4 +
    // 7 % 5 = 6 and defence 4 + 3 % 5 = 7.
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.Name = c <= 18 ? std::string(vorsatz[c % 6]) + " " + orte[c - 1] : "Gastverein " + std::to_string(c);
        t.Offensive = 4 + (c * 7) % 5;
        t.Defensive = 4 + (c * 3) % 5;
        t.Heimtrikot = 11;
        t.Auswaertstrikot = 22;
        char wappen[16];
        // The crest names cycle through 36 files with a two-digit zero-padded number, so club 37
        // reuses "w01.gif". The 16-byte buffer is enough for the longest result.
        std::snprintf(wappen, sizeof wappen, "w%02d.gif", (c - 1) % 36 + 1);
        t.Wappen = wappen;
        // Clubs 1–18 are in league 1 and 19–36 in league 2. Every other club gets 0, and the
        // scorer and autosave tests treat those clubs as abroad.
        t.Liga = static_cast<Int16>(c <= 18 ? 1 : (c <= 36 ? 2 : 0));
        t.Motivation = 50;
        // Every club starts on place 1. The table test relies on this when it expects "(1)" as
        // every club's old place after the first matchday.
        t.Platz = 1;
        test::threeStrikers(g, c, "Stürmer");
    }
    // Every striker starts with a hit rate of 0.3. The German-desktop test later sets this same
    // value on one striker to check its comma notation.
    for (int j = 1; j <= kStrikerCount; ++j) g.Spielerliste[j].Trefferquote = 0.3;
    g.Saisonname = "Testsaison";
    g.LigaAktiv = kTrue;
    g.AnzahlTeams = 18;
    g.AnzahlRunden = 2;
    g.AnzahlSpieltage = 34;
    g.AnzahlLigen = 1;
    // Key k is club 19 − k, so key 1 is club 18 and key 14 is club 5. The preset pairings set up
    // below put key i against key 19 − i, so pairing 1 is club 18 against club 1.
    for (int k = 1; k <= 18; ++k) g.Ligateams[k] = static_cast<Int16>(19 - k);
    g.EigenesTeam = kOwnClub;
    g.EigeneSchluesselzahl = 19 - kOwnClub;
    g.EigeneLiga = 1;
    g.SaisonkalenderLaenge = 34;
    // Every calendar day is set to 1. Compared with the hub test, this is the value that makes
    // "weiter" open Spielplan.
    for (int d = 1; d <= 34; ++d) g.Saisonkalender[d] = 1;
    // Pairings as a played matchday leaves them, for tests that jump ahead
    // in the season; playing a matchday sets its own.
    for (int i = 1; i <= 9; ++i) g.LigaPaarungen[i][1] = static_cast<Int16>(i), g.LigaPaarungen[i][2] = static_cast<Int16>(19 - i);
    g.Simulation = 1;
}

class LeagueScreens : public test::SeasonFlow {
protected:
    // The constructor arguments are passed to SeasonFlow as they stand. setUpGame builds the same
    // 18-club season for every test of this fixture.
    LeagueScreens() : SeasonFlow(7, false) {}
    void setUpGame(GameState& g) override { prepareSeason(g); }
    // A missing child label yields a text that names it. A wrong object name then fails the
    // comparison readably instead of dereferencing null.
    static QString label(QWidget* s, const QString& name) {
        auto* l = s->findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // QString::fromStdString reads the bytes as UTF-8. Without this, names such as "Brückendorf"
    // or "Stürmer" would not compare equal to the labels.
    static QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }
    // The results screen of matchday 1 as the user's match with this score leaves it.
    static Ergebnisse* resultsOfMatchdayOne(int tore1, int tore2) {
        // This skips the hub and the plan screen. It draws matchday 1 and returns nullptr if
        // SpielplanSpielen reports a non-empty error.
        GameState& g = game();
        if (!SpielplanSpielen(g, ".").empty()) return nullptr;
        // The day is marked active and the user's score is forced, so Ergebnisse books matchday 1
        // when it is shown. The returned screen is then the only one on the stack.
        g.LigaSpieltagAktiv = kTrue;
        g.ToreTeam1 = static_cast<Int16>(tore1);
        g.ToreTeam2 = static_cast<Int16>(tore2);
        return stack().show<Ergebnisse>();
    }
    // The object names of the stacked screens, in the stack's order. The expected vectors in these
    // tests list the lowest screen first, e.g. {"Hauptmenu", "Save"} after choosing to save on
    // leaving.
    std::vector<std::string> screenNames() const {
        std::vector<std::string> v;
        for (Screen* s : ScreenStack::instance().screens()) v.push_back(s->objectName().toStdString());
        return v;
    }
};

// Walks a whole matchday: hub, plan in play mode, match result, booked results with autosave,
// table, and back to the hub. Then it views the fixtures again.
TEST_F(LeagueScreens, OneMatchdayFromTheHubBackToTheHub) {
    GameState& g = game();
    const std::string own = g.Teams[kOwnClub].Name;

    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(label(hub, "Label2_0"), fromUtf8(own));
    // The hub counts played matchdays over the season's 34. The calendar list holds one entry per
    // remaining day.
    EXPECT_EQ(label(hub, "Label2_3"), " 0 / 34");
    EXPECT_EQ(hub->calendarList()->count(), 34);
    EXPECT_EQ(hub->calendarList()->item(0)->text(), "Saisonspiel");
    EXPECT_EQ(g.SpieldatenGeaendert, kTrue);
    grab(hub, "Saisonmenu");

    // "weiter" on a league day: the fixture screen in play mode.
    click(hub->button(0));
    // After "weiter" on a league day, the plan is already marked as the active matchday before
    // anything is played.
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(g.LigaSpieltagAktiv, kTrue);
    EXPECT_EQ(plan->title()->text(), " 1. Spieltag");
    ASSERT_EQ(plan->reihen().size(), 9u);
    const Spielplan::Reihe& erste = plan->reihen()[0];
    EXPECT_TRUE(erste.labListe1->text() == fromUtf8(own) || erste.labListe2->text() == fromUtf8(own))
        << "the user's pairing is drawn first";
    // Before play, each row shows the clubs' info line. It starts with the place and the offence,
    // and the goal labels are hidden.
    EXPECT_TRUE(erste.labListe11->isVisibleTo(plan));
    EXPECT_TRUE(erste.labListe11->text().startsWith("Platz: 1  Off:"));
    EXPECT_FALSE(erste.labTor1->isVisibleTo(plan));
    EXPECT_TRUE(plan->button(0)->isVisibleTo(plan));
    grab(plan, "Spielplan");

    // "spielen": the match is computed and the result screen waits.
    click(plan->button(0));
    // "spielen" removes the plan from the stack and advances both the league matchday and the
    // calendar position to 1. It sets Wettbewerb to 1 for the league match.
    auto* ergebnis = top<Ergebnis>();
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_EQ(stack().find<Spielplan>(), nullptr);
    EXPECT_EQ(g.LigaSpieltag, 1);
    EXPECT_EQ(g.SaisonkalenderPosition, 1);
    EXPECT_EQ(g.Wettbewerb, 1);
    // The user's score and club names are kept here. They are compared later with the first
    // results line and with the fixture view after the day.
    const int tore1 = g.ToreTeam1, tore2 = g.ToreTeam2;
    const std::string heim = g.AktuellesSpiel[1].Name, gast = g.AktuellesSpiel[2].Name;
    EXPECT_TRUE(heim == own || gast == own);

    click(ergebnis->button(0));
    auto* ergebnisse = top<Ergebnisse>();
    ASSERT_NE(ergebnisse, nullptr);
    // Leaving the result screen books the day. ErgebnisseBerechnet is set and the active-matchday
    // flag is cleared again.
    EXPECT_EQ(g.ErgebnisseBerechnet, kTrue);
    EXPECT_EQ(g.LigaSpieltagAktiv, kFalse);
    EXPECT_EQ(ergebnisse->title()->text(), " 1. Spieltag");
    ASSERT_EQ(ergebnisse->zeilen().size(), 9u);
    const Ergebnisse::Zeile& z0 = ergebnisse->zeilen()[0];
    EXPECT_EQ(z0.labListe1->text(), fromUtf8(heim));
    EXPECT_EQ(z0.labListe2->text(), fromUtf8(gast));
    EXPECT_EQ(z0.labTor1->text(), QString::number(tore1));
    EXPECT_EQ(z0.labTor2->text(), QString::number(tore2));
    EXPECT_TRUE(ergebnisse->button(0)->isVisibleTo(ergebnisse));
    // Every other line shows the booked result of its pairing.
    for (const Ergebnisse::Zeile& z : ergebnisse->zeilen()) {
        // Each line is mapped back to its pairing through the home club's name via LigaPaarungen
        // and Ligateams. Its goals are then compared with Ligaergebnisse for matchday 1.
        int pairing = 0;
        for (int i = 1; i <= 9; ++i)
            if (fromUtf8(g.Teams[g.Ligateams[g.LigaPaarungen[i][1]]].Name) == z.labListe1->text()) pairing = i;
        ASSERT_NE(pairing, 0) << z.labListe1->text().toStdString();
        EXPECT_EQ(z.labListe2->text(), fromUtf8(g.Teams[g.Ligateams[g.LigaPaarungen[pairing][2]]].Name));
        EXPECT_EQ(z.labTor1->text(), QString::number(g.Ligaergebnisse[1][pairing][1]));
        EXPECT_EQ(z.labTor2->text(), QString::number(g.Ligaergebnisse[1][pairing][2]));
    }
    grab(ergebnisse, "Ergebnisse");

    // Activated again (as after a closed question box) it books nothing twice.
    int punkte = 0;
    for (int c = 1; c <= 18; ++c) punkte += g.Teams[c].Punkte;
    stack().show<Ergebnisse>();
    settle();
    int punkteDanach = 0;
    for (int c = 1; c <= 18; ++c) punkteDanach += g.Teams[c].Punkte;
    EXPECT_EQ(punkteDanach, punkte);
    EXPECT_GE(punkte, 18);  // nine results: 2 or 3 points each

    // "weiter": the autosave, then the table with the new places.
    click(ergebnisse->button(0));
    // "weiter" on the results writes the autosave under the name "autosave". Reading it back with
    // SpielstandLesen must give matchday 1 and the user's points, and one form character in
    // Verlauf.
    auto* tabelle = top<Tabelle>();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(stack().find<Ergebnisse>(), nullptr);
    EXPECT_EQ(g.Spielstandname, "autosave");
    ASSERT_TRUE(QFile::exists("autosave.frb"));
    auto saved = std::make_unique<GameState>();
    std::string fehler;
    ASSERT_TRUE(SpielstandLesen(*saved, "autosave.frb", &fehler)) << fehler;
    EXPECT_EQ(saved->LigaSpieltag, 1);
    EXPECT_EQ(saved->Teams[kOwnClub].Punkte, g.Teams[kOwnClub].Punkte);
    EXPECT_EQ(saved->Teams[kOwnClub].Verlauf.size(), 1u);

    // vorher holds the place of the row above, so places may repeat for tied clubs but never fall
    // down the table. Platzverlauf[1] must record each club's place after matchday 1.
    int vorher = 0;
    for (int z = 1; z <= 18; ++z) {
        const QString name = tabelle->zelle(z, kListe)->text();
        int c = 0;
        for (int k = 1; k <= 18; ++k)
            if (fromUtf8(g.Teams[k].Name) == name) c = k;
        ASSERT_NE(c, 0) << name.toStdString();
        const Team& t = g.Teams[c];
        EXPECT_EQ(tabelle->zelle(z, kPlatz)->text(), QString::number(t.Platz)) << t.Name;
        EXPECT_EQ(tabelle->zelle(z, kPlatzOld)->text(), "(1)") << "everybody shared first place before";
        EXPECT_EQ(tabelle->zelle(z, kPkt)->text(), QString::number(t.Punkte)) << t.Name;
        EXPECT_EQ(t.Platzverlauf[1], t.Platz);
        EXPECT_GE(t.Platz, vorher);
        vorher = t.Platz;
        EXPECT_EQ(tabelle->zelle(z, kListe)->font().bold(), c == kOwnClub);
    }
    EXPECT_EQ(tabelle->zelle(1, 0)->text(), "1");
    // After the loop, vorher is the last row's place. If it were still 1, every club would still
    // share first place.
    EXPECT_GT(vorher, 1) << "a played matchday separates the clubs";
    grab(tabelle, "Tabelle");

    click(tabelle->button(0));
    hub = top<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(stack().find<Tabelle>(), nullptr);
    // After the day, the hub reads " 1 / 34", shows the user's new place, and has one calendar
    // entry fewer: 34 − 1 = 33.
    EXPECT_EQ(label(hub, "Label2_3"), " 1 / 34");
    EXPECT_EQ(label(hub, "Label2_1"), QString::number(g.Teams[kOwnClub].Platz));
    EXPECT_EQ(hub->calendarList()->count(), 33);

    // "Saison" views the fixtures: the matchday played, with results, no "spielen".
    click(hub->bigButton(1));
    // In view mode the plan shows the played day with its scores but no "spielen" button.
    // endButton(1) steps back, wrapping from matchday 1 to 34, and endButton(5) closes it back to
    // the same hub.
    plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), " 1. Spieltag");
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    EXPECT_EQ(plan->reihen()[0].labTor1->text(), QString::number(tore1));
    EXPECT_FALSE(plan->reihen()[0].labListe11->isVisibleTo(plan));
    click(plan->endButton(1));
    EXPECT_EQ(plan->title()->text(), " 34. Spieltag") << "\"<\" from the first matchday goes to the last";
    EXPECT_FALSE(plan->reihen()[0].labTor1->isVisibleTo(plan));
    click(plan->endButton(5));
    EXPECT_EQ(top<Saisonmenu>(), hub);
}

TEST_F(LeagueScreens, SecondHalfMatchdayAboutToBePlayedShowsTheFirstLeg) {
    // With 17 matchdays played, the next is 18, the first of the second leg of 34 days. Matchday 1
    // is given the scores i:0 for pairing i, so the away sides all scored 0.
    GameState& g = game();
    g.LigaSpieltag = 17;
    g.SaisonkalenderPosition = 17;
    for (int i = 1; i <= 9; ++i) g.Ligaergebnisse[1][i][1] = static_cast<Int16>(i), g.Ligaergebnisse[1][i][2] = 0;
    auto* hub = stack().show<Saisonmenu>();
    click(hub->button(0));
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), " 18. Spieltag");
    // The template's first line, sides swapped: the left club was the away side then.
    for (const Spielplan::Reihe& r : plan->reihen()) {
        // Each row shows the first-leg score in brackets. The left club was away then, so its side
        // reads "(0" and the right side ends with ")" after the home goals i.
        EXPECT_TRUE(r.labTor1->isVisibleTo(plan));
        EXPECT_EQ(r.labTor1->text(), "(0");
        EXPECT_TRUE(r.labTor2->text().endsWith(")"));
    }
    grab(plan, "Spielplan_Rueckrunde");
}

TEST_F(LeagueScreens, FailedSavesAreToldInTheirOwnWords) {
    // Each case names the save, whether a folder blocks the file, and the message title expected.
    // The autosave name gets its own title.
    struct Case {
        const char* name;
        bool blocked;
        const char* titel;  // nullptr: saved, no message
    } cases[] = {
        {"autosave", true, "Fehler beim Auto-Speichern!"},
        {"Spiel eins", true, "Fehler beim Speichern!"},
        {"Spiel eins", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.blocked ? " blocked" : ""));
        const QString file = QString::fromUtf8(c.name) + ".frb";
        // This removes a folder left by an earlier case. The second case blocks "Spiel eins.frb"
        // and the third must write that same name.
        QDir().rmdir(file);
        // A folder in the file's place makes writing it fail.
        if (c.blocked) {
            ASSERT_TRUE(QDir().mkdir(file));
        }
        game().Spielstandname = c.name;
        game().MessageTitel.clear();
        // An answer is queued only where a message box is expected. The box is answered at once,
        // so the call returns.
        if (c.titel) Message::setNextAnswer("OK");
        // SpielstandSpeichern returns true only when the file was written. SpeichernFertig ends up
        // true in every case, while SpeichernFehler and MessageTitel are set only on failure.
        EXPECT_EQ(SpielstandSpeichern(), c.titel == nullptr);
        EXPECT_EQ(game().MessageTitel, c.titel ? c.titel : "");
        EXPECT_EQ(game().SpeichernFehler, c.titel ? kTrue : kFalse);
        EXPECT_EQ(game().SpeichernFertig, kTrue);
        EXPECT_EQ(QFileInfo(file).isFile(), c.titel == nullptr);
        // The failure box offers only OK, never a "NEIN" button.
        if (c.titel) {
            EXPECT_EQ(game().MessageOkKnopf, kTrue);
            EXPECT_EQ(game().MessageNeinKnopf, kFalse);
        }
    }
}

TEST_F(LeagueScreens, SaveUnderATypedNameAndLoadItFromTheMainMenu) {
    // Three matchdays played and 7 points form the state that is saved. It is changed afterwards,
    // so the load can be seen to restore it.
    GameState& g = game();
    g.LigaSpieltag = 3;
    g.SaisonkalenderPosition = 3;  // the calendar's first three matchdays played
    g.Teams[kOwnClub].Punkte = 7;
    auto* hub = stack().show<Saisonmenu>();

    click(hub->button(5));
    auto* save = top<Save>();
    ASSERT_NE(save, nullptr);
    // The save screen proposes the season's name, which prepareSeason set to "Testsaison".
    EXPECT_EQ(save->nameBox()->text(), "Testsaison");
    grab(save, "Save");

    // A refused name: told, nothing written, the screen stays for another try.
    // A leading point would hide the file from the load list; 242 bytes and
    // more leave no room for the temporary file beside it.
    const std::string zuLang(242, 'x');
    // Each refused name must raise "Ungültiger Name!", keep the save screen on top, and leave no
    // .frb file in the working directory or one level up.
    for (const char* bad : {"", "../Nachbar", "ab/cd", "ab\\cd", "Tab\tName", ".versteckt", zuLang.c_str()}) {
        save->nameBox()->setText(QString::fromUtf8(bad));
        Message::setNextAnswer("OK");
        click(save->button(0));
        EXPECT_EQ(g.MessageTitel, QString::fromUtf8("Ungültiger Name!").toStdString()) << bad;
        EXPECT_EQ(top<Save>(), save) << bad;
        EXPECT_TRUE(QDir().entryList({"*.frb"}, QDir::Files).isEmpty()) << bad;
        EXPECT_FALSE(QFile::exists("../Nachbar.frb"));
    }

    // A name with a space is accepted. The screen closes back to the same hub and the file gets
    // the .frb extension.
    save->nameBox()->setText(QString::fromUtf8("Meine Saison"));
    click(save->button(0));
    EXPECT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(stack().find<Save>(), nullptr);
    ASSERT_TRUE(QFile::exists("Meine Saison.frb"));

    // Leave the hub without saving, change the game, then load it back.
    Message::setNextAnswer("NEIN");
    // With "NEIN" to the save question, only the main menu is left. The game in memory is then
    // changed to matchday 9 and 30 points.
    click(hub->endButton(0));
    auto* menu = top<Hauptmenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Hauptmenu"});
    g.LigaSpieltag = 9;
    g.Teams[kOwnClub].Punkte = 30;

    // bigButton(4) opens Laden. Its load button stays disabled until a file is picked, and picking
    // one stores the file name with its extension in Spielstandname.
    click(menu->bigButton(4));
    auto* laden = top<Laden>();
    ASSERT_NE(laden, nullptr);
    EXPECT_FALSE(laden->button(0)->isEnabled());
    ASSERT_EQ(laden->fileList()->count(), 1);
    grab(laden, "Laden");
    clickItem(laden->fileList(), "Meine Saison.frb");
    EXPECT_EQ(g.Spielstandname, "Meine Saison.frb");
    ASSERT_TRUE(laden->button(0)->isEnabled());
    click(laden->button(0));
    settle();
    // A loaded league game opens the hub with the table over it, and the saved matchday and points
    // are back.
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"Saisonmenu", "Tabelle"}));
    EXPECT_EQ(g.LigaSpieltag, 3);
    EXPECT_EQ(g.Teams[kOwnClub].Punkte, 7);
}

TEST_F(LeagueScreens, ASaveThatVanishedBeforeLoadingIsToldAndTheListIsReadAgain) {
    // Two saves are listed. The chosen one is deleted and a new file is added behind the screen's
    // back, so the reread list after the failure must differ from the first.
    ASSERT_TRUE(SpielstandSchreiben(game(), "bleibt.frb", nullptr));
    ASSERT_TRUE(SpielstandSchreiben(game(), "weg.frb", nullptr));
    auto* menu = stack().show<Hauptmenu>();
    click(menu->bigButton(4));
    auto* laden = top<Laden>();
    ASSERT_NE(laden, nullptr);
    ASSERT_EQ(laden->fileList()->count(), 2);
    clickItem(laden->fileList(), "weg.frb");
    ASSERT_TRUE(QFile::remove("weg.frb"));
    ASSERT_TRUE(SpielstandSchreiben(game(), "neu.frb", nullptr));
    Message::setNextAnswer("OK");
    // Loading the vanished file raises "Fehler beim Laden!" and leaves Laden open. The list then
    // holds the files now on disk and no selection.
    click(laden->button(0));
    EXPECT_EQ(game().MessageTitel, "Fehler beim Laden!");
    EXPECT_EQ(top<Laden>(), laden);
    QStringList liste;
    for (int i = 0; i < laden->fileList()->count(); ++i) liste << laden->fileList()->item(i)->text();
    EXPECT_EQ(liste, (QStringList{"bleibt.frb", "neu.frb"}));
    EXPECT_FALSE(laden->button(0)->isEnabled()) << "nothing is chosen any more";

    // A damaged file that is still there stays chosen for another try.
    QFile kaputt("neu.frb");
    // The chosen file is overwritten with one line that the reader refuses. This time the file
    // still exists, so the selection and the enabled button stay.
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kaputt\r\n");
    kaputt.close();
    clickItem(laden->fileList(), "neu.frb");
    Message::setNextAnswer("OK");
    click(laden->button(0));
    ASSERT_NE(laden->fileList()->currentItem(), nullptr);
    EXPECT_EQ(laden->fileList()->currentItem()->text(), "neu.frb");
    EXPECT_TRUE(laden->button(0)->isEnabled());
    // An intact save still loads afterwards and ends with the table on top.
    clickItem(laden->fileList(), "bleibt.frb");
    click(laden->button(0));
    EXPECT_NE(top<Tabelle>(), nullptr);
}

TEST_F(LeagueScreens, ALoadedGameStartsWithNoDayBeingPlayed) {
    GameState& g = game();
    // The game at its season's end, saved.
    g.LigaSpieltag = 34;
    // This save has no day in progress, because no plan or cup round was opened before it was
    // written.
    g.SaisonkalenderPosition = 34;
    ASSERT_TRUE(SpielstandSchreiben(g, "saisonende.frb", nullptr));

    // Another game of this run: a matchday's plan left in play mode, cup rounds under way.
    g.LigaSpieltag = 5;
    // The plan for matchday 6 is opened in play mode and left with endButton(5). The
    // active-matchday flag stays set and the three cup flags are set by hand.
    g.SaisonkalenderPosition = 5;
    auto* hub = stack().show<Saisonmenu>();
    click(hub->button(0));
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), " 6. Spieltag");
    click(plan->endButton(5));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    ASSERT_EQ(g.LigaSpieltagAktiv, kTrue);
    g.PokalRundeAktiv = kTrue;
    g.EPokalRundeAktiv = kTrue;
    g.CPokalRundeAktiv = kTrue;

    // The user leaves without saving and then loads the season-end file. Every in-progress flag
    // must come back false from the file, whatever was set in memory before.
    Message::setNextAnswer("NEIN");
    click(hub->endButton(0));
    auto* menu = top<Hauptmenu>();
    ASSERT_NE(menu, nullptr);
    click(menu->bigButton(4));
    auto* laden = top<Laden>();
    ASSERT_NE(laden, nullptr);
    clickItem(laden->fileList(), "saisonende.frb");
    click(laden->button(0));
    settle();
    EXPECT_EQ(g.LigaSpieltagAktiv, kFalse);
    EXPECT_EQ(g.PokalRundeAktiv, kFalse);
    EXPECT_EQ(g.EPokalRundeAktiv, kFalse);
    EXPECT_EQ(g.CPokalRundeAktiv, kFalse) << "saved as false, read as it is";

    // After the load, the fixtures open on the last played matchday, 34, with results and no
    // message. There is no "spielen" button because no day is left.
    click(top<Tabelle>()->button(0));
    hub = top<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    g.MessageTitel.clear();
    click(hub->bigButton(1));
    plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), " 34. Spieltag");
    EXPECT_EQ(g.MessageTitel, "") << g.MessageText;
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan)) << "nothing left to play";
    EXPECT_TRUE(plan->reihen()[0].labTor1->isVisibleTo(plan));
}

TEST_F(LeagueScreens, AMatchdayWhoseLineIsRefusedShowsNoPairings) {
    // A template of its own, damaged while the screen is open.
    ASSERT_TRUE(QFile::remove("splan"));
    // The "splan" entry in the working directory is replaced by a folder holding a copy of
    // SPLAN.018 from FRB_DATA_DIR. This lets the test damage the template while the plan screen is
    // open.
    ASSERT_TRUE(QDir().mkdir("splan"));
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(FRB_DATA_DIR)).filePath("splan/SPLAN.018"), "splan/SPLAN.018"));
    auto* hub = stack().show<Saisonmenu>();
    click(hub->bigButton(1));
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), " 1. Spieltag");
    ASSERT_FALSE(plan->reihen()[0].labListe1->text().isEmpty());

    // The copy is truncated to a single line that the screen refuses.
    QFile kaputt("splan/SPLAN.018");
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kaputt.write("0102\r\n");
    kaputt.close();
    Message::setNextAnswer("OK");
    // Stepping to matchday 2 reads the damaged template. The title still advances, "Fehler im
    // Spielplan!" is raised, and every row is emptied with its separators and goals hidden.
    click(plan->endButton(2));
    settle();
    EXPECT_EQ(game().MessageTitel, "Fehler im Spielplan!") << game().MessageText;
    EXPECT_EQ(plan->title()->text(), " 2. Spieltag");
    for (const Spielplan::Reihe& r : plan->reihen()) {
        EXPECT_EQ(r.labListe1->text(), "");
        EXPECT_EQ(r.labListe2->text(), "");
        EXPECT_FALSE(r.labT->isVisibleTo(plan));
        EXPECT_FALSE(r.labTor1->isVisibleTo(plan));
    }
    grab(plan, "Spielplan_abgelehnt");

    // The next matchday that can be read shows its pairings again.
    ASSERT_TRUE(QFile::remove("splan/SPLAN.018"));
    // With the template restored, stepping on to matchday 3 shows names and the separator again.
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(FRB_DATA_DIR)).filePath("splan/SPLAN.018"), "splan/SPLAN.018"));
    click(plan->endButton(2));
    EXPECT_EQ(plan->title()->text(), " 3. Spieltag");
    EXPECT_FALSE(plan->reihen()[0].labListe1->text().isEmpty());
    EXPECT_TRUE(plan->reihen()[0].labT->isVisibleTo(plan));
}

TEST_F(LeagueScreens, LoadingWithoutALeagueOpensOnlyTheHub) {
    // League off and an empty calendar are saved together. Loading this state directly with
    // SpielstandLaden must leave only the hub, with no table over it.
    game().LigaAktiv = kFalse;
    game().SaisonkalenderLaenge = 0;  // its matchdays leave the calendar with it
    ASSERT_TRUE(SpielstandSchreiben(game(), "ohne Liga.frb", nullptr));
    stack().show<Hauptmenu>();
    game().Spielstandname = "ohne Liga.frb";
    EXPECT_TRUE(SpielstandLaden());
    settle();
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Saisonmenu"});
}

TEST_F(LeagueScreens, DamagedSaveGameIsToldAndChangesNothing) {
    GameState& g = game();
    // The intact save's lines are the base for three damaged copies. One is cut to 5000 lines, one
    // has the key number replaced by " 40 ", and one has text where the number stood.
    ASSERT_TRUE(SpielstandSchreiben(g, "gut.frb", nullptr));
    std::vector<std::string> lines = saveGameLines(g);
    struct Case {
        const char* file;
        std::function<void(std::vector<std::string>&)> damage;
    } cases[] = {
        {"kurz.frb", [](std::vector<std::string>& l) { l.resize(5000); }},
        {"schluessel.frb", [](std::vector<std::string>& l) { l[74 * 67 + 11] = " 40 "; }},  // EigeneSchluesselzahl
        {"text.frb", [](std::vector<std::string>& l) { l[1] = "stark"; }},                  // attack of club 1
    };
    for (const Case& c : cases) {
        std::vector<std::string> bad = lines;
        c.damage(bad);
        // Each line is written with "\r\n", the ending the save files use. The QFile is closed
        // when it leaves scope at the end of each pass, so each file is complete before Laden
        // lists it.
        QFile f(c.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const std::string& l : bad) f.write((l + "\r\n").c_str());
    }
    // The game in memory differs from every file. Its lines are kept, so a partly applied load
    // would show up as a difference.
    g.LigaSpieltag = 5;  // differs from the files
    const std::vector<std::string> before = saveGameLines(g);

    auto* menu = stack().show<Hauptmenu>();
    click(menu->bigButton(4));
    auto* laden = top<Laden>();
    ASSERT_NE(laden, nullptr);
    // The list holds the intact file plus the three damaged ones.
    EXPECT_EQ(laden->fileList()->count(), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        clickItem(laden->fileList(), c.file);
        Message::setNextAnswer("OK");
        click(laden->button(0));
        // Each damaged file raises "Fehler beim Laden!" with the file's name in the text. The game
        // stays unchanged, and Laden stays open over the main menu.
        EXPECT_EQ(g.MessageTitel, "Fehler beim Laden!");
        EXPECT_NE(g.MessageText.find(c.file), std::string::npos) << g.MessageText;
        EXPECT_EQ(saveGameLines(g), before) << "the game stays as it was";
        EXPECT_EQ(top<Laden>(), laden);
        EXPECT_NE(stack().find<Hauptmenu>(), nullptr);
    }
    // The intact file still loads afterwards, restoring matchday 0 as saved.
    clickItem(laden->fileList(), "gut.frb");
    click(laden->button(0));
    EXPECT_NE(top<Tabelle>(), nullptr);
    EXPECT_EQ(g.LigaSpieltag, 0);
}

TEST_F(LeagueScreens, LeavingTheHubAsksWhetherToSave) {
    // Each answer to the question on leaving leads to its own stack. "OK" puts Save over the main
    // menu, "NEIN" leaves only the main menu, and "Abbruch" keeps the hub.
    struct Case {
        const char* answer;
        std::vector<std::string> screens;
    } cases[] = {
        {"OK", {"Hauptmenu", "Save"}},
        {"NEIN", {"Hauptmenu"}},
        {"Abbruch", {"Saisonmenu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The state is reset and the season rebuilt for each case, because a previous answer may
        // have replaced the stack or saved a game.
        test::freshStart();
        prepareSeason(game());
        auto* hub = stack().show<Saisonmenu>();
        Message::setNextAnswer(c.answer);
        click(hub->endButton(0));
        settle();
        EXPECT_EQ(game().MessageTitel, "Spiel speichern?");
        EXPECT_EQ(game().MessageText, "Sollen die Spieldaten vor dem Verlassen gespeichert werden?");
        EXPECT_EQ(screenNames(), c.screens);
    }
    // "<" on the save screen reached on the way out leads back to the hub, saving nothing.
    test::freshStart();
    // Here "OK" leads to Save. Its "<" puts the hub back over the main menu, and no .frb file may
    // exist afterwards.
    prepareSeason(game());
    Message::setNextAnswer("OK");
    click(stack().show<Saisonmenu>()->endButton(0));
    auto* save = top<Save>();
    ASSERT_NE(save, nullptr);
    click(save->endButton(0));
    settle();
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"Hauptmenu", "Saisonmenu"}));
    EXPECT_TRUE(QDir().entryList({"*.frb"}, QDir::Files).isEmpty());
}

TEST_F(LeagueScreens, ScorerTableSwitchesScopeAndMarksTheOwnStrikers) {
    // The strikers are numbered three to a club, so striker 13 is "Stürmer 5-1" and striker 60 is
    // "Stürmer 20-3". Club 20 is in the second league.
    GameState& g = game();
    struct Tore {
        int striker, gesamt, liga, pokal;
    };
    // Club 5's first striker, a second-league striker and a first-league one.
    for (const Tore& t : {Tore{13, 6, 4, 2}, Tore{60, 9, 9, 0}, Tore{1, 5, 5, 0}, Tore{14, 0, 0, 0}}) {
        // Each chosen striker gets total, league and cup goals and 20 chances. The hit rate is set
        // to total / 20, e.g. 6 / 20 = 0.3 for striker 13.
        Spieler& s = g.Spielerliste[t.striker];
        s.Gesamttore = static_cast<Int16>(t.gesamt), s.Ligatore = static_cast<Int16>(t.liga);
        s.Pokaltore = static_cast<Int16>(t.pokal);
        s.Chancen = 20;
        s.Trefferquote = t.gesamt / 20.0;
    }
    auto* hub = stack().show<Saisonmenu>();
    click(hub->bigButton(3));
    auto* tt = top<TorTabelle>();
    ASSERT_NE(tt, nullptr);
    EXPECT_TRUE(tt->button(0)->isVisibleTo(tt));
    // Each case names a scope button and the names and goals expected from row 1 down. Button 1
    // orders all strikers by total goals (9, 6, 5), and button 3 keeps only first-league strikers
    // with their league goals (5, 4).
    struct Case {
        int button;
        std::vector<std::string> names;
        std::vector<std::string> goals;
    } cases[] = {
        {1, {"Stürmer 20-3", "Stürmer 5-1", "Stürmer 1-1"}, {"9", "6", "5"}},
        {3, {"Stürmer 1-1", "Stürmer 5-1"}, {"5", "4"}},  // first league only, league goals
        {2, {"Stürmer 5-1"}, {"6"}},
        {4, {"Stürmer 5-1"}, {"2"}},
        {6, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(tt->button(c.button));
        // All 15 rows are checked, so rows past the expected list must be blank. Only the user's
        // striker "Stürmer 5-1" is bold.
        for (int z = 1; z <= 15; ++z) {
            const std::size_t i = static_cast<std::size_t>(z - 1);
            const bool da = i < c.names.size();
            EXPECT_EQ(tt->zelle(z, 1)->text().toStdString(), da ? c.names[i] : "") << z;
            EXPECT_EQ(tt->zelle(z, 3)->text().toStdString(), da ? c.goals[i] : "") << z;
            EXPECT_EQ(tt->zelle(z, 1)->font().bold(), da && c.names[i] == "Stürmer 5-1") << z;
        }
        if (c.button == 1) grab(tt, "TorTabelle");
    }
    // endButton(0) closes the scorer table back to the same hub.
    click(tt->endButton(0));
    EXPECT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(stack().find<TorTabelle>(), nullptr);
}

// From about the tenth matchday a form string is wider than its column. The
// column shows the latest results in whole characters: a "+" cut in half
// would read as a "-".
TEST_F(LeagueScreens, FormColumnShowsTheLatestResultsInWholeCharacters) {
    GameState& g = game();
    // form(length, last) repeats "+~-" for length − 1 characters and appends last. For example,
    // form(4, '+') is "+~-+".
    auto form = [](int length, char last) {
        std::string f;
        for (int i = 0; i + 1 < length; ++i) f += "+~-"[i % 3];
        return f + last;
    };
    for (int c = 1; c <= 18; ++c) {
        g.Teams[c].Verlauf = form(34, '+');
        g.Teams[c].HeimVerlauf = form(17, '~');
        g.Teams[c].AuswaertsVerlauf = form(17, '-');
    }
    // The user's club ends in "-+" instead of "~+". Its last shown results therefore differ from
    // the other clubs'.
    g.Teams[kOwnClub].Verlauf = form(33, '-') + "+";
    g.LigaSpieltag = 34;
    auto* tabelle = stack().show<Tabelle>();
    settle();
    struct Case {
        int button;
        const std::string Team::*field;
    } cases[] = {{1, &Team::Verlauf}, {2, &Team::HeimVerlauf}, {3, &Team::AuswaertsVerlauf}};
    // Buttons 1 to 3 switch the column between Verlauf, HeimVerlauf and AuswaertsVerlauf. The
    // member pointer picks the matching string for each row's club.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        click(tabelle->button(c.button));
        for (int z = 1; z <= 18; ++z) {
            const QString name = tabelle->zelle(z, kListe)->text();
            int club = 0;
            for (int k = 1; k <= 18; ++k)
                if (fromUtf8(g.Teams[k].Name) == name) club = k;
            ASSERT_NE(club, 0) << z;
            expectLatestResultsShown(tabelle->zelle(z, kString), fromUtf8(g.Teams[club].*c.field));
        }
        if (c.button == 1) grab(tabelle, "Tabelle_Verlauf");
    }
}

TEST_F(LeagueScreens, HubWeiterOpensThePlanOfTheNextDaysCompetition) {
    struct Case {
        int art;
        const char* screen;
        const Bool16 GameState::*flag;
    } cases[] = {
        {1, "Spielplan", &GameState::LigaSpieltagAktiv},
        {2, "Pokalplan", &GameState::PokalRundeAktiv},
        {3, "EPokalplan", &GameState::EPokalRundeAktiv},
        {4, "CSpielplan", &GameState::CPokalRundeAktiv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each case starts fresh with four days played and day 5 set to the competition under
        // test. The calendar list then shows 34 − 4 = 30 days.
        test::freshStart();
        prepareSeason(game());
        game().SaisonkalenderPosition = 4;
        game().Saisonkalender[5] = static_cast<Int16>(c.art);
        auto* hub = stack().show<Saisonmenu>();
        EXPECT_EQ(hub->calendarList()->count(), 30);
        // "weiter" must open that competition's plan over the hub and set its active flag, while
        // the calendar stays at 4.
        click(hub->button(0));
        settle();
        EXPECT_EQ(screenNames(), (std::vector<std::string>{"Saisonmenu", c.screen}));
        EXPECT_EQ(game().*c.flag, kTrue);
        EXPECT_EQ(game().SaisonkalenderPosition, 4) << "only the plan screen's match moves the calendar";
    }
}

// The hub will make draws when it is activated: every road back to it from
// a screen over it activates it exactly once, also where the handler closes
// its screen and shows the hub in one go.
TEST_F(LeagueScreens, EveryRoadBackActivatesTheHubOnce) {
    struct Case {
        const char* road;
        std::function<Screen*()> open;
        bool weiter;  // "weiter" rather than "<"
    } cases[] = {
        {"TorTabelle <", [] { return stack().show<TorTabelle>(); }, false},
        {"TorTabelle weiter", [] { return stack().show<TorTabelle>(); }, true},
        {"Tabelle <", [] { return stack().show<Tabelle>(); }, false},
        {"Tabelle weiter", [] { return stack().show<Tabelle>(); }, true},
        {"Save <", [] { return stack().show<Save>(); }, false},
    };
    // For each road, a screen is opened over the hub and left by its button. Afterwards only the
    // hub may remain, and its activation count must have grown by exactly one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        auto* hub = stack().show<Saisonmenu>();
        Screen* over = c.open();
        ASSERT_NE(over, nullptr);
        settle();
        const int before = hub->activationCount();
        click(c.weiter ? over->button(0) : over->endButton(0));
        settle();
        EXPECT_EQ(screenNames(), std::vector<std::string>{"Saisonmenu"});
        EXPECT_EQ(hub->activationCount(), before + 1);
        // The game is reset after each road, because a road may change state that the next case
        // would otherwise see.
        test::freshStart();
        prepareSeason(game());
    }
}

TEST_F(LeagueScreens, FailedAutosaveIsToldAndTheTableStillOpens) {
    GameState& g = game();
    // A 2:1 user match is booked, and a folder in the autosave file's place blocks writing.
    auto* ergebnisse = resultsOfMatchdayOne(2, 1);
    ASSERT_NE(ergebnisse, nullptr);
    ASSERT_TRUE(QDir().mkdir("autosave.frb"));
    Message::setNextAnswer("OK");
    // The failed autosave raises its own message and sets SpeichernFehler. The table still
    // replaces Ergebnisse, which was alone on the stack.
    click(ergebnisse->button(0));
    EXPECT_EQ(g.MessageTitel, "Fehler beim Auto-Speichern!");
    EXPECT_EQ(g.SpeichernFehler, kTrue);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Tabelle"});
    // A 2:1 score is no draw, so the user's club has exactly one win or loss.
    EXPECT_EQ(g.Teams[kOwnClub].Siege + g.Teams[kOwnClub].Niederlagen, 1) << "the matchday stays booked";
}

// A matchday whose state the reader would refuse: the results screen's
// autosave is not written, the box names the field, the autosave of the day
// before stays as it was, and the table still opens.
TEST_F(LeagueScreens, AnAutosaveTheReaderWouldRefuseKeepsTheOldOneAndNamesTheField) {
    GameState& g = game();
    // A readable autosave is written first. Its bytes are kept to prove the refused autosave
    // leaves the file alone.
    g.Spielstandname = "autosave";
    ASSERT_TRUE(SpielstandSpeichern());
    // If the file cannot be opened, the lambda gives an empty array, which the following assertion
    // rejects.
    const auto bytes = [] {
        QFile f("autosave.frb");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    auto* ergebnisse = resultsOfMatchdayOne(2, 1);
    ASSERT_NE(ergebnisse, nullptr);
    g.Teams[60].Heimtrikot = 17;  // a club abroad in a kit of no colour
    Message::setNextAnswer("OK");
    // The message names the file, the field Team.Heimtrikot and club 60. No new bytes may reach
    // autosave.frb, and the table still opens.
    click(ergebnisse->button(0));
    EXPECT_EQ(g.MessageTitel, "Fehler beim Auto-Speichern!");
    EXPECT_EQ(g.MessageText,
              "Beim automatischen Speichern der Daten ist ein Fehler aufgetreten! Der Spielstand autosave.frb "
              "w\u00e4re nicht zu laden, Feld Team.Heimtrikot: Der Verein 60 hat ung\u00fcltige Trikotfarben.");
    EXPECT_EQ(g.SpeichernFehler, kTrue);
    EXPECT_TRUE(bytes() == before) << "the autosave of the day before stays";
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Tabelle"});
}

TEST_F(LeagueScreens, SpielenOpensTheTacticScreenOnlyWhenSoSet) {
    // Both settings start from a fresh season. SpielTaktik 1 must stop at Taktik, while 0
    // simulates straight through to Ergebnis.
    for (int taktik : {1, 0}) {
        SCOPED_TRACE(taktik);
        test::freshStart();
        prepareSeason(game());
        GameState& g = game();
        g.SpielTaktik = static_cast<Int16>(taktik);
        click(stack().show<Saisonmenu>()->button(0));
        auto* plan = top<Spielplan>();
        ASSERT_NE(plan, nullptr);
        click(plan->button(0));
        settle();
        EXPECT_EQ(stack().find<Spielplan>(), nullptr);
        EXPECT_EQ(g.Wettbewerb, 1);
        EXPECT_EQ(g.LigaSpieltag, 1);
        if (taktik == 1) {
            EXPECT_NE(top<Taktik>(), nullptr);
        } else {
            // The simulated match has already gone on to its result.
            EXPECT_EQ(stack().find<Taktik>(), nullptr);
            EXPECT_NE(top<Ergebnis>(), nullptr);
        }
    }
}

TEST_F(LeagueScreens, ClubNamesOpenTheClubInformationAndTheScreenOnlyRedraws) {
    GameState& g = game();
    // A 3:0 user match is booked. The save lines are taken after settle, so any later difference
    // means the results screen booked again.
    auto* ergebnisse = resultsOfMatchdayOne(3, 0);
    ASSERT_NE(ergebnisse, nullptr);
    settle();
    const std::vector<std::string> gebucht = saveGameLines(g);

    // The away club of the third line, then a name that matches no club.
    const Ergebnisse::Zeile& z = ergebnisse->zeilen()[2];
    int verein = 0;
    for (int c = 1; c <= kClubCount; ++c)
        if (fromUtf8(g.Teams[c].Name) == z.labListe2->text()) verein = c;
    ASSERT_NE(verein, 0);
    // The club names carry the what's-this cursor as their clickable mark. TeaminfoTeam is cleared
    // first, so the click must set it to the matching club.
    EXPECT_EQ(z.labListe2->cursor().shape(), Qt::WhatsThisCursor);
    g.TeaminfoTeam = 0;
    click(z.labListe2);
    auto* info = top<Teaminfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(g.TeaminfoTeam, verein);
    EXPECT_EQ(info->title()->text(), QStringLiteral("Teaminfo: ") + z.labListe2->text());
    click(info->endButton(0));
    EXPECT_EQ(top<Ergebnisse>(), ergebnisse);
    EXPECT_TRUE(ergebnisse->button(0)->isVisibleTo(ergebnisse));
    EXPECT_EQ(saveGameLines(g), gebucht) << "closing the club information books nothing again";

    // A name that matches no club still opens Teaminfo. TeaminfoTeam then keeps the club chosen
    // before.
    z.labListe1->setText("Niemand");
    click(z.labListe1);
    ASSERT_NE(top<Teaminfo>(), nullptr);
    EXPECT_EQ(g.TeaminfoTeam, verein);
    click(top<Teaminfo>()->endButton(0));
    EXPECT_EQ(top<Ergebnisse>(), ergebnisse);

    // The fixture screen and the scorer table name their clubs the same way.
    click(ergebnisse->button(0));
    // The test moves through the table and the hub to the fixtures. Clicking a row's left name
    // there must open Teaminfo for the club of that name.
    click(top<Tabelle>()->button(0));
    auto* hub = top<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    click(hub->bigButton(1));
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    click(plan->reihen()[0].labListe1);
    ASSERT_NE(top<Teaminfo>(), nullptr);
    EXPECT_EQ(fromUtf8(g.Teams[g.TeaminfoTeam].Name), plan->reihen()[0].labListe1->text());
    click(top<Teaminfo>()->endButton(0));
    EXPECT_EQ(top<Spielplan>(), plan);
    click(plan->endButton(5));

    // With 99 goals, striker 40 heads the total list. Clicking column 2 of row 1 must open its
    // club, Teamnummer.
    g.Spielerliste[40].Gesamttore = 99;  // far ahead of the matchday's scorers
    click(top<Saisonmenu>()->bigButton(3));
    auto* tt = top<TorTabelle>();
    ASSERT_NE(tt, nullptr);
    click(tt->zelle(1, 2));
    ASSERT_NE(top<Teaminfo>(), nullptr);
    EXPECT_EQ(g.TeaminfoTeam, g.Spielerliste[40].Teamnummer);
}

TEST_F(LeagueScreens, FixtureAndResultRowsSitOnTheirTwips) {
    // The plan is checked in play mode, so the "spielen" button and the info lines are present.
    click(stack().show<Saisonmenu>()->button(0));
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    // The last of nine rows: names at 1080 + 8 * 600, the info line and pictures 255 below.
    const Spielplan::Reihe& r = plan->reihen()[8];
    // Each label and picture of the ninth row is compared with the expected rectangle in twips.
    // The info line and pictures sit 255 below the names, at 5880 + 255 = 6135.
    struct Platz {
        QWidget* w;
        QRect twips;
    };
    const Platz plaetze[] = {
        {r.labListe1, twRect(1920, 5880, 3000, 255)}, {r.labT, twRect(5040, 5880, 135, 255)},
        {r.labListe2, twRect(5280, 5880, 3000, 255)}, {r.labGleich, twRect(8520, 5880, 135, 255)},
        {r.labTor1, twRect(8760, 5880, 375, 255)},    {r.labTS, twRect(9120, 5880, 135, 255)},
        {r.labTor2, twRect(9240, 5880, 375, 255)},    {r.labListe11, twRect(1560, 6135, 3000, 255)},
        {r.image1, twRect(4680, 6135, 300, 150)},     {r.labListe12, twRect(5640, 6135, 3000, 255)},
        {r.image2, twRect(5280, 6135, 300, 150)},
    };
    for (const Platz& p : plaetze) EXPECT_EQ(p.w->geometry(), p.twips) << p.w->objectName().toStdString();
    struct Knopf {
        ImageButton* b;
        int left, top;
    };
    // The buttons are compared by their top-left corner only. "spielen" and the two step buttons
    // sit low, and endButton(3) to endButton(5) sit in the top row.
    for (const Knopf& k : {Knopf{plan->button(0), 8400, 6960}, Knopf{plan->endButton(1), 4680, 6960},
                           Knopf{plan->endButton(2), 5400, 6960}, Knopf{plan->endButton(5), 9000, 120},
                           Knopf{plan->endButton(4), 9480, 120}, Knopf{plan->endButton(3), 9960, 120}})
        EXPECT_EQ(k.b->pos(), QPoint(tw(k.left), tw(k.top))) << k.b->objectName().toStdString();
}

// A German desktop: the toolkit's default locale and the C library's both
// use the decimal comma, as they do once QApplication has called setlocale.
class GermanDesktop {
public:
    // The current C and Qt locales are remembered, so the destructor restores them even when the
    // test skips or fails. active_ is true only if de_DE.UTF-8 could be set.
    GermanDesktop() : qtBefore_(QLocale()) {
        if (const char* c = std::setlocale(LC_ALL, nullptr)) cBefore_ = c;
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanDesktop() {
        std::setlocale(LC_ALL, cBefore_.c_str());
        QLocale::setDefault(qtBefore_);
    }
    bool active() const { return active_; }

private:
    QLocale qtBefore_;
    // This stays "C" when the query gives no name, so the destructor always has a locale to
    // restore.
    std::string cBefore_ = "C";
    bool active_ = false;
};

TEST_F(LeagueScreens, GermanDesktopKeepsTheDecimalPointOnScreensAndInFiles) {
    // The test is skipped where the locale is missing. The snprintf probe then confirms that the C
    // library really writes "7,5".
    GermanDesktop german;
    if (!german.active()) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (tools/deps.sh generates it)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 7.5);
    ASSERT_STREQ(probe, "7,5") << "the C library must really write a comma now";

    GameState& g = game();
    // Every club gets offence 7.5 and defence 6.625, and the user's club gets 0.25. The plan's
    // info lines must show them with points, with 0.25 written as ".25".
    for (int c = 1; c <= 18; ++c) g.Teams[c].Offensive = 7.5, g.Teams[c].Defensive = 6.625;
    g.Teams[kOwnClub].Offensive = 0.25;

    click(stack().show<Saisonmenu>()->button(0));
    auto* plan = top<Spielplan>();
    ASSERT_NE(plan, nullptr);
    for (const Spielplan::Reihe& r : plan->reihen()) {
        const QString links = r.labListe1->text() == fromUtf8(g.Teams[kOwnClub].Name) ? "Platz: 1  Off: .25  Def: 6.625"
                                                                                       : "Platz: 1  Off: 7.5  Def: 6.625";
        const QString rechts = r.labListe2->text() == fromUtf8(g.Teams[kOwnClub].Name) ? "Platz: 1  Off: .25  Def: 6.625"
                                                                                        : "Platz: 1  Off: 7.5  Def: 6.625";
        EXPECT_EQ(r.labListe11->text(), links);
        EXPECT_EQ(r.labListe12->text(), rechts);
    }
    grab(plan, "Spielplan_deutsch");

    // Row 1 is a pairing without the user's club, so its left club shows 7.5 and 6.625 in
    // Teaminfo.
    click(plan->reihen()[1].labListe1);
    auto* info = top<Teaminfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(label(info, "lblMOff"), " 7.5");
    EXPECT_EQ(label(info, "lblMDef"), " 6.625");
    click(info->endButton(0));
    click(top<Spielplan>()->endButton(5));

    // The save game is written and read back with points, whatever the desktop says.
    ASSERT_TRUE(SpielstandSchreiben(g, "deutsch.frb", nullptr));
    QFile f("deutsch.frb");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    ASSERT_GT(zeilen.size(), 3);
    EXPECT_EQ(zeilen[1], " 7.5 \r");
    EXPECT_EQ(zeilen[2], " 6.625 \r");
    auto gelesen = std::make_unique<GameState>();
    std::string fehler;
    ASSERT_TRUE(SpielstandLesen(*gelesen, "deutsch.frb", &fehler)) << fehler;
    EXPECT_EQ(gelesen->Teams[1].Offensive, 7.5);
    EXPECT_EQ(gelesen->Teams[kOwnClub].Offensive, 0.25);

    // The scorers' hit rate alone follows the desktop: that column is meant
    // to read in the user's own notation.
    g.Spielerliste[1].Gesamttore = 3;
    // Striker 1 gets 3 goals from 10 chances and a hit rate of 0.3, and row 1 is expected to hold
    // it. Only this column reads "0,3" with the desktop's comma.
    g.Spielerliste[1].Chancen = 10;
    g.Spielerliste[1].Trefferquote = 0.3;
    click(top<Saisonmenu>()->bigButton(3));
    auto* tt = top<TorTabelle>();
    ASSERT_NE(tt, nullptr);
    EXPECT_EQ(tt->zelle(1, 4)->text(), "0,3");
}

}  // namespace
}  // namespace frb
