// The champions league group stage through its screens: a season set up
// from the main menu with league, European cup and champions league
// ("qualifiziert", a first-league club), every day played from the hub up
// to the end of the group stage, with the plan's halves, the user's match,
// the results' two pages, the group tables and the settled autosave.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "champions/CPokal.h"
#include "champions/screens/CPokalErgebnisse.h"
#include "champions/screens/CSpielplan.h"
#include "champions/screens/CTabelle.h"
#include "match/screens/Ergebnis.h"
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

using test::click;
using test::expectLatestResultsShown;
using test::clickItem;
using test::grab;
using test::settle;

// The club the user picks in the first league; the group draw is expected to put it first in group
// A, and the knock-out test sets it there as A1 directly.
constexpr int kOwnClub = 5;

// Team names are kept as std::string, and labels hold QString, so every comparison of a name with
// a label's text goes through this UTF-8 conversion.
QString q(const std::string& s) { return QString::fromStdString(s); }

class ChampionsScreens : public test::SeasonFlow {
protected:
    // Same seed as the career tests, but false keeps SetUp from installing a silent hook for
    // system messages; the fault tests answer their boxes with Message::setNextAnswer instead.
    ChampionsScreens() : SeasonFlow(11, false) {}
    // Replaces the numbered clubs with town names and a wider spread of strengths, so group tables
    // and results are not all alike.
    void setUpGame(GameState& g) override {
        // Indexed by c % 12, so club 1 gets the second town, club 12 the first, and the towns
        // repeat every twelve clubs; the club number in the name keeps every name distinct.
        const char* orte[] = {"Kreideberg", "Lindenau",   "Moorbach",  "Eschenwald", "Talheim",    "Rabenfurt",
                              "Steinau",    "Birkenfeld", "Wiesental", "Hohenmark",  "Quellstadt", "Sandhagen"};
        for (int c = 1; c <= kClubCount; ++c) {
            Team& t = g.Teams[c];
            t.Name = c <= 36 ? "SV " + std::string(orte[c % 12]) + " " + std::to_string(c)
                             : "Gastverein " + std::string(orte[c % 12]) + " " + std::to_string(c);
            // Offensive runs from 3 upward through (c * 5) % 9, and odd clubs have 0.5 added; club
            // 5 gives 3 + 7 plus the half.
            t.Offensive = 3 + (c * 5) % 9 + (c % 2) * 0.5;
            // Defensive is 3 plus (c * 3) % 7; club 5 gives 3 + 1 = 4.
            t.Defensive = 3 + (c * 3) % 7;
            t.Heimtrikot = 11;
            t.Auswaertstrikot = 22;
            t.Wappen = "w01.gif";
            t.Motivation = 50;
            test::threeStrikers(g, c, "Torjäger");
        }
    }
    // Reads the name from the live game state, so it matches what the screens show at the moment
    // of the call.
    static QString name(int club) { return q(game().Teams[club].Name); }

    // Main menu to the hub: league, European cup and champions league on,
    // the national cup off, "qualifiziert" ticked, the user's first-league club.
    static Saisonmenu* newSeason() {
        stack().show<Hauptmenu>();
        auto* o = openOptions();
        if (!o) return nullptr;
        // The options start with the national cup ticked, so one click turns it off; the EXPECT
        // below proves the toggle went that way.
        click(o->endButton(optionen::kPokal));
        click(o->endButton(optionen::kQualifiziert));
        EXPECT_FALSE(o->endButton(optionen::kPokal)->ticked());
        EXPECT_TRUE(o->endButton(optionen::kQualifiziert)->ticked());
        click(o->button(0));
        auto* auswahl = top<Teamauswahl>();
        if (!auswahl) return nullptr;
        // The league choice's third way, where firstClubsHub takes the second; the club is then
        // chosen by name from the list.
        click(auswahl->button(2));
        click(auswahl->button(0));
        auto* wahl = top<Teamwahl>();
        if (!wahl) return nullptr;
        click(wahl->endButton(1));
        // List entries carry their league as a prefix, so the first-league club is picked by "1.
        // Liga: " plus its name.
        clickItem(wahl->clubList(), "1. Liga: " + name(kOwnClub));
        click(wahl->button(0));
        return top<Saisonmenu>();
    }

