#pragma once
// What the club information screen shows of one club: texts, the mood
// arrow, the strikers, the league results and the table-place graph in
// twips. No Qt here; the screen draws this as it stands.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb::teaminfo {

// Arrow 0 green up (90 and above) .. 4 red down (9 and below).
int arrowOf(int motivation);
// The hit rate cut down to one decimal, sign-blank (0.456 -> " .4").
std::string rateText(double rate);

struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = true;
};
struct GridLine {
    double y = 0;
    std::string label;  // the place in sign-blank form
};
struct Striker {
    std::string name;
    std::string figures;  // " 3 /  10 /  .3": goals / chances / rate
};

struct Model {
    bool valid = false;  // TeaminfoTeam names a club
    std::string title;
    std::string offensive, defensive;
    std::string placeLine;   // " 3 (Saison-Ziel:  5. Platz)"
    std::string motivation;  // "(50)"
    int arrow = 2;
    std::string crest;  // file name under "wappen/"
    std::vector<Striker> strikers;
    std::vector<std::string> results;  // newest matchday first
    std::vector<Line> segments;        // matchdays 1..L, only when L > 1
    std::vector<GridLine> grid;        // places 1..N, only for the user's league
    bool ownLeague = false;  // results, graph headings, axes and place shown
};

// The graph's scales: place p of n at its height, matchday m of l across.
double placeY(int p, int n);
double dayX(int m, int l);

Model anzeige(const GameState& g);

}  // namespace frb::teaminfo
