#pragma once
// The season's winners and top scorers as the winner screens name them, and
// the titles they enter into the season's history record.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb::saison {

// The history record of the season being played; null from the 52nd season
// on, when the table is full and nothing more is recorded.
Saisonhistorie* chronikEintrag(GameState& g);

// The striker with the most goals in the counter, the lower index on a tie;
// 0 when nobody scored (the bench, record 0, plays no competition).
int torschuetzenkoenig(const GameState& g, Int16 Spieler::*tore);

enum class Pokal { National, Euro, Champions };

struct PokalSieger {
    std::string sieger;  // empty without a winner
    std::string torschuetze;  // empty when nobody scored
    std::string torschuetzenVerein;
};
// A cup winner screen's activation: the winner (the last flagged club of
// the cup's range) and the top scorer; the user's club winning sets the
// title, the career striker as top scorer the top-scorer title of the
// season's record.
PokalSieger pokalSiegerErmitteln(GameState& g, Pokal p);

// The league-1 champion when the user plays league 2, where league 1 plays
// no match: drawn once among the league-1 clubs without a champions league
// place, given that place and kept in PokalReserveZahl, so every opening
// names the same club. No draw while league 1 already holds its places;
// 0 when there is no such club.
int ligaEinsMeister(GameState& g);

struct LigaSieger {
    std::string meister;  // empty: no champion and no picture
    std::string torschuetze;  // empty: no top scorer, no club, no picture
    std::string torschuetzenVerein;
    bool zweiteLiga = false;  // "(2.Liga)" beside the top scorer
    bool listen = false;      // relegation and promotion lists shown
    std::vector<std::string> absteiger, aufsteiger;  // at most four each
};
// The league winner screen's load: champion, top scorer and, with two
// leagues, the relegated and promoted clubs; enters the league title and
// the league top-scorer title of the user into the season's record.
LigaSieger ligaSiegerErmitteln(GameState& g);

}  // namespace frb::saison