    // A league day from the hub's "weiter": every screen's "weiter" or "spielen" until the hub is back.
    static void playLeagueDay(Saisonmenu* hub) {
        // The hub's "weiter" starts the day; the loop then walks whatever screens follow,
        // milestones included, without knowing their order.
        click(hub->button(0));
        // Twelve clicks bound the walk, so a screen that never leads back ends in FAIL instead of
        // looping.
        for (int step = 0; step < 12; ++step) {
            settle();
            Screen* s = stack().top();
            if (s == hub) return;
            ImageButton* b = s ? s->button(0) : nullptr;
            // A missing or hidden "weiter" fails here with the top screen's object name; this
            // ASSERT returns only from the helper.
            ASSERT_TRUE(b && b->isVisibleTo(s)) << (s ? s->objectName().toStdString() : "no screen");
            click(b);
        }
        FAIL() << "the league day did not return to the hub";
    }
};

TEST_F(ChampionsScreens, GroupStageFromTheHubToTheSettledTables) {
    GameState& g = game();
    Saisonmenu* hub = newSeason();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(g.EigenesTeam, kOwnClub);
    // Group A's first slot; the plan's first row and the table's first line rely on the user's
    // club sitting there.
    EXPECT_EQ(g.CPokalGruppen[1][1], kOwnClub);
    EXPECT_EQ(g.CPokalRunde, 1);
    EXPECT_EQ(g.EPokalAusgelost, kTrue) << "the European cup waits for the group stage";

    // Before the first matchday the hub's button shows the group tables.
    click(hub->bigButton(2));
    auto* tabelle = top<CTabelle>();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->title()->text(), "Tabelle Gruppe A");
    EXPECT_EQ(tabelle->zelle(1, 2)->text(), name(kOwnClub));
    EXPECT_TRUE(tabelle->zelle(1, 2)->font().bold());
    EXPECT_EQ(tabelle->spielZelle(1, 0)->text(), name(kOwnClub)) << "fixtures of matchdays 1 to 3";
    // The result column of the fixtures stays hidden while no champions day has been played.
    EXPECT_FALSE(tabelle->spielZelle(1, 4)->isVisibleTo(tabelle));
    // The header's line, from 600 to 9600 twips at 1320, between the header and row 1.
    auto* line1 = tabelle->findChild<QWidget*>("Line1");
    ASSERT_NE(line1, nullptr);
    EXPECT_TRUE(line1->isVisibleTo(tabelle));
    // The expected rectangle follows 15 twips to a pixel: 600 / 15 = 40, (9600 - 600) / 15 = 600
    // and 1320 / 15 = 88.
    EXPECT_EQ(line1->geometry(), QRect(40, 88, 600, 1));
    EXPECT_LT(line1->y(), tabelle->zelle(1, 2)->y());
    EXPECT_GE(line1->y(), tabelle->zelle(0, 2)->geometry().bottom());
    const QImage shot = tabelle->grab().toImage();
    // The line's first pixel, a middle one and its last (40 + 600 - 1 = 639) must all be drawn
    // black in the grabbed picture.
    for (int x : {40, 350, 639}) EXPECT_EQ(shot.pixelColor(x, 88), QColor(Qt::black)) << x;
    click(tabelle->endButton(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);

    int spieltag = 0;
    // Runs until the round counter reaches 7, which six group matchdays give; the guard of 40
    // stops a calendar that never gets there.
    for (int guard = 0; guard < 40 && g.CPokalRunde < 7; ++guard) {
        // The calendar's next day decides the path: 1 is a league day walked generically, 4 a
        // champions day checked in detail; with the national cup off no other kind is expected
        // before the group stage ends.
        const int kind = g.Saisonkalender[g.SaisonkalenderPosition + 1];
        ASSERT_TRUE(kind == 1 || kind == 4) << "day " << g.SaisonkalenderPosition + 1;
        if (kind == 1) {
            playLeagueDay(hub);
            continue;
        }
        // Counts champions days only, so it matches the group matchday and the round, whatever
        // league days come between.
        ++spieltag;
        // Kept to prove that "spielen", not the plan's opening, moves the calendar on by one day.
        const int position = g.SaisonkalenderPosition;
        click(hub->button(0));
        auto* plan = top<CSpielplan>();
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->title()->text(), q(cpokal::titel(spieltag)));
        EXPECT_FALSE(plan->endButton(3)->isVisibleTo(plan));
        // "<" to the previous matchday shows from the second matchday on.
        EXPECT_EQ(plan->endButton(1)->isVisibleTo(plan), spieltag > 1);
        ASSERT_TRUE(plan->button(0)->isVisibleTo(plan));
        // Row 0 of the plan is the user's own match, A1's pairing in group A.
        const auto& eins = plan->reihen()[0];
        EXPECT_TRUE(eins.labListe1->text() == name(kOwnClub) || eins.labListe2->text() == name(kOwnClub));
        if (spieltag == 1) {
            EXPECT_EQ(plan->title()->text(), "CL - Vorrunde 1. Spieltag");
            EXPECT_FALSE(plan->endButton(1)->isVisibleTo(plan));
            EXPECT_TRUE(plan->endButton(2)->isVisibleTo(plan));
            EXPECT_TRUE(eins.labListe11->text().startsWith("Platz: 1  Off: "));
            EXPECT_FALSE(eins.image1->pixmap().isNull());
            // The home goals sit 240 twips to the right of the colon label.
            EXPECT_EQ(eins.labTor1->x(), plan->reihen()[0].labGleich->x() + tw(240));
            grab(plan, "CSpielplan");
            // "..." shows groups E to H; group E's clubs come from its slots.
            click(plan->endButton(2));
            // The first club of group E; with four clubs each group plays two matches a day, so
            // group E's pair leads the second half and only the first two rows are searched.
            const int e1 = g.CPokalGruppen[5][1];
            bool found = false;
            for (const auto& r : {plan->reihen()[0], plan->reihen()[1]})
                found = found || r.labListe1->text() == name(e1) || r.labListe2->text() == name(e1);
            EXPECT_TRUE(found);
            grab(plan, "CSpielplan_EH");
            // A second "..." turns back to groups A to D, with the user's match again first.
            click(plan->endButton(2));
            EXPECT_TRUE(plan->reihen()[0].labListe1->text() == name(kOwnClub) ||
                        plan->reihen()[0].labListe2->text() == name(kOwnClub));
        }

        // "spielen": the user's match as A1, then the result and the matchday.
        click(plan->button(0));
        auto* ergebnis = top<Ergebnis>();
        ASSERT_NE(ergebnis, nullptr);
        EXPECT_EQ(g.SaisonkalenderPosition, position + 1);
        // The competition being played carries the same number as the calendar's day kind for the
        // champions league.
        EXPECT_EQ(g.Wettbewerb, 4);
        EXPECT_TRUE(g.HeimNr == kOwnClub || g.GastNr == kOwnClub);
        click(ergebnis->button(0));
        auto* results = top<CPokalErgebnisse>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->title()->text(), q(cpokal::titel(spieltag)));
        // The user's match is pairing 1, so its home goals are stored under index 1 of the
        // matchday.
        EXPECT_EQ(g.CPokalHeimtore[spieltag][1], g.ErgebnisTore1);
        EXPECT_EQ(results->reihen()[0].labTor1->text(), QString::number(g.ErgebnisTore1));
        EXPECT_TRUE(results->endButton(10) && results->endButton(11)) << "\"X\" and \"_\"";
        if (spieltag == 1) {
            grab(results, "CPokalErgebnisse");
            // The second page starts at pairing 9: eight groups with two matches each make 16
            // pairings, eight to a page, so row 7 there is pairing 16.
            click(results->endButton(2));
            EXPECT_EQ(results->reihen()[0].labListe1->text(), name(g.CPokalPaarungen[9][1]));
            EXPECT_EQ(results->reihen()[7].labTor2->text(), QString::number(g.Spieltagstore[16][2]));
            click(results->endButton(2));
            EXPECT_EQ(results->reihen()[0].labListe1->text(), name(g.CPokalPaarungen[1][1]));
        }
        // The tables come straight after the results; an unchanged activation count shows the hub
        // was not brought to the top in between.
        const int hubActivations = hub->activationCount();
        click(results->button(0));
        tabelle = top<CTabelle>();
        ASSERT_NE(tabelle, nullptr) << "the group tables follow the matchday";
        EXPECT_EQ(hub->activationCount(), hubActivations);
        // Each group matchday moves the round on by one, so matchday 6 leaves round 7.
        EXPECT_EQ(g.CPokalRunde, spieltag + 1);
        EXPECT_EQ(tabelle->title()->text(), QStringLiteral("Tabelle Gruppe A vom %1. Spieltag").arg(spieltag));
        if (spieltag == 3) {
            // The tables' button for group E; its rows are compared as sorted names because the
            // table orders clubs by standing, not by slot.
            click(tabelle->endButton(5));
            EXPECT_EQ(tabelle->title()->text(), "Tabelle Gruppe E vom 3. Spieltag");
            QStringList gruppeE, tabelleE;
            for (int p = 1; p <= 4; ++p) gruppeE << name(g.CPokalGruppen[5][p]);
            for (int z = 1; z <= 4; ++z) tabelleE << tabelle->zelle(z, 2)->text();
            gruppeE.sort();
            tabelleE.sort();
            EXPECT_EQ(tabelleE, gruppeE);
            // Four clubs over matchdays 1 to 3 make six fixtures, two a day, and after matchday 3
            // every one of them shows its score.
            for (int z = 1; z <= 6; ++z) EXPECT_TRUE(tabelle->spielZelle(z, 4)->isVisibleTo(tabelle)) << z;
            const QString heim1 = tabelle->spielZelle(1, 0)->text(), gast1 = tabelle->spielZelle(1, 2)->text();
            // "..." shows matchdays 4 to 6: the same pairings the other way round, not yet played.
            click(tabelle->endButton(9));
            for (int z = 1; z <= 6; ++z) EXPECT_FALSE(tabelle->spielZelle(z, 4)->isVisibleTo(tabelle)) << z;
            EXPECT_EQ(tabelle->spielZelle(1, 0)->text(), gast1);
            EXPECT_EQ(tabelle->spielZelle(1, 2)->text(), heim1);
            grab(tabelle, "CTabelle");
        }
        click(tabelle->button(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
    }
    ASSERT_EQ(spieltag, 6);
    ASSERT_EQ(g.CPokalRunde, 7);

    // The autosave of the sixth matchday already holds the settled groups.
    GameState saved;
    // The autosave written on the sixth matchday is read back into a fresh state, so the check is
    // of the file, not of the live game.
    ASSERT_TRUE(SpielstandLesen(saved, "autosave.frb", nullptr));
    int weiter = 0, dritte = 0, europa = 0;
    for (int c = 1; c <= kClubCount; ++c) {
        weiter += saved.Teams[c].ImCPokal != 0;
        europa += saved.Teams[c].ImEPokal != 0;
        // Clubs entered in the European cup that also carry a group are the group thirds; counting
        // them apart from the whole entry separates the eight thirds from the European cup's own
        // eight.
        dritte += saved.Teams[c].ImEPokal != 0 && saved.Teams[c].Gruppe != 0;
    }
    // The first two of each of the eight groups stay in: 8 × 2 = 16.
    EXPECT_EQ(weiter, 16);
    EXPECT_EQ(dritte, 8);
    EXPECT_EQ(europa, 16) << "the European cup's eight clubs and the eight group thirds";
    EXPECT_EQ(saved.EPokalAusgelost, kFalse);

    // At round 7 the hub's button opens the plan, whose "<" shows the tables,
    // capped at the sixth matchday; leaving them changes no flag and
    // releases no draw (the hub has drawn the European cup leg meanwhile).
    g.EPokalAusgelost = kTrue;
    // Both flags of every club are stored in turn, so one vector comparison catches any club whose
    // entry changed.
    std::vector<Bool16> vorher;
    for (int c = 1; c <= kClubCount; ++c) {
        vorher.push_back(g.Teams[c].ImCPokal);
        vorher.push_back(g.Teams[c].ImEPokal);
    }
    click(hub->bigButton(2));
    auto* plan = top<CSpielplan>();
    ASSERT_NE(plan, nullptr);
    click(plan->endButton(1));
    tabelle = top<CTabelle>();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->title()->text(), "Tabelle Gruppe A vom 6. Spieltag");
    click(tabelle->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    // The plan seen from the hub's button is not closed when its tables are left.
    EXPECT_NE(stack().find<CSpielplan>(), nullptr) << "the plan stays loaded below the hub";
    std::vector<Bool16> nachher;
    for (int c = 1; c <= kClubCount; ++c) {
        nachher.push_back(g.Teams[c].ImCPokal);
        nachher.push_back(g.Teams[c].ImEPokal);
    }
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(g.EPokalAusgelost, kTrue);
}

