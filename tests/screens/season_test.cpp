// A league season run from its hub through every matchday to its end, the
// league table with its views, zones and milestones, and the hub's own
// controls: crest, status clicks, the season name, the "!" markers and the
// roads to the other screens.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "champions/screens/CSpielplan.h"
#include "champions/screens/CTabelle.h"
#include "editor/screens/Editor.h"
#include "editor/screens/Einstellungen.h"
#include "editor/screens/Teaminfo.h"
#include "league/Tabelle.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "season/screens/Historie.h"
#include "season/screens/Sieger.h"
#include "season/screens/Saisonmenu.h"
#include "season/SeasonOptions.h"
#include "season/screens/Saisonoptionen.h"
#include "season/screens/Sieger5.h"
#include "season/screens/Teamauswahl.h"
#include "season/screens/Teamwahl.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Laden.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {
namespace {

using test::click;
using test::clickItem;
using test::grab;
using test::settle;

constexpr int kOwnClub = 3;

// The clubs and their strikers, as a team file leaves them.
void fillClubs(GameState& g) {
    const char* namen[] = {"SC Kranichfeld", "FV Schilfbach", "TSV Mühlenau", "BSC Heidekamp",
                           "SG Torfmoor",    "FC Lerchenhain", "VfL Sandbrück", "SV Ulmengrund"};
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.Name = c <= 8 ? namen[c - 1] : "Verein " + std::to_string(c);
        t.Offensive = 5 + (c % 3) * 0.5;
        t.Defensive = 5 + (c % 2) * 0.5;
        t.Heimtrikot = 11, t.Auswaertstrikot = 22;
        char wappen[16];
        std::snprintf(wappen, sizeof wappen, "w%02d.gif", (c - 1) % 36 + 1);
        t.Wappen = wappen;
        t.Liga = static_cast<Int16>(c <= 4 ? 1 : (c <= 8 ? 2 : 0));
        t.Motivation = 50;
        t.Platz = 1;
        t.Saisonziel = 1;
        test::threeStrikers(g, c, "Stürmer");
    }
    for (int j = 1; j <= kStrikerCount; ++j) g.Spielerliste[j].Trefferquote = 0.3;
}

// A league-only season of two leagues of four clubs, two legs: clubs 1..4
// play the first league, 5..8 the second; the user plays club 3.
void seasonSetUp(GameState& g) {
    fillClubs(g);
    g.Saisonname = "Saison der Kraniche";
    g.LigaAktiv = kTrue;
    g.AnzahlTeams = 4, g.AnzahlRunden = 2, g.AnzahlSpieltage = 6, g.AnzahlLigen = 2, g.AnzahlAufAbsteiger = 1;
    g.EPokalPlaetze = 2, g.CPokalPlaetze = 2;
    for (int k = 1; k <= 4; ++k) g.Ligateams[k] = static_cast<Int16>(k);
    g.EigenesTeam = kOwnClub, g.EigeneSchluesselzahl = kOwnClub, g.EigeneLiga = 1;
    g.SaisonkalenderLaenge = 6;
    for (int d = 1; d <= 6; ++d) g.Saisonkalender[d] = 1;
    g.Simulation = 1;
}

class SeasonScreens : public test::SeasonFlow {
protected:
    SeasonScreens() : SeasonFlow(4, false) {}
    void setUpGame(GameState& g) override { seasonSetUp(g); }
    static std::vector<std::string> screenNames() {
        std::vector<std::string> v;
        for (Screen* s : stack().screens()) v.push_back(s->objectName().toStdString());
        return v;
    }
    // A new season through the wizard's screens: four clubs a league, two
    // legs, two leagues, no cups, the leagues filled "automatisch" and the
    // club offered first taken.
    Saisonmenu* newSeasonThroughTheWizard() {
        resetGame();
        fillClubs(game());
        game().Simulation = 1;
        stack().show<Hauptmenu>();
        auto* o = openOptions();
        if (!o) return nullptr;
        chooseEntry(o, optionen::kTeams, " 4 Teams");
        for (int box : {optionen::kPokal, optionen::kEuropapokal, optionen::kChampions}) click(o->endButton(box));
        return firstClubsHub(o);
    }
    // Closes every milestone screen that comes up over the table, noting its text.
    void milestonesWeiter(std::vector<std::string>& gezeigt) {
        while (auto* s = top<Sieger5>()) {
            gezeigt.push_back(s->text()->text().toStdString());
            click(s->endButton(0));
        }
    }
};

