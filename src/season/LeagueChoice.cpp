/*
 * Holds the ticks of the league choice over the 36 domestic clubs, one list per league, and turns
 * them into Team.Liga. forOptions sizes an empty choice from the game's options, and each release
 * goes through listRule, which clears a clash and reports whether weiterEnabled holds. randomFill
 * or preset can complete the lists. clearLeagues and then writeLeagues carry the result into the
 * game state, list 0 as league 1 and list 1 as league 2.
 */
#include "season/LeagueChoice.h"

#include "base/Random.h"
#include "state/NumberFormat.h"

namespace frb {

LeagueTicks LeagueTicks::forOptions(const GameState& g) {
    LeagueTicks t;
    t.ligen = g.AnzahlLigen == 1 ? 1 : 2;
    t.teams = g.AnzahlTeams;
    return t;
}

int LeagueTicks::count(int liste) const {
    int n = 0;
    for (bool b : tick[liste]) n += b ? 1 : 0;
    return n;
}

// A club is free when no list in use holds it; with one league the second list is ignored.
bool LeagueTicks::free(int k) const { return !tick[0][k] && (ligen == 1 || !tick[1][k]); }

std::string LeagueTicks::loadText() const { return " 0 /" + blankLed(static_cast<long long>(teams)); }

std::string LeagueTicks::countText(int liste) const { return blankLed(static_cast<long long>(count(liste))) + " / " + blankLed(static_cast<long long>(teams)); }

bool LeagueTicks::listRule(int liste) {
    if (ligen == 2) {
        // One entry changes per release, so this is the entry just ticked;
        // looking at all of them also covers a release without a current entry.
        const int other = 1 - liste;
        for (int k = 0; k < kDomesticClubs; ++k)
            if (tick[other][k]) tick[liste][k] = false;
    }
    return weiterEnabled();
}

bool LeagueTicks::weiterEnabled() const {
    if (count(0) != teams) return false;
    if (ligen == 1) return true;
    if (count(1) != teams) return false;
    for (int k = 0; k < kDomesticClubs; ++k)
        if (tick[0][k] && tick[1][k]) return false;
    return true;
}

void LeagueTicks::randomFill() {
    Randomize();
    for (int l = 0; l < ligen; ++l) {
        int frei = 0;
        for (int k = 0; k < kDomesticClubs; ++k) frei += free(k) ? 1 : 0;
        // Never more picks than free clubs: each pick takes one, and the search
        // below finds one within a single round of the list.
        int picks = teams - count(l);
        if (picks > frei) picks = frei;
        for (int p = 0; p < picks; ++p) {
            // Starts at a random entry; the clamp keeps k an index if the product reaches 36, and
            // the walk then takes the next free club round the list.
            int k = static_cast<int>(Rnd() * kDomesticClubs);
            if (k >= kDomesticClubs) k = kDomesticClubs - 1;
            for (int step = 0; step < kDomesticClubs && !free(k); ++step) k = (k + 1) % kDomesticClubs;
            if (!free(k)) break;
            tick[l][k] = true;
        }
    }
}

void LeagueTicks::preset() {
    for (auto& l : tick) l.fill(false);
    for (int k = 0; k < 18; ++k) tick[0][k] = true;
    for (int k = 18; k < kDomesticClubs; ++k) tick[1][k] = true;
}

void clearLeagues(GameState& g) {
    for (int c = 1; c <= kDomesticClubs; ++c) {
        g.Teams[c].Liga = 0;
        g.Teams[c].Listenplatz = 0;
    }
}

int writeLeagues(GameState& g, const LeagueTicks& t) {
    for (int k = 0; k < kDomesticClubs; ++k)
        if (t.tick[0][k]) g.Teams[k + 1].Liga = 1;
    if (t.ligen == 2)
        for (int k = 0; k < kDomesticClubs; ++k)
            if (t.tick[1][k]) g.Teams[k + 1].Liga = 2;
    int n = 0;
    // Counts over all clubs, so a league 1 left from before the call counts too; after
    // clearLeagues it is just the first list's ticks.
    for (int c = 1; c <= kDomesticClubs; ++c) n += g.Teams[c].Liga == 1 ? 1 : 0;
    return n;
}

}  // namespace frb
