#pragma once
// Small text and lookup rules the league screens share.
#include <string>
#include <utility>
#include <vector>

#include "state/GameState.h"

namespace frb::league {

// A number's text with a leading blank when it is 0 or more, "-" when it is
// negative; fractions use a point, drop a zero before it and carry at most
// 15 significant digits (" 7", "-3", " 7.5", " .5").
std::string blankLed(int wert);
std::string blankLed(double wert);

// Picture 1..5 of the motivation scale for a club's Motivation 0..100.
int motivationsBild(int motivation);

// The club a clicked name stands for: every club whose name equals the text
// sets TeaminfoTeam, so the last one wins; no match leaves it unchanged.
// Returns whether Teaminfo has a club to show. An empty or blank name (a
// row past the last entry) names none and changes nothing: the club held
// from an earlier click would open in its place. Any other name opens once
// some club has been chosen, by this click or an earlier one.
[[nodiscard]] bool teaminfoNachName(GameState& g, const std::string& name);

// The user's pairing first: the first row that shows the user's club's name
// trades places with row 1; nothing moves when row 1 already shows it.
template <class Reihe>
void eigeneZuerst(std::vector<Reihe>& reihen, const std::string& eigener) {
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        if (reihen[i].heimName == eigener || reihen[i].gastName == eigener) {
            if (i != 0) std::swap(reihen[0], reihen[i]);
            return;
        }
    }
}

}  // namespace frb::league
