// Feeds arbitrary bytes to the save-game reader. A refused file must leave
// the state untouched; an accepted one must hold only usable indices.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/TextFile.h"
#include "state/SaveGame.h"

namespace {
// Plain 17206 lines rarely come from random bytes; most inputs are read as a
// patch on a sound save instead: "line-number\nvalue" pairs.
const std::vector<std::string>& soundSave() {
    static const std::vector<std::string> lines = [] {
        auto g = std::make_unique<frb::GameState>();
        for (int k = 1; k <= frb::kClubCount; ++k) g->Teams[k].Heimtrikot = g->Teams[k].Auswaertstrikot = 11;
        for (int j = 1; j <= frb::kStrikerCount; ++j) g->Spielerliste[j].Teamnummer = static_cast<frb::Int16>((j + 2) / 3);
        return frb::saveGameLines(*g);
    }();
    return lines;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = frb::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    if (input.size() >= 17000) {
        lines = input;
    } else {
        lines = soundSave();
        for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
            long n = std::strtol(input[i].c_str(), nullptr, 10);
            if (n == -1) lines.pop_back();
            else if (n == -2) lines.push_back(input[i + 1]);
            else if (n >= 1 && n <= static_cast<long>(lines.size())) lines[n - 1] = input[i + 1];
        }
    }
    auto g = std::make_unique<frb::GameState>();
    g->Saisonname = "unberuehrt";
    auto err = frb::applySaveGameLines(*g, lines, "fuzz.frb");
    if (err) {
        if (g->Saisonname != "unberuehrt" || err->empty()) std::abort();
        return 0;
    }
    if (g->EigenesTeam < 0 || g->EigenesTeam > 74) std::abort();
    if (g->SaisonkalenderPosition > g->SaisonkalenderLaenge || g->SaisonkalenderLaenge > 59) std::abort();
    if (g->Saisonzaehler < 0 || g->Saisonzaehler > 50) std::abort();
    if (g->KarriereSpieler < 0 || g->KarriereSpieler > 222) std::abort();
    for (int j = 1; j <= 222; ++j)
        if (g->Spielerliste[j].Teamnummer < 1 || g->Spielerliste[j].Teamnummer > 74) std::abort();
    // An accepted save writes back to lines that load again.
    auto h = std::make_unique<frb::GameState>();
    if (frb::applySaveGameLines(*h, frb::saveGameLines(*g), "again.frb")) std::abort();
    return 0;
}
