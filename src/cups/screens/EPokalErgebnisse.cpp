/*
 * Connects the shared results screen to the Euro cup: each hook forwards to the epokal function of
 * the same role, and the constructor widens the title to 7095 twips.
 */
#include "cups/screens/EPokalErgebnisse.h"

#include "cups/EPokal.h"

namespace frb {

EPokalErgebnisse::EPokalErgebnisse(QWidget* parent) : CupResultsScreen("EPokalErgebnisse", parent) {
    // The leg titles are longer than the national cup's round titles.
    title()->resize(tw(7095), title()->height());
}

void EPokalErgebnisse::laden(GameState& g) { epokal::ergebnisseLaden(g); }
void EPokalErgebnisse::aktivieren(GameState& g) { epokal::ergebnisseAktivieren(g); }
cup::View EPokalErgebnisse::anzeige(const GameState& g) { return epokal::ergebnisAnzeige(g); }
void EPokalErgebnisse::haelfte(GameState& g) { epokal::haelfteWechseln(g); }
void EPokalErgebnisse::weiter(GameState& g) { epokal::ergebnisseWeiter(g); }

}  // namespace frb