// The group table's form column shows the latest results in whole
// characters when its string outgrows the column.
TEST_F(ChampionsScreens, GroupFormColumnShowsTheLatestResultsInWholeCharacters) {
    GameState& g = game();
    Saisonmenu* hub = newSeason();
    ASSERT_NE(hub, nullptr);
    // The short form string fits the column; the long one has 16 + 17 + 1 = 34 characters and must
    // be cut to its latest results.
    const std::string kurz = "+~";
    const std::string lang = std::string(16, '~') + std::string(17, '-') + "+";
    // Only group A's first slot, the user's club, gets the long string; the other three clubs get
    // the short one.
    for (int p = 1; p <= 4; ++p) g.Teams[g.CPokalGruppen[1][p]].GruppenVerlauf = p == 1 ? lang : kurz;
    click(hub->bigButton(2));
    auto* tabelle = top<CTabelle>();
    ASSERT_NE(tabelle, nullptr);
    for (int z = 1; z <= 4; ++z) {
        const int club = g.CPokalGruppen[1][1];
        // The table orders rows by standing, so the row holding the user's club is found by name
        // and its expected string chosen from that.
        const bool eigene = tabelle->zelle(z, 2)->text() == name(club);
        SCOPED_TRACE(z);
        expectLatestResultsShown(tabelle->zelle(z, 3), q(eigene ? lang : kurz));
    }
    grab(tabelle, "CTabelle_Verlauf");
}

