#pragma once
// Ranking of the user's league in its total, home and away tables.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

// Ranks the clubs of key numbers 1..AnzahlTeams: goal differences, then
// place = 1 + clubs with more points, or equal points and a better
// difference, or equal points and difference and more goals (clubs equal in
// all three share a place). Writes Platz and element LigaSpieltag of
// Platzverlauf; home and away tables likewise after saving their previous
// places. Vorplatz of the total table belongs to the matchday booking.
// Does nothing when the league size or a club index is out of range.
void LigaTabelleBerechnen(GameState& g);

// One line of the league table as ranked last.
struct TabellenZeile {
    int platz = 0;
    int vorplatz = 0;  // place before the matchday just booked
    int verein = 0;
    std::string name;
    int spiele = 0, siege = 0, unentschieden = 0, niederlagen = 0;
    int tore = 0, gegentore = 0, differenz = 0, punkte = 0;
    bool eigener = false;  // the user's club
};

// The clubs of the user's league by Platz, equal places in key-number order.
// Empty when the league size or a club index is out of range.
std::vector<TabellenZeile> tabellenZeilen(const GameState& g);

}  // namespace frb
