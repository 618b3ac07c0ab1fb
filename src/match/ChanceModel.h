#pragma once
// The chance model of a match computed without display, as the league's
// other matches and the cup ties the user does not play use it: chance
// counts in two variants, striker slots, and the chances themselves.
#include "state/GameState.h"

namespace frb::chance {

// The national cup and the league give every side at least one chance; the
// two European competitions start their roll at 0.
enum class Variant { AtLeastOne, FromZero };

// Chance counts of a computed match into SimChancenHeim and SimChancenGast:
// ChanceNum 1..5 gives exactly that many to each side; 0 rolls them from
// the attack ratings, one more for a motivation lead of more than 10, and
// one more for the home side when HomeAd is 1.
void drawChanceCounts(GameState& g, const Team& home, const Team& away, Variant v);

// Striker slot 1..3 of a shooter roll k = Int(Rnd x 6): 3:2:1 for slots 1, 2, 3.
int slotOfRoll(int k);

// The three striker slots of a side: the first three players of the club
// in table order; slots without a player hold 0.
void firstStrikers(const GameState& g, int club, Spielteam& side);

// The season counter of the competition a goal counts in besides
// Spieler.Gesamttore (Ligatore, Pokaltore, ...).
using GoalCounter = Int16 Spieler::*;

// Plays `chances` chances of `attack` against `defence` with the strikers of
// `side`; every chance counts on its shooter, a goal (A > D strictly) also in
// his total and competition counters. Returns the goals.
int playChances(GameState& g, int chances, const Team& attack, const Team& defence, const Spielteam& side,
                GoalCounter competitionGoals);

// A computed match of club home against club away, without a deciding goal:
// chance counts, striker slots (AktuellesSpiel(1) and (2) as scratch), home
// chances, then away chances.
void computeTie(GameState& g, int home, int away, Variant v, GoalCounter competitionGoals, Int16& homeGoals,
                Int16& awayGoals);

}  // namespace frb::chance
