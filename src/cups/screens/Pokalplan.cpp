/*
 * Connects the shared plan screen to the national cup by forwarding each hook to pokal. When
 * "spielen" returns false, the plan is replaced by PokalErgebnisse.
 */
#include "cups/screens/Pokalplan.h"

#include "cups/Pokal.h"
#include "cups/screens/PokalErgebnisse.h"
#include "platform/ScreenStack.h"

namespace frb {

Pokalplan::Pokalplan(QWidget* parent) : CupPlanScreen("Pokalplan", parent) {}

void Pokalplan::laden(GameState& g) { pokal::planLaden(g); }
cup::View Pokalplan::anzeige(GameState& g) { return pokal::planAnzeige(g); }
void Pokalplan::blaettern(GameState& g, int richtung) { pokal::planBlaettern(g, richtung); }
void Pokalplan::haelfte(GameState& g) { pokal::haelfteWechseln(g); }
bool Pokalplan::spielen(GameState& g) { return pokal::spielen(g); }
void Pokalplan::showResults() { ScreenStack::instance().show<PokalErgebnisse>(); }

}  // namespace frb
