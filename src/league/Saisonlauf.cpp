/*
 * Reads the game state for the season screen and moves the season calendar forward. status builds
 * the texts for the user's club: name, place, league, the three cups and the calendar position.
 * kalenderRest lists the events still to come after the current position. weiter looks at the next
 * day and switches on the flag of its competition; it does not move SaisonkalenderPosition.
 */
#include "league/Saisonlauf.h"

#include <algorithm>

#include "league/LigaText.h"

namespace frb::saison {

namespace {
constexpr int kKalenderTage = 61;  // Saisonkalender(0..61)

const Team* eigenerVerein(const GameState& g) {
    return g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount ? &g.Teams[g.EigenesTeam] : nullptr;
}
}  // namespace

Status status(const GameState& g) {
    // Used when EigenesTeam is out of range, so the texts come from a default Team.
    static const Team kKeiner;
    const Team& t = eigenerVerein(g) ? *eigenerVerein(g) : kKeiner;
    Status s;
    s.team = t.Name;
    s.platz = std::to_string(t.Platz);
    s.liga = std::to_string(t.Liga);
    // With the league switched off, place and league both show "/".
    if (g.LigaAktiv == 0) s.platz = s.liga = "/";
    if (g.PokalAktiv == 0) s.pokal = "kein Pokal";
    if (g.EPokalAktiv == 0) s.ePokal = "kein Euro-Pokal";
    if (g.CPokalAktiv == 0) s.cPokal = "keine Champions-League";
    // For example, position 12 of 40 reads " 12 / 40".
    s.gespielt = league::blankLed(static_cast<int>(g.SaisonkalenderPosition)) + " /" +
                 league::blankLed(static_cast<int>(g.SaisonkalenderLaenge));
    // Membership wins over a competition switched off: a cup winner keeps its flag.
    if (t.ImPokal == kTrue) s.pokal = "im Pokal";
    if (t.ImEPokal == kTrue) s.ePokal = "im Euro-Pokal";
    if (t.ImCPokal == kTrue) s.cPokal = "in Champions League";
    // The "nicht im" texts apply only while the competition is active. A club outside a
    // switched-off competition keeps the "kein" text.
    if (t.ImPokal == 0 && g.PokalAktiv == kTrue) s.pokal = "nicht im Pokal";
    if (t.ImEPokal == 0 && g.EPokalAktiv == kTrue) s.ePokal = "nicht im Euro-Pokal";
    if (t.ImCPokal == 0 && g.CPokalAktiv == kTrue) s.cPokal = "nicht in Champions League";
    return s;
}

std::vector<std::string> kalenderRest(const GameState& g) {
    static const char* const kArt[] = {"", "Saisonspiel", "Pokalspiel", "Euro-Pokalspiel", "Champions League"};
    std::vector<std::string> zeilen;
    const int ende = std::min<int>(g.SaisonkalenderLaenge, kKalenderTage);
    // Starts at the day after the current position, never earlier than day 1, and stops at the
    // calendar's length or day 61. Days whose type is outside 1..4 give no line.
    for (int d = std::max(1, g.SaisonkalenderPosition + 1); d <= ende; ++d) {
        const int art = g.Saisonkalender[d];
        if (art >= 1 && art <= 4) zeilen.emplace_back(kArt[art]);
    }
    return zeilen;
}

// Returns the type 1..4 of the next day after setting its active flag. It returns 0 and sets
// nothing when that day lies outside the calendar or has no known type.
int weiter(GameState& g) {
    const int d = g.SaisonkalenderPosition + 1;
    if (d < 1 || d > g.SaisonkalenderLaenge || d > kKalenderTage) return 0;
    switch (g.Saisonkalender[d]) {
        case 1: g.LigaSpieltagAktiv = kTrue; return 1;
        case 2: g.PokalRundeAktiv = kTrue; return 2;
        case 3: g.EPokalRundeAktiv = kTrue; return 3;
        case 4: g.CPokalRundeAktiv = kTrue; return 4;
        default: return 0;
    }
}

}  // namespace frb::saison
