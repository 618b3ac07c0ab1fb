/*
 * Connects the shared plan screen to the Euro cup: each hook forwards to epokal. When "spielen"
 * returns false, the plan is replaced by EPokalErgebnisse.
 */
#include "cups/screens/EPokalplan.h"

#include "cups/EPokal.h"
#include "cups/screens/EPokalErgebnisse.h"
#include "platform/ScreenStack.h"

namespace frb {

EPokalplan::EPokalplan(QWidget* parent) : CupPlanScreen("EPokalplan", parent) {
    // Wide enough for the longest leg title.
    title()->resize(tw(7335), title()->height());
    // Set in the constructor because buildRows reads it during Load when choosing fonts.
    setLargeSign(LargeSign::Dash);
}

void EPokalplan::laden(GameState& g) { epokal::planLaden(g); }
cup::View EPokalplan::anzeige(GameState& g) { return epokal::planAnzeige(g); }
void EPokalplan::blaettern(GameState& g, int richtung) { epokal::planBlaettern(g, richtung); }
void EPokalplan::haelfte(GameState& g) { epokal::haelfteWechseln(g); }
bool EPokalplan::spielen(GameState& g) { return epokal::spielen(g); }
void EPokalplan::showResults() { ScreenStack::instance().show<EPokalErgebnisse>(); }

}  // namespace frb
