#pragma once
// The striker career in rules: the first offers on the club choice and the
// names they move, the transfer between clubs, and the contract offers that
// the season's end makes from the strikers' ranking.
#include <functional>
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb::karriere {

// ---- The start offers of the club choice ----

struct Startangebot {
    Int16 verein = 0;      // AngebotVerein
    Int16 stuermerNr = 0;  // AngebotStuermerNr: the k-th offer is for slot k
    std::string text;      // "Name als  k. Stürmer"
};

// Up to three clubs drawn from the lower half of a club list of `listenLaenge`
// entries (positions by Team.Listenplatz). A club drawn twice offers once,
// and the next new club takes the next slot.
std::vector<Startangebot> startangebote(const GameState& g, int listenLaenge);

// The four names an accepted start offer moved, so that leaving the club
// choice can put them back.
struct Namensstand {
    Int16 record[4] = {};  // the club's three records and the bench (0)
    std::string name[4];
    bool gueltig = false;
};

// Accepting: the career name takes slot s of the club, the names from that
// slot on move one record down, the third one's name goes to the bench.
// Only names move; the figures stay with their records. Sets KarriereSpieler
// and KarriereStuermerNr. A club without three records changes nothing.
Namensstand startangebotAnnehmen(GameState& g, const Startangebot& a);
void namenZuruecklegen(GameState& g, const Namensstand& n);

// ---- The transfer ----

// Copies the twelve person fields (all but Teamnummer and Stuermernummer).
void personKopieren(GameState& g, int von, int nach);

// The career striker leaves his club through the carrier record 223 (the
// bench person takes the old club's slot 3) and joins club T in the slot of
// record P (the one pushed out of slot 3 goes to the bench). Records out of
// range change nothing.
void Vereinswechsel(GameState& g, Int16 T, Int16 P);

// ---- The contract offers of the season's end ----

// Scores as the rollover computes them, every striker's rank reset to 1 and
// the ranks of the 36 domestic clubs' strikers (equal scores share a rank).
void bewerten(GameState& g);
// Records 1..108 by rank, within a rank by record index.
std::vector<Int16> rangliste(const GameState& g);

struct Wechselzeile {
    Int16 team = 0;     // Angebotsteam: 0 = no offer
    Int16 spieler = 0;  // Angebotsspieler: the record whose slot is offered
    std::string text;
};

struct Wechselangebote {
    Wechselzeile zeile[3];
    // Row 0 is the own club's higher slot: shown even when it held nothing.
    bool eigenerPlatz = false;
};

// "Verein, 1.Liga als  2. Stürmer": the league the club plays next season.
std::string angebotText(const GameState& g, Int16 team, Int16 spieler);

// The rows from the ranking: from above (the strikers ranked better, a club
// above twice offering once, in the lower row), from below when fewer than
// three rank better, and the own club's higher slot. `vorZeileVonOben` runs
// before each row taken from above (the screen lets events run there).
Wechselangebote angebote(const GameState& g, const std::vector<Int16>& liste,
                         const std::function<void()>& vorZeileVonOben = {});

// "weiter" with offer row `zeile` ticked (-1: stay): the transfer, if any.
void angebotAnnehmen(GameState& g, const Wechselangebote& a, int zeile);

}  // namespace frb::karriere
