#include "state/SettingsFile.h"

namespace frb {

void EinstellungenLaden(GameState&, const std::string&) {}
bool EinstellungenSpeichern(GameState&, const std::string&) { return true; }

}  // namespace frb
