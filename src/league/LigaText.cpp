#include "league/LigaText.h"

#include "state/NumberFormat.h"

namespace frb::league {

std::string blankLed(int wert) {
    std::string z = std::to_string(wert);
    return wert >= 0 ? " " + z : z;
}

std::string blankLed(double wert) {
    // The shared form writes with to_chars: a printf here would take a German
    // desktop's decimal comma once the toolkit has set the process locale.
    return frb::blankLed(wert);
}

int motivationsBild(int motivation) {
    if (motivation < 10) return 1;
    if (motivation < 40) return 2;
    if (motivation < 60) return 3;
    if (motivation < 90) return 4;
    return 5;
}

bool teaminfoNachName(GameState& g, const std::string& name) {
    if (name.find_first_not_of(" \t\r\n\f\v") == std::string::npos) return false;
    for (int c = 1; c <= kClubCount; ++c)
        if (g.Teams[c].Name == name) g.TeaminfoTeam = static_cast<Int16>(c);
    return g.TeaminfoTeam >= 1 && g.TeaminfoTeam <= kClubCount;
}

}  // namespace frb::league
