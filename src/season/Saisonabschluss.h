#pragma once
// The season's end in rules: what "Saisonergebnis" opens, and the rollover
// that turns the finished season into the next one on the same game state.
#include "state/GameState.h"

namespace frb::saison {

// "Saisonergebnis": the open flags of the winner screens of the competitions
// played and, with the league, of the final table. The screens open in the
// order champions league, European cup, national cup, league, table.
void saisonergebnisFlaggen(GameState& g);

// The rollover up to the career offers: season marks cleared, the season's
// history record written, the season flags reset and the strikers' ranking
// scores computed (before promotion and relegation move any club).
void saisonabschlussBeginnen(GameState& g);

// The career offers are due (career mode): the offers screen runs between
// the two halves of the rollover.
bool karriereAngeboteFaellig(const GameState& g);

// The rest after the offers: statistics reset, the cup winner's European
// place, next season's competitions, the league turnover (ratings against
// the target, promotion and relegation, league list, tables), titles and
// motivation, and the next season's counters. The hub is set up after it.
void saisonabschlussBeenden(GameState& g);

// After the hub's set-up and activation at day 0: "(E)" for the clubs in
// the European cup, "(CL)" for those in the champions league without a mark.
void saisonmarkenSetzen(GameState& g);

// Parts of the rollover on their own.
void bewertungenBerechnen(GameState& g);
void staerkenAnpassen(GameState& g);   // the league's clubs, final place against target
void ligenTauschen(GameState& g);      // promotion and relegation, league list, key number

}  // namespace frb::saison
