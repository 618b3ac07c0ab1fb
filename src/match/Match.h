#pragma once
// Rules of the one match the user's club (or a friendly) plays: hand-over,
// set-up, quick simulation, and the helpers the match screens draw from.
// No Qt here; the screens only draw what these functions decide.
//
// Order of calls for the screens:
//
//   plan / friendly screen "spielen" / "weiter":
//     handOver(g, homeClub, awayClub, eigeneSeite, wettbewerb)
//       (or spielteamFromClub() per side), then open Taktik or Game.
//   Taktik:  ensureTaktikChosen(g) on load; taktikName(1..5) for the list.
//   Game, on load:   setUpMatch(g, matchScreenVars())
//                    speedKnobLeft()/levelKnobLeft() place the sliders.
//   Game, activate:  Simulation = 1 -> Simulieren(g, vars), then Ergebnis.
//                    otherwise the watched match (MatchFlow.h):
//                      Spielstart(g, vars); MatchFlow flow(g, vars);
//                      flow.next() after kick-off, after every clock tick
//                      (flow.tick()) and after every chance's "weiter";
//                      each chance is one ChanceScene (ChanceScene.h).
//   Game sliders:    speedFromKnob()/levelFromKnob() while dragging,
//                    knobDragAllowed() to accept a move.
//   Ergebnis:        resultTitle(g) and TorZeilen(1..TorZeilenAnzahl);
//                    ergebnisRoute(g) on "weiter".
#include <cmath>
#include <cstdint>
#include <string>

#include "base/Random.h"
#include "state/GameState.h"

