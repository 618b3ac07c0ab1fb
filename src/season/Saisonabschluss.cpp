/*
 * Carries a finished season over into the next on the same GameState. saisonergebnisFlaggen opens
 * the result screens, saisonabschlussBeginnen writes the history record and the strikers' scores,
 * and saisonabschlussBeenden clears statistics, sets up next season's competitions and runs the
 * league turnover. saisonmarkenSetzen then adds cup marks. In the turnover, ratings step against
 * targets over the old Ligateams, ligenTauschen moves clubs and rebuilds Ligateams, and only then
 * are tables cleared and targets computed from the new list.
 */
#include "season/Saisonabschluss.h"

#include <cmath>

#include "base/Random.h"
#include "champions/CPokal.h"
#include "cups/EPokal.h"
#include "cups/Pokal.h"
#include "season/Saisonlauf.h"
#include "season/Saisonziel.h"
#include "season/SiegerWahl.h"
#include "state/NumberFormat.h"

namespace frb::saison {

namespace {
constexpr int kDomestic = 36;

// Accepts 0 as well as 1..kClubCount, so a caller that needs a real club also tests k > 0.
bool vereinGueltig(int k) { return k >= 0 && k <= kClubCount; }

void tabelleZuruecksetzen(GameState& g) {
    for (int k = 1; k <= kDomestic; ++k) {
        Team& t = g.Teams[k];
        t.Platz = 1;
        t.Vorplatz = t.Punkte = t.Tore = t.Gegentore = t.Tordifferenz = 0;
        t.Siege = t.Niederlagen = t.Unentschieden = 0;
        t.Verlauf.clear();
        // A champion's title becomes the "(M)" mark for the new season before the flag is cleared;
        // saisonabschlussBeginnen cleared all marks earlier, so only this season's champion
        // carries it.
        if (t.Meister == kTrue) t.Saisonmarke = "(M)";
        t.Meister = kFalse;
        t.AuswaertsPlatz = t.AuswaertsVorplatz = t.AuswaertsPunkte = t.AuswaertsTore = t.AuswaertsGegentore = 0;
        t.AuswaertsTordifferenz = t.AuswaertsSiege = t.AuswaertsNiederlagen = t.AuswaertsUnentschieden = 0;
        t.AuswaertsVerlauf.clear();
        t.HeimPlatz = t.HeimVorplatz = t.HeimPunkte = t.HeimTore = t.HeimGegentore = 0;
        t.HeimTordifferenz = t.HeimSiege = t.HeimNiederlagen = t.HeimUnentschieden = 0;
        t.HeimVerlauf.clear();
        for (Int16& p : t.Platzverlauf) p = 0;
    }
    for (auto& zeile : g.LigaPaarungen)
        for (Int16& v : zeile) v = 0;
    for (auto& zeile : g.Spieltagstore)
        for (Int16& v : zeile) v = 0;
    for (auto& tag : g.Ligaergebnisse)
        for (auto& paar : tag)
            for (Int16& v : paar) v = 0;
    // Starts at 0, so slot 0's result lines and place history are cleared too.
    for (int k = 0; k <= kDomestic; ++k) {
        for (std::string& z : g.Teams[k].Ergebniszeilen) z.clear();
        for (Int16& p : g.Teams[k].Platzverlauf) p = 0;
    }
}
}  // namespace

void saisonergebnisFlaggen(GameState& g) {
    if (g.CPokalAktiv == kTrue) g.Sieger4Offen = kTrue;
    if (g.EPokalAktiv == kTrue) g.Sieger3Offen = kTrue;
    if (g.PokalAktiv == kTrue) g.Sieger2Offen = kTrue;
    if (g.LigaAktiv == kTrue) g.SiegerOffen = kTrue, g.TabelleOffen = kTrue;
}

void bewertungenBerechnen(GameState& g) {
    for (int s = 1; s <= kStrikerCount; ++s) {
        Spieler& sp = g.Spielerliste[s];
        // Example: a hit rate of 0.256 gives 25 after truncation; with 40 chances and 10 goals the
        // score is 75, and a striker of a first-league club gets 275.
        int wert = static_cast<int>(std::trunc(sp.Trefferquote * 100)) + sp.Chancen + sp.Gesamttore;
        if (vereinGueltig(sp.Teamnummer) && sp.Teamnummer > 0 && g.Teams[sp.Teamnummer].Liga == 1) wert += 200;
        sp.Bewertung = static_cast<Int16>(wert);
    }
    g.Spielerliste[0].Bewertung = 0;
}

void saisonabschlussBeginnen(GameState& g) {
    for (int k = 1; k <= kDomestic; ++k) g.Teams[k].Saisonmarke.clear();
    if (Saisonhistorie* h = chronikEintrag(g)) {
        // The record gets the counter plus one; the counter itself goes up only at the end of
        // saisonabschlussBeenden.
        h->Jahr = static_cast<Int16>(g.Saisonzaehler + 1);
        h->Vereinsliga = g.EigeneLiga;
        const Team& eigen = g.Teams[vereinGueltig(g.EigenesTeam) ? g.EigenesTeam : 0];
        h->Endplatz = eigen.Platz;
        h->Verein = eigen.Name;
        h->Vereinsnummer = g.EigenesTeam;
        h->Stuermerplatz = g.KarriereStuermerNr;
        const bool stuermerOk = g.KarriereSpieler >= 0 && g.KarriereSpieler <= kStrikerCount + 1;
        const Spieler& s = g.Spielerliste[stuermerOk ? g.KarriereSpieler : 0];
        h->Karrieretore = s.Gesamttore;
        h->Karrierechancen = s.Chancen;
        h->Pokalabschneiden = g.PokalErreicht;
        h->EPokalabschneiden = g.EPokalErreicht;
        h->CPokalabschneiden = g.CPokalErreicht;
    }
    // The rounds reached were copied into the record above and are only now cleared for the next
    // season.
    g.PokalErreicht.clear();
    g.EPokalErreicht.clear();
    g.CPokalErreicht.clear();
    // Clearing StaerkeAngepasst lets halbzeitAnpassung run again next season.
    g.StaerkeAngepasst = kFalse;
    g.ReserveMerker2 = kFalse;
    Randomize();
    g.PokalBeendet = kFalse;
    g.EPokalBeendet = kFalse;
    bewertungenBerechnen(g);
}

bool karriereAngeboteFaellig(const GameState& g) { return g.KarriereModus == kTrue; }

void staerkenAnpassen(GameState& g) {
    const int n = g.AnzahlTeams;
    for (int k = 1; k <= n && k <= kDomestic; ++k) {
        if (g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount) continue;
        Team& t = g.Teams[g.Ligateams[k]];
        // Strict comparison both ways: with target 5, places 1 to 4 step up, place 5 stays, 6 and
        // below step down.
        if (t.Platz < t.Saisonziel) {
            stepRatings(t, +1);
        } else if (t.Platz > t.Saisonziel) {
            stepRatings(t, -1);
        }
    }
}

void ligenTauschen(GameState& g) {
    if (g.AnzahlLigen == 2)
        for (int k = 1; k <= kDomestic; ++k) {
            Team& t = g.Teams[k];
            // Relegation is applied before promotion on the same club, and both flags are cleared,
            // so a second call moves no one.
            if (t.Absteiger == kTrue) t.Liga = 2, t.Absteiger = kFalse;
            if (t.Aufsteiger == kTrue) t.Saisonmarke = "(A)", t.Liga = 1, t.Aufsteiger = kFalse;
        }
    const bool eigenOk = g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount;
    g.EigeneLiga = eigenOk && g.Teams[g.EigenesTeam].Liga == 2 ? 2 : 1;
    int n = 0;
    // Ligateams is filled in club number order up to AnzahlTeams; example: league 2 holding clubs
    // 19..36 with own club 21 gives Ligateams[3] = 21 and key number 3.
    for (int k = 1; k <= kDomestic && n < g.AnzahlTeams; ++k) {
        if (g.Teams[k].Liga != g.EigeneLiga) continue;
        g.Ligateams[++n] = static_cast<Int16>(k);
        if (k == g.EigenesTeam) g.EigeneSchluesselzahl = static_cast<Int16>(n);
    }
}

void saisonabschlussBeenden(GameState& g) {
    for (int s = 0; s <= kStrikerCount; ++s) {
        Spieler& sp = g.Spielerliste[s];
        sp.Trefferquote = 0.0;
        sp.Gesamttore = sp.Ligatore = sp.Pokaltore = sp.EPokaltore = sp.CPokaltore = 0;
        sp.Reservezaehler = sp.Chancen = sp.Rang = 0;
    }
    if (g.PokalAktiv == kTrue)
        for (int k = 1; k <= kDomestic; ++k)
            if (g.Teams[k].ImPokal == kTrue) g.Teams[k].EPokalStartrecht = kTrue;
    if (g.CPokalAktiv == kTrue) nextSeasonChampionsField(g);
    if (g.EPokalAktiv == kTrue) nextSeasonEuroField(g);
    if (g.LigaAktiv == kTrue) {
        staerkenAnpassen(g);
        ligenTauschen(g);
        tabelleZuruecksetzen(g);
        g.LigaSpieltag = 0;
        SaisonzielBerechnen(g);
    }
    if (g.PokalAktiv == kTrue) nextSeasonCupField(g);
    for (int k = 1; k <= kClubCount; ++k) {
        Team& t = g.Teams[k];
        t.CPokalsieger = t.EPokalsieger = t.Pokalsieger = t.Meister = kFalse;
        t.Motivation = 50;
    }
    for (Bool16& m : g.MeldungGezeigt) m = kFalse;
    g.PokalReserveZahl = 0;
    // The history keeps 51 seasons, the count goes on (and stops at its limit).
    countUp(g.Saisonzaehler);
    g.AufAbstiegBerechnet = kFalse;
    g.SaisonkalenderPosition = 0;
}

void saisonmarkenSetzen(GameState& g) {
    // Order matters: "(E)" overwrites any mark while "(CL)" fills only an empty one, so an "(M)"
    // or "(A)" gives way to "(E)" but survives "(CL)".
    for (int k = 1; k <= kDomestic; ++k)
        if (g.Teams[k].ImEPokal == kTrue) g.Teams[k].Saisonmarke = "(E)";
    for (int k = 1; k <= kDomestic; ++k)
        if (g.Teams[k].ImCPokal == kTrue && g.Teams[k].Saisonmarke.empty()) g.Teams[k].Saisonmarke = "(CL)";
}

}  // namespace frb::saison
