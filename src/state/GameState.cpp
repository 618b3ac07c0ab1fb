/*
 * Keeps the single game state in a static built on first call; resetGame destroys it and builds a
 * fresh one.
 */
#include "state/GameState.h"

#include <memory>

namespace frb {

namespace {
std::unique_ptr<GameState>& instance() {
    static std::unique_ptr<GameState> g = std::make_unique<GameState>();
    return g;
}
}  // namespace

GameState& game() { return *instance(); }

void resetGame() { instance() = std::make_unique<GameState>(); }

}  // namespace frb
