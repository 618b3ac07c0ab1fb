#pragma once
// The chance model and the booking of a league matchday, and the rules of
// the league results screen.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

// Decides every pairing of the current league matchday except the user's
// (which takes ToreTeam1:ToreTeam2 and draws no random number) and books all
// of them: standings in the total, home and away tables, form strings,
// result lines, Ligaergebnisse, previous places, motivation and the
// strikers' statistics of the simulated matches; clears LigaSpieltagAktiv.
// Runs once per matchday. Refuses a state whose matchday, pairings or club
// indices lie outside the tables, returning a German message and changing
// nothing; an empty text means the matchday is booked.
std::string ErgebnisseBerechnen(GameState& g);

namespace league {

// Chance model for one match of club heim (at home) against club gast.
// Uses the striker slots of AktuellesSpiel(1) and (2) as scratch and counts
// each chance and goal on the shooter (league counters).
void spielSimulieren(GameState& g, int heim, int gast, Int16& toreHeim, Int16& toreGast);

// Books one result of club heim against club gast on matchday spieltag
// (standings, form strings, result lines, previous places, motivation).
void ergebnisBuchen(GameState& g, int heim, int gast, int toreHeim, int toreGast, int spieltag);

// The results screen's load: the matchday is not computed yet.
void ergebnisseLaden(GameState& g);

// The results screen's first activation: computes the matchday unless
// ErgebnisseBerechnet says it already has. Returns ErgebnisseBerechnen's text.
std::string ergebnisseAktivieren(GameState& g);

// One line of the results screen.
struct ErgebnisZeile {
    int pairing = 0;  // row in LigaPaarungen / Spieltagstore
    int heimVerein = 0;
    int gastVerein = 0;
    std::string heimName;
    std::string gastName;
    std::string tore1;  // without a leading blank
    std::string tore2;
};

// The lines in screen order: the pairing showing the user's club's name
// trades places with the first line.
std::vector<ErgebnisZeile> ergebnisZeilen(const GameState& g);

// " 12. Spieltag"
std::string ergebnisTitel(const GameState& g);

// The state change of the results screen's "weiter" before it saves the
// game as the autosave and opens the league table.
void ergebnisseWeiter(GameState& g);

}  // namespace league
}  // namespace frb
