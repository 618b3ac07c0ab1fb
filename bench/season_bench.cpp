// A whole season of an 18-club league with two legs: for each of the 34
// matchdays the fixture screen's "spielen" (template read and checked,
// pairings, hand-over), the user's score, the chance model with the booking
// of all nine pairings, and the table ranking.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "league/Ergebnisse.h"
#include "league/Spielplan.h"
#include "league/Tabelle.h"
#include "platform/base/Random.h"
#include "season/SeasonDriver.h"

namespace {

std::unique_ptr<frb::GameState> seasonStart() {
    auto g = std::make_unique<frb::GameState>();
    g->AnzahlTeams = 18;
    g->AnzahlRunden = 2;
    for (int c = 1; c <= frb::kClubCount; ++c) {
        frb::Team& t = g->Teams[c];
        t.Name = "Verein " + std::to_string(c);
        t.Offensive = 3 + (c * 7) % 6;
        t.Defensive = 3 + (c * 5) % 6;
        t.Motivation = 50;
        t.Platz = 1;
        for (int s = 0; s < 3; ++s) g->Spielerliste[3 * c - 2 + s].Teamnummer = static_cast<frb::Int16>(c);
    }
    for (int k = 1; k <= 18; ++k) g->Ligateams[k] = static_cast<frb::Int16>(2 * k + 1);
    g->EigeneSchluesselzahl = 5;
    g->EigenesTeam = g->Ligateams[5];
    return g;
}

void BM_Season18Clubs(benchmark::State& state) {
    const auto start = seasonStart();
    auto g = std::make_unique<frb::GameState>();
    for (auto _ : state) {
        *g = *start;
        for (int m = 1; m <= 34; ++m) {
            g->LigaSpieltagAktiv = frb::kTrue;
            const std::string fehler = frb::SpielplanSpielen(*g, FRB_DATA_DIR);
            if (!fehler.empty()) {
                state.SkipWithError(fehler.c_str());
                return;
            }
            g->ToreTeam1 = static_cast<frb::Int16>(frb::Rnd() * 4);
            g->ToreTeam2 = static_cast<frb::Int16>(frb::Rnd() * 4);
            if (!frb::ErgebnisseBerechnen(*g).empty()) std::abort();
            frb::LigaTabelleBerechnen(*g);
        }
        benchmark::DoNotOptimize(g->Teams[g->EigenesTeam].Punkte);
    }
    state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Season18Clubs)->Unit(benchmark::kMicrosecond);

// The same league as the headless season driver plays it through the
// screens' rules (quick simulation of the user's match, the table's
// season-end flags), then the winner screens' rules and the rollover.
void BM_SeasonAndRollover18Clubs(benchmark::State& state) {
    auto start = seasonStart();
    start->AnzahlSpieltage = 34;
    start->SaisonkalenderLaenge = 34;
    for (int d = 1; d <= 34; ++d) start->Saisonkalender[d] = 1;
    start->LigaAktiv = frb::kTrue;
    start->AnzahlLigen = 2;
    start->AnzahlAufAbsteiger = 3;
    start->CPokalPlaetze = 2;
    start->EPokalPlaetze = 3;
    start->EigeneLiga = 1;
    start->Simulation = 1;
    // League 1 is clubs 1..18, league 2 clubs 19..36, as the rollover expects.
    for (int c = 1; c <= 36; ++c) start->Teams[c].Liga = c <= 18 ? 1 : 2;
    for (int k = 1; k <= 18; ++k) start->Ligateams[k] = static_cast<frb::Int16>(k);
    start->EigenesTeam = 5;
    auto g = std::make_unique<frb::GameState>();
    for (auto _ : state) {
        *g = *start;
        const std::string fehler = frb::saison::saisonSpielen(*g, FRB_DATA_DIR);
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            return;
        }
        frb::saison::saisonergebnis(*g);
        frb::saison::neueSaison(*g);
        benchmark::DoNotOptimize(g->Ligateams[1]);
    }
    state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeasonAndRollover18Clubs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
