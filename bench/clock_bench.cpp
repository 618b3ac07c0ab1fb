// How long the clock's real pauses last: the chance scene's 2000 ms pause
// slept again and again through Clock::sleepMs, each measured with a
// steady clock. Reports the shortest, the median and the longest pause and
// their spread, since what a player notices is a pause that is not its length.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Clock.h"

namespace {

void BM_Pause(benchmark::State& state) {
    const int ms = static_cast<int>(state.range(0));
    frb::Clock::setInstant(false);
    std::vector<double> lengths;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        frb::Clock::sleepMs(ms);
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(took / 1000.0);
        lengths.push_back(took);
    }
    std::sort(lengths.begin(), lengths.end());
    const double median = lengths.size() % 2 ? lengths[lengths.size() / 2]
                                             : (lengths[lengths.size() / 2 - 1] + lengths[lengths.size() / 2]) / 2;
    state.counters["min_ms"] = lengths.front();
    state.counters["median_ms"] = median;
    state.counters["max_ms"] = lengths.back();
    state.counters["spread_ms"] = lengths.back() - lengths.front();
}
// 20 pauses of the chance scene at the middle match speed: 40 s.
BENCHMARK(BM_Pause)->Arg(2000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
