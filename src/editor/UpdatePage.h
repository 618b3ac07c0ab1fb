#pragma once
// The update check without the network: where the build number stands on
// the download page, and which log lines each outcome of a fetch writes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace frb::update {

// At most this much of the page is looked at.
constexpr std::size_t kMaxPageBytes = 5'000'000;
// The build number follows this marker after two dots.
constexpr std::string_view kMarker = "FRB.exe Version";

// Text functions with 1-based positions that clip instead of failing:
// the position of the first occurrence at or after start, 0 when none (also
// when start lies past the end); and up to len characters from start.
std::size_t instr(std::string_view text, std::string_view what, std::size_t start);
std::string_view mid(std::string_view text, std::size_t start, std::size_t len);

struct PageBuild {
    // False for a page without the marker, with fewer than two dots after
    // it, or whose build text does not start with a digit: such a page has
    // no build number and is never compared.
    bool found = false;
    std::string text;  // up to three characters after the second dot
    double value = 0;  // its leading number ("013" gives 13, "9e9" all of it)
};
PageBuild findBuild(std::string_view page);

// What the fetch of the download page brought.
struct Fetch {
    bool connected = false;  // a response came (any status)
    bool timedOut = false;
    // The transfer broke off (a page cut short by the server, say); the
    // deliberate stop after the first kMaxPageBytes is no failure.
    bool failed = false;
    int status = 0;
    std::string body;
};

enum class Outcome {
    Offered,   // a newer build: "Updateseite" and "nicht updaten"
    Current,   // "weiter"
    NotFound,  // the "404 Not Found" hint lines, "weiter"
    Failed,    // "Fehler!", "weiter"
};

// The first two lines, written before the page is asked for.
const std::vector<std::string>& startLines();

struct Verdict {
    Outcome outcome = Outcome::Failed;
    // The lines after the start lines, in order.
    std::vector<std::string> lines;
};
// Judges a fetch against the own build. A connection that failed, timed out,
// broke off or answered with an error status is a failure, never "current";
// a body with "404 Not Found" gives the hint lines with the home page.
Verdict judge(const Fetch& fetch, int ownBuild, const std::string& homePage);

}  // namespace frb::update
