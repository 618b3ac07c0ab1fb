// Feeds arbitrary bytes to the update check's page judge: it must never read
// outside the page, and what it reports must agree with the page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "editor/UpdatePage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the status the page came with.
    int status = 200;
    if (size > 0) {
        status = data[0] < 200 ? 200 : (data[0] < 230 ? 404 : 500);
        ++data;
        --size;
    }
    frb::update::Fetch f;
    f.connected = true;
    f.status = status;
    f.body.assign(reinterpret_cast<const char*>(data), size);
    const std::string home = "https://home.example/";
    const frb::update::Verdict v = frb::update::judge(f, 134, home);
    if (v.lines.empty()) std::abort();
    using frb::update::Outcome;
    const bool notFound = f.body.find("404 Not Found") != std::string::npos;
    if (notFound != (v.outcome == Outcome::NotFound)) std::abort();
    if (v.outcome == Outcome::Failed && v.lines.back() != "Fehler!") std::abort();
    if (v.outcome == Outcome::Offered || v.outcome == Outcome::Current) {
        // A compared page has the marker and a build text led by a digit.
        const frb::update::PageBuild b = frb::update::findBuild(f.body);
        if (!b.found || b.text.size() > 3 || b.text[0] < '0' || b.text[0] > '9') std::abort();
        if (f.body.find(frb::update::kMarker) == std::string::npos) std::abort();
        if ((v.outcome == Outcome::Offered) != (b.value > 134)) std::abort();
        if (v.lines.size() != 7) std::abort();
    }
    return 0;
}
