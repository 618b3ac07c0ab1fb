#include "champions/screens/CPokalErgebnisse.h"

#include "champions/CPokal.h"
#include "champions/screens/CTabelle.h"
#include "platform/ScreenStack.h"

namespace frb {

CPokalErgebnisse::CPokalErgebnisse(QWidget* parent) : CupResultsScreen("CPokalErgebnisse", parent, 10, 11) {}

void CPokalErgebnisse::laden(GameState& g) {
    cpokal::ergebnisseLaden(g);
    // The plan screen has checked the template before it let the day start;
    // a template broken since then leaves the matchday uncomputed.
    cpokal::vorlageLaden(".", zeilen_);
}

void CPokalErgebnisse::aktivieren(GameState& g) { cpokal::ergebnisseAktivieren(g, zeilen_); }
cup::View CPokalErgebnisse::anzeige(const GameState& g) { return cpokal::ergebnisAnzeige(g); }
void CPokalErgebnisse::haelfte(GameState& g) { cpokal::haelfteWechseln(g); }
void CPokalErgebnisse::weiter(GameState& g) { cpokal::ergebnisseWeiter(g); }

void CPokalErgebnisse::leave() {
    ScreenStack& s = ScreenStack::instance();
    s.close(this);
    // In the same handler, so the hub below is not activated in between.
    if (cpokal::tabelleFolgt(game())) s.show<CTabelle>();
}

}  // namespace frb
