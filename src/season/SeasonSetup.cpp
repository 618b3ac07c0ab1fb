/*
 * Builds the club choice's list and then the season behind the chosen entry. clubList must run
 * first: it may set up two default leagues, numbers the listed clubs, and gives the list that
 * seasonSetup indexes by a 1-based position. seasonSetup resets the progress and fills the user's
 * league's key numbers, shuffling them when the league is played. The active competitions then
 * pick their teams before the calendar is built and the season targets are computed.
 */
#include "season/SeasonSetup.h"

#include "base/Random.h"
#include "champions/CPokal.h"
#include "cups/EPokal.h"
#include "cups/Pokal.h"
#include "season/LeagueChoice.h"
#include "season/Saisonziel.h"
#include "season/SeasonCalendar.h"
#include "season/SeasonReset.h"

namespace frb {

std::vector<ClubEntry> clubList(GameState& g) {
    if (g.LigaAktiv == kFalse) {
        // Without a league the clubs are split by number: 1..18 into league 1 and the rest up to
        // kDomesticClubs into league 2.
        for (int c = 1; c <= kDomesticClubs; ++c) g.Teams[c].Liga = static_cast<Int16>(c <= 18 ? 1 : 2);
        g.AnzahlLigen = 2;
        g.AnzahlTeams = 18;
    }
    std::vector<ClubEntry> list;
    // One pass per league, so all league-1 clubs come first and Listenplatz counts on across both.
    // With 18 clubs in league 1, the first league-2 club gets 19.
    for (int liga = 1; liga <= (g.AnzahlLigen == 2 ? 2 : 1); ++liga) {
        for (int c = 1; c <= kDomesticClubs; ++c) {
            Team& t = g.Teams[c];
            if (t.Liga != liga) continue;
            list.push_back({(liga == 1 ? "1. Liga: " : "2. Liga: ") + t.Name, static_cast<Int16>(c)});
            t.Listenplatz = static_cast<Int16>(list.size());
            t.Platz = 1;
        }
    }
    const Int16 haelfte = static_cast<Int16>(g.AnzahlTeams / 2);
    // With 4 teams half the league is 2, so 3 European places or 3 promotion places drop to 2.
    if (haelfte < g.EPokalPlaetze) g.EPokalPlaetze = haelfte;
    if (haelfte < g.AnzahlAufAbsteiger) g.AnzahlAufAbsteiger = haelfte;
    g.PokalErreicht.clear();
    g.EPokalErreicht.clear();
    g.CPokalErreicht.clear();
    return list;
}

bool seasonSetup(GameState& g, const std::vector<ClubEntry>& list, int p) {
    // Checked before the reset, so a bad position leaves the state untouched.
    if (p < 1 || p > static_cast<int>(list.size())) return false;
    resetSeasonProgress(g);

    g.EigenesTeam = list[p - 1].club;
    // Assumes league 1 fills the first AnzahlTeams list positions: with 18 teams, position 19 is
    // league 2.
    g.EigeneLiga = static_cast<Int16>(p > g.AnzahlTeams ? 2 : 1);
    int k = 1;
    for (int c = 1; c <= kDomesticClubs && k <= 36; ++c) {
        if (g.Teams[c].Liga != g.EigeneLiga) continue;
        g.Ligateams[k] = static_cast<Int16>(c);
        if (c == g.EigenesTeam) g.EigeneSchluesselzahl = static_cast<Int16>(k);
        ++k;
    }

    if (g.LigaAktiv == kTrue) {
        const int n = g.AnzahlTeams;
        // With 18 teams and 2 rounds there are 17*2 = 34 matchdays; the integer division then
        // spreads them over the calendar.
        g.AnzahlSpieltage = static_cast<Int16>((n - 1) * g.AnzahlRunden);
        if (g.AnzahlSpieltage > 0) g.LigaAbstand = static_cast<Int16>(g.SaisonkalenderLaenge / g.AnzahlSpieltage);
        for (int s = 0; s < 100; ++s) {
            const int a = static_cast<int>(n * Rnd()) + 1;
            const int b = static_cast<int>(n * Rnd()) + 1;
            // The user's key number follows his club through each swap: if it sits at a it moves
            // to b, and the other way round. Slot 0 is scratch for the swap.
            if (a == g.EigeneSchluesselzahl)
                g.EigeneSchluesselzahl = static_cast<Int16>(b);
            else if (b == g.EigeneSchluesselzahl)
                g.EigeneSchluesselzahl = static_cast<Int16>(a);
            g.Ligateams[0] = g.Ligateams[a];
            g.Ligateams[a] = g.Ligateams[b];
            g.Ligateams[b] = g.Ligateams[0];
        }
    }

    if (g.PokalAktiv == kTrue) Pokalteams(g);
    if (g.CPokalAktiv == kTrue) CPokalteams(g);
    if (g.EPokalAktiv == kTrue) EuroPokalteams(g);
    buildCalendar(g);

    // Runs after the shuffle, for each club in slots 1..AnzahlTeams of the user's league.
    for (int i = 1; i <= g.AnzahlTeams && i <= 36; ++i)
        if (g.Ligateams[i] >= 1 && g.Ligateams[i] <= kClubCount) g.Teams[g.Ligateams[i]].Motivation = 50;
    g.SpieldatenGeaendert = kTrue;
    SaisonzielBerechnen(g);
    return true;
}

}  // namespace frb
