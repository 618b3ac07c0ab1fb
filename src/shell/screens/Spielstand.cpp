#include "shell/screens/Spielstand.h"

#include <string>

#include "league/screens/Tabelle.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/LoadGame.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "state/SaveGame.h"

namespace frb {

bool SpielstandSpeichern() {
    GameState& g = game();
    std::string grund;
    if (SpielstandSpeichern(g, &grund)) {
        wakeWaiters();
        return true;
    }
    // The reason follows the fixed words: a state the reader would refuse
    // is named by its field, so the player can tell it from a full disk.
    const std::string dazu = grund.empty() ? std::string() : " " + grund;
    // The wording goes by the name alone, also for "autosave" typed by hand.
    if (g.Spielstandname == "autosave")
        frage("Fehler beim Auto-Speichern!",
              "Beim automatischen Speichern der Daten ist ein Fehler aufgetreten!" + dazu, true, false);
    else
        frage("Fehler beim Speichern!", "Beim Speichern der Daten ist ein Fehler aufgetreten!" + dazu, true, false);
    g.SpeichernFertig = kTrue;
    wakeWaiters();
    return false;
}

bool SpielstandLaden() {
    GameState& g = game();
    std::string fehler;
    if (!SpielstandLaden(g, g.Spielstandname, &fehler)) {
        frage("Fehler beim Laden!", fehler, true, false);
        return false;
    }
    ScreenStack& s = ScreenStack::instance();
    s.close(s.find<Hauptmenu>());
    s.show<Saisonmenu>();
    if (g.LigaAktiv == kTrue) s.show<Tabelle>();
    return true;
}

}  // namespace frb
