/*
 * Writes the settings and tells the player when that fails, and lets a settings page refuse its
 * first leave after a failed write.
 */
#include "shell/screens/SettingsSave.h"

#include "shell/screens/Message.h"
#include "state/GameState.h"
#include "state/SettingsFile.h"

namespace frb {

bool saveSettingsOrTell() {
    if (EinstellungenSpeichern(game())) return true;
    frage("Fehler beim Speichern!",
          "Die Einstellungen konnten nicht gespeichert werden; sie gelten nur bis zum Ende dieses Spiels.", true,
          false);
    return false;
}

bool SettingsPageLeave::mayLeave() {
    // Trace: the first failed write returns false and sets the flag; any later failure returns
    // true.
    if (saveSettingsOrTell() || failureTold_) return true;
    failureTold_ = true;
    return false;
}

}  // namespace frb