TEST_F(SeasonScreens, ALeagueSeasonDayByDayFromTheHubToItsEnd) {
    auto* hub = newSeasonThroughTheWizard();
    GameState& g = game();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(g.AnzahlTeams, 4);
    ASSERT_EQ(g.AnzahlLigen, 2);
    ASSERT_EQ(g.PokalAktiv | g.EPokalAktiv | g.CPokalAktiv, 0);
    ASSERT_EQ(g.Simulation, 1);
    settle();
    EXPECT_EQ(hub->status(3)->text(), " 0 / 6");
    EXPECT_EQ(hub->calendarList()->count(), 6);
    EXPECT_EQ(hub->versionsZeile()->text(), "Version: 2.0 Build: 134");
    EXPECT_FALSE(hub->button(Saisonmenu::kSaisonergebnis)->isVisibleTo(hub));
    EXPECT_FALSE(hub->button(Saisonmenu::kNeueSaison)->isVisibleTo(hub));
    grab(hub, "Saisonmenu_Start");

    // Ratings and places by key number.
    double off[5] = {}, def[5] = {};
    int platzNachSpieltag2[5] = {};
    auto verein = [&](int k) -> Team& { return g.Teams[g.Ligateams[k]]; };
    std::vector<std::string> meldungen;
    std::vector<int> aktivierungenProTag;
    for (int tag = 1; tag <= 6; ++tag) {
        SCOPED_TRACE(tag);
        ASSERT_EQ(top<Saisonmenu>(), hub);
        const int aktivierungen = hub->activationCount();
        const int position = g.SaisonkalenderPosition;
        if (tag == 3 || tag == 4)
            for (int k = 1; k <= 4; ++k) off[k] = verein(k).Offensive, def[k] = verein(k).Defensive;

        if (tag == 1) {
            // A double click: the second click reaches a button already hidden.
            ImageButton* weiter = hub->button(Saisonmenu::kWeiter);
            for (int i = 0; i < 2; ++i) {
                for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QApplication::postEvent(weiter, new QMouseEvent(t, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                                                                    t == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                  : Qt::NoButton,
                                                                    Qt::NoModifier));
            }
        } else {
            click(hub->button(Saisonmenu::kWeiter));
        }
        auto* plan = top<Spielplan>();
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->activationCount(), 1) << "one plan screen, opened once";
        EXPECT_EQ(screenNames(), (std::vector<std::string>{"Saisonmenu", "Spielplan"}));
        EXPECT_EQ(g.SaisonkalenderPosition, position);
        click(plan->button(0));
        auto* ergebnis = top<Ergebnis>();
        ASSERT_NE(ergebnis, nullptr);
        EXPECT_EQ(g.SaisonkalenderPosition, position + 1);
        click(ergebnis->button(0));
        auto* ergebnisse = top<Ergebnisse>();
        ASSERT_NE(ergebnisse, nullptr);
        click(ergebnisse->button(0));
        auto* tabelle = top<Tabelle>();
        milestonesWeiter(meldungen);
        tabelle = top<Tabelle>();
        ASSERT_NE(tabelle, nullptr);
        EXPECT_EQ(tabelle->title()->text(), QStringLiteral("Tabelle vom %1. Spieltag").arg(tag));
        EXPECT_TRUE(tabelle->button(0)->isVisibleTo(tabelle));
        EXPECT_EQ(hub->activationCount(), aktivierungen) << "the hub is passed by on the road to the table";
        if (tag == 2)
            for (int k = 1; k <= 4; ++k) platzNachSpieltag2[k] = verein(k).Platz;
        if (tag == 3) grab(tabelle, "Tabelle_Spieltag3");

        if (tag == 4) {
            // A club's name opens its information; closing it keeps the away view
            // and repeats no milestone.
            click(tabelle->button(3));
            const std::vector<TabellenZeile> aus = tabellenZeilen(g, Ansicht::Auswaerts);
            QLabel* name = tabelle->zelle(2, kListe);
            ASSERT_EQ(name->text().toStdString(), aus[1].name);
            const std::vector<Bool16> vorher(std::begin(g.MeldungGezeigt), std::end(g.MeldungGezeigt));
            click(name);
            auto* info = top<Teaminfo>();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(g.TeaminfoTeam, aus[1].verein);
            click(info->endButton(0));
            EXPECT_EQ(top<Tabelle>(), tabelle);
            EXPECT_EQ(stack().find<Sieger5>(), nullptr);
            EXPECT_EQ(std::vector<Bool16>(std::begin(g.MeldungGezeigt), std::end(g.MeldungGezeigt)), vorher);
            for (int r = 1; r <= 4; ++r)
                EXPECT_EQ(tabelle->zelle(r, kListe)->text().toStdString(), aus[static_cast<std::size_t>(r - 1)].name);
            click(tabelle->button(1));
        }
        click(tabelle->button(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
        EXPECT_EQ(stack().find<Tabelle>(), nullptr);
        aktivierungenProTag.push_back(hub->activationCount() - aktivierungen);
        EXPECT_EQ(hub->status(3)->text(), QStringLiteral(" %1 / 6").arg(tag));
        EXPECT_EQ(hub->calendarList()->count(), 6 - tag);

        if (tag == 3) {
            // Half season: every club of the league at or above its target place
            // gains (four clubs cannot fall more than three below), judged on
            // the places after this matchday's results.
            EXPECT_EQ(g.StaerkeAngepasst, kTrue);
            bool unterscheidet = false;
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(k);
                const Team& t = verein(k);
                const double plus = t.Platz <= t.Saisonziel ? 0.1 : 0.0;
                EXPECT_NEAR(t.Offensive, std::min(8.0, off[k] + plus), 1e-9);
                EXPECT_NEAR(t.Defensive, std::min(7.0, def[k] + plus), 1e-9);
                unterscheidet |= (t.Platz <= t.Saisonziel) != (platzNachSpieltag2[k] <= t.Saisonziel);
            }
            EXPECT_TRUE(unterscheidet) << "the places after matchdays 2 and 3 judge differently, so the test tells them apart";
        } else if (tag > 3) {
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(verein(k).Offensive, off[k]) << "only once a season";
        } else {
            EXPECT_EQ(g.StaerkeAngepasst, kFalse);
        }
    }
    // One activation a day: the table's "weiter" shows the hub before it
    // closes, and that close uncovers nothing more.
    for (int n : aktivierungenProTag) EXPECT_EQ(n, 1);
    EXPECT_FALSE(meldungen.empty()) << "a four-club season settles something early";

    // The calendar is complete: "Saisonergebnis" in the place of "weiter".
    EXPECT_FALSE(hub->button(Saisonmenu::kWeiter)->isVisibleTo(hub));
    EXPECT_TRUE(hub->button(Saisonmenu::kSaisonergebnis)->isVisibleTo(hub));
    EXPECT_EQ(hub->calendarList()->count(), 0);
    EXPECT_EQ(hub->status(3)->text(), " 6 / 6");
    grab(hub, "Saisonmenu_Ende");

    // Leaving without saving takes every screen of the season along, also one
    // lying beneath the hub.
    click(hub->bigButton(1));
    ASSERT_NE(top<Spielplan>(), nullptr);
    stack().show<Saisonmenu>();
    settle();
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"Spielplan", "Saisonmenu"}));
    Message::setNextAnswer("NEIN");
    click(hub->endButton(0));
    auto* menu = top<Hauptmenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(screenNames(), std::vector<std::string>{"Hauptmenu"});

    // The autosave of the last matchday: the hub with the table over it.
    click(menu->bigButton(4));
    auto* laden = top<Laden>();
    ASSERT_NE(laden, nullptr);
    clickItem(laden->fileList(), "autosave.frb");
    click(laden->button(0));
    settle();
    EXPECT_EQ(screenNames(), (std::vector<std::string>{"Saisonmenu", "Tabelle"}));
    EXPECT_EQ(g.LigaSpieltag, 6);
    auto* tabelle = top<Tabelle>();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->title()->text(), "Tabelle vom 6. Spieltag");
    EXPECT_EQ(stack().find<Sieger5>(), nullptr) << "milestones shown before are not shown again";
}

