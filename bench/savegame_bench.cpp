// Saving and loading a real season's game through the real files: the
// default season played by the headless driver, taken at its last autosave
// (every competition played, every table and result filled). Saving is
// timed with the syncs of the file and its folder, as the game does it, and
// without, to show what waiting for the disk costs. The folder is a fresh one below the
// temporary folder, or FRB_BENCH_DIR when set (to time another disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

#include "DefaultSeason.h"
#include "base/Random.h"
#include "base/TextFile.h"
#include "season/LoadGame.h"
#include "state/SaveGame.h"

namespace {

namespace fs = std::filesystem;

// The state the results screen hands to the last autosave of the season.
const frb::GameState& seasonSave() {
    static const std::unique_ptr<frb::GameState> saved = [] {
        // The same season, and so the same file, on every run: the draws
        // that reseed from the clock keep the seeded stream.
        frb::rng().seed(1);
        frb::rng().setFixed(true);
        auto g = frb::bench::defaultSeason();
        auto last = std::make_unique<frb::GameState>();
        int autosaves = 0;
        const std::string fehler = frb::saison::saisonSpielen(*g, FRB_DATA_DIR, [&](frb::GameState& s) {
            *last = s;
            ++autosaves;
        });
        frb::rng().setFixed(false);
        if (!fehler.empty() || autosaves == 0) std::abort();
        return last;
    }();
    return *saved;
}

class Folder {
public:
    Folder() {
        const char* base = std::getenv("FRB_BENCH_DIR");
        std::string dir = ((base && *base ? fs::path(base) : fs::temp_directory_path()) / "frb_save_XXXXXX").string();
        if (::mkdtemp(dir.data())) path_ = dir;
    }
    ~Folder() {
        if (!path_.empty()) fs::remove_all(path_);
    }
    bool ok() const { return !path_.empty(); }
    std::string file() const { return path_ + "/autosave.frb"; }

private:
    std::string path_;
};

// Save, load and compare once: a figure for a save that does not load again
// would measure nothing.
bool roundTrips(const frb::GameState& g, const std::string& path, std::string* err) {
    if (!frb::SpielstandSchreiben(g, path, err)) return false;
    auto back = std::make_unique<frb::GameState>();
    if (!frb::SpielstandLesen(*back, path, err)) return false;
    if (frb::saveGameLines(*back) != frb::saveGameLines(g)) {
        *err = "the loaded game differs from the saved one";
        return false;
    }
    return true;
}

void BM_Save(benchmark::State& state) {
    const frb::GameState& g = seasonSave();
    const bool sync = state.range(0) != 0;
    Folder folder;
    std::string err;
    if (!folder.ok() || !roundTrips(g, folder.file(), &err)) {
        state.SkipWithError(err.empty() ? "no scratch folder" : err.c_str());
        return;
    }
    frb::testhooks::setSyncWrites(sync);
    for (auto _ : state) {
        if (!frb::SpielstandSchreiben(g, folder.file(), &err)) {
            state.SkipWithError(err.c_str());
            break;
        }
    }
    frb::testhooks::setSyncWrites(true);
    state.SetLabel(sync ? "with fsync" : "without fsync");
    state.counters["bytes"] = static_cast<double>(fs::file_size(folder.file()));
}
// Compare the two with --benchmark_repetitions=9
// --benchmark_enable_random_interleaving=true, so that a disk busy meanwhile
// touches both alike.
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    const frb::GameState& g = seasonSave();
    Folder folder;
    std::string err;
    if (!folder.ok() || !roundTrips(g, folder.file(), &err)) {
        state.SkipWithError(err.empty() ? "no scratch folder" : err.c_str());
        return;
    }
    auto into = std::make_unique<frb::GameState>();
    // As the load screen loads it: the reader and what the rules add.
    for (auto _ : state) {
        if (!frb::SpielstandLaden(*into, folder.file(), &err)) {
            state.SkipWithError(err.c_str());
            break;
        }
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
