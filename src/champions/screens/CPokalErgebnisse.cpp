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

void CPokalErgebnisse::nachWeiter(GameState& g) {
    if (cpokal::tabelleFolgt(g)) ScreenStack::instance().show<CTabelle>();
}

}  // namespace frb
