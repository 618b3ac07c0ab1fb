#pragma once
// A season without windows: each step calls the rules that the screens call
// on that road, in the screens' order, so a whole season runs in a test or
// a benchmark: league matchdays, national cup rounds, European cup legs and
// the champions league's group matchdays and knock-out rounds, the user's
// matches quick-simulated.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "season/Karriere.h"
#include "state/GameState.h"

namespace frb::saison {

// What a user chooses on the way to a new game: the options screen's boxes
// and drop-downs, the names typed there, and the club.
struct NewGame {
    std::string teamDatei = {};                   // loaded first; empty keeps the clubs in g
    std::vector<int> boxes = {};                  // optionen::Box released in this order, from the defaults
    std::vector<std::pair<int, int>> lists = {};  // then optionen::Liste and the entry chosen in it
    std::string saisonname = {};
    std::string spielername = {};                 // the career name
    int club = 1;                                 // place in the club list; a career takes the first start offer
    bool activateHub = true;                      // off for a caller that opens the hub screen, which activates it
};

// The new game's screens in their order: the options screen's load, the
// choices and "weiter"; the league team choice with the preset leagues where
// it offers them, else lists filled at random; the club choice's list and
// set-up (in the career mode after the first start offer is taken); then
// the hub's first activation with its draws. Returns a German message when
// a step refuses.
std::string neuesSpiel(GameState& g, const NewGame& wahl);

// Where the results screens' autosave goes (a file, memory, nowhere); none
// skips it.
using Autosave = std::function<void(GameState&)>;

// One calendar day from the hub's "weiter" back to the hub's activation with
// its draws: the plan screen's load and "spielen", the user's match when he
// plays, the results screen's computation, "weiter" and autosave, then the
// table (league, champions league groups) where the screens show one. Any
// cancelled competition's notice is taken as the hub tells it. Returns a
// German message when the day cannot be played.
std::string tagSpielen(GameState& g, const std::string& ordner, const Autosave& autosave = {});

// Every day still in the calendar; stops at the first failing day and returns its message.
std::string saisonSpielen(GameState& g, const std::string& ordner, const Autosave& autosave = {});

// "Saisonergebnis": the winner screens' rules in their opening order.
void saisonergebnis(GameState& g);

// The career striker's answer to the season end's contract offers: the row
// taken (0..2), or -1 to stay.
using OfferChoice = std::function<int(const GameState&, const karriere::Wechselangebote&)>;

// "Neue Saison": the rollover, the hub's set-up and activation at day 0 of
// the next season, and the season marks. In the career mode the offers are
// made between, as the offers screen makes them, and `wahl` answers them;
// without it the striker stays, as the screen's ticked box has it.
void neueSaison(GameState& g, const OfferChoice& wahl = {});

}  // namespace frb::saison
