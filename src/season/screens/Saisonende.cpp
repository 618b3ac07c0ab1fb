#include "season/screens/Saisonende.h"

#include "league/screens/Tabelle.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "state/GameState.h"

namespace frb {

// Until the winner screens and the rollover exist: the final table, and
// "Neue Saison" offered in the place of "Saisonergebnis".
void saisonergebnisZeigen(Saisonmenu& hub) {
    ImageButton* ergebnis = hub.button(Saisonmenu::kSaisonergebnis);
    // Out of reach below the screen for the rest of the season.
    ergebnis->move(ergebnis->x(), tw(8000));
    Clock::yield();
    GameState& g = game();
    if (g.LigaAktiv == kTrue) {
        g.TabelleOffen = kTrue;
        ScreenStack::instance().show<Tabelle>();
    }
    hub.button(Saisonmenu::kNeueSaison)->show();
}

void saisonabschluss(Saisonmenu&) {}

}  // namespace frb
