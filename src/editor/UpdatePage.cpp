/*
 * Reads the build number out of a download page and turns the result of a fetch into an outcome
 * and log lines, with no network code. instr and mid give 1-based, clipping text access for
 * findBuild. judge checks the fetch flags, then the 404 text, then the status, and only then the
 * build.
 */
#include "editor/UpdatePage.h"

#include "state/NumberFormat.h"

namespace frb::update {

std::size_t instr(std::string_view text, std::string_view what, std::size_t start) {
    // A start of 0 is invalid in this 1-based scheme, and so is any start past the last character.
    if (start < 1 || start > text.size()) return 0;
    const std::size_t at = text.find(what, start - 1);
    return at == std::string_view::npos ? 0 : at + 1;
}

std::string_view mid(std::string_view text, std::size_t start, std::size_t len) {
    if (start < 1 || start > text.size()) return {};
    // substr clips len at the end, so fewer than len characters can come back.
    return text.substr(start - 1, len);
}

PageBuild findBuild(std::string_view page) {
    PageBuild b;
    // Without the marker the dots would be searched from the page's start,
    // and any two dots in an error or portal page would give a false number.
    const std::size_t p = instr(page, kMarker, 1);
    if (p == 0) return b;
    // The dot search starts at the first character after the marker. For "FRB.exe Version
    // 1.2.013", the dots after 1 and 2 are found and "013" is taken, giving 13.
    const std::size_t d1 = instr(page, ".", p + kMarker.size());
    if (d1 == 0) return b;
    const std::size_t d2 = instr(page, ".", d1 + 1);
    if (d2 == 0) return b;
    b.text = std::string(mid(page, d2 + 1, 3));
    // Text that is empty or starts with anything but a digit leaves found false. b.text still
    // holds the text that was cut out.
    if (b.text.empty() || b.text[0] < '0' || b.text[0] > '9') return b;
    b.found = true;
    b.value = valueOf(b.text);
    return b;
}

const std::vector<std::string>& startLines() {
    static const std::vector<std::string> lines = {"Suche nach Update gestartet...",
                                                   "Internetverbindung gestartet..."};
    return lines;
}

Verdict judge(const Fetch& fetch, int ownBuild, const std::string& homePage) {
    Verdict v;
    // Half a page may hold the marker with any build or none: it is never judged.
    if (!fetch.connected || fetch.timedOut || fetch.failed) {
        v.lines = {"Fehler!"};
        return v;
    }
    // Everything after the first kMaxPageBytes of the body is ignored.
    const std::string_view body = std::string_view(fetch.body).substr(0, kMaxPageBytes);
    // This check comes before the status check. Any body containing the text gets the hint lines,
    // whatever its status, even 200.
    if (body.find("404 Not Found") != std::string_view::npos) {
        v.outcome = Outcome::NotFound;
        v.lines = {"Seite konnte nicht gefunden werden!", "Bitte versuchen Sie es manuell unter", homePage,
                   "Internetverbindung getrennt..."};
        return v;
    }
    // An error status without that text gets only "Fehler!", and the outcome stays Failed.
    if (fetch.status >= 400) {
        v.lines = {"Fehler!"};
        return v;
    }
    v.lines = {"Seite geladen...", "Internetverbindung getrennt...", " "};
    const PageBuild b = findBuild(body);
    if (!b.found) {
        v.lines.push_back("Fehler!");
        return v;
    }
    v.lines.push_back("Build-Version im Internet: " + b.text);
    v.lines.push_back("Build-Version lokal: " + std::to_string(ownBuild));
    v.lines.push_back(" ");
    // Only a strictly higher page build offers an update. An equal or lower one counts as current.
    if (b.value - ownBuild > 0) {
        v.outcome = Outcome::Offered;
        v.lines.push_back("Es ist ein Update vorhanden!");
    } else {
        v.outcome = Outcome::Current;
        v.lines.push_back("Die lokale Version ist aktuell.");
    }
    return v;
}

}  // namespace frb::update
