// The season's end through its screens: the winner screens with their
// names and pictures, the history screen browsing the seasons, and two
// league seasons played from the hub through "Saisonergebnis" and "Neue Saison".
#include <gtest/gtest.h>

#include "SeasonFlow.h"
#include "base/Random.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "season/screens/Historie.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Sieger.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {
namespace {

using test::click;
using test::grab;
using test::settle;

// Two leagues of four: clubs 1..4 in league 1, 5..8 in league 2; club c owns
// strikers 3c-2..3c. The user plays club 2.
void prepareLeagues(GameState& g) {
    // Index 0 is a placeholder, so namen[c] names club c for c from 1 to 8; clubs above 8 get
    // "Gastverein c" below.
    const char* namen[] = {"", "SV Kreideberg", "FC Lindenau", "TuS Moorbach", "VfR Eschenwald",
                           "Union Talheim", "SC Rabenfurt", "FSV Steinau", "TSV Birkenfeld"};
    for (int c = 1; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        t.Name = c <= 8 ? namen[c] : "Gastverein " + std::to_string(c);
        // Offensive ranges from 4 to 7 and Defensive from 4 to 6; for the user's club 2, 14 % 4 =
        // 2 gives Offensive 6, and 6 % 3 = 0 gives Defensive 4.
        t.Offensive = 4 + (c * 7) % 4, t.Defensive = 4 + (c * 3) % 3;
        t.Heimtrikot = 11, t.Auswaertstrikot = 22;
        char wappen[16];
        // Crest numbers cycle through 1..36, so club 37 shares w01.gif with club 1; the 16-byte
        // buffer holds "w01.gif" with room to spare.
        std::snprintf(wappen, sizeof wappen, "w%02d.gif", (c - 1) % 36 + 1);
        t.Wappen = wappen;
        // Clubs above 8 get league 0 and so play in neither league.
        t.Liga = static_cast<Int16>(c <= 4 ? 1 : (c <= 8 ? 2 : 0));
        t.Motivation = 50;
        t.Platz = 1;
        test::threeStrikers(g, c, "Stürmer");
    }
    // This runs after every club has its strikers, so every striker ends with the same rate of
    // 0.3.
    for (int j = 1; j <= kStrikerCount; ++j) g.Spielerliste[j].Trefferquote = 0.3;
    g.Saisonname = "Testsaison";
    g.LigaAktiv = kTrue;
    // Four clubs over one round meet each of the three others once, so there are three matchdays.
    g.AnzahlTeams = 4, g.AnzahlRunden = 1, g.AnzahlSpieltage = 3;
    g.AnzahlLigen = 2, g.AnzahlAufAbsteiger = 1;
    g.CPokalPlaetze = 2, g.EPokalPlaetze = 2;
    // Key numbers 1..4 map onto clubs 1..4, the league the user plays in.
    for (int k = 1; k <= 4; ++k) g.Ligateams[k] = static_cast<Int16>(k);
    g.EigenesTeam = 2, g.EigeneSchluesselzahl = 2, g.EigeneLiga = 1;
    g.SaisonkalenderLaenge = 3;
    // Three calendar entries, one per matchday, all of kind 1.
    for (int d = 1; d <= 3; ++d) g.Saisonkalender[d] = 1;
    g.Simulation = 1;
}

class SeasonEndScreens : public test::SeasonFlow {
protected:
    SeasonEndScreens() : SeasonFlow(7, false) {}
    void setUpGame(GameState& g) override { prepareLeagues(g); }
    // Settling first lets queued shows and closes take effect before the stack is read.
    static Screen* top() {
        settle();
        return stack().top();
    }
    // A null label yields "<missing>", so an absent label fails the comparison instead of crashing
    // the test.
    static QString text(QLabel* l) { return l ? l->text() : QStringLiteral("<missing>"); }
};

TEST_F(SeasonEndScreens, WinnerScreensNameTheWinnersAndCloseOneByOne) {
    GameState& g = game();
    // Striker 4 is 3·2−2, the first striker of club 2, which is named "Stürmer 2-1".
    g.KarriereSpieler = 4;  // striker 2-1 of the user's club
    g.Teams[2].Meister = g.Teams[2].Pokalsieger = kTrue;
    // Club 50 is in no league but still takes the Euro cup.
    g.Teams[50].EPokalsieger = kTrue;
    g.Teams[3].Absteiger = kTrue, g.Teams[5].Aufsteiger = kTrue;
    g.Spielerliste[4].Ligatore = 7, g.Spielerliste[4].Pokaltore = 3;
    // Striker 150 is 3·50, the third striker of club 50.
    g.Spielerliste[150].EPokaltore = 5;
    g.Sieger2Offen = g.Sieger3Offen = g.Sieger4Offen = g.SiegerOffen = kTrue;

    // The screens are shown in reverse, so Sieger lies on top, and each close should uncover
    // Sieger2, Sieger3, Sieger4 and then the hub.
    auto* hub = stack().show<Saisonmenu>();
    auto* s4 = stack().show<Sieger4>();
    auto* s3 = stack().show<Sieger3>();
    auto* s2 = stack().show<Sieger2>();
    auto* s1 = stack().show<Sieger>();
    settle();

    EXPECT_EQ(text(s1->labListe(15)), "Meister");
    EXPECT_EQ(text(s1->labListe(0)), "FC Lindenau");
    EXPECT_EQ(text(s1->labListe(1)), QString::fromUtf8("Stürmer 2-1"));
    EXPECT_EQ(text(s1->labListe(12)), "FC Lindenau");
    EXPECT_TRUE(s1->picture1()->isVisible());
    EXPECT_TRUE(s1->picture2()->isVisible());
    // The user is in league 1, so the league-2 tag stays hidden.
    EXPECT_FALSE(s1->labListe(14)->isVisible());  // "(2.Liga)"
    EXPECT_TRUE(s1->labListe(2)->isVisible());
    EXPECT_EQ(text(s1->labListe(3)), "TuS Moorbach");
    EXPECT_FALSE(s1->labListe(4)->isVisible());
    EXPECT_EQ(text(s1->labListe(8)), "Union Talheim");
    // The end button starts out showing its hover picture.
    EXPECT_EQ(s1->endButton(0)->shownPicture(), s1->endButton(0)->hoverPicture());
    grab(s1, "sieger");

    EXPECT_EQ(text(s2->siegerLabel()), "FC Lindenau");
    EXPECT_EQ(text(s2->torschuetzeLabel()), QString::fromUtf8("Stürmer 2-1"));
    EXPECT_EQ(text(s3->siegerLabel()), "Gastverein 50");
    EXPECT_EQ(text(s3->vereinLabel()), "Gastverein 50");
    EXPECT_TRUE(s3->torschuetzenBild()->isVisible());
    // Nobody scored in the champions league, and nobody won it.
    EXPECT_EQ(text(s4->siegerLabel()), "");
    EXPECT_EQ(text(s4->torschuetzeLabel()), "");
    EXPECT_TRUE(s4->pokalBild()->isVisible());
    EXPECT_FALSE(s4->torschuetzenBild()->isVisible());

    // The winner screens record the user's titles and the career striker's scoring crowns in
    // Chronik[0]; the Euro cup title stays false because club 50 won it.
    const Saisonhistorie& h = g.Chronik[0];
    EXPECT_EQ(h.Meistertitel, kTrue);
    EXPECT_EQ(h.Ligatorschuetzenkoenig, kTrue);
    EXPECT_EQ(h.Pokaltitel, kTrue);
    EXPECT_EQ(h.Pokaltorschuetzenkoenig, kTrue);
    EXPECT_EQ(h.EPokaltitel, kFalse);

    click(s1->endButton(0));
    EXPECT_EQ(top(), s2);
    // Closing a screen clears its own open flag.
    EXPECT_EQ(g.SiegerOffen, kFalse);
    grab(s2, "sieger2");
    click(s2->endButton(0));
    EXPECT_EQ(top(), s3);
    EXPECT_EQ(g.Sieger2Offen, kFalse);
    grab(s3, "sieger3");
    click(s3->endButton(0));
    EXPECT_EQ(top(), s4);
    grab(s4, "sieger4");
    click(s4->endButton(0));
    EXPECT_EQ(top(), hub);
    EXPECT_EQ(g.Sieger3Offen + g.Sieger4Offen, 0);
}

TEST_F(SeasonEndScreens, LeagueTwoShowsTheDrawnChampionAndTheLeagueTwoScorer) {
    GameState& g = game();
    // Club 6 lies in league 2, and striker 17, one of 16..18, belongs to it.
    g.EigenesTeam = 6, g.EigeneLiga = 2;
    g.AnzahlLigen = 1;
    g.Teams[1].CPokalStartrecht = kTrue;
    g.Spielerliste[17].Ligatore = 4;
    auto* s = stack().show<Sieger>();
    settle();
    EXPECT_FALSE(text(s->labListe(0)).isEmpty());
    EXPECT_TRUE(s->labListe(14)->isVisible());
    EXPECT_EQ(text(s->labListe(14)), "(2.Liga)");
    EXPECT_FALSE(s->labListe(2)->isVisible());
    EXPECT_FALSE(s->labListe(7)->isVisible());
    grab(s, "sieger_liga2");
}

TEST_F(SeasonEndScreens, HistoryBrowsesFromTheCurrentSeasonToTheFirst) {
    GameState& g = game();
    // With two stored seasons in Chronik[0..1], the counter 2 makes the current season the third,
    // shown as " 3".
    g.Saisonzaehler = 2;
    g.KarriereModus = kTrue;
    g.KarriereSpieler = 4;
    g.Spielerliste[4].Gesamttore = 2, g.Spielerliste[4].Chancen = 5, g.Spielerliste[4].Trefferquote = 0.4;
    g.Teams[2].Platz = 3;
    g.PokalErreicht = "Achtelfinale";
    for (int k = 0; k < 2; ++k) {
        Saisonhistorie& h = g.Chronik[k];
        h.Jahr = static_cast<Int16>(k + 1), h.Verein = k == 0 ? "SC Rabenfurt" : "FC Lindenau";
        h.Vereinsliga = static_cast<Int16>(2 - k), h.Endplatz = static_cast<Int16>(k + 1);
        h.Karrieretore = 7, h.Karrierechancen = 15;
    }
    g.Chronik[0].Meistertitel = g.Chronik[0].Pokaltitel = kTrue;
    g.Chronik[0].Ligatorschuetzenkoenig = g.Chronik[0].EPokaltorschuetzenkoenig = kTrue;

    auto* h = stack().show<Historie>();
    settle();
    EXPECT_EQ(text(h->label2(0)), " 3");
    EXPECT_EQ(text(h->label2(1)), "FC Lindenau");
    // This is the current place of the user's club, Teams[2].Platz = 3.
    EXPECT_EQ(text(h->label2(3)), " 3");
    EXPECT_EQ(text(h->label2(9)), "Achtelfinale");
    // The quota 0.4 is shown without a leading zero.
    EXPECT_EQ(text(h->label2(7)), " .4");
    EXPECT_EQ(text(h->label2(12)), QString::fromUtf8("Stürmer 2-1"));
    // On the newest season only "<" is offered.
    EXPECT_TRUE(h->endButton(1)->isVisible());
    EXPECT_FALSE(h->endButton(2)->isVisible());
    grab(h, "historie_aktuell");

    // A release over the caption of "<" browses as the button does.
    click(h->endButton(1)->caption());
    settle();
    EXPECT_EQ(h->saison(), 1);
    // After the release, the button falls back from the hover picture to its normal one.
    EXPECT_EQ(h->endButton(1)->shownPicture(), h->endButton(1)->normalPicture());
    click(h->endButton(1));
    settle();
    EXPECT_EQ(h->saison(), 0);
    EXPECT_FALSE(h->endButton(1)->isVisible());
    EXPECT_TRUE(h->endButton(2)->isVisible());
    EXPECT_EQ(text(h->label2(0)), " 1");
    EXPECT_EQ(text(h->label2(1)), "SC Rabenfurt");
    EXPECT_EQ(text(h->label2(2)), " 2");
    EXPECT_EQ(text(h->label2(4)), "Meister, Pokalsieger");
    EXPECT_EQ(text(h->label2(7)), " .4");
    EXPECT_EQ(text(h->label2(8)), "Saison, Euro-Pokal");
    EXPECT_TRUE(h->labName(1)->isVisible());
    grab(h, "historie_erste");
    // Two clicks on ">" step from season 0 back to the current season 2, where ">" disappears.
    click(h->endButton(2));
    click(h->endButton(2));
    settle();
    EXPECT_EQ(h->saison(), 2);
    EXPECT_FALSE(h->endButton(2)->isVisible());

    // The club mode hides the striker's rows in every season.
    click(h->endButton(0));
    settle();
    EXPECT_EQ(stack().find<Historie>(), nullptr);
    g.KarriereModus = kFalse;
    h = stack().show<Historie>();
    settle();
    // With KarriereModus off, rows 5 to 8 of the current season stay hidden.
    for (int i = 5; i <= 8; ++i) EXPECT_FALSE(h->label2(i)->isVisible()) << i;
    EXPECT_FALSE(h->labName(1)->isVisible());
    click(h->endButton(1));
    settle();
    // After one step back to a stored season, its striker row label is hidden as well.
    EXPECT_FALSE(h->label1(5)->isVisible());
    EXPECT_FALSE(h->labName(1)->isVisible());
}

}  // namespace
}  // namespace frb
