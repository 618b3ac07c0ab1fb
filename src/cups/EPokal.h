#pragma once
// The European cup's field, draw, leg computation and the rules of its plan
// and results screens. Two-leg ties in legs 1..8 (odd the first legs), a
// single final in leg 9; with the champions league on the cup starts at
// leg 3, where the group thirds join it.
#include <string>

#include "cups/CupCommon.h"
#include "state/GameState.h"

namespace frb {

// Season set-up, after CPokalteams: domestic places, then foreign clubs.
void EuroPokalteams(GameState& g);
// Draws an odd leg anew, or exchanges the sides of the leg before for an
// even one. A field too small for a first leg's ties ends the cup for the
// season instead (every mark cleared, EPokalBeendet set) and leaves a notice
// for the hub.
void EPokalAuslosung(GameState& g);
// Rollover: the next season's field from the season-end flags.
void nextSeasonEuroField(GameState& g);

namespace epokal {

// The hub's message after a draw that had to end the cup.
inline const char* const kAbbruchTitel = "Europa-Pokal";
inline const char* const kAbbruchText = "Der Euro-Pokal kann in dieser Saison nicht fortgesetzt werden.";
// True once after a draw ended the cup; the hub asks and tells it.
bool takeAbortNotice(GameState& g);

int tieCount(int leg);
// "Euro-Pokal 1. Runde-Hinspiel" .. "Euro-Pokal Finale" for legs 1..9.
std::string title(int leg);
// The leg the cup starts at: 3 with the champions league on, else 1.
int firstLeg(const GameState& g);

// Decides every tie of the drawn leg: the user's from ErgebnisTore1/2, the
// others by the cup's chance model. A second leg settles each tie on
// aggregate, away goals and, level in both, a deciding goal, removes the
// losers and moves the motivation; the final names the winner and ends the
// cup. Does nothing for a leg never drawn.
void ErgebnisseBerechnen(GameState& g);

// ---- results screen ----
// Load: first half, not yet computed.
void ergebnisseLaden(GameState& g);
// Activation: computes the leg on the first activation of a showing only.
void ergebnisseAktivieren(GameState& g);
cup::View ergebnisAnzeige(const GameState& g);
// "weiter" before the autosave: next leg, nothing drawn or being played.
void ergebnisseWeiter(GameState& g);

// ---- plan screen ----
// Load: current leg, first half, the hub's "!" seen.
void planLaden(GameState& g);
// During the champions league's group stage the clubs qualified so far;
// else the current leg's ties or a past leg's results (10 shows the final).
cup::View planAnzeige(GameState& g);
// "<" (-1) and ">" (+1): within the cup's first leg and the current leg.
void planBlaettern(GameState& g, int richtung);
void haelfteWechseln(GameState& g);
// "spielen": one calendar day on; true when the user plays tie 1 (handed
// over with Wettbewerb 3), false when the results screen follows at once.
bool spielen(GameState& g);

}  // namespace epokal
}  // namespace frb