TEST_F(ChampionsScreens, AFaultyTemplateIsToldAndOffersNoMatch) {
    GameState& g = game();
    Saisonmenu* hub = newSeason();
    ASSERT_NE(hub, nullptr);
    // The user's key in the second pairing of line 2.
    QFile::remove("splan");
    QDir().mkdir("splan");
    QFile f("splan/SPLAN.004");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("01-04 03-02\r\n04-03 02-01\r\n01-03 02-04\r\n");
    f.close();
    while (g.Saisonkalender[g.SaisonkalenderPosition + 1] == 1) g.SaisonkalenderPosition++;
    const int position = g.SaisonkalenderPosition;
    // Answers the error box in advance; without it the click would wait on the box.
    Message::setNextAnswer("OK");
    click(hub->button(0));
    auto* plan = top<CSpielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(g.MessageTitel, "Fehler im Spielplan!");
    EXPECT_EQ(g.MessageText, "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 2 steht die "
                                   "Schlüsselzahl 1 nicht in der ersten Paarung.");
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    // A faulty template leaves the plan without "spielen", so the calendar position stays put.
    EXPECT_EQ(g.SaisonkalenderPosition, position) << "the day has not started";
    // The group tables show the table without fixtures.
    click(plan->endButton(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    click(hub->bigButton(2));
    auto* tabelle = top<CTabelle>();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->zelle(1, 2)->text(), name(kOwnClub));
    // With the template unreadable the fixture cells stay empty, while the table itself still
    // shows the user's club first.
    EXPECT_EQ(tabelle->spielZelle(1, 0)->text(), "");
}

// Round 7 to the final from the hub: each round drawn on the hub's
// activation, the plan's ties and "spielen", the results with the first
// leg's score under every second leg and the clubs that are out plain, and
// the finished competition browsed back to the group tables.
TEST_F(ChampionsScreens, KnockOutRoundsFromTheHubToTheFinal) {
    GameState& g = game();
    // Clubs 1 to 18 form the first league and 19 to 36 the second.
    for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = static_cast<Int16>(c <= 18 ? 1 : 2);
    g.Saisonname = "Pokalsaison";
    g.LigaAktiv = kTrue;
    g.AnzahlTeams = 18;
    g.AnzahlRunden = 2;
    g.EigenesTeam = kOwnClub;
    g.EigeneLiga = 1;
    for (int k = 1; k <= 18; ++k) g.Ligateams[k] = static_cast<Int16>(k);  // a league the autosave can hold
    g.EigeneSchluesselzahl = kOwnClub;
    g.CPokalAktiv = kTrue;
    g.CPokalQualifiziert = kTrue;
    CPokalteams(g);
    std::vector<std::string> zeilen;
    ASSERT_EQ(cpokal::vorlageLaden(".", zeilen), "");
    // The six group rounds are loaded, computed and closed without screens, leaving the game at
    // round 7 with settled groups.
    for (int r = 1; r <= 6; ++r) {
        cpokal::SpielplanLaden(g, zeilen);
        cpokal::ErgebnisseBerechnen(g);
        cpokal::ergebnisseWeiter(g);
    }
    // The user's club (A1) goes on with the first two of every group.
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImCPokal = kFalse;
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 2; ++p) g.Teams[g.CPokalGruppen[gr][p]].ImCPokal = kTrue;
    // Seven calendar days, all champions days, one for each of rounds 7 to 13.
    g.SaisonkalenderLaenge = 7;
    for (int d = 1; d <= 7; ++d) g.Saisonkalender[d] = 4;

    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    settle();
    // Round 13 is the final; the number of ties in each round comes from the cup's own count.
    for (int r = 7; r <= 13; ++r) {
        const int ties = cup::tieCount(cup::Competition::CPokal, r);
        ASSERT_EQ(g.CPokalRunde, r);
        ASSERT_EQ(g.CPokalAusgelost, kTrue) << "drawn on the hub's activation";
        const bool userIn = g.Teams[kOwnClub].ImCPokal != 0;
        // The new-draw flag and the hub's "!" are raised only while the user's club is still in.
        EXPECT_EQ(g.CPokalNeueAuslosung, userIn ? kTrue : kFalse);
        EXPECT_EQ(hub->neueAuslosung(2)->isVisibleTo(hub), userIn) << "the hub's \"!\"";
        if (r == 7) {
            // The plan seen from the hub's button and left through the group
            // tables stays loaded; "weiter" brings it back with "spielen".
            click(hub->bigButton(2));
            auto* gesehen = top<CSpielplan>();
            ASSERT_NE(gesehen, nullptr);
            EXPECT_FALSE(gesehen->button(0)->isVisibleTo(gesehen));
            click(gesehen->endButton(1));
            ASSERT_NE(top<CTabelle>(), nullptr);
            click(top<CTabelle>()->button(0));
            ASSERT_EQ(top<Saisonmenu>(), hub);
            ASSERT_EQ(stack().find<CSpielplan>(), gesehen);
        }
        click(hub->button(0));
        auto* plan = top<CSpielplan>();
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(g.CPokalNeueAuslosung, kFalse);
        EXPECT_EQ(plan->title()->text(), q(cpokal::titel(r)));
        EXPECT_FALSE(plan->endButton(2)->isVisibleTo(plan));
        EXPECT_TRUE(plan->endButton(1)->isVisibleTo(plan));
        for (int t = 1; t <= 8; ++t) {
            const auto& row = plan->reihen()[t - 1];
            // Rows past the round's tie count stay empty, so rounds with fewer ties leave the
            // lower rows blank.
            EXPECT_EQ(row.labListe1->text(), t <= ties ? name(g.CPokalPaarungen[t][1]) : "") << r << "/" << t;
            EXPECT_EQ(row.labListe11->text().startsWith("Off: "), t <= ties);
            EXPECT_EQ(row.labTor1->text(), "");
        }
        if (r == 7) grab(plan, "CSpielplan_Achtelfinale");
        if (userIn) {
            EXPECT_TRUE(g.CPokalPaarungen[1][1] == kOwnClub || g.CPokalPaarungen[1][2] == kOwnClub); }
        ASSERT_TRUE(plan->button(0)->isVisibleTo(plan));
        click(plan->button(0));
        // The user's own match screen comes only while the club is still in; otherwise "spielen"
        // leads straight to the results.
        if (userIn) {
            auto* ergebnis = top<Ergebnis>();
            ASSERT_NE(ergebnis, nullptr);
            click(ergebnis->button(0));
        }
        auto* results = top<CPokalErgebnisse>();
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->title()->text(), q(cpokal::titel(r)));
        EXPECT_FALSE(results->endButton(2)->isVisibleTo(results));
        for (int t = 1; t <= 8; ++t) {
            const auto& row = results->reihen()[t - 1];
            // Even rounds are second legs, as round 8's picture and round 7's first-leg title
            // show.
            const bool zweites = r % 2 == 0;
            EXPECT_EQ(row.labTor3->text().isEmpty(), !zweites || t > ties) << r << "/" << t;
            if (t > ties) continue;
            EXPECT_EQ(row.labTor1->text(), QString::number(g.CPokalHeimtore[r][t]));
            if (zweites) {
                // The first leg is shown as away goals to home goals of the previous round,
                // because the clubs have swapped sides since.
                EXPECT_EQ(row.labTor3->text(), QStringLiteral("(%1:%2)").arg(g.CPokalGasttore[r - 1][t])
                                                   .arg(g.CPokalHeimtore[r - 1][t])); }
            const int plain = !row.labListe1->font().bold() + !row.labListe2->font().bold();
            // Counts names not shown in bold: a second leg or the final leaves one club out per
            // tie, a first leg none.
            EXPECT_EQ(plain, zweites || r == 13 ? 1 : 0) << r << "/" << t;
        }
        if (r == 8) grab(results, "CPokalErgebnisse_Rueckspiel");
        click(results->button(0));
        ASSERT_EQ(top<Saisonmenu>(), hub) << "after a knock-out round the hub follows";
    }
    EXPECT_EQ(g.CPokalRunde, 14);
    EXPECT_EQ(g.CPokalBeendet, kTrue);
    int sieger = 0;
    for (int c = 1; c <= kClubCount; ++c) sieger += g.Teams[c].CPokalsieger != 0;
    EXPECT_EQ(sieger, 1);

    // The finished competition opens on the final and walks back to the group tables.
    click(hub->bigButton(2));
    auto* plan = top<CSpielplan>();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->title()->text(), "CL - Finale");
    EXPECT_FALSE(plan->endButton(3)->isVisibleTo(plan));
    EXPECT_FALSE(plan->button(0)->isVisibleTo(plan));
    EXPECT_EQ(plan->reihen()[0].labTor1->text(), QString::number(g.CPokalHeimtore[13][1]));
    // Six clicks on "<" step back from the final through rounds 12 to 7.
    for (int r = 12; r >= 7; --r) {
        click(plan->endButton(1));
        EXPECT_EQ(plan->title()->text(), q(cpokal::titel(r)));
    }
    EXPECT_TRUE(plan->endButton(3)->isVisibleTo(plan));
    EXPECT_EQ(plan->reihen()[7].labListe2->text(), q(g.CPokalGastteams[7][8]));
    // One more "<" from round 7 leaves the knock-out rounds for the group tables, while the plan
    // keeps showing round 7.
    click(plan->endButton(1));
    ASSERT_NE(top<CTabelle>(), nullptr);
    EXPECT_EQ(top<CTabelle>()->title()->text(), "Tabelle Gruppe A vom 6. Spieltag");
    EXPECT_EQ(plan->title()->text(), "CL - Achtelfinale Hinspiel") << "the plan keeps its round";
}