TEST_F(SeasonScreens, TableZonesLinesAndBands) {
    GameState& g = game();
    g.EPokalAktiv = kTrue, g.CPokalAktiv = kTrue, g.EPokalPlaetze = 2, g.AnzahlAufAbsteiger = 2;
    auto* tabelle = stack().show<Tabelle>();
    ASSERT_NE(tabelle, nullptr);
    settle();
    EXPECT_EQ(tabelle->title()->text(), "Tabelle");
    // The overlapping four-club zones: yellow 1795, red 1805, green 2355 twips.
    struct Linie {
        int z, y;
    };
    for (const Linie& l : {Linie{0, 1795}, Linie{2, 1805}, Linie{1, 2355}}) {
        SCOPED_TRACE(l.z);
        QFrame* f = tabelle->zonenLinie(l.z);
        EXPECT_TRUE(f->isVisibleTo(tabelle));
        EXPECT_EQ(f->geometry(), QRect(tw(240), tw(l.y), tw(10200) - tw(240) + 1, 1));
    }
    // Each band is blended at alpha 75 of 255 over the panel: red shows in the
    // relegation band, and outside the bands the panel is left as it was.
    const QImage& bild = tabelle->flaeche();
    const QRect rot = tabelle->band(2);
    EXPECT_EQ(rot, twRect(240, 1805, 9975, 550));
    EXPECT_EQ(g.BlendFunktion, 0x4B0000);
    const QPoint innen(rot.center().x(), rot.bottom() - 2);
    const QPoint aussen(innen.x(), tw(3000));
    // Here the green band lies under the red one: both are blended, green first.
    auto mix = [](int quelle, int ziel) { return (quelle * 75 + ziel * 180 + 127) / 255; };
    const QRgb panel = tabelle->surface().pixel(innen);
    const QRgb gemischt = bild.pixel(innen);
    EXPECT_EQ(qRed(gemischt), mix(255, mix(0, qRed(panel))));
    EXPECT_EQ(qGreen(gemischt), mix(0, mix(255, qGreen(panel))));
    EXPECT_EQ(qBlue(gemischt), mix(0, mix(0, qBlue(panel))));
    EXPECT_EQ(bild.pixel(aussen), tabelle->surface().pixel(aussen));
    // The grid: the header row and one row per club, on their twips.
    EXPECT_EQ(tabelle->zeilen(), 4);
    EXPECT_EQ(tabelle->zelle(0, kListe)->text(), "Mannschaft");
    EXPECT_EQ(tabelle->zelle(4, kDif)->geometry(), twRect(9600, 960 + 4 * 280, 495, 255));
    EXPECT_EQ(tabelle->zelle(3, kT)->text(), ":");
    EXPECT_EQ(QFontInfo(tabelle->zelle(1, kString)->font()).family(), "Liberation Mono");
    grab(tabelle, "Tabelle_Zonen");
}

