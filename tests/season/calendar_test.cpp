// The season calendar: its length and its days for every choice of options.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "season/SeasonCalendar.h"

namespace frb {
namespace {

struct Options {
    bool liga;
    int teams, runden;
    bool pokal, epokal, cpokal;
};

GameState with(const Options& o) {
    GameState g;
    g.LigaAktiv = o.liga ? kTrue : kFalse;
    g.AnzahlTeams = static_cast<Int16>(o.teams);
    g.AnzahlRunden = static_cast<Int16>(o.runden);
    g.AnzahlSpieltage = static_cast<Int16>(o.liga ? (o.teams - 1) * o.runden : 0);
    g.PokalAktiv = o.pokal ? kTrue : kFalse;
    g.EPokalAktiv = o.epokal ? kTrue : kFalse;
    g.CPokalAktiv = o.cpokal ? kTrue : kFalse;
    return g;
}

// The days as letters: L league, P national cup, E European cup, C champions league.
std::string letters(const GameState& g) {
    std::string s;
    for (int d = 1; d <= 61 && g.Saisonkalender[d] != 0; ++d) s += " LPEC"[g.Saisonkalender[d]];
    return s;
}

TEST(Saisonkalender, SevenSeasonsDayByDay) {
    struct Case {
        Options o;
        int length;
        const char* days;
    } cases[] = {
        {{true, 18, 2, true, true, true}, 59, "LLCLLCLLCLPLCLLCLLCLLPLLLLECLECLLPLLLECLECLLLPLLECLECLLLPEC"},
        {{true, 18, 1, true, true, true}, 42, "CCCPCCCPLECLECLLPLLLECLECLLLPLLECLECLLLPEC"},
        {{true, 18, 2, true, true, false}, 48, "LLLLLLLPLLLLELELLPLLLLELELLPLLLELELLLPLLELELLLPE"},
        {{true, 10, 2, true, false, true}, 36, "CCCPCCCPLLCLCLLPLLLCLCLLLPLLCLCLLLPC"},
        {{true, 4, 1, false, false, false}, 3, "LLL"},
        {{false, 18, 2, true, false, false}, 5, "PPPPP"},
        {{false, 18, 2, false, true, true}, 20, "CCCCCCECECECECECECEC"},
    };
    for (const Case& c : cases) {
        GameState g = with(c.o);
        for (int d = 0; d <= 61; ++d) g.Saisonkalender[d] = 9;  // stale days of an earlier build
        buildCalendar(g);
        EXPECT_EQ(calendarLength(g), c.length) << c.days;
        EXPECT_EQ(letters(g), c.days);
        for (int d = c.length + 1; d <= 61; ++d) ASSERT_EQ(g.Saisonkalender[d], 0) << c.days << " day " << d;
    }
}

TEST(Saisonkalender, LengthIsTheDaysKeptForEveryChoice) {
    for (int teams = 4; teams <= 18; teams += 2)
        for (int runden = 1; runden <= 2; ++runden)
            for (int mask = 1; mask < 16; ++mask) {
                const Options o{(mask & 1) != 0, teams, runden, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0};
                GameState g = with(o);
                buildCalendar(g);
                const std::string s = letters(g);
                EXPECT_EQ(static_cast<int>(s.size()), calendarLength(g)) << teams << "/" << runden << "/" << mask;
                if (o.liga) {
                    EXPECT_EQ(std::count(s.begin(), s.end(), 'L'), (teams - 1) * runden);
                }
                EXPECT_LE(calendarLength(g), 59);
            }
}

TEST(Saisonkalender, FirstLeagueDayKeptIsAFixedTemplateDay) {
    struct Case {
        int spieltage, templateDay;
    } cases[] = {{3, 56},  {5, 50},  {7, 47},  {9, 45},  {11, 39}, {13, 37}, {15, 34}, {17, 28},
                 {6, 49},  {10, 42}, {14, 35}, {18, 27}, {22, 22}, {26, 14}, {30, 7},  {34, 1}};
    for (const Case& c : cases) {
        // League alone: the compacted calendar is league days only, so the
        // template day shows through the full template instead.
        GameState g = with({true, 18, 2, true, true, false});
        g.AnzahlSpieltage = static_cast<Int16>(c.spieltage);
        buildCalendar(g);
        // Count the non-league days of the template before that day: with the
        // national and European cups on, nothing but league days is dropped.
        int before = 0;
        for (int d = 1; d < c.templateDay; ++d)
            if (kKalenderVorlage[d] == kPokalTag || kKalenderVorlage[d] == kEPokalTag) ++before;
        int first = 0;
        for (int d = 1; d <= 61 && !first; ++d)
            if (g.Saisonkalender[d] == kLigaTag) first = d;
        EXPECT_EQ(first, before + 1) << c.spieltage;
        EXPECT_EQ(kKalenderVorlage[c.templateDay], kLigaTag);
    }
}

}  // namespace
}  // namespace frb
