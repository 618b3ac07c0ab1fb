// The update check's judging of a fetched page: where the build number is
// found, and the exact log lines of every outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/UpdatePage.h"

namespace frb::update {
namespace {

using Lines = std::vector<std::string>;
// Home page address that appears in the 404 hint lines.
const std::string kHome = "https://home.example/";
// Lines logged once a page arrived. Every verdict on a fetched page starts with them, except the
// 404 hint.
const Lines kLoaded = {"Seite geladen...", "Internetverbindung getrennt...", " "};

Lines loadedThen(Lines tail) {
    Lines l = kLoaded;
    l.insert(l.end(), tail.begin(), tail.end());
    return l;
}

// A connected fetch with the given body and status. Tests set failed or timedOut afterwards where
// needed.
Fetch page(std::string body, int status = 200) {
    Fetch f;
    f.connected = true;
    f.status = status;
    f.body = std::move(body);
    return f;
}

// instr and mid count from 1. instr gives the 1-based place of the first match at or after start,
// and 0 when there is none or when start is past the end. mid clips to the text and yields an
// empty string from beyond it.
TEST(UpdateTextTest, SearchAndSubstringsCountFromOneAndClip) {
    EXPECT_EQ(instr("a.b.c", ".", 1), 2u);
    EXPECT_EQ(instr("a.b.c", ".", 2), 2u);
    EXPECT_EQ(instr("a.b.c", ".", 3), 4u);
    EXPECT_EQ(instr("a.b.c", ".", 5), 0u);
    EXPECT_EQ(instr("a.b.c", ".", 6), 0u) << "a start past the end finds nothing";
    EXPECT_EQ(instr("a.b.c", ".", 99), 0u);
    EXPECT_EQ(instr("", ".", 1), 0u);
    EXPECT_EQ(mid("2.0.135", 5, 3), "135");
    EXPECT_EQ(mid("2.0.13", 5, 3), "13");
    EXPECT_EQ(mid("2.0.", 5, 3), "");
    EXPECT_EQ(mid("2.0.", 50, 3), "");
}

// judge looks for the case-sensitive marker, skips to the second dot after it and reads at most
// three characters. The build must start with a digit and counts as newer only when it is greater
// than the local 134.
TEST(UpdatePageTest, EachPageGivesItsLinesAndOutcome) {
    struct Case {
        const char* name;
        std::string body;
        Outcome outcome;
        Lines lines;
    } cases[] = {
        {"newer build", "<p>FRB.exe Version 2.0.135</p>", Outcome::Offered,
         loadedThen({"Build-Version im Internet: 135", "Build-Version lokal: 134", " ",
                     "Es ist ein Update vorhanden!"})},
        {"same build", "FRB.exe Version 2.0.134 vom 1.1.", Outcome::Current,
         loadedThen({"Build-Version im Internet: 134", "Build-Version lokal: 134", " ",
                     "Die lokale Version ist aktuell."})},
        {"older build", "FRB.exe Version 2.0.99", Outcome::Current,
         loadedThen({"Build-Version im Internet: 99", "Build-Version lokal: 134", " ",
                     "Die lokale Version ist aktuell."})},
        {"leading zero", "FRB.exe Version 2.00.0135", Outcome::Current,
         loadedThen({"Build-Version im Internet: 013", "Build-Version lokal: 134", " ",
                     "Die lokale Version ist aktuell."})},
        {"build with trailing text", "FRB.exe Version 2.0.2x9", Outcome::Current,
         loadedThen({"Build-Version im Internet: 2x9", "Build-Version lokal: 134", " ",
                     "Die lokale Version ist aktuell."})},
        // Dots before the marker do not count.
        {"dots before the marker", "v1.2.999 FRB.exe Version 2.0.136", Outcome::Offered,
         loadedThen({"Build-Version im Internet: 136", "Build-Version lokal: 134", " ",
                     "Es ist ein Update vorhanden!"})},
        {"no marker", "Portal 1.2.999 Willkommen", Outcome::Failed, loadedThen({"Fehler!"})},
        {"empty page", "", Outcome::Failed, loadedThen({"Fehler!"})},
        {"marker and one dot", "FRB.exe Version 2.0", Outcome::Failed, loadedThen({"Fehler!"})},
        {"dot as the last character", "FRB.exe Version 2.0.", Outcome::Failed, loadedThen({"Fehler!"})},
        {"build without a digit", "FRB.exe Version 2.0.abc", Outcome::Failed, loadedThen({"Fehler!"})},
        {"build led by a blank", "FRB.exe Version 2.0. 140", Outcome::Failed, loadedThen({"Fehler!"})},
        {"marker in other case", "frb.exe version 2.0.135", Outcome::Failed, loadedThen({"Fehler!"})},
        {"404 page", "<h1>404 Not Found</h1> FRB.exe Version 2.0.999", Outcome::NotFound,
         {"Seite konnte nicht gefunden werden!", "Bitte versuchen Sie es manuell unter", kHome,
          "Internetverbindung getrennt..."}},
    };
    for (const Case& c : cases) {
        // Only three characters are taken, so "0135" is read as 013 and neither it nor "2x9" is
        // above 134. A 404 text in the body wins over a marker.
        const Verdict v = judge(page(c.body), 134, kHome);
        EXPECT_EQ(v.outcome, c.outcome) << c.name;
        EXPECT_EQ(v.lines, c.lines) << c.name;
    }
}

// A fetch with no connection, a timeout, a break-off, or a status other than 200 gives only
// "Fehler!", without the loaded lines. The one exception is a 404 whose body holds its text.
TEST(UpdatePageTest, FailedFetchesAreErrorsNeverCurrent) {
    Fetch noConnection;
    Fetch timedOut = page("FRB.exe Version 2.0.134");
    timedOut.timedOut = true;
    // Broken off after the marker: what came would read as current, or as a
    // hint page, yet the rest of the page was never seen.
    Fetch cutOld = page("<p>FRB.exe Version 2.0.100");
    cutOld.failed = true;
    Fetch cutNewer = page("FRB.exe Version 2.0.140");
    cutNewer.failed = true;
    Fetch cut404 = page("<h1>404 Not Found", 404);
    cut404.failed = true;
    struct Case {
        const char* name;
        Fetch fetch;
        Outcome outcome;
    } cases[] = {
        {"no connection", noConnection, Outcome::Failed},
        {"timed out", timedOut, Outcome::Failed},
        {"cut off with an old build", cutOld, Outcome::Failed},
        {"cut off with a newer build", cutNewer, Outcome::Failed},
        {"cut off 404 page", cut404, Outcome::Failed},
        {"server error", page("FRB.exe Version 2.0.134", 500), Outcome::Failed},
        {"403", page("Forbidden", 403), Outcome::Failed},
        // A 404 status whose body names it gives the hint lines.
        {"404 with its text", page("404 Not Found", 404), Outcome::NotFound},
        {"404 without its text", page("nothing here", 404), Outcome::Failed},
    };
    for (const Case& c : cases) {
        const Verdict v = judge(c.fetch, 134, kHome);
        EXPECT_EQ(v.outcome, c.outcome) << c.name;
        if (c.outcome == Outcome::Failed) {
            EXPECT_EQ(v.lines, Lines{"Fehler!"}) << c.name;
        }
    }
    EXPECT_EQ(startLines(), (Lines{"Suche nach Update gestartet...", "Internetverbindung gestartet..."}));
}

// Only the first kMaxPageBytes bytes are judged. The 23-character marker and version starting 10
// bytes before the limit ends 13 bytes past it and is not found. One starting 30 bytes before the
// limit ends 7 bytes short of it and is found.
TEST(UpdatePageTest, OnlyTheFirstFiveMillionBytesCount) {
    std::string body(kMaxPageBytes - 10, ' ');
    body += "FRB.exe Version 2.0.135";  // the marker runs past the limit
    EXPECT_EQ(judge(page(body), 134, kHome).outcome, Outcome::Failed);
    std::string fits(kMaxPageBytes - 30, ' ');
    fits += "FRB.exe Version 2.0.135";
    EXPECT_EQ(judge(page(fits), 134, kHome).outcome, Outcome::Offered);
}

}  // namespace
}  // namespace frb::update
