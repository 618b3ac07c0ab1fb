// One match of the user's club computed without display, as the match
// screen runs it: the hand-over from the club table, the set-up of its load
// (chance counts, tactic, motivation, length, chance minutes) and the quick
// simulation with its goal lines and striker counters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "match/Match.h"

namespace {

std::unique_ptr<frb::GameState> twoClubs(int chanceNum) {
    auto g = std::make_unique<frb::GameState>();
    for (int c = 1; c <= 2; ++c) {
        frb::Team& t = g->Teams[c];
        t.Name = "Verein " + std::to_string(c);
        t.Offensive = c == 1 ? 6.5 : 5.2;
        t.Defensive = c == 1 ? 4.8 : 6.1;
        t.Heimtrikot = c == 1 ? 35 : 62;
        t.Motivation = c == 1 ? 70 : 50;
        for (int s = 0; s < 3; ++s) {
            frb::Spieler& p = g->Spielerliste[3 * c - 2 + s];
            p.Teamnummer = static_cast<frb::Int16>(c);
            p.Name = "Stürmer " + std::to_string(3 * c - 2 + s);
        }
    }
    g->ChanceNum = static_cast<frb::Int16>(chanceNum);
    g->HomeAd = 1;
    g->SpielTaktik = 1;
    g->GewaehlteTaktik = 4;
    g->SpielZeitDelay = 1;
    g->Simulation = 1;
    g->LigaSpieltagAktiv = frb::kTrue;
    return g;
}

void BM_QuickMatch(benchmark::State& state) {
    auto g = twoClubs(static_cast<int>(state.range(0)));
    frb::MatchScreenVars vars;
    for (auto _ : state) {
        frb::handOver(*g, 1, 2, 1, 1);
        frb::setUpMatch(*g, vars);
        frb::Simulieren(*g, vars);
        benchmark::DoNotOptimize(g->ToreTeam1);
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// ChanceNum 0 (chances by strength) and 3 (fixed count).
BENCHMARK(BM_QuickMatch)->Arg(0)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
