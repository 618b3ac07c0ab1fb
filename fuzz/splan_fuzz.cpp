// Feeds arbitrary bytes to the fixture template checker. The first byte picks
// the league size (any value, so bad sizes are exercised too); the rest is
// the file text. A template the checker accepts must give, for every
// matchday of two legs, pairings that index the league safely.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "league/Spielplan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int n = data[0] % 24;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string> zeilen = frb::league::zeilenAusText(text);
    if (!frb::league::splanPruefen(zeilen, n, "fuzz").empty()) return 0;
    for (int m = 1; m <= 2 * (n - 1); ++m) {
        const frb::SpieltagZeile z = frb::league::spieltagZeile(m, n);
        if (z.zeile < 1 || z.zeile > n - 1) std::abort();
        bool gesehen[frb::league::kMaxTeams + 1] = {};
        for (const frb::Paarung& p : frb::league::paarungenAusZeile(zeilen[z.zeile - 1], n, z.getauscht)) {
            for (int k : {p.heim, p.gast}) {
                if (k < 1 || k > n || gesehen[k]) std::abort();
                gesehen[k] = true;
            }
        }
    }
    return 0;
}
