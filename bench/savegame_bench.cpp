// One save plus one load of a full season state, through the real files.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/TempFolder.h"
#include "state/SaveGame.h"
#include "state/TeamFile.h"

namespace {

void fillSeason(frb::GameState& g) {
    frb::Variablen(g, FRB_DATA_DIR "/teams.txt");
    g.Saisonname = "Bundesliga 31-32";
    g.AnzahlTeams = 18, g.AnzahlRunden = 2, g.AnzahlSpieltage = 34, g.SaisonkalenderLaenge = 59;
    for (int k = 1; k <= 36; ++k)
        for (int m = 1; m <= 34; ++m) {
            g.Teams[k].Ergebniszeilen[m] = "SV Heim - FC Gast 2:1";
            g.Teams[k].Platzverlauf[m] = static_cast<frb::Int16>((k + m) % 18 + 1);
        }
    for (int j = 1; j <= frb::kStrikerCount; ++j) {
        g.Spielerliste[j].Chancen = static_cast<frb::Int16>(j % 40);
        g.Spielerliste[j].Gesamttore = static_cast<frb::Int16>(j % 13);
        g.Spielerliste[j].Trefferquote = g.Spielerliste[j].Chancen ? double(j % 13) / (j % 40) : 0;
    }
}

void BM_SaveAndLoad(benchmark::State& state) {
    auto g = std::make_unique<frb::GameState>();
    fillSeason(*g);
    const frb::test::TempFolder folder;
    const std::string path = folder.file("bench.frb");
    std::string err;
    for (auto _ : state) {
        if (!frb::SpielstandSchreiben(*g, path, &err) || !frb::SpielstandLesen(*g, path, &err)) {
            state.SkipWithError(err.c_str());
            break;
        }
    }
}
BENCHMARK(BM_SaveAndLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
