#include "state/TeamFile.h"

#include <fstream>

namespace frb {

std::optional<std::string> Variablen(GameState&, const std::string& path) {
    if (!std::ifstream(path)) return "Die Teamdatei \"" + path + "\" fehlt.";
    return std::nullopt;
}

}  // namespace frb
