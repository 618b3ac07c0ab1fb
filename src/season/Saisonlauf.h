#pragma once
// What the season hub shows and where its "weiter" leads: the status of the
// user's club, the calendar days still to come, and the next day's road.
#include <functional>
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb::saison {

struct Status {
    std::string team;
    std::string platz;     // "/" without a league
    std::string liga;      // "/" without a league
    std::string pokal;     // "im Pokal", "nicht im Pokal", "kein Pokal"
    std::string ePokal;
    std::string cPokal;
    std::string gespielt;  // " 12 / 40"
};
Status status(const GameState& g);

// One line per calendar day after SaisonkalenderPosition: "Saisonspiel",
// "Pokalspiel", "Euro-Pokalspiel" or "Champions League"; other kinds add none.
std::vector<std::string> kalenderRest(const GameState& g);

// The hub's "weiter": the kind (1 league, 2 national cup, 3 European cup,
// 4 champions league) of the next calendar day, whose being-played flag is
// now set; 0 when the calendar is done or the day has no known kind, and
// then nothing changes.
int weiter(GameState& g);

// "Version: 2.0 Build: 134".
std::string versionsZeile(int major, int minor, int build);

// Every day of the calendar has been started. A position past the length
// counts as complete too, so no hub is left offering nothing.
bool kalenderKomplett(const GameState& g);

// The hub's activation, the part that changes the game: the cup draws that
// are due, the changed-data flag, the half-season adjustment and the rounds
// reached, in this order.
void hubAktivierung(GameState& g);

// The draws of the national cup, the European cup and (from its knock-out
// rounds on) the champions league whose round is not drawn yet; says which
// were made.
struct Auslosungen {
    bool pokal = false, ePokal = false, cPokal = false;
};
Auslosungen auslosungenMachen(GameState& g);

// Called after every auslosungenMachen that drew anything, with the state as
// the draws left it; lets a whole-season test see each draw. None by default.
using DrawObserver = std::function<void(const GameState&, const Auslosungen&)>;
void setDrawObserver(DrawObserver observer);

// Once a season, when the league's half is reached: clubs of the user's
// league at or above their target place gain 0.1 in both ratings (attack at
// most 8.0, defence at most 7.0); clubs more than three places below it lose
// 0.1 (both at least 4.0). True when it ran now.
bool halbzeitAnpassung(GameState& g);

// One step of a club's ratings against its target, at the league's half and
// at the season's end: up (+1) by 0.1 to at most 8.0 in attack and 7.0 in
// defence, or down (-1) by 0.1 to at least 4.0 in both.
void stepRatings(Team& t, int direction);

// PokalErreicht, EPokalErreicht and CPokalErreicht while the user's club is
// in the competition; out of it, the last round reached stays.
void erreichtSchreiben(GameState& g);

}  // namespace frb::saison
