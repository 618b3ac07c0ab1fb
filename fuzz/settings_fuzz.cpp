// Feeds arbitrary bytes to the settings reader: every value must land in its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/TextFile.h"
#include "state/SettingsFile.h"

namespace {
// The reader sets all of its seventeen values on every call, so one game
// state serves every input. A fresh one per input cost more than the reading
// itself (the state is some 190 KB of records and strings): the target ran a
// few hundred inputs a second instead of tens of thousands.
frb::GameState& scratch(int which) {
    static auto* states = new frb::GameState[2];
    return states[which];
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto lines = frb::splitTextLines(std::string_view(reinterpret_cast<const char*>(data), size));
    frb::GameState& g = scratch(0);
    frb::applySettingsLines(g, lines);
    if (g.AlphaBlending > 250) std::abort();
    if (g.SpielZeitDelay < 1 || g.SpielZeitDelay > 3) std::abort();
    if (g.Level < 1 || g.Level > 4) std::abort();
    if (g.Performance < 1 || g.Performance > 50) std::abort();
    if (g.TestDefault1 < 1 || g.TestDefault1 > 74 || g.TestDefault2 < 1 || g.TestDefault2 > 74) std::abort();
    if (g.ChanceNum < 0 || g.ChanceNum > 5) std::abort();
    if (g.Volume < -9000 || g.Volume > 0) std::abort();
    if (g.AlphaFarbCode < 0 || g.AlphaFarbCode > 16777215) std::abort();
    // Written and read again, the values stay the same.
    frb::GameState& h = scratch(1);
    frb::applySettingsLines(h, frb::settingsLines(g));
    if (frb::settingsLines(h) != frb::settingsLines(g)) std::abort();
    return 0;
}
