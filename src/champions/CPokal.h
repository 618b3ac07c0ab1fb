#pragma once
// The champions league: field and group draw, group matchdays, group
// tables and the settled group stage, the knock-out draw, and the rules
// behind its plan, results and table screens. No Qt here.
#include <string>
#include <utility>
#include <vector>

#include "cups/CupCommon.h"
#include "state/GameState.h"

namespace frb {

// Season set-up: 30 foreign clubs drawn into the groups, two domestic clubs at A1 and B1.
void CPokalteams(GameState& g);
// Knock-out draw of CPokalRunde 7..13: first legs and the final drawn
// among the clubs still in, the user's club in tie 1 on the coin's side;
// second legs repeat their first legs with the sides exchanged. A field too
// small for the round's ties ends the champions league for the season
// (every mark cleared, CPokalBeendet set) and leaves a notice for the hub.
void CPokalAuslosung(GameState& g);
// Rollover: the next season's groups from the season-end flags.
void nextSeasonChampionsField(GameState& g);

// Ends the group stage once it is over (CPokalRunde 7) and still unsettled
// (more than 16 group clubs in): the first two rows of every group table go
// on, the third moves to the European cup when it is played, the fourth is
// out; and the European cup draw of the leg after the group stage is
// released (EPokalAusgelost 0). Returns true only for the call that settled,
// so the release happens exactly once however often it is called (after the
// sixth matchday, and again on loading a game saved before the settlement).
bool settleGroupStage(GameState& g);

namespace cpokal {

// Group g (1..8) and position p (1..4) of draw number n (1..32): 1 is A1,
// 2 is B1, 3..5 are A2..A4, 6..8 B2..B4, then C1 to H4 four at a time.
std::pair<int, int> gruppenSlot(int n);

// ---- fixture template for four clubs ----
inline const char* const kVorlage = "SPLAN.004";
// The league's checks of the template plus the group stage's own need: key
// 1 in the first pairing of each of the three lines. Empty when sound.
std::string vorlagePruefen(const std::vector<std::string>& zeilen);
// Reads and checks the template; on a fault zeilen stays empty.
std::string vorlageLaden(const std::string& ordner, std::vector<std::string>& zeilen);

// Home and away position (1..4) of pairing j (1, 2) on group matchday r
// (1..6): lines 1..3, matchdays 4..6 replaying them with the sides exchanged.
std::pair<int, int> gruppenPaarung(const std::vector<std::string>& zeilen, int r, int j);

// Fills CPokalPaarungen(1..16) for matchday CPokalRunde; match k = 2(g-1)+j.
void SpielplanLaden(GameState& g, const std::vector<std::string>& zeilen);

// Books one group match of the home club h goals against the away club a:
// points, won/drawn/lost, form characters, goals, the previous place and
// the motivation (by the places of the last ranking), kept within 0..100.
void gruppenspielBuchen(Team& home, Team& away, int h, int a);

// Decides the matchday CPokalRunde (1..6) whose pairings SpielplanLaden has
// filled: the user's match 1 from ErgebnisTore1/2, every other by the chance
// model, then books all 16 and writes the history.
void ErgebnisseBerechnen(GameState& g);

// Decides the knock-out round CPokalRunde (7..13): the user's tie 1 from
// ErgebnisTore1/2, the others by the chance model; a second leg settles
// every tie (aggregate, away goals, else a deciding goal), takes the losers
// out and moves the motivation; the final names the winner and ends the
// competition. Writes the history with the names.
void ErgebnisseBerechnen2(GameState& g);

// Ranks all eight groups: the place is 1 + the clubs strictly ahead by
// points, then goal difference, then goals scored.
void TabelleBerechnen(GameState& g);
// The four clubs of group g in table order: by place, a shared place in
// group position order.
std::vector<int> tabellenReihen(const GameState& g, int gruppe);

// ---- results screen ----
void ergebnisseLaden(GameState& g);
// Computes the round on the first activation of a showing only.
void ergebnisseAktivieren(GameState& g, const std::vector<std::string>& zeilen);
cup::View ergebnisAnzeige(const GameState& g);
// "weiter" before the autosave: next round, nothing drawn or being played;
// after a group matchday the groups are ranked (and settled after the sixth),
// so the autosave holds the places the next matchday reads.
void ergebnisseWeiter(GameState& g);
// After "weiter": the group tables follow a group matchday.
bool tabelleFolgt(const GameState& g);

// The hub's message after a draw that had to end the champions league.
inline const char* const kAbbruchTitel = "Champions League";
inline const char* const kAbbruchText = "Die Champions League kann in dieser Saison nicht fortgesetzt werden.";
// True once after a draw ended the competition; the hub tells it.
bool takeAbortNotice(GameState& g);

// "CL - Vorrunde 1. Spieltag" .. "CL - Finale" for rounds 1..13.
std::string titel(int runde);

// ---- plan screen ----
// Load: current round, groups A-D, the hub's "!" seen.
void planLaden(GameState& g);
// The page of CSpielplanRunde; zeilen empty (a faulty template) shows no group
// matches and offers no "spielen".
cup::View planAnzeige(GameState& g, const std::vector<std::string>& zeilen);
// "<" (-1) and ">" (+1). Returns true when "<" goes below the knock-out
// rounds: the group tables open instead and the shown round stays.
bool planBlaettern(GameState& g, int richtung);
void haelfteWechseln(GameState& g);
// "spielen": one calendar day on; true when the user's match is handed over
// (Wettbewerb 4), false when the results screen follows at once.
bool spielen(GameState& g, const std::vector<std::string>& zeilen);

// ---- group tables ----
struct TabellenZeile {
    std::string platz, vorplatz, name, verlauf, siege, unentschieden, niederlagen, punkte, tore, gegentore,
        differenz;
    bool eigene = false;  // the user's club: bold
};
struct GruppenSpiel {
    std::string heim, gast;
    bool ergebnis = false;
    std::string tore1, tore2;
};
struct TabellenAnzeige {
    std::string titel;
    std::vector<TabellenZeile> zeilen;  // four
    std::vector<GruppenSpiel> spiele;   // six, none without a sound template
};
// Load: group A, the fixture half of the current matchday, all groups ranked.
void tabelleLaden(GameState& g);
TabellenAnzeige tabelleAnzeige(const GameState& g, const std::vector<std::string>& zeilen);
// Group button n (1..8).
void gruppeWaehlen(GameState& g, int n);

}  // namespace cpokal
}  // namespace frb
