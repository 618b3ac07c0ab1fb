/*
 * Connects the shared results screen to the national cup: laden, aktivieren, anzeige, haelfte and
 * weiter each forward to the pokal function of the same role.
 */
#include "cups/screens/PokalErgebnisse.h"

#include "cups/Pokal.h"

namespace frb {

PokalErgebnisse::PokalErgebnisse(QWidget* parent) : CupResultsScreen("PokalErgebnisse", parent) {}

void PokalErgebnisse::laden(GameState& g) { pokal::ergebnisseLaden(g); }
void PokalErgebnisse::aktivieren(GameState& g) { pokal::ergebnisseAktivieren(g); }
cup::View PokalErgebnisse::anzeige(const GameState& g) { return pokal::ergebnisAnzeige(g); }
void PokalErgebnisse::haelfte(GameState& g) { pokal::haelfteWechseln(g); }
void PokalErgebnisse::weiter(GameState& g) { pokal::ergebnisseWeiter(g); }

}  // namespace frb
