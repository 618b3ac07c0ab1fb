#pragma once
// The rules of the season options screen: its defaults, the entries of its
// five drop-downs and the values they stand for, what its six boxes switch
// on, off, open and shut, and when "weiter" may be used.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb::optionen {

// Drop-downs by their list number.
enum Liste { kTeams = 1, kRunden = 2, kLigen = 3, kAufAbsteiger = 4, kEuroquali = 5 };
// Boxes by their button number.
enum Box { kChampions = 1, kSaison = 7, kEuropapokal = 8, kPokal = 9, kQualifiziert = 10, kKarriere = 11 };

constexpr const char* kStandardname = "Bundesliga 04-05";
// The player name offered until the user types his own.
constexpr const char* kStandardspieler = "Max Kicker";
// The career box is usable whenever the league is on.
constexpr bool kKarriereVerfuegbar = true;

const std::vector<std::string>& entries(int liste);
// The value an entry stands for, and the entry that shows a value.
Int16 valueOf(int liste, int position);
int positionOf(int liste, Int16 value);
// The global a drop-down writes.
Int16& global(GameState& g, int liste);
// Entry text for the value the list's global holds now.
std::string shownEntry(const GameState& g, int liste);

// Which controls are usable. Besides the boxes' states it remembers the
// order they were switched in, as the career box and the champions league
// box both open or shut "qualifiziert".
struct Form {
    bool ligaZeilen = true;      // the four league rows
    bool euroquali = true;       // the "Euroquali.:" row
    bool qualifiziert = true;    // the "qualifiziert" box and its caption
    bool karriere = kKarriereVerfuegbar;  // the career box
    bool spielername = false;    // "Dein Spielername:" and its text box
    bool aufAbstieg = true;      // the "Auf / Absteiger:" row is shown
    bool weiter = true;
};

// The load: every option at its default, the career mode off.
Form load(GameState& g);
// Is the box's option on?
bool isOn(const GameState& g, int box);
// A release on a box: its option flips, the controls it governs follow.
void toggle(GameState& g, Form& f, int box);
// An entry chosen in a drop-down.
void choose(GameState& g, Form& f, int liste, int position);
// "weiter" may be used while at least one competition is on.
bool weiterEnabled(const GameState& g);
// "weiter": fixes the calendar length and takes the two names. True when
// the league team choice comes next, false for the club choice.
bool weiter(GameState& g, const std::string& saisonname, const std::string& spielername);

}  // namespace frb::optionen
