#include "league/Tabelle.h"

#include <algorithm>

#include "league/Spielplan.h"

namespace frb {

namespace {

struct Stand {
    int punkte, differenz, tore;
};

bool besser(const Stand& a, const Stand& b) {
    if (a.punkte != b.punkte) return a.punkte > b.punkte;
    if (a.differenz != b.differenz) return a.differenz > b.differenz;
    return a.tore > b.tore;
}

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
    for (int k = 1; k <= n; ++k)
        if (g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount) return;
    auto team = [&](int k) -> Team& { return g.Teams[g.Ligateams[k]]; };

    Stand gesamt[league::kMaxTeams + 1] = {}, heim[league::kMaxTeams + 1] = {}, aus[league::kMaxTeams + 1] = {};
    for (int k = 1; k <= n; ++k) {
        Team& t = team(k);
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
        if (verlaufGueltig) t.Platzverlauf[g.LigaSpieltag] = t.Platz;
        t.HeimVorplatz = t.HeimPlatz;
        t.HeimPlatz = static_cast<Int16>(pHeim[k]);
        t.AuswaertsVorplatz = t.AuswaertsPlatz;
        t.AuswaertsPlatz = static_cast<Int16>(pAus[k]);
    }
}

std::vector<TabellenZeile> tabellenZeilen(const GameState& g) {
    std::vector<TabellenZeile> zeilen;
    const int n = g.AnzahlTeams;
    if (!league::ligaGroesseGueltig(n)) return zeilen;
    for (int k = 1; k <= n; ++k)
        if (g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount) return zeilen;
    for (int k = 1; k <= n; ++k) {
        const int c = g.Ligateams[k];
        const Team& t = g.Teams[c];
        TabellenZeile z;
        z.platz = t.Platz;
        z.vorplatz = t.Vorplatz;
        z.verein = c;
        z.name = t.Name;
        z.siege = t.Siege, z.unentschieden = t.Unentschieden, z.niederlagen = t.Niederlagen;
        z.spiele = z.siege + z.unentschieden + z.niederlagen;
        z.tore = t.Tore, z.gegentore = t.Gegentore, z.differenz = t.Tore - t.Gegentore;
        z.punkte = t.Punkte;
        z.eigener = c == g.EigenesTeam;
        zeilen.push_back(std::move(z));
    }
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const TabellenZeile& a, const TabellenZeile& b) { return a.platz < b.platz; });
    return zeilen;
}

}  // namespace frb