namespace frb {

// The match screen's own variables. They outlive the screen: a new match
// sets only what its set-up names, and the fixed-mode striker rotation of
// the quick simulation goes on from the slots the last match left.
struct MatchScreenVars {
    int ChancePause = 0;       // ms before each chance scene
    int MinutenIntervall = 0;  // ms per match minute of the watched clock
    int Wartefaktor = 0;       // shot-frame yield factor
    int StuermerTeam1 = 0;     // striker slot 1..3 of the chance being played
    int StuermerTeam2 = 0;
    Bool16 SchussGedrueckt = kFalse;
    Bool16 ReglerZiehen = kFalse;
    int ReglerStartX = 0;
};

// The one instance the match screen uses for the whole run of the program.
MatchScreenVars& matchScreenVars();

// ---- numbers and texts ----

// Rounds to the nearest whole number, halves to the even one.
double roundHalfEvenAnywhere(double x);
// The same, inline for the positive numbers of the match's duels and
// schedule, whose whole part a truncation gives exactly.
inline double roundHalfEven(double x) {
    if (x > 0 && x < 4503599627370496.0) {  // 2^52: beyond it every double is whole
        const auto whole = static_cast<std::int64_t>(x);
        const double below = static_cast<double>(whole);
        const double fraction = x - below;
        // Bitwise, not short-circuit: a drawn fraction is above or below a
        // half at random, and a mispredicted branch costs more than the test.
        const bool up = (fraction > 0.5) | ((fraction == 0.5) & ((whole & 1) != 0));
        return below + static_cast<double>(up);
    }
    return roundHalfEvenAnywhere(x);
}
// A fresh single-precision draw, 0 <= r < 1. Inline, as the match rules
// draw it in their innermost steps.
inline float rnd32() {
    // Narrowing may round a draw just below 1 up to 1; keep it below.
    float r = static_cast<float>(Rnd());
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}
// Pixel position of a twip coordinate (15 twips a pixel).
int twipsToPixels(double twips);
// Decimal text with a leading blank when not negative (" 3", "-1").
std::string blankLed(int n);
// " 23. Minute   1 : 0   durch Name"
std::string goalLine(int minute, int goals1, int goals2, const std::string& name);
// Goal line of a decider goal: no minute part.
std::string deciderGoalLine(int goals1, int goals2, const std::string& name);
// Title line right of the minute number: ". Spielminute   A - B = 1 : 0"
std::string matchTitle(const GameState& g);
// "A - B": caption of the loading panel.
std::string sidesCaption(const GameState& g);
// Result screen title: "A - B = 1 : 0"
std::string resultTitle(const GameState& g);

// ---- hand-over ----

// One side from club index 1..74; its three strikers in table order.
// An index outside the club table gives an empty side without strikers.
Spielteam spielteamFromClub(const GameState& g, int club);
// Fills AktuellesSpiel(1..2), EigeneSeite and Wettbewerb as every caller does.
void handOver(GameState& g, int homeClub, int awayClub, int eigeneSeite, int wettbewerb);

// ---- tactic ----

// "Sehr Defensiv" .. "Sehr Offensiv" for 1..5, empty otherwise.
std::string taktikName(int taktik);
// The first use of the tactic screen preselects "Ausgewogen".
void ensureTaktikChosen(GameState& g);

// ---- set-up of the match screen ----

constexpr int kMaxChances = 20;    // places in the chance schedule per side
constexpr int kMaxGoalLines = 20;  // places in TorZeilen

// The whole set-up of the match screen's load: chance counts, tactic,
// motivation, score reset, match length, chance minutes, pause and clock.
void setUpMatch(GameState& g, MatchScreenVars& v);

// Single steps of the set-up, in the order setUpMatch runs them.
void drawChanceCounts(GameState& g);
void applyTaktik(GameState& g);
void applyMotivation(GameState& g);
void clearScore(GameState& g);
void drawMatchLength(GameState& g);
void scheduleChances(GameState& g);
void setPauseAndClock(const GameState& g, MatchScreenVars& v);

// ---- sliders of the match screen (positions in twips inside the track) ----

double speedKnobLeft(int performance);
double levelKnobLeft(int level);
int speedFromKnob(double left);
int levelFromKnob(double left);
// A drag moves the knob only to a left edge strictly inside the track.
bool knobDragAllowed(double left);

// ---- strikers and booking ----

// These three run for every chance; inline, they cost the quick match no calls.

// Next striker slot of a side: the fixed rotation 1, 2, 3, 1, ... when
// ChanceNum is not 0, else a 3:2:1 draw. slot is the side's slot variable.
inline int nextStrikerSlot(const GameState& g, int& slot) {
    if (g.ChanceNum != 0) {
        slot = slot >= 1 && slot < 3 ? slot + 1 : 1;
    } else {
        int k = static_cast<int>(std::floor(rnd32() * 6.0f));
        slot = k == 0 ? 3 : k <= 2 ? 2 : 1;
    }
    return slot;
}
// Spielerliste index in slot 1..3 of side 1..2, or 0 when there is none.
inline int strikerOf(const GameState& g, int side, int slot) {
    if (side < 1 || side > 2 || slot < 1 || slot > 3) return 0;
    int p = g.AktuellesSpiel[side].Stuermer[slot];
    return p >= 1 && p <= kStrikerCount ? p : 0;
}
// Striker record for index 1..222, nullptr otherwise.
inline Spieler* strikerRecord(GameState& g, int index) {
    return index >= 1 && index <= kStrikerCount ? &g.Spielerliste[index] : nullptr;
}

// Adds one line to TorZeilen; past the table the goal keeps no line.
void addGoalLine(GameState& g, const std::string& line);
// The same for a goal line or a decider goal line, composed in place.
void addGoalLine(GameState& g, int minute, int goals1, int goals2, const std::string& name);
void addDeciderGoalLine(GameState& g, int goals1, int goals2, const std::string& name);

// ---- level cup ties ----

// Which rule keeps a tie open at the final whistle (none for league,
// friendly, first legs and group matches). The competition is taken from
// Wettbewerb alone, so a stale being-played flag never turns a friendly
// or a league match into a cup tie.
enum class TieRule { None, Pokal, EPokalFinale, EPokalRueckspiel, CPokalFinale, CPokalRueckspiel };
TieRule openTieRule(const GameState& g);
inline bool tieOpen(const GameState& g) { return openTieRule(g) != TieRule::None; }

// ---- quick simulation ----

// Plays the whole match without display on the set-up just made.
void Simulieren(GameState& g, MatchScreenVars& v);

// ---- result screen ----

enum class ErgebnisRoute { Ergebnisse, PokalErgebnisse, EPokalErgebnisse, CPokalErgebnisse, Close };
// Where "weiter" leads after the match: by Wettbewerb, so a friendly always
// just closes; a competitive match also marks itself played (and a cup
// match copies its score into ErgebnisTore1/2).
ErgebnisRoute ergebnisRoute(GameState& g);

}  // namespace frb
