/*
 * Plays and books one league matchday. ErgebnisseBerechnen first checks the matchday number, the
 * pairings and their club slots, and returns a message before writing anything if a check fails.
 * It then fills Spieltagstore: the user's pairing takes the entered score, every other pairing
 * goes through the chance model. Only after that does it book each result into the tables, result
 * lines and motivations. The league functions at the end serve the results screen: a load flag,
 * one computation per activation, the ordered lines, the title and the step forward.
 */
#include "league/Ergebnisse.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "league/LigaText.h"
#include "league/Spielplan.h"
#include "match/ChanceModel.h"

namespace frb {
namespace league {

namespace {

// Adds in int and narrows the sum back to the 16-bit counter.
void punkte(Int16& feld, int plus) { feld = static_cast<Int16>(feld + plus); }

}  // namespace

void spielSimulieren(GameState& g, int heim, int gast, Int16& toreHeim, Int16& toreGast) {
    // The league rolls its chances as the national cup does; its goals count as league goals.
    chance::computeTie(g, heim, gast, chance::Variant::AtLeastOne, &Spieler::Ligatore, toreHeim, toreGast);
}

void ergebnisBuchen(GameState& g, int heim, int gast, int g1, int g2, int spieltag) {
    Team& h = g.Teams[heim];
    Team& a = g.Teams[gast];
    // A win is worth 3 points and a draw 1 to each side. The form strings record '+', '~' or '-'
    // in both the total string and the home or away string.
    if (g1 > g2) {
        punkte(h.Punkte, 3), punkte(h.HeimPunkte, 3), punkte(h.Siege, 1), punkte(h.HeimSiege, 1);
        h.Verlauf += '+', h.HeimVerlauf += '+';
        punkte(a.Niederlagen, 1), punkte(a.AuswaertsNiederlagen, 1);
        a.Verlauf += '-', a.AuswaertsVerlauf += '-';
    } else if (g1 == g2) {
        punkte(h.Punkte, 1), punkte(h.HeimPunkte, 1), punkte(h.Unentschieden, 1), punkte(h.HeimUnentschieden, 1);
        h.Verlauf += '~', h.HeimVerlauf += '~';
        punkte(a.Punkte, 1), punkte(a.AuswaertsPunkte, 1), punkte(a.Unentschieden, 1);
        punkte(a.AuswaertsUnentschieden, 1);
        a.Verlauf += '~', a.AuswaertsVerlauf += '~';
    } else {
        punkte(h.Niederlagen, 1), punkte(h.HeimNiederlagen, 1);
        h.Verlauf += '-', h.HeimVerlauf += '-';
        punkte(a.Punkte, 3), punkte(a.AuswaertsPunkte, 3), punkte(a.Siege, 1), punkte(a.AuswaertsSiege, 1);
        a.Verlauf += '+', a.AuswaertsVerlauf += '+';
    }
    // Goals count both in the totals and in the home or away columns.
    punkte(h.Tore, g1), punkte(h.Gegentore, g2), punkte(h.HeimTore, g1), punkte(h.HeimGegentore, g2);
    punkte(a.Tore, g2), punkte(a.Gegentore, g1), punkte(a.AuswaertsTore, g2), punkte(a.AuswaertsGegentore, g1);

    // Since blankLed adds a blank before non-negative numbers, a 2:1 gives "A - B = 2 : 1". Both
    // clubs store the same line under this matchday.
    const std::string zeile = h.Name + " - " + a.Name + " =" + blankLed(g1) + " :" + blankLed(g2);
    h.Ergebniszeilen[spieltag] = zeile;
    a.Ergebniszeilen[spieltag] = zeile;

    // Saves the place from before this booking; the booking itself does not change Platz.
    h.Vorplatz = h.Platz;
    a.Vorplatz = a.Platz;

    // Motivation: a win is worth more against a stronger or higher-placed
    // side; in a draw the favourite gives a little to the other.
    const bool hStaerker = h.Offensive > a.Offensive;
    const bool aStaerker = a.Offensive > h.Offensive;
    const bool hHoeher = h.Platz < a.Platz;
    const bool aHoeher = a.Platz < h.Platz;
    // Example: the home side wins 2:0 against an opponent that is stronger and placed higher. Then
    // delta = 15, home gains 15 + 2 and away loses 17. In a draw where the home side is stronger
    // and higher, delta = -4.
    int delta = 0;  // change of H; A changes by the opposite
    if (g1 > g2) {
        delta = 5 + (aStaerker ? 5 : 0) + (aHoeher ? 5 : 0);
    } else if (g1 < g2) {
        delta = -5 - (hStaerker ? 5 : 0) - (hHoeher ? 5 : 0);
    } else {
        delta = (hStaerker ? -2 : 0) + (aStaerker ? 2 : 0) + (hHoeher ? -2 : 0) + (aHoeher ? 2 : 0);
    }
    const int mh = h.Motivation + delta + g1 - g2;
    const int ma = a.Motivation - delta + g2 - g1;
    // Motivation is kept within 0..100 on both sides.
    h.Motivation = static_cast<Int16>(std::clamp(mh, 0, 100));
    a.Motivation = static_cast<Int16>(std::clamp(ma, 0, 100));
}

}  // namespace league

std::string ErgebnisseBerechnen(GameState& g) {
    const int n = g.AnzahlTeams;
    if (!league::ligaGroesseGueltig(n))
        return "Für " + std::to_string(n) + " Mannschaften gibt es keinen Spielplan.";
    // There are two rounds of n - 1 matchdays, so n = 18 allows matchdays 1..34.
    if (g.LigaSpieltag < 1 || g.LigaSpieltag > (n - 1) * 2)
        return "Der " + std::to_string(g.LigaSpieltag) + ". Spieltag liegt außerhalb der Saison.";
    const int paare = n / 2;
    int eigene = 0;
    // Marks every league slot already used, so a slot appearing twice on one matchday is refused.
    bool gesehen[league::kMaxTeams + 1] = {};
    for (int i = 1; i <= paare; ++i) {
        for (int s = 1; s <= 2; ++s) {
            const int k = g.LigaPaarungen[i][s];
            if (k < 1 || k > n || gesehen[k] || g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount)
                return "Die Paarungen des " + std::to_string(g.LigaSpieltag) +
                       ". Spieltags sind unvollständig.";
            gesehen[k] = true;
        }
        // Counts the pairings that contain EigenesSpielHeim. Exactly one must do so.
        if (g.LigaPaarungen[i][1] == g.EigenesSpielHeim || g.LigaPaarungen[i][2] == g.EigenesSpielHeim) ++eigene;
    }
    // Without its pairing the user's score would silently give way to a
    // simulated one.
    if (eigene != 1)
        return "Das eigene Spiel steht nicht unter den Paarungen des " + std::to_string(g.LigaSpieltag) +
               ". Spieltags.";

    Randomize();
    for (int i = 1; i <= paare; ++i) {
        // Reset first. The user's pairing then copies the entered score and draws nothing.
        g.Spieltagstore[i][1] = 0;
        g.Spieltagstore[i][2] = 0;
        if (g.LigaPaarungen[i][1] == g.EigenesSpielHeim || g.LigaPaarungen[i][2] == g.EigenesSpielHeim) {
            g.Spieltagstore[i][1] = g.ToreTeam1;
            g.Spieltagstore[i][2] = g.ToreTeam2;
        } else {
            // LigaPaarungen holds league slots, and Ligateams maps each slot to its club index.
            league::spielSimulieren(g, g.Ligateams[g.LigaPaarungen[i][1]], g.Ligateams[g.LigaPaarungen[i][2]],
                                    g.Spieltagstore[i][1], g.Spieltagstore[i][2]);
        }
    }
    // Booked only after all are decided: every chance count above saw the
    // motivations from before the matchday.
    for (int b = 1; b <= paare; ++b) {
        const int g1 = g.Spieltagstore[b][1];
        const int g2 = g.Spieltagstore[b][2];
        // Stored per matchday and per pairing, in the same order as LigaPaarungen.
        g.Ligaergebnisse[g.LigaSpieltag][b][1] = static_cast<Int16>(g1);
        g.Ligaergebnisse[g.LigaSpieltag][b][2] = static_cast<Int16>(g2);
        league::ergebnisBuchen(g, g.Ligateams[g.LigaPaarungen[b][1]], g.Ligateams[g.LigaPaarungen[b][2]], g1, g2,
                               g.LigaSpieltag);
    }
    g.LigaSpieltagAktiv = kFalse;
    return {};
}

namespace league {

// The next activation computes again.
void ergebnisseLaden(GameState& g) { g.ErgebnisseBerechnet = kFalse; }

std::string ergebnisseAktivieren(GameState& g) {
    // Any non-zero value means the matchday is already booked, so repeated activations book it
    // only once.
    if (g.ErgebnisseBerechnet != 0) return {};
    std::string fehler = ErgebnisseBerechnen(g);
    // A refused matchday booked nothing, so it may be tried again.
    if (fehler.empty()) g.ErgebnisseBerechnet = kTrue;
    return fehler;
}

std::vector<ErgebnisZeile> ergebnisZeilen(const GameState& g) {
    std::vector<ErgebnisZeile> zeilen;
    const int n = g.AnzahlTeams;
    if (!ligaGroesseGueltig(n)) return zeilen;
    // A slot outside 1..n gives club 0, and a club outside 1..kClubCount gives an empty name.
    auto verein = [&](int k) { return k >= 1 && k <= n ? g.Ligateams[k] : 0; };
    auto name = [&](int c) { return c >= 1 && c <= kClubCount ? g.Teams[c].Name : std::string(); };
    for (int i = 1; i <= n / 2; ++i) {
        ErgebnisZeile z;
        z.pairing = i;
        z.heimVerein = verein(g.LigaPaarungen[i][1]);
        z.gastVerein = verein(g.LigaPaarungen[i][2]);
        z.heimName = name(z.heimVerein);
        z.gastName = name(z.gastVerein);
        // Plain to_string, so the scores carry no leading blank, unlike the stored result lines.
        z.tore1 = std::to_string(g.Spieltagstore[i][1]);
        z.tore2 = std::to_string(g.Spieltagstore[i][2]);
        zeilen.push_back(std::move(z));
    }
    // An EigenesTeam out of range gives an empty name. That name can match only a row whose club
    // is out of range.
    eigeneZuerst(zeilen, name(g.EigenesTeam));
    return zeilen;
}

std::string ergebnisTitel(const GameState& g) { return " " + std::to_string(g.LigaSpieltag) + ". Spieltag"; }

void ergebnisseWeiter(GameState& g) {
    g.LigaSpieltagAktiv = kFalse;
    // Sets the save name, so the save that follows goes to the autosave slot.
    g.Spielstandname = "autosave";
}

}  // namespace league
}  // namespace frb
