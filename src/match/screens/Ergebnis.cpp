#include "match/screens/Ergebnis.h"

#include "league/screens/Ergebnisse.h"
#include "match/Match.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

Ergebnis::Ergebnis(QWidget* parent) : Screen("Ergebnis", parent) {
    setTitle(QString());
    addButton(0, 8400, 6960, "weiter")->setCaptionMode(ImageButton::CaptionMode::MovesAndReleases);
}

void Ergebnis::Load() { title()->setText(QString::fromStdString(resultTitle(game()))); }

void Ergebnis::buttonReleased(int index) {
    if (index != 0) return;
    ScreenStack& s = ScreenStack::instance();
    // Only the league's results screen exists yet; the others just close.
    if (ergebnisRoute(game()) == ErgebnisRoute::Ergebnisse) s.show<Ergebnisse>();
    s.close(this);
}

}  // namespace frb
