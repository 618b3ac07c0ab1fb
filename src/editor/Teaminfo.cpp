/*
 * Builds the club information screen's model from GameState for the club TeaminfoTeam, as texts
 * and coordinates. anzeige fills every field in one pass and leaves the model invalid for a club
 * out of range. placeY and dayX map a place and a matchday onto the graph's twip scale.
 */
#include "editor/Teaminfo.h"

#include <algorithm>
#include <cmath>

#include "league/LigaText.h"

namespace frb::teaminfo {

int arrowOf(int motivation) { return 5 - league::motivationsBild(motivation); }

// The rate is floored, not rounded: 0.456 gives 4.56, then 4, then 0.4. A negative rate goes down,
// so -0.41 gives -0.5.
std::string rateText(double rate) { return league::blankLed(std::floor(rate * 10) / 10); }

// With 18 teams, place 1 lies at 2520 and place 18 at 2520 + 220 x 17 = 6260. A place of 0 lands
// one step above place 1.
double placeY(int p, int n) { return 2520 + (3960.0 / n) * (p - 1); }
// With l = 34, matchday 1 lies at 6960 and matchday 34 at about 9988.
double dayX(int m, int l) { return 6960 + (3120.0 / l) * (m - 1); }

Model anzeige(const GameState& g) {
    Model m;
    const int club = g.TeaminfoTeam;
    if (club < 1 || club > kClubCount) return m;
    m.valid = true;
    const Team& t = g.Teams[club];
    m.title = "Teaminfo: " + t.Name;
    m.offensive = league::blankLed(t.Offensive);
    m.defensive = league::blankLed(t.Defensive);
    m.placeLine = league::blankLed(static_cast<int>(t.Platz)) + " (Saison-Ziel: " +
                  league::blankLed(static_cast<int>(t.Saisonziel)) + ". Platz)";
    m.motivation = "(" + std::to_string(t.Motivation) + ")";
    m.arrow = arrowOf(t.Motivation);
    m.crest = t.Wappen;

    // The matchday is clamped to 0..34 so the per-day arrays are never read past 34.
    const int l = std::clamp<int>(g.LigaSpieltag, 0, 34);
    const int n = g.AnzahlTeams;
    // Results are collected for any league, newest matchday first. The screen uses ownLeague to
    // decide whether to show them.
    for (int d = l; d >= 1; --d) m.results.push_back(t.Ergebniszeilen[d]);
    // Without at least two matchdays or one team there is no graph. The n check also keeps placeY
    // from dividing by zero.
    if (l > 1 && n >= 1) {
        double x = dayX(1, l), y = placeY(t.Platzverlauf[1], n);
        // The first segment is a point at matchday 1.
        m.segments.push_back({x, y, x, y, t.Platzverlauf[1] >= 1});
        for (int d = 2; d <= l; ++d) {
            const double x2 = dayX(d, l), y2 = placeY(t.Platzverlauf[d], n);
            // Each later segment runs from the previous point. It is hidden when its end place is
            // below 1, but the next segment still starts from that hidden point.
            m.segments.push_back({x, y, x2, y2, t.Platzverlauf[d] >= 1});
            x = x2, y = y2;
        }
    }
    m.ownLeague = t.Liga == g.EigeneLiga;
    if (m.ownLeague && n >= 1)
        for (int k = 1; k <= n; ++k) m.grid.push_back({placeY(k, n), league::blankLed(k)});

    // As in the editor, the club's first three strikers by list index are shown.
    for (int s = 1; s <= kStrikerCount && m.strikers.size() < 3; ++s) {
        const Spieler& p = g.Spielerliste[s];
        if (p.Teamnummer != club) continue;
        m.strikers.push_back({p.Name, league::blankLed(static_cast<int>(p.Gesamttore)) + " / " +
                                          league::blankLed(static_cast<int>(p.Chancen)) + " / " +
                                          rateText(p.Trefferquote)});
    }
    return m;
}

}  // namespace frb::teaminfo
