// Writes the seeds of the save-game fuzz target: real saves of seeded
// seasons played without windows, taken where the reader's consistency
// checks have the most to weigh: a league under way, drawn national cup
// rounds, European cup legs, the champions league's groups and knock-out
// rounds, a season's end and the next season, a career after a club change,
// a season of cups alone. Every file is read back with the game's own reader
// and must save the same lines again; a point a road never reaches fails.
//   fuzz_seeds <folder>     (the corpus is fuzz/corpus/savegame_fuzz)
//   fuzz_seeds --trace      prints what every day of the roads leaves
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "season/Karriere.h"
#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"
#include "state/SaveGame.h"

namespace {

using frb::GameState;
using frb::kTrue;

const std::string kData = FRB_DATA_DIR;

// When a state is looked at: inside a day where the results screen saves,
// back at the hub, after the season result, after "Neue Saison".
enum class Moment { Autosave, Hub, Saisonende, Rollover };
const char* const kMomentName[] = {"autosave", "hub", "saisonende", "rollover"};

struct Point {
    const char* file;
    Moment moment;
    std::function<bool(const GameState&)> when;
    bool written = false;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", why.c_str());
    std::exit(1);
}

// The season wizard's road on our team file with the options `wahl` names,
// then the hub.
std::unique_ptr<GameState> newGame(frb::saison::NewGame wahl) {
    auto g = std::make_unique<GameState>();
    wahl.teamDatei = kData + "/teams.txt";
    wahl.saisonname = "Saatsaison";
    wahl.spielername = "Sami Saat";
    if (const std::string err = frb::saison::neuesSpiel(*g, wahl); !err.empty()) fail(err);
    g->Simulation = 1;
    return g;
}

class Roads {
public:
    Roads(std::string folder, bool trace) : folder_(std::move(folder)), trace_(trace) {}

    // Plays `seasons` seasons of the game `wahl` sets up, under `seed`,
    // writing each point where it is first reached. In the career mode the
    // rollover takes the first offer of another club.
    void road(const char* name, unsigned seed, int seasons, const frb::saison::NewGame& wahl,
              std::vector<Point> points) {
        using namespace frb;
        rng().seed(seed);
        auto g = newGame(wahl);
        road_ = name;
        startClub_ = g->EigenesTeam;
        points_ = std::move(points);
        for (int s = 1; s <= seasons; ++s) {
            while (g->SaisonkalenderPosition < g->SaisonkalenderLaenge) {
                const int before = g->SaisonkalenderPosition;
                const std::string err =
                    saison::tagSpielen(*g, kData, [this](GameState& a) { look(a, Moment::Autosave); });
                if (!err.empty()) fail(std::string(name) + ": " + err);
                if (g->SaisonkalenderPosition == before) fail(std::string(name) + ": the calendar stands still");
                look(*g, Moment::Hub);
            }
            saison::saisonergebnis(*g);
            look(*g, Moment::Saisonende);
            saison::neueSaison(*g, [](const GameState& s, const karriere::Wechselangebote& a) {
                for (int r = 0; r < 3; ++r)
                    if (a.zeile[r].team != 0 && a.zeile[r].team != s.EigenesTeam) return r;
                return -1;
            });
            look(*g, Moment::Rollover);
        }
        for (const Point& p : points_)
            if (!p.written && !trace_) fail(std::string(name) + " never reached " + p.file);
    }

    int startClub() const { return startClub_; }

private:
    void look(const GameState& g, Moment m) {
        if (trace_) {
            std::printf(
                "%s s%d %-10s tag %2d/%d art %d | liga %2d | pokal %d%s | epokal %d%s%s | cpokal %2d%s%s | team %d "
                "karriere %d\n",
                road_, g.Saisonzaehler + 1, kMomentName[static_cast<int>(m)], g.SaisonkalenderPosition,
                g.SaisonkalenderLaenge, g.Saisonkalender[g.SaisonkalenderPosition], g.LigaSpieltag, g.PokalRunde,
                g.PokalAusgelost == kTrue ? " gelost" : "", g.EPokalRunde,
                g.EPokalAusgelost == kTrue ? " gelost" : "", g.EPokalErsteHaelfte == kTrue ? " hin" : "",
                g.CPokalRunde, g.CPokalAusgelost == kTrue ? " gelost" : "",
                g.CPokalRundeAktiv == kTrue ? " aktiv" : "", g.EigenesTeam, g.KarriereSpieler);
            return;
        }
        for (Point& p : points_)
            if (!p.written && p.moment == m && p.when(g)) {
                write(g, p.file);
                p.written = true;
            }
    }