TEST_F(SeasonScreens, TableShowsTheRightEndOfALongFormAndBoldsTheUsersRows) {
    GameState& g = game();
    g.LigaSpieltag = 6;
    g.Teams[kOwnClub].Verlauf = std::string(30, '-') + "++++";
    g.Teams[1].Name = g.Teams[kOwnClub].Name;  // a namesake of the user's club
    auto* tabelle = stack().show<Tabelle>();
    ASSERT_NE(tabelle, nullptr);
    settle();
    int fett = 0;
    for (int r = 1; r <= 4; ++r) {
        const bool eigener = tabelle->zelle(r, kListe)->text().toStdString() == g.Teams[kOwnClub].Name;
        for (int s = 0; s < kSpalten; ++s) EXPECT_EQ(tabelle->zelle(r, s)->font().bold(), eigener) << r << "/" << s;
        fett += eigener;
    }
    EXPECT_EQ(fett, 2);
    // The form column shows the latest results at its right end.
    QLabel* form = nullptr;
    for (int r = 1; r <= 4; ++r)
        if (tabelle->zelle(r, kString)->text().size() == 34) form = tabelle->zelle(r, kString);
    ASSERT_NE(form, nullptr);
    const QImage bild = form->grab().toImage();
    auto dunkleSpalten = [&](int von, int bis) {
        int n = 0;
        for (int x = von; x < bis; ++x)
            for (int y = 0; y < bild.height(); ++y)
                if (qGray(bild.pixel(x, y)) < 100) {
                    ++n;
                    break;
                }
        return n;
    };
    // "+" has a vertical stroke, "-" none: the right end holds the four pluses.
    const int breite = bild.width();
    const int zeichen = QFontMetrics(form->font()).horizontalAdvance('+');
    EXPECT_GT(dunkleSpalten(breite - 4 * zeichen, breite), 0);
    grab(tabelle, "Tabelle_Verlauf");

    // A name that matches no club, before any club has been shown, opens nothing.
    tabelle->zelle(2, kListe)->setText("Niemand");
    g.TeaminfoTeam = 0;
    click(tabelle->zelle(2, kListe));
    EXPECT_EQ(top<Tabelle>(), tabelle);
    // The header opens nothing either.
    click(tabelle->zelle(0, kListe));
    EXPECT_EQ(top<Tabelle>(), tabelle);
    // Nor does a blank name once a club has been shown: it names no club.
    tabelle->zelle(2, kListe)->setText("  ");
    g.TeaminfoTeam = 3;
    click(tabelle->zelle(2, kListe));
    EXPECT_EQ(top<Tabelle>(), tabelle);
    EXPECT_EQ(g.TeaminfoTeam, 3);
    // Two clubs under one name: the higher index is shown.
    click(tabelle->zelle(1, kListe)->text() == "Niemand" ? tabelle->zelle(3, kListe) : tabelle->zelle(1, kListe));
    ASSERT_NE(top<Teaminfo>(), nullptr);
    EXPECT_EQ(g.TeaminfoTeam, kOwnClub);
}

