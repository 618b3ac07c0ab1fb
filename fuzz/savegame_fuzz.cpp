// Feeds arbitrary bytes to the save-game reader. A refused file must leave
// the state untouched; an accepted one must hold only usable indices.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/TextFile.h"
#include "state/SaveGame.h"

namespace {
// A save game is 17206 lines and the state some 190 KB: copying either for
// every input cost more than the reading itself, so the sound save is patched
// in place and put back afterwards, and the states are reused (reset by
// assignment, which allocates nothing new).
const std::vector<std::string>& soundSave() {
    static const std::vector<std::string> lines = [] {
        frb::GameState g;
        for (int k = 1; k <= frb::kClubCount; ++k) g.Teams[k].Heimtrikot = g.Teams[k].Auswaertstrikot = 11;
        for (int j = 1; j <= frb::kStrikerCount; ++j) g.Spielerliste[j].Teamnummer = static_cast<frb::Int16>((j + 2) / 3);
        return frb::saveGameLines(g);
    }();
    return lines;
}

struct Scratch {
    const frb::GameState fresh{};
    frb::GameState g, h;
    std::vector<std::string> work = soundSave();
};
Scratch& scratch() {
    static auto* s = new Scratch;
    return *s;
}

// Plain 17206 lines rarely come from random bytes; most inputs are read as a
// patch on the sound save instead: "line-number\nvalue" pairs, where -1 drops
// the last line and -2 appends one.
class Patched {
public:
    explicit Patched(std::vector<std::string>& work) : work_(work), lowest_(work.size()) {}
    void apply(const std::vector<std::string>& input) {
        for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
            long n = std::strtol(input[i].c_str(), nullptr, 10);
            if (n == -1) {
                if (!work_.empty()) work_.pop_back();
                lowest_ = std::min(lowest_, work_.size());
            } else if (n == -2) {
                work_.push_back(input[i + 1]);
            } else if (n >= 1 && n <= static_cast<long>(work_.size())) {
                work_[n - 1] = input[i + 1];
                touched_.push_back(static_cast<std::size_t>(n - 1));
            }
        }
    }
    ~Patched() {
        const std::vector<std::string>& sound = soundSave();
        work_.resize(sound.size());
        for (std::size_t i = lowest_; i < sound.size(); ++i) work_[i] = sound[i];
        for (std::size_t i : touched_)
            if (i < sound.size()) work_[i] = sound[i];
    }

private:
    std::vector<std::string>& work_;
    std::size_t lowest_;
    std::vector<std::size_t> touched_;
};

void check(const std::vector<std::string>& lines) {
    Scratch& s = scratch();
    frb::GameState& g = s.g;
    g = s.fresh;
    g.Saisonname = "unberuehrt";
    auto err = frb::applySaveGameLines(g, lines, "fuzz.frb");
    if (err) {
        if (g.Saisonname != "unberuehrt" || err->empty()) std::abort();
        return;
    }
    if (g.EigenesTeam < 0 || g.EigenesTeam > 74) std::abort();
    if (g.SaisonkalenderPosition > g.SaisonkalenderLaenge || g.SaisonkalenderLaenge > 59) std::abort();
    if (g.Saisonzaehler < 0 || g.Saisonzaehler > 50) std::abort();
    if (g.KarriereSpieler < 0 || g.KarriereSpieler > 222) std::abort();
    for (int j = 1; j <= 222; ++j)
        if (g.Spielerliste[j].Teamnummer < 1 || g.Spielerliste[j].Teamnummer > 74) std::abort();
    // An accepted save writes back to lines that load again.
    s.h = s.fresh;
    if (frb::applySaveGameLines(s.h, frb::saveGameLines(g), "again.frb")) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = frb::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (input.size() >= 17000) {
        check(input);
        return 0;
    }
    Scratch& s = scratch();
    Patched patch(s.work);
    patch.apply(input);
    check(s.work);
    return 0;
}
