// The striker career by clicks: the start offers on the club choice, a
// league season, the contract offers at its end with a look at an offering
// club, a transfer, and the next season led by the new club.
#include <gtest/gtest.h>

#include <algorithm>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "editor/screens/Teaminfo.h"
#include "league/screens/Ergebnisse.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "match/screens/Ergebnis.h"
#include "platform/Screen.h"
#include "season/Karriere.h"
#include "season/SeasonOptions.h"
#include "season/screens/Historie.h"
#include "season/screens/Saisonende.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Saisonoptionen.h"
#include "season/screens/Sieger.h"
#include "season/screens/Teamauswahl.h"
#include "season/screens/Teamwahl.h"
#include "season/screens/Wechsel.h"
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

class CareerScreens : public test::SeasonFlow {
protected:
    CareerScreens() : SeasonFlow(11) {}
};

TEST_F(CareerScreens, OffersAtTheStartAndAtTheSeasonsEndMoveTheStriker) {
    GameState& g = game();
    auto* o = smallLeagueOptions();
    ASSERT_NE(o, nullptr);
    for (int box : {kPokal, kEuropapokal, kChampions}) click(o->endButton(box));
    click(o->endButton(kKarriere));
    EXPECT_TRUE(o->spielername()->isEnabled());
    o->spielername()->setText(QString::fromUtf8("Jörg Jäger"));
    click(o->button(0));
    auto* wahl = top<Teamauswahl>();
    ASSERT_NE(wahl, nullptr);
    click(wahl->button(1));
    click(wahl->button(0));

    // The club choice offers places instead of its club list.
    auto* teamwahl = top<Teamwahl>();
    ASSERT_NE(teamwahl, nullptr);
    EXPECT_EQ(teamwahl->prompt()->text(), QString::fromUtf8("Bitte wählen Sie ein Angebot aus:"));
    EXPECT_TRUE(teamwahl->choice()->text().isEmpty());
    EXPECT_FALSE(teamwahl->endButton(1)->isVisible());
    EXPECT_FALSE(teamwahl->button(0)->isEnabled());
    QListWidget* angebote = teamwahl->offerList();
    ASSERT_TRUE(angebote->isVisible());
    ASSERT_GE(angebote->count(), 1);
    EXPECT_LE(angebote->count(), 2);  // two leagues of four: two draws
    grab(teamwahl, "Teamwahl_Karriere");
    const QString angebot = angebote->item(0)->text();
    EXPECT_TRUE(angebot.endsWith(QString::fromUtf8(" als  1. Stürmer"))) << angebot.toStdString();
    clickItem(angebote, angebot);
    settle();
    EXPECT_EQ(teamwahl->choice()->text(), angebot);
    EXPECT_FALSE(angebote->isVisible());
    EXPECT_TRUE(teamwahl->button(0)->isEnabled());
    // "X" answered "NEIN" comes back to the screen, and "weiter" stays usable.
    Message::setNextAnswer("NEIN");
    click(teamwahl->endButton(12));
    ASSERT_EQ(top<Teamwahl>(), teamwahl);
    EXPECT_TRUE(teamwahl->button(0)->isEnabled());
    const int start = g.KarriereSpieler;
    EXPECT_EQ(g.KarriereStuermerNr, 1);
    EXPECT_EQ(g.Spielerliste[start].Name, "Jörg Jäger");
    const int ersterVerein = g.Spielerliste[start].Teamnummer;
    EXPECT_EQ(angebot.toStdString(), g.Teams[ersterVerein].Name + " als  1. Stürmer");
    click(teamwahl->button(0));
    auto* hub = top<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(g.EigenesTeam, ersterVerein);

    for (int tag = 1; tag <= 3; ++tag) playDay(hub);
    ASSERT_FALSE(HasFatalFailure());
    seasonResult(hub);
    ASSERT_FALSE(HasFatalFailure());

    // Three strikers of other league clubs outscore him, the rest stay
    // far below him: the three rows come from above, row z from andere[z].
    std::vector<int> andere;
    for (int k = 1; k <= 36 && andere.size() < 3; ++k)
        if (g.Teams[k].Liga > 0 && k != ersterVerein) andere.push_back(k);
    ASSERT_EQ(andere.size(), 3u);
    g.Spielerliste[start].Gesamttore += 3;
    g.Spielerliste[start].Chancen += 5000;
    for (std::size_t i = 0; i < 3; ++i) g.Spielerliste[3 * andere[i] - 2].Chancen = static_cast<Int16>(6000 + 1000 * i);
    const Int16 tore = g.Spielerliste[start].Gesamttore, chancen = g.Spielerliste[start].Chancen;
    int neuerVerein = 0;
    bool gesehen = false;
    test::WhenOnTop<Wechsel>* warten = nullptr;
    test::WhenOnTop<Wechsel> wechsel([&](Wechsel* w) {
        // Its load lets events run before the rows stand: wait for the activation.
        if (w->activationCount() == 0) {
            warten->rearm();
            return;
        }
        gesehen = true;
        EXPECT_EQ(w->title()->text(), "Neue Vertragsangebote");
        EXPECT_TRUE(w->endButton(4)->ticked());
        EXPECT_EQ(w->zeile(7)->text().toStdString(),
                  "nicht wechseln (bei " + g.Teams[ersterVerein].Name + " bleiben)");
        EXPECT_FALSE(w->wappen(3)->pixmap().isNull());
        for (int z = 0; z < 3; ++z) {
            SCOPED_TRACE(z);
            EXPECT_TRUE(w->zeile(z)->isVisible());
            EXPECT_FALSE(w->wappen(z)->pixmap().isNull());
            EXPECT_EQ(w->angebote().zeile[z].team, andere[static_cast<std::size_t>(z)]);
        }
        EXPECT_EQ(w->button(0)->shownPicture(), w->button(0)->hoverPicture());
        grab(w, "Wechsel");
        // A look at the club of row 1, and back.
        click(w->endButton(3));
        click(w->zeile(1));
        auto* info = top<Teaminfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(g.TeaminfoTeam, andere[1]);
        click(info->endButton(0));
        ASSERT_EQ(top<Wechsel>(), w);
        EXPECT_TRUE(w->endButton(3)->ticked());
        EXPECT_TRUE(w->zeile(2)->isVisible());
        // The stay caption opens the own club.
        click(w->zeile(7));
        ASSERT_NE(top<Teaminfo>(), nullptr);
        EXPECT_EQ(g.TeaminfoTeam, ersterVerein);
        click(top<Teaminfo>()->endButton(0));
        ASSERT_EQ(top<Wechsel>(), w);
        // One tick at a time; a release on a tick acts on its box.
        click(w->endButton(1));
        EXPECT_FALSE(w->endButton(3)->ticked());
        EXPECT_FALSE(w->endButton(4)->ticked());
        EXPECT_TRUE(w->endButton(1)->ticked());
        neuerVerein = w->angebote().zeile[0].team;
        click(w->button(0));
    });
    warten = &wechsel;
    click(hub->button(2));
    settle();
    ASSERT_TRUE(gesehen);
    ASSERT_EQ(top<Saisonmenu>(), hub);
    EXPECT_EQ(g.WechselBeendet, kTrue);

    // The next season at day 0 belongs to the new club.
    ASSERT_EQ(neuerVerein, andere[0]);
    EXPECT_EQ(g.SaisonkalenderPosition, 0);
    EXPECT_EQ(g.EigenesTeam, neuerVerein);
    EXPECT_EQ(g.EigeneLiga, g.Teams[neuerVerein].Liga);
    EXPECT_EQ(g.Ligateams[g.EigeneSchluesselzahl], neuerVerein);
    EXPECT_EQ(g.Spielerliste[g.KarriereSpieler].Teamnummer, neuerVerein);
    EXPECT_EQ(g.Spielerliste[g.KarriereSpieler].Name, "Jörg Jäger");
    EXPECT_EQ(g.KarriereStuermerNr, 1);
    const Saisonhistorie& h0 = g.Chronik[0];
    EXPECT_EQ(h0.Verein, g.Teams[ersterVerein].Name);
    EXPECT_EQ(h0.Karrieretore, tore);
    EXPECT_EQ(h0.Karrierechancen, chancen);

    click(hub->bigButton(4));
    auto* historie = top<Historie>();
    ASSERT_NE(historie, nullptr);
    EXPECT_TRUE(historie->label1(5)->isVisible());
    EXPECT_TRUE(historie->labName(1)->isVisible());
    EXPECT_EQ(historie->label2(12)->text(), QString::fromUtf8("Jörg Jäger"));
    click(historie->endButton(1));
    settle();
    EXPECT_EQ(historie->label2(1)->text().toStdString(), g.Teams[ersterVerein].Name);
    EXPECT_EQ(historie->label2(5)->text().toStdString(), " " + std::to_string(tore));
    EXPECT_EQ(historie->label2(6)->text().toStdString(), " " + std::to_string(chancen));
    grab(historie, "Historie_Karriere");
}

