#pragma once
#include <functional>

namespace frb {

// The quit routine behind "X": ends the program at once, or with
// TWSteuerung = 1 only after "OK" on "Spiel beenden?". Returns otherwise.
void SpielBeenden();

// Ends the program at once: no screen closes, nothing is written.
void endProgram();
// Replaces what endProgram() does (tests record the request instead).
void setEndHandler(std::function<void()> handler);

}  // namespace frb