    // The file goes through the game's own writer and reader.
    void write(const GameState& g, const std::string& file) {
        using namespace frb;
        const std::string path = folder_ + "/" + file;
        std::string err;
        if (!SpielstandSchreiben(g, path, &err)) fail(file + ": " + err);
        auto loaded = std::make_unique<GameState>();
        if (!SpielstandLesen(*loaded, path, &err)) fail(file + " does not load: " + err);
        if (saveGameLines(*loaded) != saveGameLines(g)) fail(file + " loads as another game");
        std::printf("%-28s %s, day %d of %d\n", file.c_str(), road_, g.SaisonkalenderPosition,
                    g.SaisonkalenderLaenge);
    }

    std::string folder_;
    bool trace_;
    const char* road_ = "";
    int startClub_ = 0;
    std::vector<Point> points_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace frb;
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder> | --trace\n");
        return 2;
    }
    const bool trace = std::strcmp(argv[1], "--trace") == 0;
    Roads roads(trace ? "" : argv[1], trace);
    rng().setFixed(true);
    rng().clearScript();

    using M = Moment;
    // Every competition, the user's club qualified for the champions league.
    const saison::NewGame everything{.boxes = {optionen::kQualifiziert}};
    const auto day = [](const GameState& g) { return g.Saisonkalender[g.SaisonkalenderPosition]; };
    roads.road("every competition", 7, 2, everything,
               {
                   // The champions league's third group matchday; the European
                   // cup waits for the group stage with no ties drawn.
                   {"cl_gruppen.frb", M::Hub, [](const GameState& g) { return g.CPokalRunde == 4; }},
                   // The results screen of the national cup's first round.
                   {"pokal_ergebnisse.frb", M::Autosave,
                    [day](const GameState& g) { return day(g) == 2 && g.PokalRunde == 2; }},
                   // After the last group matchday, the knock-out round not yet drawn.
                   {"cl_gruppenende.frb", M::Autosave,
                    [day](const GameState& g) { return day(g) == 4 && g.CPokalRunde == 7; }},
                   // Half the league; the cup's third round and the champions
                   // league's round of 16 drawn.
                   {"liga_mitte.frb", M::Hub,
                    [](const GameState& g) { return g.LigaSpieltag == g.AnzahlSpieltage / 2; }},
                   {"epokal_achtelfinale.frb", M::Hub,
                    [](const GameState& g) { return g.EPokalRunde == 4 && g.EPokalAusgelost == kTrue; }},
                   {"cl_halbfinale.frb", M::Hub,
                    [](const GameState& g) { return g.CPokalRunde == 11 && g.CPokalAusgelost == kTrue; }},
                   {"saisonende.frb", M::Saisonende, [](const GameState&) { return true; }},
                   // Day 0 of the next season, its first draws made.
                   {"neue_saison.frb", M::Rollover, [](const GameState&) { return true; }},
               });
    // Without the champions league the European cup plays all its legs.
    roads.road("no champions league", 11, 1, {.boxes = {optionen::kChampions}},
               {{"epokal_erste_runde.frb", M::Hub,
                 [](const GameState& g) { return g.EPokalRunde == 2 && g.EPokalAusgelost == kTrue; }}});
    roads.road("career", 5, 2, {.boxes = {optionen::kKarriere}},
               {
                   {"karriere_wechsel.frb", M::Rollover,
                    [&roads](const GameState& g) { return g.EigenesTeam != roads.startClub(); }},
                   {"karriere_mitte.frb", M::Hub,
                    [&roads](const GameState& g) {
                        return g.Saisonzaehler == 1 && g.EigenesTeam != roads.startClub() && g.LigaSpieltag == 9;
                    }},
               });
    roads.road("cups alone", 3, 1, {.boxes = {optionen::kSaison}},
               {{"nur_pokale.frb", M::Hub,
                 [](const GameState& g) { return g.PokalRunde == 3 && g.PokalAusgelost == kTrue; }}});
    return 0;
}
