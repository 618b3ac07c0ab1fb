#include "state/SettingsFile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/TextFile.h"
#include "state/NumberFormat.h"

namespace frb {

namespace {

struct Setting {
    const char* key;
    double lo, hi;
};

constexpr Setting kSettings[kSettingsLines] = {
    {"AlphaBlending", 0, 250},
    {"AlphaFarbCode", 0, 16777215},
    {"Performance", 1, 50},
    {"SpielZeitDelay", 1, 3},
    {"Sound", 0, 1},
    {"Music", 0, 1},
    {"Volume", -9000, 0},
    {"Simulation", 0, 1},
    {"Bosstaste", 0, 1},
    {"TWSteuerung", 0, 1},
    {"HomeAd", 0, 1},
    {"ChanceNum", 0, 5},
    {"TestDefault1", 1, 74},
    {"TestDefault2", 1, 74},
    {"Level", 1, 4},
    {"SpielTaktik", 0, 1},
    {"Autoupdate", 0, 1},
};

// What a missing line or one without a number stands for: the delivered
// value. A 0 there would make the panel opaque black under black texts.
const std::array<double, kSettingsLines>& deliveredValues() {
    static const std::array<double, kSettingsLines> values = [] {
        std::array<double, kSettingsLines> v{};
        const std::vector<std::string> lines = deliveredSettingsLines();
        for (int i = 0; i < kSettingsLines; ++i) v[i] = valueOf(lines[i]);
        return v;
    }();
    return values;
}

template <class T>
void store(T& dst, double v) {
    dst = static_cast<T>(v);
}

}  // namespace

void applySettingsLines(GameState& g, const std::vector<std::string>& lines) {
    double v[kSettingsLines];
    for (int i = 0; i < kSettingsLines; ++i) {
        const Setting& s = kSettings[i];
        const std::optional<double> read =
            i < static_cast<int>(lines.size()) ? leadingNumber(lines[i]) : std::nullopt;
        const double x = read.value_or(deliveredValues()[i]);
        // Halves go to the even neighbour, as the whole-number settings always
        // did; clamping first keeps every value inside its type.
        v[i] = std::nearbyint(std::clamp(x, s.lo, s.hi));
    }
    store(g.AlphaBlending, v[0]);
    store(g.AlphaFarbCode, v[1]);
    store(g.Performance, v[2]);
    store(g.SpielZeitDelay, v[3]);
    store(g.Sound, v[4]);
    store(g.Music, v[5]);
    store(g.Volume, v[6]);
    store(g.Simulation, v[7]);
    store(g.Bosstaste, v[8]);
    store(g.TWSteuerung, v[9]);
    store(g.HomeAd, v[10]);
    store(g.ChanceNum, v[11]);
    store(g.TestDefault1, v[12]);
    store(g.TestDefault2, v[13]);
    store(g.Level, v[14]);
    store(g.SpielTaktik, v[15]);
    store(g.Autoupdate, v[16]);
}

std::vector<std::string> settingsLines(const GameState& g) {
    const long long values[kSettingsLines] = {
        g.AlphaBlending, g.AlphaFarbCode, g.Performance, g.SpielZeitDelay, g.Sound, g.Music,
        g.Volume,        g.Simulation,    g.Bosstaste,   g.TWSteuerung,    g.HomeAd, g.ChanceNum,
        g.TestDefault1,  g.TestDefault2,  g.Level,       g.SpielTaktik,    g.Autoupdate,
    };
    std::vector<std::string> lines;
    for (int i = 0; i < kSettingsLines; ++i)
        lines.push_back(blankLed(values[i]) + " // " + kSettings[i].key);
    return lines;
}

std::vector<std::string> deliveredSettingsLines() {
    return {
        " 120 // AlphaBlending", " 6301712 // AlphaFarbCode", " 10 // Performance", " 2 // SpielZeitDelay",
        " 1 // Sound",           " 0 // Music",               "-1500 // Volume",     " 0 // Simulation",
        " 1 // Bosstaste",       " 1 // TWSteuerung",         " 1 // HomeAd",        " 0 // ChanceNum",
        " 1 // TestDefault1",    " 2 // TestDefault2",        " 2 // Level",         " 0 // SpielTaktik",
        " 0 // Autoupdate",
    };
}

void EinstellungenLaden(GameState& g, const std::string& path) {
    g.Dateiname = path;
    // Without the file every line is missing, so the game starts as delivered;
    // a file far too large for settings is junk and counts as missing too.
    const TextFileRead file = readTextFile(path, kSettingsLines);
    applySettingsLines(g, file.outcome == TextFileRead::Outcome::Read ? file.lines : std::vector<std::string>{});
}

bool EinstellungenSpeichern(GameState& g, const std::string& path) {
    g.Dateiname = path;
    return writeTextLines(path, settingsLines(g));
}

}  // namespace frb
