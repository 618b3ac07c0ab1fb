#pragma once
// The scorer tables: six scopes, each ranking the strikers by its own goal
// counter into Spieler.Rang and showing at most 15 rows.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb::tortabelle {

enum Bereich {
    Gesamt = 1,    // all competitions, Gesamttore
    Intern = 2,    // the user's club, Gesamttore
    Saison = 3,    // clubs of the user's league, Ligatore
    Pokal = 4,     // national cup, Pokaltore
    EPokal = 5,    // European cup, EPokaltore
    CPokal = 6,    // champions league, CPokaltore
};

constexpr int kZeilen = 15;

// Writes Spieler.Rang of all 222 strikers: 0 when the scope does not take
// him (no goal in its counter or outside its clubs), else 1 + the number of
// taken strikers with strictly more goals.
void rangieren(GameState& g, int bereich);

void TabelleBerechnen(GameState& g);
void InternBerechnen(GameState& g);
void SaisonBerechnen(GameState& g);
void PokalBerechnen(GameState& g);
void EPokalBerechnen(GameState& g);
void CPokalBerechnen(GameState& g);

// The scope's goal counter of striker k.
int tore(const GameState& g, int bereich, int k);

struct Zeile {
    int platz = 0;
    int spieler = 0;  // index in Spielerliste
    int verein = 0;   // index in Teams, 0 when the striker has none
    std::string name;
    std::string vereinName;
    int tore = 0;
    int chancen = 0;
    std::string quote;  // hit rate cut to one decimal
    bool eigenerVerein = false;  // shown bold
};

// The rows from Spieler.Rang as ranked last: places 1..15 in order, within
// a place in table order, at most 15 rows even inside a tied place.
std::vector<Zeile> GesamtAnzeigen(const GameState& g, int bereich, char dezimalzeichen = ',');

// The hit rate cut (not rounded) to one decimal: "0,3", "1", "0,5".
std::string quoteText(double trefferquote, char dezimalzeichen = ',');

}  // namespace frb::tortabelle