TEST_F(SeasonScreens, MilestonesShareOneScreenAndALaterOneOpensAFreshOne) {
    GameState& g = game();
    // The leader is out of reach of second and third before the last matchday.
    g.CPokalAktiv = kTrue;
    g.LigaSpieltag = 5;
    const int punkte[] = {0, 4, 5, 20, 3};
    for (int c = 1; c <= 4; ++c) g.Teams[c].Punkte = static_cast<Int16>(punkte[c]);
    auto* tabelle = stack().show<Tabelle>();
    ASSERT_NE(tabelle, nullptr);
    auto* s = top<Sieger5>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->title()->text(), "Ferrobal");
    for (int k = 0; k < Sieger5::kBilder; ++k) EXPECT_EQ(s->bild(k)->isVisibleTo(s), k == 5 || k == 6) << k;
    EXPECT_EQ(s->text()->text(), "Herzlichen Glückwunsch zur Meisterschaft");
    EXPECT_EQ(s->endButton(0)->shownPicture(), s->endButton(0)->hoverPicture());
    EXPECT_EQ(s->endButton(1), nullptr);
    grab(s, "Sieger5");
    click(s->endButton(0));
    EXPECT_EQ(top<Tabelle>(), tabelle) << "no milestone twice";

    // Next season's promotion in the second league opens a screen with its picture alone.
    for (int k = 0; k < 7; ++k) g.MeldungGezeigt[k] = kFalse;
    g.EigeneLiga = 2;
    for (int c = 1; c <= 4; ++c) g.Teams[c].Liga = 2;
    click(tabelle->button(0));
    click(top<Saisonmenu>()->bigButton(0));
    s = top<Sieger5>();
    ASSERT_NE(s, nullptr);
    for (int k = 0; k < Sieger5::kBilder; ++k) EXPECT_EQ(s->bild(k)->isVisibleTo(s), k == 1) << k;
    EXPECT_EQ(s->text()->text(), "Herzlichen Glückwunsch! Der Aufstieg ist gesichert!");
}