// A knock-out draw that finds too few clubs (a damaged game) ends the
// competition: the hub tells it once, and the day still passes.
TEST_F(ChampionsScreens, ADrawWithTooFewClubsIsToldOnceAndTheDayPasses) {
    GameState& g = game();
    for (int c = 1; c <= 36; ++c) g.Teams[c].Liga = static_cast<Int16>(c <= 18 ? 1 : 2);
    g.Saisonname = "Pokalsaison";
    g.LigaAktiv = kTrue;
    g.AnzahlTeams = 18;
    g.AnzahlRunden = 2;
    g.EigenesTeam = kOwnClub;
    g.EigeneLiga = 1;
    for (int k = 1; k <= 18; ++k) g.Ligateams[k] = static_cast<Int16>(k);  // a league the autosave can hold
    g.EigeneSchluesselzahl = kOwnClub;
    g.CPokalAktiv = kTrue;
    // Only seven clubs are marked as still in, the user's and six group clubs, too few for the
    // draw the hub makes next.
    for (int c : {kOwnClub, 40, 41, 42, 43, 44, 45}) g.Teams[c].ImCPokal = kTrue;
    // The groups as a group stage leaves them: the draw is the one fault, and
    // the day's autosave is a save the game loads again.
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) {
            const int c = 36 + 4 * (gr - 1) + p;
            g.CPokalGruppen[gr][p] = static_cast<Int16>(c);
            g.Teams[c].Gruppe = static_cast<Int16>(gr), g.Teams[c].Gruppenposition = static_cast<Int16>(p);
        }
    g.CPokalRunde = 9;
    g.SaisonkalenderLaenge = 2;
    g.Saisonkalender[1] = g.Saisonkalender[2] = 4;

    // The hub's activation draws round 9 and tells the failure at once, so the answer must be
    // queued before it is shown.
    Message::setNextAnswer("OK");
    auto* hub = stack().show<Saisonmenu>();
    settle();
    EXPECT_EQ(g.MessageTitel, "Champions League");
    EXPECT_EQ(g.MessageText, "Die Champions League kann in dieser Saison nicht fortgesetzt werden.");
    EXPECT_EQ(g.CPokalBeendet, kTrue);
    // Cleared so the check at the end can tell whether the day shows the message a second time.
    g.MessageTitel.clear();

    click(hub->button(0));
    auto* plan = top<CSpielplan>();
    ASSERT_NE(plan, nullptr);
    // With no draw the plan shows no ties, yet "spielen" stays available so the day can pass.
    EXPECT_EQ(plan->reihen()[0].labListe1->text(), "");
    ASSERT_TRUE(plan->button(0)->isVisibleTo(plan));
    click(plan->button(0));
    auto* results = top<CPokalErgebnisse>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->reihen()[0].labListe1->text(), "");
    click(results->button(0));
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.SaisonkalenderPosition, 1);
    // The day and the round both move on by one even though no match was played.
    EXPECT_EQ(g.CPokalRunde, 10);
    EXPECT_EQ(g.MessageTitel, "") << "told once";
}

}  // namespace
}  // namespace frb
