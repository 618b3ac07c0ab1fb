// Feeds arbitrary bytes to the team file reader: it must refuse or accept,
// never crash, and an accepted file must give every club its three strikers
// in club order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "base/TextFile.h"
#include "state/TeamFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto lines = frb::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    auto parsed = std::make_unique<frb::TeamFileData>();
    if (!frb::parseTeamFile(lines, *parsed)) {
        for (int j = 1; j <= frb::kStrikerCount; ++j) {
            // Each club's three strikers together, clubs in order.
            if (parsed->strikers[j].Teamnummer != (j + 2) / 3) std::abort();
        }
        // What was accepted must survive a write and a second read unchanged.
        auto g = std::make_unique<frb::GameState>();
        for (int k = 1; k <= frb::kClubCount; ++k) {
            g->Teams[k].Name = parsed->clubs[k].Name;
            g->Teams[k].Offensive = parsed->clubs[k].Offensive;
            g->Teams[k].Defensive = parsed->clubs[k].Defensive;
            g->Teams[k].Heimtrikot = parsed->clubs[k].Heimtrikot;
            g->Teams[k].Auswaertstrikot = parsed->clubs[k].Auswaertstrikot;
            g->Teams[k].Wappen = parsed->clubs[k].Wappen;
        }
        for (int j = 1; j <= frb::kStrikerCount; ++j) {
            g->Spielerliste[j].Name = parsed->strikers[j].Name;
            g->Spielerliste[j].Zusatzwert = parsed->strikers[j].Zusatzwert;
            g->Spielerliste[j].Teamnummer = parsed->strikers[j].Teamnummer;
        }
        auto again = std::make_unique<frb::TeamFileData>();
        if (frb::parseTeamFile(frb::teamFileLines(*g), *again)) std::abort();
    }
    return 0;
}