TEST_F(SeasonScreens, HubCrestStatusClicksTitleMarkersAndRoads) {
    GameState& g = game();
    struct Wappen {
        const char* name;
        bool geladen;
    } wappen[] = {{"w03.gif", true}, {"W03.GIF", false}, {"fehlt.gif", false}, {"../wappen/w03.gif", false}};
    // Every competition on, each round drawn already.
    g.PokalAktiv = g.EPokalAktiv = g.CPokalAktiv = kTrue;
    g.PokalAusgelost = g.EPokalAusgelost = g.CPokalAusgelost = kTrue;
    auto* hub = stack().show<Saisonmenu>();
    for (const Wappen& w : wappen) {
        SCOPED_TRACE(w.name);
        g.Teams[kOwnClub].Wappen = w.name;
        stack().show<Saisonmenu>();  // the crest is loaded again on every activation
        settle();
        EXPECT_EQ(!hub->wappen()->pixmap().isNull(), w.geladen);
    }

    // The crest and every status value open the user's club.
    for (QWidget* w : {static_cast<QWidget*>(hub->wappen()), static_cast<QWidget*>(hub->status(0)),
                       static_cast<QWidget*>(hub->status(7))}) {
        g.TeaminfoTeam = 0;
        click(w);
        ASSERT_NE(top<Teaminfo>(), nullptr);
        EXPECT_EQ(g.TeaminfoTeam, kOwnClub);
        click(top<Teaminfo>()->endButton(0));
        EXPECT_EQ(top<Saisonmenu>(), hub);
    }

    // The season's name: click, type, Enter; clicking again shows the new name selected.
    click(hub->title());
    QLineEdit* box = hub->namensFeld();
    ASSERT_TRUE(box->isVisibleTo(hub));
    EXPECT_EQ(box->selectedText(), "Saison der Kraniche");
    box->setText("Saison der Reiher");
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(box, &los);
    EXPECT_TRUE(box->isVisibleTo(hub)) << "only Enter takes the name";
    QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_FALSE(box->isVisibleTo(hub));
    EXPECT_EQ(g.Saisonname, "Saison der Reiher");
    EXPECT_EQ(hub->title()->text(), "Saison der Reiher");
    click(hub->title());
    EXPECT_EQ(box->selectedText(), "Saison der Reiher");
    QApplication::sendEvent(box, &enter);

    // The "!" follows the flags of new pairings at every activation.
    g.PokalNeueAuslosung = kTrue, g.CPokalNeueAuslosung = kTrue;
    stack().show<Saisonmenu>();
    settle();
    EXPECT_TRUE(hub->neueAuslosung(0)->isVisibleTo(hub));
    EXPECT_FALSE(hub->neueAuslosung(1)->isVisibleTo(hub));
    EXPECT_TRUE(hub->neueAuslosung(2)->isVisibleTo(hub));
    g.PokalNeueAuslosung = 0;
    stack().show<Saisonmenu>();
    settle();
    EXPECT_FALSE(hub->neueAuslosung(0)->isVisibleTo(hub));
    grab(hub, "Saisonmenu_Marken");

    // The roads: champions league by its round, history, editor, settings, and back.
    struct Weg {
        bool gross;
        int button, cRunde;
        const char* screen;
    } wege[] = {{true, 2, 6, "CTabelle"},  {true, 2, 7, "CSpielplan"}, {true, 4, 1, "Historie"},
                {false, 3, 1, "Editor"},   {false, 6, 1, "Einstellungen"}};
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.screen);
        g.CPokalRunde = static_cast<Int16>(w.cRunde);
        click(w.gross ? hub->bigButton(w.button) : hub->button(w.button));
        settle();
        EXPECT_EQ(screenNames(), (std::vector<std::string>{"Saisonmenu", w.screen}));
        // The settings page has no "<": "übernehmen" leaves it. The editor's
        // "<" is its button 6 and asks whether to save the team file.
        Screen* oben = stack().top();
        const std::string name = w.screen;
        if (name == "Editor") Message::setNextAnswer("NEIN");
        ImageButton* zurueck = name == "Einstellungen" ? oben->button(0) : oben->endButton(name == "Editor" ? 6 : 0);
        ASSERT_NE(zurueck, nullptr);
        click(zurueck);
        EXPECT_EQ(top<Saisonmenu>(), hub);
    }
}

