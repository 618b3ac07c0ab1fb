// The match computed without display.
#include <cmath>

#include "match/Match.h"

namespace frb {

namespace {

int& slotVar(MatchScreenVars& v, int side) { return side == 1 ? v.StuermerTeam1 : v.StuermerTeam2; }

Int16& goalsOf(GameState& g, int side) { return side == 1 ? g.ToreTeam1 : g.ToreTeam2; }

// The competition tally of a goal. A friendly books none: its competition
// comes from Wettbewerb, never from a being-played flag left over.
void bookCompetitionGoal(Spieler& p, int wettbewerb) {
    switch (wettbewerb) {
        case 1: countUp(p.Ligatore); break;
        case 2: countUp(p.Pokaltore); break;
        case 3: countUp(p.EPokaltore); break;
        case 4: countUp(p.CPokaltore); break;
        default: break;
    }
}

void updateHitRate(Spieler& p) {
    if (p.Chancen > 0) p.Trefferquote = double(p.Gesamttore) / p.Chancen;
}

void playChance(GameState& g, MatchScreenVars& v, int side, int minute) {
    int other = 3 - side;
    int slot = nextStrikerSlot(g, slotVar(v, side));
    Spieler* p = strikerRecord(g, strikerOf(g, side, slot));
    if (p) countUp(p->Chancen);
    double a = roundHalfEven(rnd32() * g.AktuellesSpiel[side].Offensive);
    double d = roundHalfEven(rnd32() * g.AktuellesSpiel[other].Defensive);
    if (a > d) {
        ++goalsOf(g, side);
        if (p) {
            countUp(p->Gesamttore);  // in every match, friendlies too
            bookCompetitionGoal(*p, g.Wettbewerb);
        }
        addGoalLine(g, goalLine(minute, g.ToreTeam1, g.ToreTeam2, p ? p->Name : std::string()));
    }
    if (p) updateHitRate(*p);
}

void scoreDecider(GameState& g, MatchScreenVars& v) {
    int side = std::floor(rnd32() * 2.0f) == 0 ? 2 : 1;
    ++goalsOf(g, side);
    int slot = nextStrikerSlot(g, slotVar(v, side));
    Spieler* p = strikerRecord(g, strikerOf(g, side, slot));
    if (p) {
        countUp(p->Chancen);
        countUp(p->Gesamttore);
        bookCompetitionGoal(*p, g.Wettbewerb);
    }
    addGoalLine(g, deciderGoalLine(g.ToreTeam1, g.ToreTeam2, p ? p->Name : std::string()));
    if (p) updateHitRate(*p);
}

}  // namespace

void Simulieren(GameState& g, MatchScreenVars& v) {
    g.ToreTeam1 = g.ToreTeam2 = 0;
    for (int m = 1;; ++m) {
        g.Spielminute = static_cast<Int16>(m);
        for (int t = 1; t <= 2; ++t) {
            int count = g.ChancenAnzahl[t];
            for (int n = 1; n <= count && n <= kMaxChances; ++n)
                if (g.ChancenMinuten[t][n] == m) playChance(g, v, t, m);
        }
        if (m >= g.Spielende) break;
    }
    if (tieOpen(g)) scoreDecider(g, v);
}

}  // namespace frb
