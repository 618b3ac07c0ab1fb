#include "league/Meldungen.h"

namespace frb::league {

namespace {
const Team* rivale(const GameState& g, int liga, int platz) {
    // Clubs sharing a place have equal points, so the first one found serves.
    for (int c = 1; c <= 36; ++c)
        if (g.Teams[c].Liga == liga && g.Teams[c].Platz == platz) return &g.Teams[c];
    return nullptr;
}
}  // namespace

std::vector<int> faelligeMeldungen(const GameState& g) {
    std::vector<int> faellig;
    if (g.EigenesTeam < 1 || g.EigenesTeam > 36) return faellig;
    const Team& eigen = g.Teams[g.EigenesTeam];
    const int p = eigen.Platz, P = eigen.Punkte;
    const int n = g.AnzahlTeams, a = g.AnzahlAufAbsteiger, e = g.EPokalPlaetze;
    const int rest = 3 * (g.AnzahlSpieltage - g.LigaSpieltag);
    const bool liga1 = g.EigeneLiga == 1, liga2 = g.EigeneLiga == 2;
    // Without a second league nobody goes down, so nothing is said about it.
    const bool abstieg = liga1 && g.AnzahlLigen == 2;
    const int l = g.CPokalAktiv == kTrue ? e + 2 : e;

    struct Test {
        bool gilt;
        int liga, platz;
        bool rivaleVorn;  // the rival must stay ahead (else the user must)
    };
    const Test tests[kMeldungen] = {
        {abstieg && p > n - a, 1, p - 1, true},
        {liga2 && p <= a, 2, a + 1, false},
        {abstieg && p > n / 2 && p <= n - a, 1, n - a + 1, false},
        {g.EPokalAktiv == kTrue && liga1 && p <= l, 1, l + 1, false},
        {liga2 && p > a, 2, a, true},
        {g.CPokalAktiv == kTrue && liga1 && p < 3, 1, 3, false},
        {liga1 && p == 1, 1, 2, false},
    };
    for (int k = 0; k < kMeldungen; ++k) {
        const Test& t = tests[k];
        if (g.MeldungGezeigt[k] != kFalse || !t.gilt) continue;
        const Team* r = rivale(g, t.liga, t.platz);
        if (!r) continue;
        const bool entschieden = t.rivaleVorn ? r->Punkte > P + rest : P > r->Punkte + rest;
        if (entschieden) faellig.push_back(k);
    }
    return faellig;
}

const char* meldungText(int k) {
    static const char* const kText[kMeldungen] = {
        "Leider ist der Abstieg damit besiegelt!",
        "Herzlichen Glückwunsch! Der Aufstieg ist gesichert!",
        "Der Vorstand ist beruhigt. Der Klassenerhalt ist gesichert!",
        "Herzlichen Glückwunsch! Das Team hat sich für den Euro-Pokal qualifiziert!",
        // Kept letter for letter as the game has always shown it.
        "Schade, schade! Leider ist der Aufstieg nciht mehr möglich.",
        "Herzlichen Glückwunsch! Das Team hat sich für die Champions-League qualifiziert!",
        "Herzlichen Glückwunsch zur Meisterschaft",
    };
    return k >= 0 && k < kMeldungen ? kText[k] : "";
}

}  // namespace frb::league
