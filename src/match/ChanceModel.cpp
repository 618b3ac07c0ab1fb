/*
 * Computes a match without display: computeTie clears both scores, draws the chance counts into
 * GameState, fills the striker slots of AktuellesSpiel 1 and 2 with each club's first three
 * players, then plays the home chances and the away chances. Each chance rolls an attack value
 * against a defence value; shooters found in Spielerliste get their chance, goal and hit-rate
 * counters updated.
 */
#include "match/ChanceModel.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"

namespace frb::chance {

namespace {
// Floor of Rnd times times: with times 7 and Rnd 0.5, floor(3.5) = 3.
int roll(double times) { return static_cast<int>(std::floor(Rnd() * times)); }
}  // namespace

void drawChanceCounts(GameState& g, const Team& home, const Team& away, Variant v) {
    if (g.ChanceNum >= 1 && g.ChanceNum <= 5) {
        g.SimChancenHeim = g.ChanceNum;
        g.SimChancenGast = g.ChanceNum;
        return;
    }
    // With Offensive 6 and Rnd 0.9, floor(5.4) = 5, plus 1 under AtLeastOne gives 6 chances before
    // the motivation and home bonuses.
    const int extra = v == Variant::AtLeastOne ? 1 : 0;
    int h = roll(home.Offensive) + extra;
    int a = roll(away.Offensive) + extra;
    if (home.Motivation > away.Motivation + 10) ++h;
    if (away.Motivation > home.Motivation + 10) ++a;
    if (g.HomeAd == 1) ++h;
    // A damaged rating must not turn into a negative or endless count.
    g.SimChancenHeim = static_cast<Int16>(std::clamp(h, 0, 1000));
    g.SimChancenGast = static_cast<Int16>(std::clamp(a, 0, 1000));
}

// k 0 maps to slot 3, k 1 or 2 to slot 2, and k 3 or above to slot 1.
int slotOfRoll(int k) { return k == 0 ? 3 : (k <= 2 ? 2 : 1); }

void firstStrikers(const GameState& g, int club, Spielteam& side) {
    int slot = 1;
    // Cleared first so that a club with fewer than three players leaves 0 in its empty slots
    // instead of strikers from an earlier match.
    for (int k = 1; k <= 3; ++k) side.Stuermer[k] = 0;
    for (int s = 1; s <= kStrikerCount && slot <= 3; ++s)
        if (g.Spielerliste[s].Teamnummer == club) side.Stuermer[slot++] = static_cast<Int16>(s);
}

int playChances(GameState& g, int chances, const Team& attack, const Team& defence, const Spielteam& side,
                GoalCounter competitionGoals) {
    int goals = 0;
    for (int c = 0; c < chances; ++c) {
        const int shooter = side.Stuermer[slotOfRoll(roll(6))];
        // A slot holding 0, or an index outside the player table, gives no shooter.
        Spieler* s = shooter >= 1 && shooter <= kStrikerCount ? &g.Spielerliste[shooter] : nullptr;
        if (s) countUp(s->Chancen);
        g.AngriffsWert = attack.Offensive * 10 * Rnd();
        g.AbwehrWert = defence.Defensive * 10 * Rnd();
        const bool goal = g.AngriffsWert > g.AbwehrWert;
        if (goal) ++goals;
        if (!s) continue;  // a club short of strikers still has its chance
        if (goal) {
            countUp(s->Gesamttore);
            countUp(s->*competitionGoals);
        }
        s->Trefferquote = static_cast<double>(s->Gesamttore) / s->Chancen;
    }
    return goals;
}

void computeTie(GameState& g, int home, int away, Variant v, GoalCounter competitionGoals, Int16& homeGoals,
                Int16& awayGoals) {
    homeGoals = 0;
    awayGoals = 0;
    const Team& h = g.Teams[home];
    const Team& a = g.Teams[away];
    drawChanceCounts(g, h, a, v);
    firstStrikers(g, home, g.AktuellesSpiel[1]);
    firstStrikers(g, away, g.AktuellesSpiel[2]);
    homeGoals = static_cast<Int16>(playChances(g, g.SimChancenHeim, h, a, g.AktuellesSpiel[1], competitionGoals));
    awayGoals = static_cast<Int16>(playChances(g, g.SimChancenGast, a, h, g.AktuellesSpiel[2], competitionGoals));
}

}  // namespace frb::chance
