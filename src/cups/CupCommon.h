#pragma once
// What the national cup, the European cup and the champions league share:
// tie counts per round (from state/Competitions.h), the goal counter and the
// deciding goal of a computed tie (whose chances match/ChanceModel.h plays),
// the knock-out motivation, the two-leg settlement and the hand-over of
// tie 1 to the match. No Qt here.
#include <string>
#include <utility>
#include <vector>

#include "match/ChanceModel.h"
#include "state/Competitions.h"
#include "state/GameState.h"

namespace frb::cup {

// The competitions and the ties of their rounds belong to the shape of the
// state, which the save reader checks as well.
using frb::Competition;
using frb::tieCount;

// Which season counter a cup goal counts in besides Spieler.Gesamttore.
chance::GoalCounter cupGoalsOf(Competition c);

// A level score gets one goal for a random side (o = Int(Rnd x 2) + 1, 1 the
// home side), credited to no striker. Draws nothing when not level.
void decideLevel(Int16& homeGoals, Int16& awayGoals);

// Knock-out motivation after a decided tie: the winner gains 10 and the loser
// loses 10, 5 more each way when the winner's attack is strictly higher; then
// each adds its goals and subtracts those conceded; kept within 0..100.
void knockoutMotivation(Team& home, Team& away, bool homeWon, int homeGoals, int awayGoals);

// Second leg of a two-leg tie: h:a this leg, firstHome:firstAway the first
// leg (played at the other ground, so this leg's home club scored firstAway
// there). Aggregate first, then away goals; level in both is left to the
// caller, who adds the deciding goal first.
enum class LegOutcome { HomeThrough, AwayThrough, Level };
LegOutcome settleSecondLeg(int h, int a, int firstHome, int firstAway);

// The whole settlement of a second leg: a tie level on aggregate and on away
// goals first gets one goal for a random side of this leg (o = Int(Rnd x 2)
// + 1, credited to no striker), so exactly one club goes on. h and a are
// this leg's goals and take that goal; the result is never Level.
LegOutcome settleTwoLegTie(Int16& h, Int16& a, int firstHome, int firstAway);

// The plan screens' hand-over of tie 1: HeimNr and GastNr first, then the two
// sides (first three strikers each), EigeneSeite by the user's club and
// Wettbewerb (2 national cup, 3 Euro cup, 4 champions league).
void handOverTie(GameState& g, int home, int away, int wettbewerb);

// The user's tie is tie 1 when the user's club stands on either side of it.
bool userInTieOne(const GameState& g, const Int16 (&pairings)[17][3]);

// A cup day's "spielen" on the plan: the calendar moves on one day, and tie 1
// goes to the match when the user is still in, the round is drawn and the
// user's club stands in tie 1 (a damaged state without it has no match).
// True when the user's match follows.
bool playCupDay(GameState& g, bool userIn, Int16 drawn, const Int16 (&pairings)[17][3], int wettbewerb);

// The plan's paging from round `shown` one step back (richtung < 0) or on:
// never before `first`; on, never past the round reached, and from the round
// after the last (a finished cup) back to the last.
Int16 pagedRound(int shown, int richtung, int first, int reached, int last);

// The plan's switch between the first and second half of the ties.
inline void switchHalf(Int16& ersteHaelfte) { ersteHaelfte = ersteHaelfte == kTrue ? kFalse : kTrue; }

}  // namespace frb::cup

namespace frb::cup {

// One row of a plan or results screen, as the screen shows it.
struct Row {
    std::string home, away;  // club names; empty for an empty row
    bool homeBold = false, awayBold = false;
    bool showScore = false;  // "=", the goals and ":"
    std::string goals1, goals2;
    std::string info1, info2;  // strength lines of the current round
    int mood1 = 0, mood2 = 0;  // mood picture 1..5, 0 for none
    std::string bracket;       // results: the first leg's score under the goals
    bool dash = true;          // "-" between the names; a list of single clubs has none
};

// What a plan or results screen shows: title, up to eight rows, and which of
// its browse buttons and its play button stand.
struct View {
    std::string title;
    std::vector<Row> rows;
    bool halfButton = false;  // "..."
    bool back = false;        // "<" (plan screens)
    bool forward = false;     // ">" (plan screens)
    bool play = false;        // "spielen" (plan screens)
};

// Ties shown on a page of eight rows: the first or second half of a larger
// round, else all of them (at most eight). Returns first and last tie.
std::pair<int, int> shownTies(int ties, bool firstHalf);

// "Off: 6.5  Def: 5", ratings in sign-blank form.
std::string strengthLine(const Team& t);

}  // namespace frb::cup