// "<" after an accepted offer gives the club its strikers' names back.
TEST_F(CareerScreens, LeavingTheClubChoicePutsTheNamesBack) {
    GameState& g = game();
    g.KarriereModus = kTrue;
    g.KarriereSpielername = "Jörg Jäger";
    g.LigaAktiv = kTrue, g.AnzahlLigen = 2, g.AnzahlTeams = 4;
    for (int k = 1; k <= 36; ++k) g.Teams[k].Liga = static_cast<Int16>(k <= 4 ? 1 : k <= 8 ? 2 : 0);
    std::vector<std::string> vorher;
    for (int k = 0; k <= 108; ++k) vorher.push_back(g.Spielerliste[k].Name);
    auto* teamwahl = stack().show<Teamwahl>();
    ASSERT_NE(teamwahl, nullptr);
    ASSERT_GE(teamwahl->offerList()->count(), 1);
    clickItem(teamwahl->offerList(), teamwahl->offerList()->item(0)->text());
    settle();
    ASSERT_EQ(g.Spielerliste[g.KarriereSpieler].Name, "Jörg Jäger");
    click(teamwahl->endButton(13));
    settle();
    EXPECT_EQ(stack().find<Teamwahl>(), nullptr);
    EXPECT_EQ(g.KarriereModus, kFalse);
    for (int k = 0; k <= 108; ++k) EXPECT_EQ(g.Spielerliste[k].Name, vorher[static_cast<std::size_t>(k)]) << k;
}

