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

// The table's three views: the whole season, home matches, away matches.
enum class Ansicht { Gesamt, Heim, Auswaerts };

// Columns of a table row, left to right.
enum Spalte {
    kPlatz, kPlatzOld, kListe, kLastSeason, kString, kGew, kUn, kVer, kPkt, kTor1, kT, kTor2, kDif, kSpalten
};

// One line of the league table as ranked last.
struct TabellenZeile {
    int platz = 0;
    int vorplatz = 0;  // place before the matchday just booked
    int verein = 0;
    std::string name;
    int spiele = 0, siege = 0, unentschieden = 0, niederlagen = 0;
    int tore = 0, gegentore = 0, differenz = 0, punkte = 0;
    bool eigener = false;  // the user's club
    // What the row shows in the view it was made for, and whether it is set
    // bold: every row whose name is the user's club's name is.
    std::string zellen[kSpalten];
    bool fett = false;
};

// The clubs of the user's league by the view's place, equal places in
// key-number order; a club whose place lies outside 1..AnzahlTeams gets no
// row. Empty when the league size or a club index is out of range.
std::vector<TabellenZeile> tabellenZeilen(const GameState& g, Ansicht ansicht = Ansicht::Gesamt);

// Where the table marks its zones, in twips: a line under a row and a band
// over rows. Zone 0 is the champions league (yellow), 1 the European cup or
// promotion places (green), 2 relegation (red). A zone the season does not
// have keeps its line hidden and its band where it lies out of sight.
struct TabellenZone {
    bool linie = false;
    int linieY = 0;
    int bandLeft = 120, bandTop = 0, bandWidth = 9975, bandHeight = 495;
};
struct TabellenZonen {
    TabellenZone zone[3];
    static constexpr int kLinieLeft = 240, kLinieRight = 10200;
};
TabellenZonen tabellenZonen(const GameState& g);

// "Tabelle" before the first matchday, else "Tabelle vom 2. Spieltag".
std::string tabellenTitel(const GameState& g);
// Top of table row r in twips (row 0 is the header).
constexpr int zeilenTop(int r) { return 960 + 280 * r; }
constexpr int kZeilenHoehe = 255;

}  // namespace frb
