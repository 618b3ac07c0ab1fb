/*
 * Ends the program, either at once or after the player confirms. A handler set beforehand replaces
 * the real exit.
 */
#include "shell/screens/SpielBeenden.h"

#include <cstdio>
#include <cstdlib>

#include "shell/screens/Message.h"
#include "state/GameState.h"

namespace frb {

namespace {
std::function<void()> gEnd;
}

void setEndHandler(std::function<void()> handler) { gEnd = std::move(handler); }

void endProgram() {
    if (gEnd) {
        gEnd();
        return;
    }
    // std::_Exit skips static destructors and atexit handlers, so buffered output is flushed here
    // first or it would be lost.
    std::fflush(nullptr);
    std::_Exit(0);
}

void SpielBeenden() {
    // Any value other than 1 quits without asking.
    if (game().TWSteuerung != 1) {
        endProgram();
        return;
    }
    const std::string a = frage("Spiel beenden?", "Wollen Sie das Spiel wirklich beenden?", true, true);
    if (a == "OK") endProgram();
}

}  // namespace frb