// The rollover waits for the offers screen however it goes: "X" answered
// "NEIN" keeps it open, and an unload from elsewhere ends the wait as a
// stay would, with no transfer even though an offer was ticked.
TEST_F(CareerScreens, EveryWayOfClosingTheOffersEndsTheRolloversWait) {
    GameState& g = game();
    g.LigaAktiv = kTrue, g.AnzahlLigen = 2, g.AnzahlTeams = 4, g.AnzahlRunden = 1, g.AnzahlSpieltage = 3;
    g.AnzahlAufAbsteiger = 1;
    for (int k = 1; k <= 36; ++k) g.Teams[k].Liga = static_cast<Int16>(k <= 4 ? 1 : k <= 8 ? 2 : 0);
    for (int k = 1; k <= 4; ++k) g.Ligateams[k] = static_cast<Int16>(k);
    g.EigenesTeam = 2, g.EigeneLiga = 1, g.EigeneSchluesselzahl = 2;
    g.KarriereModus = kTrue;
    g.KarriereSpielername = "Jörg Jäger";
    karriere::startangebotAnnehmen(g, {2, 2, ""});
    ASSERT_EQ(g.KarriereSpieler, 5);
    g.Spielerliste[7].Chancen = 50;  // a striker above him, so a row is offered
    g.SaisonkalenderLaenge = g.SaisonkalenderPosition = 3;
    for (int d = 1; d <= 3; ++d) g.Saisonkalender[d] = 1;
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);

    bool gesehen = false;
    test::WhenOnTop<Wechsel>* warten = nullptr;
    test::WhenOnTop<Wechsel> wechsel([&](Wechsel* w) {
        if (w->activationCount() == 0) {
            warten->rearm();
            return;
        }
        gesehen = true;
        Message::setNextAnswer("NEIN");
        click(w->endButton(0));
        settle();
        ASSERT_EQ(top<Wechsel>(), w);
        EXPECT_EQ(g.WechselBeendet, kFalse);
        int z = 0;
        while (z < 3 && !w->zeile(z)->isVisible()) ++z;
        ASSERT_LT(z, 3);
        click(w->endButton(z + 1));
        EXPECT_TRUE(w->endButton(z + 1)->ticked());
        stack().close(w);
    });
    warten = &wechsel;
    saisonabschluss(*hub);
    settle();
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(g.WechselBeendet, kTrue);
    EXPECT_EQ(g.EigenesTeam, 2);
    EXPECT_EQ(g.KarriereSpieler, 5);
    EXPECT_EQ(g.Spielerliste[5].Name, "Jörg Jäger");
    EXPECT_EQ(g.Saisonzaehler, 1);
    EXPECT_EQ(g.SaisonkalenderPosition, 0);
    EXPECT_EQ(top<Saisonmenu>(), hub);
}

}  // namespace
}  // namespace frb
