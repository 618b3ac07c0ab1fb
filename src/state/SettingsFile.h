#pragma once
// The settings file "FRBgame.ini": 17 lines, each the value, " // " and the key.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

constexpr int kSettingsLines = 17;

// Reads the 17 settings. Every value is brought into its range; a line that
// is missing or does not begin with a number takes the delivered value, so a
// missing or empty file gives the delivered settings, and so does a file
// larger than kMaxTextFileBytes, which is not read. Lines after the 17th are
// left unread.
void EinstellungenLaden(GameState& g, const std::string& path = "FRBgame.ini");
bool EinstellungenSpeichern(GameState& g, const std::string& path = "FRBgame.ini");

// The parts behind the two routines, usable without any file.
void applySettingsLines(GameState& g, const std::vector<std::string>& lines);
std::vector<std::string> settingsLines(const GameState& g);
// The lines of the settings file the game is delivered with.
std::vector<std::string> deliveredSettingsLines();

}  // namespace frb
