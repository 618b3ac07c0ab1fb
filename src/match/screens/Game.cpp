#include "match/screens/Game.h"

#include "match/Match.h"
#include "match/screens/Ergebnis.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

Game::Game(QWidget* parent) : Screen("Game", parent) {
    setHasPanel(false);
    setTitle(QString());
}

void Game::Load() { setUpMatch(game(), matchScreenVars()); }

void Game::Activate() {
    if (played_) return;
    played_ = true;
    Simulieren(game(), matchScreenVars());
    ScreenStack::instance().show<Ergebnis>();
    ScreenStack::instance().close(this);
}

}  // namespace frb
