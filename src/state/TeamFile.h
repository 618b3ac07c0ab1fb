#pragma once
#include <optional>
#include <string>

#include "state/GameState.h"

namespace frb {

// Reads the team file into the club and striker tables; an error text when refused.
std::optional<std::string> Variablen(GameState& g, const std::string& path = "teams.txt");

}  // namespace frb
