#pragma once
// What the season hub shows and where its "weiter" leads: the status of the
// user's club, the calendar days still to come, and the next day's road.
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

}  // namespace frb::saison
