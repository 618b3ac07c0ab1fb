#include "champions/screens/CSpielplan.h"

#include "champions/CPokal.h"
#include "champions/screens/CPokalErgebnisse.h"
#include "champions/screens/CTabelle.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Message.h"

namespace frb {

namespace {
// The game's folder: the templates lie below the current directory.
const std::string kOrdner = ".";
const char* const kFehlerTitel = "Fehler im Spielplan!";
}  // namespace

CSpielplan::CSpielplan(QWidget* parent) : CupPlanScreen("CSpielplan", parent, 0, 11, 10) {}

void CSpielplan::Load() {
    // The plan's score columns stand further left than the other cups'.
    setScoreLeft(8160);
    CupPlanScreen::Load();
}

void CSpielplan::SpielplanLaden() {
    const std::string f = cpokal::vorlageLaden(kOrdner, zeilen_);
    if (!f.empty()) fehler_ = f;
}

void CSpielplan::laden(GameState& g) {
    cpokal::planLaden(g);
    SpielplanLaden();
}

cup::View CSpielplan::anzeige(GameState& g) { return cpokal::planAnzeige(g, zeilen_); }

void CSpielplan::blaettern(GameState& g, int richtung) {
    const bool tabellen = cpokal::planBlaettern(g, richtung);
    if (tabellen) ScreenStack::instance().show<CTabelle>();
    SpielplanLaden();
}

void CSpielplan::haelfte(GameState& g) { cpokal::haelfteWechseln(g); }
bool CSpielplan::spielen(GameState& g) { return cpokal::spielen(g, zeilen_); }
void CSpielplan::showResults() { ScreenStack::instance().show<CPokalErgebnisse>(); }

void CSpielplan::Activate() {
    if (!fehler_.empty()) {
        // Told once: closing the box activates this screen again.
        const std::string f = std::move(fehler_);
        fehler_.clear();
        frage(kFehlerTitel, f, true, false);
        return;
    }
    // Raised again by the hub's "weiter" after the group tables left it
    // loaded: the page stays, but the day's match is offered.
    if (game().CPokalRundeAktiv == kTrue && !zeilen_.empty()) button(0)->show();
    CupPlanScreen::Activate();
}

}  // namespace frb
