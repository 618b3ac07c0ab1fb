/*
 * Looks up a cup round's tie count from one fixed table per competition, and how many of those
 * ties the round's draw fills, which is none on a champions league group matchday.
 */
#include "state/Competitions.h"

namespace frb {

int tieCount(Competition c, int round) {
    static const int pokal[kPokalRounds] = {16, 8, 4, 2, 1};
    static const int epokal[kEuroLegs] = {16, 16, 8, 8, 4, 4, 2, 2, 1};
    static const int cpokal[kChampionsRounds] = {16, 16, 16, 16, 16, 16, 8, 8, 4, 4, 2, 2, 1};
    // The bounds come first, so each table is only indexed with 0..roundCount-1.
    if (round < 1 || round > roundCount(c)) return 0;
    switch (c) {
        case Competition::Pokal: return pokal[round - 1];
        case Competition::EPokal: return epokal[round - 1];
        case Competition::CPokal: return cpokal[round - 1];
    }
    return 0;
}

int drawnTies(Competition c, int round) {
    if (c == Competition::CPokal && round < kFirstKnockoutRound) return 0;
    return tieCount(c, round);
}

}  // namespace frb
