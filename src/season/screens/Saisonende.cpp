#include "season/screens/Saisonende.h"

#include <QPointer>

#include "league/screens/Tabelle.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/Saisonabschluss.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Sieger.h"
#include "season/screens/Wechsel.h"
#include "state/GameState.h"

namespace frb {

namespace {
// "Saisonergebnis" in its place, and out of reach below the screen.
constexpr int kKnopfTop = 6960, kAusserSicht = 8000;

void knopfTop(Saisonmenu& hub, int top) {
    ImageButton* b = hub.button(Saisonmenu::kSaisonergebnis);
    b->move(b->x(), tw(top));
}
}  // namespace

void saisonergebnisZeigen(Saisonmenu& hub) {
    QPointer<Saisonmenu> self(&hub);
    knopfTop(hub, kAusserSicht);
    Clock::yield();
    if (!self) return;
    GameState& g = game();
    saison::saisonergebnisFlaggen(g);
    ScreenStack& s = ScreenStack::instance();
    // All at once, each over the one before: the user meets them one by one
    // as each closes, the final table first.
    if (g.Sieger4Offen == kTrue) s.show<Sieger4>();
    if (g.Sieger3Offen == kTrue) s.show<Sieger3>();
    if (g.Sieger2Offen == kTrue) s.show<Sieger2>();
    if (g.SiegerOffen == kTrue) s.show<Sieger>();
    if (g.LigaAktiv == kTrue) {
        g.TabelleOffen = kTrue;
        s.show<Tabelle>();
    }
    if (self) hub.button(Saisonmenu::kNeueSaison)->show();
}

void karriereAngebote(Saisonmenu&) {
    GameState& g = game();
    g.WechselBeendet = kFalse;
    ScreenStack& s = ScreenStack::instance();
    QPointer<Wechsel> w = s.show<Wechsel>();
    // Woken by the screen's close; a screen gone by any other way ends the
    // wait as well, and so does the program's end.
    waitUntil([&] {
        if (!w || !s.contains(w)) g.WechselBeendet = kTrue;
        return g.WechselBeendet == kTrue || Clock::stopping();
    });
}

void saisonabschluss(Saisonmenu& hub) {
    QPointer<Saisonmenu> self(&hub);
    knopfTop(hub, kKnopfTop);
    hub.setAbschlussLaeuft(true);
    GameState& g = game();
    saison::saisonabschlussBeginnen(g);
    if (saison::karriereAngeboteFaellig(g)) karriereAngebote(hub);
    if (!self || Clock::stopping()) return;
    saison::saisonabschlussBeenden(g);
    hub.setAbschlussLaeuft(false);
    // The hub starts over on itself: its set-up, its activation with the
    // draws now due, and "weiter" under the pointer.
    hub.Einrichten();
    Clock::yield();
    if (!self) return;
    hub.Aktivieren();
    Clock::yield();
    if (!self) return;
    hub.button(Saisonmenu::kWeiter)->moveRule(QPoint(0, 0));
    Clock::yield();
    saison::saisonmarkenSetzen(g);
}

}  // namespace frb