TEST_F(SeasonScreens, DuringTheRolloverAnActivationOnlyRepaints) {
    GameState& g = game();
    auto* hub = stack().show<Saisonmenu>();
    settle();
    g.LigaSpieltag = 3;  // half season is due
    g.SpieldatenGeaendert = kFalse;
    g.Saisonname = "Neu";
    g.PokalAktiv = kTrue;
    hub->setAbschlussLaeuft(true);
    const int vorher = hub->activationCount();
    hub->Aktivieren();
    EXPECT_EQ(hub->activationCount(), vorher + 1);
    EXPECT_EQ(g.StaerkeAngepasst, kFalse);
    EXPECT_EQ(g.SpieldatenGeaendert, kFalse);
    EXPECT_EQ(hub->title()->text(), "Saison der Kraniche");
    hub->setAbschlussLaeuft(false);
    hub->Aktivieren();
    EXPECT_EQ(g.StaerkeAngepasst, kTrue);
    EXPECT_EQ(g.SpieldatenGeaendert, kTrue);
    EXPECT_EQ(hub->title()->text(), "Neu");
}

TEST_F(SeasonScreens, LeavingTheTableClearsItsOpenFlag) {
    // Opened by "Saisonergebnis" over a winner screen, the table only uncovers it.
    for (int knopf : {0, 1}) {  // "weiter", "<"
        SCOPED_TRACE(knopf);
        auto* hub = stack().show<Saisonmenu>();
        auto* sieger = stack().show<Sieger>();
        game().TabelleOffen = kTrue;
        auto* tabelle = stack().show<Tabelle>();
        ASSERT_NE(tabelle, nullptr);
        settle();
        click(knopf == 0 ? tabelle->button(0) : tabelle->endButton(0));
        ASSERT_EQ(top<Sieger>(), sieger);
        EXPECT_EQ(stack().find<Tabelle>(), nullptr);
        EXPECT_EQ(game().TabelleOffen, kFalse);
        click(sieger->endButton(0));
        ASSERT_EQ(top<Saisonmenu>(), hub);
    }
}

TEST_F(SeasonScreens, WithTheLeagueOffTheHubShowsSlashesAndNoTable) {
    GameState& g = game();
    g.LigaAktiv = kFalse;
    g.PokalAktiv = kTrue;
    g.SaisonkalenderLaenge = 2;
    g.Saisonkalender[1] = 2, g.Saisonkalender[2] = 2;
    auto* hub = stack().show<Saisonmenu>();
    settle();
    EXPECT_FALSE(hub->bigButton(0)->isEnabled());
    EXPECT_FALSE(hub->bigButton(1)->isEnabled());
    EXPECT_TRUE(hub->bigButton(3)->isEnabled());
    EXPECT_TRUE(hub->bigButton(4)->isEnabled());
    EXPECT_EQ(hub->status(1)->text(), "/");
    EXPECT_EQ(hub->status(6)->text(), "/");
    EXPECT_EQ(hub->calendarList()->item(0)->text(), "Pokalspiel");
    // A position past the calendar's end still offers the season's result.
    g.SaisonkalenderPosition = 3;
    stack().show<Saisonmenu>();
    settle();
    EXPECT_TRUE(hub->button(Saisonmenu::kSaisonergebnis)->isVisibleTo(hub));
    EXPECT_FALSE(hub->button(Saisonmenu::kWeiter)->isVisibleTo(hub));
}

}  // namespace
}  // namespace frb
