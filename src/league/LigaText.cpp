#include "league/LigaText.h"

#include <charconv>
#include <cmath>

namespace frb::league {

std::string blankLed(int wert) {
    std::string z = std::to_string(wert);
    return wert >= 0 ? " " + z : z;
}

std::string blankLed(double wert) {
    if (wert == std::floor(wert) && std::fabs(wert) < 1e15) {
        std::string z = std::to_string(static_cast<long long>(wert));
        return wert >= 0 ? " " + z : z;
    }
    // to_chars, not printf: the point must not follow the user's locale.
    char puffer[40];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::general, 15);
    std::string z(puffer, ende.ptr);
    if (z.size() > 1 && z[0] == '0' && z[1] == '.') z.erase(0, 1);
    return (wert < 0 ? "-" : " ") + z;
}

int motivationsBild(int motivation) {
    if (motivation < 10) return 1;
    if (motivation < 40) return 2;
    if (motivation < 60) return 3;
    if (motivation < 90) return 4;
    return 5;
}

void teaminfoNachName(GameState& g, const std::string& name) {
    for (int c = 1; c <= kClubCount; ++c)
        if (g.Teams[c].Name == name) g.TeaminfoTeam = static_cast<Int16>(c);
}

}  // namespace frb::league
