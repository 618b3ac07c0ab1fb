/*
 * Serves the season hub between days: status and kalenderRest only read the state, and weiter
 * marks the next day's competition as being played without moving the position. hubAktivierung
 * makes the hub's changes: it runs the due cup draws and reports them to an optional observer held
 * in a function-local static. It also marks the data changed, applies the once-a-season half-way
 * rating step and records the rounds the user's club has reached.
 */
#include "season/Saisonlauf.h"

#include <algorithm>
#include <utility>

#include "champions/CPokal.h"
#include "cups/EPokal.h"
#include "cups/Pokal.h"
#include "league/LigaText.h"
#include "state/NumberFormat.h"

namespace frb::saison {

namespace {
constexpr int kKalenderTage = 61;  // Saisonkalender(0..61)

const Team* eigenerVerein(const GameState& g) {
    return g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount ? &g.Teams[g.EigenesTeam] : nullptr;
}
}  // namespace

Status status(const GameState& g) {
    static const Team kKeiner;
    // Without a valid user's club a default-built Team is read, so every field is still filled.
    const Team& t = eigenerVerein(g) ? *eigenerVerein(g) : kKeiner;
    Status s;
    s.team = t.Name;
    s.platz = std::to_string(t.Platz);
    s.liga = std::to_string(t.Liga);
    if (g.LigaAktiv == 0) s.platz = s.liga = "/";
    if (g.PokalAktiv == 0) s.pokal = "kein Pokal";
    if (g.EPokalAktiv == 0) s.ePokal = "kein Euro-Pokal";
    if (g.CPokalAktiv == 0) s.cPokal = "keine Champions-League";
    s.gespielt = league::blankLed(static_cast<int>(g.SaisonkalenderPosition)) + " /" +
                 league::blankLed(static_cast<int>(g.SaisonkalenderLaenge));
    // Membership wins over a competition switched off: a cup winner keeps its flag.
    if (t.ImPokal == kTrue) s.pokal = "im Pokal";
    if (t.ImEPokal == kTrue) s.ePokal = "im Euro-Pokal";
    if (t.ImCPokal == kTrue) s.cPokal = "in Champions League";
    // After the three assignments per cup: member gives "im", active non-member "nicht", inactive
    // non-member "kein".
    if (t.ImPokal == 0 && g.PokalAktiv == kTrue) s.pokal = "nicht im Pokal";
    if (t.ImEPokal == 0 && g.EPokalAktiv == kTrue) s.ePokal = "nicht im Euro-Pokal";
    if (t.ImCPokal == 0 && g.CPokalAktiv == kTrue) s.cPokal = "nicht in Champions League";
    return s;
}

std::vector<std::string> kalenderRest(const GameState& g) {
    static const char* const kArt[] = {"", "Saisonspiel", "Pokalspiel", "Euro-Pokalspiel", "Champions League"};
    std::vector<std::string> zeilen;
    const int ende = std::min<int>(g.SaisonkalenderLaenge, kKalenderTage);
    // Starts the day after the position, never before day 1, and stops at the calendar's length or
    // day 61, whichever is smaller.
    for (int d = std::max(1, g.SaisonkalenderPosition + 1); d <= ende; ++d) {
        const int art = g.Saisonkalender[d];
        if (art >= 1 && art <= 4) zeilen.emplace_back(kArt[art]);
    }
    return zeilen;
}

int weiter(GameState& g) {
    const int d = g.SaisonkalenderPosition + 1;
    // The position is not advanced here, so two calls with nothing in between return the same
    // kind.
    if (d < 1 || d > g.SaisonkalenderLaenge || d > kKalenderTage) return 0;
    switch (g.Saisonkalender[d]) {
        case 1: g.LigaSpieltagAktiv = kTrue; return 1;
        case 2: g.PokalRundeAktiv = kTrue; return 2;
        case 3: g.EPokalRundeAktiv = kTrue; return 3;
        case 4: g.CPokalRundeAktiv = kTrue; return 4;
        default: return 0;
    }
}

std::string versionsZeile(int major, int minor, int build) {
    return "Version: " + std::to_string(major) + "." + std::to_string(minor) + " Build: " + std::to_string(build);
}

bool kalenderKomplett(const GameState& g) { return g.SaisonkalenderPosition >= g.SaisonkalenderLaenge; }

namespace {
DrawObserver& drawObserver() {
    // Being a function-local static, an observer once set stays for every later draw until
    // replaced.
    static DrawObserver observer;
    return observer;
}
}  // namespace

Auslosungen auslosungenMachen(GameState& g) {
    Auslosungen a;
    a.pokal = g.PokalAusgelost == 0 && g.PokalAktiv == kTrue && g.PokalBeendet == 0;
    if (a.pokal) PokalAuslosung(g);
    a.ePokal = g.EPokalAusgelost == 0 && g.EPokalAktiv == kTrue && g.EPokalBeendet == 0;
    if (a.ePokal) EPokalAuslosung(g);
    // The group matchdays take their fixtures from the groups, never from a draw.
    a.cPokal = g.CPokalAusgelost == 0 && g.CPokalAktiv == kTrue && g.CPokalBeendet == 0 && g.CPokalRunde > 6;
    if (a.cPokal) CPokalAuslosung(g);
    if ((a.pokal || a.ePokal || a.cPokal) && drawObserver()) drawObserver()(g, a);
    return a;
}

void setDrawObserver(DrawObserver observer) { drawObserver() = std::move(observer); }

void stepRatings(Team& t, int direction) {
    if (direction > 0) {
        t.Offensive = std::min(t.Offensive + 0.1, 8.0);
        t.Defensive = std::min(t.Defensive + 0.1, 7.0);
    } else {
        t.Offensive = std::max(t.Offensive - 0.1, 4.0);
        t.Defensive = std::max(t.Defensive - 0.1, 4.0);
    }
    // 5.8 - 0.1 is 5.6999999999999993, which a save writes as 5.7 and reads
    // back as 5.7000000000000002: kept at the value the save gives back, a
    // loaded game compares ratings exactly as the running one.
    t.Offensive = asWritten(t.Offensive);
    t.Defensive = asWritten(t.Defensive);
}

bool halbzeitAnpassung(GameState& g) {
    // Example: 2 rounds of 18 teams give 18, so the step runs when LigaSpieltag is 17;
    // StaerkeAngepasst keeps it from running twice in a season.
    const int haelfte = static_cast<int>(static_cast<double>(g.AnzahlRunden * g.AnzahlTeams) / 2.0);
    if (haelfte != g.LigaSpieltag + 1 || g.StaerkeAngepasst != 0) return false;
    const int n = std::clamp<int>(g.AnzahlTeams, 0, 36);
    for (int k = 1; k <= n; ++k) {
        const int c = g.Ligateams[k];
        if (c < 1 || c > kClubCount) continue;
        Team& t = g.Teams[c];
        // With target 5, places 1 to 5 gain, 6 to 8 stay, 9 and below lose.
        if (t.Platz <= t.Saisonziel) {
            stepRatings(t, +1);
        } else if (t.Platz > t.Saisonziel + 3) {
            stepRatings(t, -1);
        }
    }
    g.StaerkeAngepasst = kTrue;
    return true;
}

void erreichtSchreiben(GameState& g) {
    const Team* t = eigenerVerein(g);
    if (!t) return;
    static const char* const kPokal[] = {"1. Runde", "Achtelfinale", "Viertelfinale", "Halbfinale", "Finale"};
    if (g.PokalAktiv == kTrue && t->ImPokal == kTrue && g.PokalRunde >= 1 && g.PokalRunde <= 5)
        g.PokalErreicht = kPokal[g.PokalRunde - 1];
    // Two legs a round up to the final.
    if (g.EPokalAktiv == kTrue && t->ImEPokal == kTrue && g.EPokalRunde >= 1 && g.EPokalRunde <= 9)
        g.EPokalErreicht = kPokal[(g.EPokalRunde - 1) / 2];
    // Rounds 1..6 are the group stage, then two legs a round: 7 or 8 gives (r-7)/2+1 = 1,
    // "Achtelfinale", 11 or 12 gives "Halbfinale" and 13 "Finale".
    if (g.CPokalAktiv == kTrue && t->ImCPokal == kTrue && g.CPokalRunde >= 1 && g.CPokalRunde <= 13)
        g.CPokalErreicht = g.CPokalRunde <= 6 ? "Vorrunde" : kPokal[(g.CPokalRunde - 7) / 2 + 1];
}

void hubAktivierung(GameState& g) {
    // The draws run first, then the half-season step, and the rounds reached are written last,
    // from the rounds as the draws left them.
    auslosungenMachen(g);
    g.SpieldatenGeaendert = kTrue;
    halbzeitAnpassung(g);
    erreichtSchreiben(g);
}

}  // namespace frb::saison
