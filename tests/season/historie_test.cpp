/*
 * Checks the season history screen's texts: the lists of club titles and scorer titles built from
 * four flags, the one-decimal average text, the screen fields of the running season and of
 * finished seasons, and browsing between seasons. The running season is read live from the game
 * state, while every earlier one comes from its Chronik record. Browsing never leaves the seasons
 * that exist.
 */
#include <gtest/gtest.h>

#include "TwoLeagues.h"
#include "season/HistorieText.h"

namespace frb {
namespace {

using testing::makeTwoLeagues;

TEST(HistorieText, TitlesScorerTitlesAndAveragesInTheirWords) {
    // a to d are, in order, the league, the national cup, the European cup and the champions
    // league, as the expected texts show; the pieces join with ", " and no flag set gives an empty
    // text.
    struct Titel { bool a, b, c, d; const char* vereinstitel; const char* torschuetzen; };
    const Titel titel[] = {
        {false, false, false, false, "", ""},
        {true, true, false, false, "Meister, Pokalsieger", "Saison, Pokal"},
        {true, false, true, false, "Meister, Euro-Pokalsieger", "Saison, Euro-Pokal"},
        {false, false, false, true, "CL-Sieger", "Champions League"},
        {false, true, true, true, "Pokalsieger, Euro-Pokalsieger, CL-Sieger", "Pokal, Euro-Pokal, Champions League"},
    };
    for (const Titel& t : titel) {
        EXPECT_EQ(saison::titelText(t.a, t.b, t.c, t.d), t.vereinstitel);
        EXPECT_EQ(saison::torschuetzenText(t.a, t.b, t.c, t.d), t.torschuetzen);
    }
    // The average is cut, not rounded, to one decimal, with its leading zero dropped and a space
    // in front: 7/15 = 0.466 gives " .4", 1.47 gives " 1.4", 0.09 gives " 0", and whole numbers
    // show no decimals.
    const std::pair<double, const char*> schnitt[] = {
        {7.0 / 15, " .4"}, {0.0, " 0"}, {1.0, " 1"}, {0.09, " 0"}, {1.47, " 1.4"}, {0.5, " .5"},
    };
    for (auto [q, text] : schnitt) EXPECT_EQ(saison::durchschnittText(q), text) << q;
}

TEST(HistorieText, CurrentSeasonLiveAndFinishedSeasonsFromTheirRecords) {
    auto g = makeTwoLeagues(4, 2);
    g->Saisonzaehler = 1;
    g->KarriereModus = kTrue;
    g->KarriereSpieler = 5;
    Spieler& s = g->Spielerliste[5];
    s.Gesamttore = 3, s.Chancen = 4, s.Trefferquote = 0.75;
    g->Teams[2].Platz = 3;
    g->Teams[2].Meister = g->Teams[2].Pokalsieger = kTrue;
    g->Teams[2].Name = "Eigener Klub";
    g->PokalErreicht = "Viertelfinale";
    g->EigeneLiga = 1;
    Saisonhistorie& h = g->Chronik[0];
    h.Jahr = 1, h.Verein = "Alter Klub", h.Vereinsliga = 2, h.Endplatz = 4;
    h.Karrieretore = 7, h.Karrierechancen = 15;
    h.EPokaltitel = kTrue, h.Ligatorschuetzenkoenig = h.EPokaltorschuetzenkoenig = kTrue;
    h.Pokalabschneiden = "1. Runde";

    // Index 1 equals Saisonzaehler, so this is the running season from the live state: the year is
    // the index plus one, and the club's name, league, place and titles are shown, with the career
    // striker's Trefferquote 0.75 as " .7".
    saison::HistorieAnzeige a = saison::historieAnzeige(*g, 1);
    EXPECT_EQ(a.jahr, " 2");
    EXPECT_EQ(a.verein, "Eigener Klub");
    EXPECT_EQ(a.liga, " 1");
    EXPECT_EQ(a.platz, " 3");
    EXPECT_EQ(a.pokal, "Viertelfinale");
    EXPECT_EQ(a.ePokal, "");
    EXPECT_EQ(a.vereinstitel, "Meister, Pokalsieger");
    EXPECT_EQ(a.karriereKopf, true);
    EXPECT_EQ(a.stuermer, "Stürmer 5");
    EXPECT_EQ(a.durchschnitt, " .7");
    EXPECT_EQ(a.torschuetzenkoenig, "");  // empty during the season, even at its end
    EXPECT_TRUE(a.zurueck);
    EXPECT_FALSE(a.vor);

    // Index 0 lies below the counter and reads Chronik[0]; its average is Karrieretore over
    // Karrierechancen, 7/15 giving " .4", and karriereKopf stays unset for a record.
    a = saison::historieAnzeige(*g, 0);
    EXPECT_EQ(a.jahr, " 1");
    EXPECT_EQ(a.verein, "Alter Klub");
    EXPECT_EQ(a.liga, " 2");
    EXPECT_EQ(a.platz, " 4");
    EXPECT_EQ(a.pokal, "1. Runde");
    EXPECT_EQ(a.vereinstitel, "Euro-Pokalsieger");
    EXPECT_FALSE(a.karriereKopf.has_value());
    EXPECT_EQ(a.tore, " 7");
    EXPECT_EQ(a.chancen, " 15");
    EXPECT_EQ(a.durchschnitt, " .4");
    EXPECT_EQ(a.torschuetzenkoenig, "Saison, Euro-Pokal");
    EXPECT_FALSE(a.zurueck);
    EXPECT_TRUE(a.vor);

    // A record with zero chances shows its average as " 0".
    h.Karrierechancen = 0;
    EXPECT_EQ(saison::historieAnzeige(*g, 0).durchschnitt, " 0");

    // The club mode hides every career row and its heading.
    g->KarriereModus = kFalse;
    // In club mode karriereKopf is false rather than unset, and neither the running season nor a
    // record shows career rows.
    a = saison::historieAnzeige(*g, 1);
    EXPECT_FALSE(a.karriereZeilen);
    EXPECT_EQ(a.karriereKopf, false);
    EXPECT_FALSE(saison::historieAnzeige(*g, 0).karriereZeilen);
}

TEST(HistorieText, BrowsingStaysWithinTheSeasonsThatHaveRecords) {
    auto g = makeTwoLeagues(4, 2);
    // von is the shown index, richtung is -1 or +1, and nach is the index shown next; the result
    // stays within 0..Saisonzaehler.
    struct Case { int zaehler, von, richtung, nach; };
    const Case cases[] = {
        {0, 0, -1, 0}, {0, 0, +1, 0},            // first season: nowhere to go
        {3, 3, -1, 2}, {3, 0, -1, 0}, {3, 2, +1, 3}, {3, 3, +1, 3},
        // From the 52nd season on only records 0..50 exist.
        {51, 51, -1, 50}, {51, 50, +1, 51},
        {60, 60, -1, 50}, {60, 50, +1, 60}, {60, 49, +1, 50}, {60, 0, -1, 0},
    };
    // With a counter of 60, stepping back from the running season jumps to record 50, the last one
    // kept, and stepping forward from 50 jumps back to 60.
    for (const Case& c : cases) {
        g->Saisonzaehler = static_cast<Int16>(c.zaehler);
        EXPECT_EQ(saison::historieBlaettern(*g, c.von, c.richtung), c.nach) << c.zaehler << " " << c.von << " " << c.richtung;
    }
    g->Saisonzaehler = 0;
    // In the first season the running season is the only one, so neither direction is offered.
    const saison::HistorieAnzeige a = saison::historieAnzeige(*g, 0);
    EXPECT_EQ(a.jahr, " 1");
    EXPECT_FALSE(a.zurueck);
    EXPECT_FALSE(a.vor);
}

}  // namespace
}  // namespace frb
