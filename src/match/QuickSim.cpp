// The match computed without display.
#include <algorithm>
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

// Both arms of "p ? p->Name : noName()" are references, so a goal line
// reads the striker's name without copying it.
const std::string& noName() {
    static const std::string none;
    return none;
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
        addGoalLine(g, minute, g.ToreTeam1, g.ToreTeam2, p ? p->Name : noName());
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
    addDeciderGoalLine(g, g.ToreTeam1, g.ToreTeam2, p ? p->Name : noName());
    if (p) updateHitRate(*p);
}

// The minutes of one side's chances that the clock meets, in the order it
// meets them. Chances of one side and minute are alike, so their order
// among themselves shows nowhere.
struct SideChances {
    int minutes[kMaxChances];
    int count = 0;
};

SideChances chancesMet(const GameState& g, int side, int lastMinute) {
    SideChances c;
    const int scheduled = std::min<int>(g.ChancenAnzahl[side], kMaxChances);
    for (int n = 1; n <= scheduled; ++n) {
        const int minute = g.ChancenMinuten[side][n];
        if (minute < 1 || minute > lastMinute) continue;
        // Insertion: a fixed schedule comes in order and moves nothing.
        int i = c.count++;
        for (; i > 0 && c.minutes[i - 1] > minute; --i) c.minutes[i] = c.minutes[i - 1];
        c.minutes[i] = minute;
    }
    return c;
}

}  // namespace

// The match clock runs from minute 1 to Spielende (at least minute 1) and
// plays every chance of each minute it passes, side 1's before side 2's; a
// chance in minute 0 or past the end is never met. Walking both sides'
// chances in minute order spares asking every slot at every minute.
void Simulieren(GameState& g, MatchScreenVars& v) {
    g.ToreTeam1 = g.ToreTeam2 = 0;
    const int lastMinute = std::max<int>(1, g.Spielende);
    const SideChances home = chancesMet(g, 1, lastMinute);
    const SideChances away = chancesMet(g, 2, lastMinute);
    int h = 0, a = 0;
    while (h < home.count || a < away.count) {
        if (a == away.count || (h < home.count && home.minutes[h] <= away.minutes[a]))
            playChance(g, v, 1, home.minutes[h++]);
        else
            playChance(g, v, 2, away.minutes[a++]);
    }
    g.Spielminute = static_cast<Int16>(lastMinute);
    if (tieOpen(g)) scoreDecider(g, v);
}

}  // namespace frb
