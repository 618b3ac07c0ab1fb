#pragma once
// The national cup's field, draw, round computation and the rules of its
// plan and results screens.
#include <string>

#include "cups/CupCommon.h"
#include "state/GameState.h"

namespace frb {

// Season set-up: clubs 1..36 enter, four of 19..36 (never the user's club) sit it out.
void Pokalteams(GameState& g);
// Draws the ties of round PokalRunde among the clubs still in the cup. A
// field too small for the round's ties ends the cup for the season instead
// (every mark cleared, PokalBeendet set) and leaves a notice for the hub.
void PokalAuslosung(GameState& g);
// Rollover: the next season's field and its first-round draw.
void nextSeasonCupField(GameState& g);

namespace pokal {

// The hub's message after a draw that had to end the cup.
inline const char* const kAbbruchTitel = "Nationaler Pokal";
inline const char* const kAbbruchText = "Der Pokal kann in dieser Saison nicht fortgesetzt werden.";
// True once after a draw ended the cup; the hub asks and tells it.
bool takeAbortNotice(GameState& g);

int tieCount(int round);
// "Pokal 1. Runde" .. "Pokal Finale" for rounds 1..5.
std::string title(int round);

// Decides every tie of the drawn round: the user's from ErgebnisTore1/2,
// the others by the cup's chance model; removes the losers, writes the
// history, moves the motivation and after the final names the winner and
// hands out the cup's Euro cup place. Does nothing for a round never drawn.
void ErgebnisseBerechnen(GameState& g);

// ---- results screen ----
// Load: first half, not yet computed.
void ergebnisseLaden(GameState& g);
// Activation: computes the round on the first activation of a showing only.
void ergebnisseAktivieren(GameState& g);
cup::View ergebnisAnzeige(const GameState& g);
// "weiter" before the autosave: next round, nothing drawn or being played.
void ergebnisseWeiter(GameState& g);

// ---- plan screen ----
// Load: current round, first half, the hub's "!" seen.
void planLaden(GameState& g);
// The rows of PokalplanRunde; a round 6 (cup over) shows the final.
cup::View planAnzeige(GameState& g);
// "<" (-1) and ">" (+1): within round 1 and the current round (at most the final).
void planBlaettern(GameState& g, int richtung);
void haelfteWechseln(GameState& g);

// "spielen": one calendar day on; true when the user plays tie 1 (handed
// over with Wettbewerb 2), false when the results screen follows at once.
bool spielen(GameState& g);

}  // namespace pokal
}  // namespace frb
