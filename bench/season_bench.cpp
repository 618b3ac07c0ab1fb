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

}  // namespace

BENCHMARK_MAIN();
