/*
 * Gives each valid club of the league list a target of 1 plus the listed clubs with strictly
 * higher attack, capped at 16; example: attacks 7.0, 6.5, 6.5, 6.0 give 1, 2, 2, 4.
 */
#include "season/Saisonziel.h"

namespace frb {

void SaisonzielBerechnen(GameState& g) {
    const int n = g.AnzahlTeams;
    if (n < 1 || n > 36) return;
    auto club = [&](int k) -> Team* {
        const int t = g.Ligateams[k];
        return (t >= 1 && t <= kClubCount) ? &g.Teams[t] : nullptr;
    };
    for (int k = 1; k <= n; ++k)
        if (Team* t = club(k)) t->Saisonziel = 1;
    for (int k = 1; k <= n; ++k) {
        Team* t = club(k);
        if (!t) continue;
        for (int j = 1; j <= n; ++j) {
            const Team* o = club(j);
            if (j != k && o && t->Offensive < o->Offensive) ++t->Saisonziel;
        }
        if (t->Saisonziel > 16) t->Saisonziel = 16;
    }
}

}  // namespace frb
