#include "shell/screens/Spielstand.h"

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
    if (SpielstandSpeichern(g)) {
        wakeWaiters();
        return true;
    }
    // The wording goes by the name alone, also for "autosave" typed by hand.
    if (g.Spielstandname == "autosave")
        frage("Fehler beim Auto-Speichern!", "Beim automatischen Speichern der Daten ist ein Fehler aufgetreten!",
              true, false);
    else
        frage("Fehler beim Speichern!", "Beim Speichern der Daten ist ein Fehler aufgetreten!", true, false);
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
