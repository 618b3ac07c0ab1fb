// A whole season of an 18-club league with two legs: for each of the 34
// matchdays the fixture screen's "spielen" (template read and checked,
// pairings, hand-over), the user's score, the chance model with the booking
// of all nine pairings, and the table ranking.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "DefaultSeason.h"
#include "base/Random.h"
#include "cups/CupCommon.h"
#include "cups/EPokal.h"
#include "league/Ergebnisse.h"
#include "league/Spielplan.h"
#include "league/Tabelle.h"
#include "season/Saisonlauf.h"
#include "season/SeasonDriver.h"
#include "state/SaveGame.h"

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

// The matches a season plays by its calendar: a league matchday pairs the
// user's league, each cup day plays its round's ties or group matches.
int matchesPerSeason(const frb::GameState& g) {
    using frb::cup::Competition;
    int n = 0, pokal = 0, epokal = frb::epokal::firstLeg(g) - 1, cpokal = 0;
    for (int d = 1; d <= g.SaisonkalenderLaenge; ++d) switch (g.Saisonkalender[d]) {
            case 1: n += g.AnzahlTeams / 2; break;
            case 2: n += frb::cup::tieCount(Competition::Pokal, ++pokal); break;
            case 3: n += frb::cup::tieCount(Competition::EPokal, ++epokal); break;
            case 4: n += frb::cup::tieCount(Competition::CPokal, ++cpokal); break;
            default: break;
        }
    return n;
}

// A whole default season with every competition: the 59 days with all
// draws, computations and bookings, the user's matches quick-simulated,
// season result and rollover. Argument 0 skips the autosaves; 1 writes the
// 59 of them into memory, timed apart from the season (counter
// "autosaves_us" per season; the pauses around them cost a little).
void BM_WholeSeason(benchmark::State& state) {
    const auto start = frb::bench::defaultSeason();
    auto g = std::make_unique<frb::GameState>();
    using Clock = std::chrono::steady_clock;
    Clock::duration autosaves{};
    std::size_t lines = 0;
    const frb::saison::Autosave autosave = [&](frb::GameState& s) {
        state.PauseTiming();
        const auto t0 = Clock::now();
        lines += frb::saveGameLines(s).size();
        autosaves += Clock::now() - t0;
        state.ResumeTiming();
    };
    for (auto _ : state) {
        state.PauseTiming();
        *g = *start;
        state.ResumeTiming();
        const std::string fehler =
            frb::saison::saisonSpielen(*g, FRB_DATA_DIR, state.range(0) ? autosave : frb::saison::Autosave{});
        if (!fehler.empty()) {
            state.SkipWithError(fehler.c_str());
            return;
        }
        frb::saison::saisonergebnis(*g);
        frb::saison::neueSaison(*g);
        benchmark::DoNotOptimize(g->Ligateams[1]);
    }
    benchmark::DoNotOptimize(lines);
    state.counters["seasons/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["matches"] = matchesPerSeason(*start);
    state.counters["autosaves_us"] =
        std::chrono::duration<double, std::micro>(autosaves).count() / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeSeason)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
