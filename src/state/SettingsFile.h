#pragma once
#include <string>

#include "state/GameState.h"

namespace frb {

void EinstellungenLaden(GameState& g, const std::string& path = "FRBgame.ini");
bool EinstellungenSpeichern(GameState& g, const std::string& path = "FRBgame.ini");

}  // namespace frb
