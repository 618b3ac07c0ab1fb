#pragma once
// The season calendar: its length from the options, and its days cut from
// the one fixed template of 61 days.
#include "state/GameState.h"

namespace frb {

// Day kinds, the same numbers as the competition codes of Wettbewerb.
enum KalenderTag : Int16 { kKeinTag = 0, kLigaTag = 1, kPokalTag = 2, kEPokalTag = 3, kCPokalTag = 4 };

// Template days 1..61 (element 0 unused): every competition's days in the
// order a full season plays them.
extern const Int16 kKalenderVorlage[62];

// Days of a season with these options: the league's matchdays and each
// cup's calendar days (state/Competitions.h).
Int16 calendarLength(const GameState& g);

// Writes Saisonkalender: the template without switched-off competitions and
// with only the last AnzahlSpieltage league days, compacted to the front.
// Does not touch SaisonkalenderLaenge or SaisonkalenderPosition.
void buildCalendar(GameState& g);

}  // namespace frb
