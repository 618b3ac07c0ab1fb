#include "season/SeasonCalendar.h"

#include "state/Competitions.h"

namespace frb {

const Int16 kKalenderVorlage[62] = {
    0,                             //
    1, 1, 4, 1, 1, 4, 1, 1, 4, 1,  // days 1..10
    2, 1, 4, 1, 1, 4, 1, 3, 1, 3,  // 11..20
    4, 1, 1, 2, 1, 1, 1, 1, 3, 4,  // 21..30
    1, 3, 4, 1, 1, 2, 1, 1, 1, 3,  // 31..40
    4, 1, 3, 4, 1, 1, 1, 2, 1, 1,  // 41..50
    3, 4, 1, 3, 4, 1, 1, 1, 2, 3,  // 51..60
    4,                             // 61
};

Int16 calendarLength(const GameState& g) {
    int days = 0;
    if (g.LigaAktiv == kTrue) days += (g.AnzahlTeams - 1) * g.AnzahlRunden;
    const bool champions = g.CPokalAktiv == kTrue;
    if (g.PokalAktiv == kTrue) days += calendarDays(Competition::Pokal, champions);
    if (g.EPokalAktiv == kTrue) days += calendarDays(Competition::EPokal, champions);
    if (g.CPokalAktiv == kTrue) days += calendarDays(Competition::CPokal, champions);
    return static_cast<Int16>(days);
}

void buildCalendar(GameState& g) {
    Int16 tage[62];
    for (int d = 0; d <= 61; ++d) tage[d] = kKalenderVorlage[d];
    // With the champions league the European cup joins after the group
    // stage: the template's days of the legs before its first go.
    if (g.CPokalAktiv == kTrue && g.EPokalAktiv == kTrue)
        for (int d = 1, leg = 0; d <= 61; ++d)
            if (tage[d] == kEPokalTag && ++leg < euroFirstLeg(true)) tage[d] = kKeinTag;
    // The league keeps its last AnzahlSpieltage days, so a short season
    // plays its matchdays late, among the cup days.
    int kept = 0;
    for (int d = 61; d >= 1; --d) {
        if (tage[d] != kLigaTag) continue;
        if (g.LigaAktiv != kTrue || kept >= g.AnzahlSpieltage)
            tage[d] = kKeinTag;
        else
            ++kept;
    }
    for (int d = 1; d <= 61; ++d) {
        if ((tage[d] == kPokalTag && g.PokalAktiv != kTrue) || (tage[d] == kEPokalTag && g.EPokalAktiv != kTrue) ||
            (tage[d] == kCPokalTag && g.CPokalAktiv != kTrue))
            tage[d] = kKeinTag;
    }
    int n = 0;
    for (int d = 1; d <= 61; ++d)
        if (tage[d] != kKeinTag) g.Saisonkalender[++n] = tage[d];
    for (int d = n + 1; d <= 61; ++d) g.Saisonkalender[d] = kKeinTag;
}

}  // namespace frb
