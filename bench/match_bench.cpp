// One match of the user's club computed without display, as the match
// screen runs it: the hand-over from the club table, the set-up of its load
// (chance counts, tactic, motivation, length, chance minutes) and the quick
// simulation with its goal lines and striker counters. Beside it the floor
// of that work: only its random draws and its goal lines.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "match/Match.h"
#include "base/Random.h"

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

// What one quick match cannot do without: per match of a sample, as many
// draws as the match took and as many goal lines of the same form, each
// written straight into a fixed buffer.
struct MatchLoad {
    int draws;
    int lines;
};

std::vector<MatchLoad> sampleLoads(int chanceNum) {
    auto g = twoClubs(chanceNum);
    frb::MatchScreenVars vars;
    frb::rng().setFixed(true);
    frb::rng().seed(2024);
    std::vector<MatchLoad> loads(4096);
    for (MatchLoad& load : loads) {
        std::uint64_t before = frb::rng().drawCount();
        frb::handOver(*g, 1, 2, 1, 1);
        frb::setUpMatch(*g, vars);
        frb::Simulieren(*g, vars);
        load.draws = static_cast<int>(frb::rng().drawCount() - before);
        load.lines = g->TorZeilenAnzahl;
    }
    frb::rng().setFixed(false);
    return loads;
}

char* putBlankLed(char* out, int n) {
    if (n >= 0) *out++ = ' ';
    return std::to_chars(out, out + 12, n).ptr;
}

char* putText(char* out, const char* text, std::size_t size) {
    std::memcpy(out, text, size);
    return out + size;
}

void BM_QuickMatchFloor(benchmark::State& state) {
    const std::vector<MatchLoad> loads = sampleLoads(static_cast<int>(state.range(0)));
    const std::string name = "Stürmer 1";
    char lines[frb::kMaxGoalLines][64];
    std::size_t next = 0;
    for (auto _ : state) {
        const MatchLoad& load = loads[next];
        next = (next + 1) % loads.size();
        float sum = 0;
        for (int d = 0; d < load.draws; ++d) sum += frb::rnd32();
        for (int k = 0; k < load.lines; ++k) {
            char* out = lines[k];
            out = putBlankLed(out, 20 + 3 * k);
            out = putText(out, ". Minute  ", 10);
            out = putBlankLed(out, k + 1);
            out = putText(out, " :", 2);
            out = putBlankLed(out, k);
            out = putText(out, "   durch ", 9);
            out = putText(out, name.data(), name.size());
            *out = '\0';
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(lines);
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuickMatchFloor)->Arg(0)->Arg(3);

}  // namespace

BENCHMARK_MAIN();
