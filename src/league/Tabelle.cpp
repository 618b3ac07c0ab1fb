/*
 * Ranks the user's league and builds the rows, zone marks and title of the table screen.
 * LigaTabelleBerechnen recomputes goal differences from the goals stored on each Team, ranks the
 * total, home and away tables with the same three-key comparison, and writes the places back into
 * the teams. tabellenZeilen only reads those stored places to order and fill its rows, so it shows
 * the ranking from the last LigaTabelleBerechnen call. tabellenZonen and tabellenTitel use only
 * season settings and LigaSpieltag, not club results.
 */
#include "league/Tabelle.h"

#include <algorithm>

#include "league/Spielplan.h"

namespace frb {

namespace {

struct Stand {
    // The three ranking keys in order: points, then goal difference, then goals scored.
    int punkte, differenz, tore;
};

// A strict comparison: two clubs equal in all three keys are neither better than the other, so
// they share a place.
bool besser(const Stand& a, const Stand& b) {
    if (a.punkte != b.punkte) return a.punkte > b.punkte;
    if (a.differenz != b.differenz) return a.differenz > b.differenz;
    return a.tore > b.tore;
}

// A club's place is 1 plus the number of clubs better than it. With points 10, 10 and 7,
// differences 3, 3 and 5, and equal goals, the places are 1, 1 and 3, with no 2. Arrays are
// 1-based and element 0 is unused.
void platzieren(const Stand* stand, int n, int* platz) {
    for (int i = 1; i <= n; ++i) {
        platz[i] = 1;
        for (int j = 1; j <= n; ++j)
            if (j != i && besser(stand[j], stand[i])) ++platz[i];
    }
}

}  // namespace

void LigaTabelleBerechnen(GameState& g) {
    const int n = g.AnzahlTeams;
    if (!league::ligaGroesseGueltig(n)) return;
    // Returns before any write if one slot is not a club, so no table is ever half updated.
    for (int k = 1; k <= n; ++k)
        if (g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount) return;
    auto team = [&](int k) -> Team& { return g.Teams[g.Ligateams[k]]; };

    Stand gesamt[league::kMaxTeams + 1] = {}, heim[league::kMaxTeams + 1] = {}, aus[league::kMaxTeams + 1] = {};
    for (int k = 1; k <= n; ++k) {
        Team& t = team(k);
        // Recomputed on every call before ranking, so the stored differences always match the
        // goals.
        t.Tordifferenz = static_cast<Int16>(t.Tore - t.Gegentore);
        t.HeimTordifferenz = static_cast<Int16>(t.HeimTore - t.HeimGegentore);
        t.AuswaertsTordifferenz = static_cast<Int16>(t.AuswaertsTore - t.AuswaertsGegentore);
        gesamt[k] = {t.Punkte, t.Tordifferenz, t.Tore};
        heim[k] = {t.HeimPunkte, t.HeimTordifferenz, t.HeimTore};
        aus[k] = {t.AuswaertsPunkte, t.AuswaertsTordifferenz, t.AuswaertsTore};
    }
    int pGesamt[league::kMaxTeams + 1] = {}, pHeim[league::kMaxTeams + 1] = {}, pAus[league::kMaxTeams + 1] = {};
    platzieren(gesamt, n, pGesamt);
    platzieren(heim, n, pHeim);
    platzieren(aus, n, pAus);
    // Element 0 stands for "not yet played" and stays 0 before the first matchday.
    const bool verlaufGueltig = g.LigaSpieltag >= 1 && g.LigaSpieltag <= 34;
    for (int k = 1; k <= n; ++k) {
        Team& t = team(k);
        t.Platz = static_cast<Int16>(pGesamt[k]);
        // Element LigaSpieltag is overwritten, so ranking twice on one matchday keeps the later
        // place.
        if (verlaufGueltig) t.Platzverlauf[g.LigaSpieltag] = t.Platz;
        // Saved just before the new place is written, so a second call on the same matchday makes
        // the previous place equal to the current one.
        t.HeimVorplatz = t.HeimPlatz;
        t.HeimPlatz = static_cast<Int16>(pHeim[k]);
        t.AuswaertsVorplatz = t.AuswaertsPlatz;
        t.AuswaertsPlatz = static_cast<Int16>(pAus[k]);
    }
}

std::vector<TabellenZeile> tabellenZeilen(const GameState& g, Ansicht ansicht) {
    std::vector<TabellenZeile> zeilen;
    const int n = g.AnzahlTeams;
    if (!league::ligaGroesseGueltig(n)) return zeilen;
    for (int k = 1; k <= n; ++k)
        if (g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount) return zeilen;
    const std::string eigenerName =
        g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount ? g.Teams[g.EigenesTeam].Name : std::string();
    auto zeile = [&](int c) {
        const Team& t = g.Teams[c];
        TabellenZeile z;
        z.verein = c;
        z.name = t.Name;
        switch (ansicht) {
            case Ansicht::Gesamt:
                z.platz = t.Platz, z.vorplatz = t.Vorplatz;
                z.siege = t.Siege, z.unentschieden = t.Unentschieden, z.niederlagen = t.Niederlagen;
                z.tore = t.Tore, z.gegentore = t.Gegentore, z.differenz = t.Tordifferenz, z.punkte = t.Punkte;
                z.zellen[kString] = t.Verlauf;
                break;
            case Ansicht::Heim:
                z.platz = t.HeimPlatz, z.vorplatz = t.HeimVorplatz;
                z.siege = t.HeimSiege, z.unentschieden = t.HeimUnentschieden, z.niederlagen = t.HeimNiederlagen;
                z.tore = t.HeimTore, z.gegentore = t.HeimGegentore, z.differenz = t.HeimTordifferenz;
                z.punkte = t.HeimPunkte;
                z.zellen[kString] = t.HeimVerlauf;
                break;
            case Ansicht::Auswaerts:
                z.platz = t.AuswaertsPlatz, z.vorplatz = t.AuswaertsVorplatz;
                z.siege = t.AuswaertsSiege, z.unentschieden = t.AuswaertsUnentschieden;
                z.niederlagen = t.AuswaertsNiederlagen;
                z.tore = t.AuswaertsTore, z.gegentore = t.AuswaertsGegentore, z.differenz = t.AuswaertsTordifferenz;
                z.punkte = t.AuswaertsPunkte;
                z.zellen[kString] = t.AuswaertsVerlauf;
                break;
        }
        // Matches played are derived from the view's wins, draws and losses; they are not stored.
        z.spiele = z.siege + z.unentschieden + z.niederlagen;
        z.eigener = c == g.EigenesTeam;
        // eigener compares the club index, fett compares the name.
        z.fett = t.Name == eigenerName;
        z.zellen[kPlatz] = std::to_string(z.platz);
        z.zellen[kPlatzOld] = "(" + std::to_string(z.vorplatz) + ")";
        z.zellen[kListe] = t.Name;
        z.zellen[kLastSeason] = t.Saisonmarke;
        z.zellen[kGew] = std::to_string(z.siege);
        z.zellen[kUn] = std::to_string(z.unentschieden);
        z.zellen[kVer] = std::to_string(z.niederlagen);
        z.zellen[kPkt] = std::to_string(z.punkte);
        z.zellen[kTor1] = std::to_string(z.tore);
        z.zellen[kT] = ":";
        z.zellen[kTor2] = std::to_string(z.gegentore);
        z.zellen[kDif] = std::to_string(z.differenz);
        return z;
    };
    // Place by place, and within a place in key order, as the rows are filled.
    for (int p = 1; p <= n; ++p)
        for (int k = 1; k <= n; ++k) {
            // Builds a full row for each key in each place pass, n² rows for n kept ones. A place
            // outside 1..n never matches, and shared places leave the skipped place numbers empty.
            TabellenZeile z = zeile(g.Ligateams[k]);
            if (z.platz == p) zeilen.push_back(std::move(z));
        }
    return zeilen;
}

TabellenZonen tabellenZonen(const GameState& g) {
    TabellenZonen zonen;
    const int designTop[3] = {7800, 8040, 8160};
    for (int z = 0; z < 3; ++z) zonen.zone[z].bandTop = designTop[z];
    const int n = g.AnzahlTeams;
    const int c = g.CPokalPlaetze, e = g.EPokalPlaetze, a = g.AnzahlAufAbsteiger;
    // Bottom of row r: row 1 runs from 1240 to 1495.
    auto unten = [](int r) { return zeilenTop(r) + kZeilenHoehe; };
    // The line sits 20 twips under the last row, and the band runs from the first row's top down
    // to that line. For rows 1..3: top 1240, line at unten(3) + 20 = 2075, height 835.
    auto setze = [&](TabellenZone& zone, int vonZeile, int bisZeile) {
        zone.linie = true;
        zone.linieY = unten(bisZeile) + 20;
        zone.bandLeft = TabellenZonen::kLinieLeft;
        zone.bandTop = zeilenTop(vonZeile);
        zone.bandHeight = unten(bisZeile) + 20 - zone.bandTop;
    };
    const bool liga1 = g.EigeneLiga == 1;
    if (liga1 && g.CPokalAktiv == kTrue) setze(zonen.zone[0], 1, c);
    if (liga1 && g.EPokalAktiv == kTrue) setze(zonen.zone[1], 1, e);
    // With both cups active, the European zone moves below the champions league places, replacing
    // the call above: with c = 2 and e = 3 it covers rows 3..5.
    if (liga1 && g.EPokalAktiv == kTrue && g.CPokalAktiv == kTrue) setze(zonen.zone[1], c + 1, c + e);
    // In the second league, zone 1 marks the a promotion places.
    if (g.EigeneLiga == 2) setze(zonen.zone[1], 1, a);
    // With n = 18 and a = 3: the line is at unten(15) + 30 = 5445, and the band runs from there to
    // unten(18) + 20 = 6275, a height of 830.
    if (liga1 && g.AnzahlLigen == 2) {
        TabellenZone& rot = zonen.zone[2];
        rot.linie = true;
        rot.linieY = unten(n - a) + 30;
        rot.bandLeft = TabellenZonen::kLinieLeft;
        rot.bandTop = rot.linieY;
        rot.bandHeight = unten(n) + 20 - rot.bandTop;
    }
    return zonen;
}

std::string tabellenTitel(const GameState& g) {
    return g.LigaSpieltag < 1 ? "Tabelle" : "Tabelle vom " + std::to_string(g.LigaSpieltag) + ". Spieltag";
}

}  // namespace frb
