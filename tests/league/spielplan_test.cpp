/*
 * Tests of fixture templates and the league matchday built on them. The `league::` helpers turn a
 * template file into lines (`splanLaden`, `zeilenAusText`), check the lines (`splanPruefen`),
 * split a line into pairings (`paarungenAusZeile`) and map a matchday to a line and sides
 * (`spieltagZeile`). `SpielplanSpielen` uses them to play the next matchday: it fills the pairings
 * and hands the two clubs of the user's match to the match side, and on any fault it leaves the
 * game state untouched. Kept templates are checked against their files each matchday. The last
 * tests cover the fixture screen: opening, paging and the rows it shows.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "LeagueFixture.h"
#include "TempFolder.h"
#include "league/Spielplan.h"
#include "match/Match.h"

namespace frb {
namespace {

using testing::clubOf;
using testing::firstStriker;
using testing::makeLeague;

// The folder of shipped templates; fault cases write their own files into temporary folders
// instead.
const std::string kData = FRB_DATA_DIR;

// A folder in the test's own one, holding one template file with the given bytes.
std::string templateFolder(const test::TempFolder& root, const std::string& tag, int n, const std::string& bytes) {
    // The tag gives each template its own subfolder, so one test can hold several templates side
    // by side.
    const std::filesystem::path dir = root.path() / tag;
    std::filesystem::create_directories(dir / "splan");
    // The file name follows `n`, so writing for 6 and then loading for 4 leaves the 4-club
    // template absent.
    std::ofstream out(league::splanDatei(dir.string(), n), std::ios::binary);
    out << bytes;
    out.close();
    // A failed write is reported here; otherwise it would show up later as a puzzling "not found"
    // message.
    if (!out) ADD_FAILURE() << "template not written in " << dir;
    return dir.string();
}

// For every even size from 4 to 18 the template must have n-1 lines, every two clubs must meet
// exactly once, and home games must be balanced: with 4 clubs each plays 3 games, 1 or 2 of them
// at home.
TEST(Splan, ShippedTemplatesAreSingleRoundRobins) {
    for (int n = 4; n <= 18; n += 2) {
        SCOPED_TRACE(n);
        std::vector<std::string> zeilen;
        ASSERT_EQ(league::splanLaden(kData, n, zeilen), "");
        ASSERT_EQ(static_cast<int>(zeilen.size()), n - 1);
        // Independent of the checker: count every meeting and every home match.
        std::vector<std::vector<int>> met(n + 1, std::vector<int>(n + 1, 0));
        std::vector<int> home(n + 1, 0);
        for (const auto& z : zeilen)
            for (const Paarung& p : league::paarungenAusZeile(z, n, false)) {
                ++met[p.heim][p.gast];
                ++met[p.gast][p.heim];
                ++home[p.heim];
            }
        for (int a = 1; a <= n; ++a) {
            for (int b = 1; b <= n; ++b) EXPECT_EQ(met[a][b], a == b ? 0 : 1) << a << "-" << b;
            EXPECT_GE(home[a], (n - 1) / 2);
            EXPECT_LE(home[a], n / 2);
        }
    }
}

// A trailing slash on the folder does not double, and the size is zero-padded to three digits: 8
// gives "008".
TEST(Splan, FileNameHasThreeDigitsAfterThePoint) {
    EXPECT_EQ(league::splanDatei("/x", 4), "/x/splan/SPLAN.004");
    EXPECT_EQ(league::splanDatei("/x/", 8), "/x/splan/SPLAN.008");
    EXPECT_EQ(league::splanDatei("/x", 10), "/x/splan/SPLAN.010");
    EXPECT_EQ(league::splanDatei("/x", 18), "/x/splan/SPLAN.018");
}

// Keys sit at fixed columns: characters 0-1 and 3-4, with the next pairing 6 characters on.
// Separators are not checked, and a space before or after a digit does not change the number: " 7"
// and "7 " both read 7.
TEST(Splan, KeyNumberReadsLikeTheFileWritesIt) {
    struct Case { std::string zeile; int a, b; };
    const Case cases[] = {
        {"07-03 01-02", 7, 3},
        {" 7- 3 01-02", 7, 3},
        {"7 x3 |01-02", 7, 3},
        {"07#03#01-02", 7, 3},
    };
    for (const auto& c : cases) {
        auto p = league::paarungenAusZeile(c.zeile, 4, false);
        EXPECT_EQ(p[0], (Paarung{c.a, c.b})) << c.zeile;
        EXPECT_EQ(p[1], (Paarung{1, 2})) << c.zeile;
    }
    // true swaps the sides, so "03-04" gives home 4, away 3.
    EXPECT_EQ(league::paarungenAusZeile("01-02 03-04", 4, true)[1], (Paarung{4, 3}));
    // Only the two characters of a field count; what follows the last pairing is ignored.
    EXPECT_EQ(league::schluesselzahl("123", 0), 12);
    // With 4 clubs only 2 pairings are read from a line, so "99-99" and the junk after it never
    // reach the check.
    EXPECT_EQ(league::paarungenAusZeile("01-02 03-04 99-99 junk", 4, false)[1], (Paarung{3, 4}));
}

// Each fault has its own message naming the file, the line and the key. Non-digits such as "xx"
// read as 0 and "-1" reads as -1, and both are refused like a key above n. A pairing repeated in
// reverse ("01-04", then "04-01") is told in the order of the later line. The size is checked
// before any line: 20 is refused with no lines at all.
TEST(Splan, BrokenTemplatesAreRefusedWithTheirFault) {
    struct Case { const char* name; std::vector<std::string> zeilen; int n; std::string message; };
    const std::vector<Case> cases = {
        {"too few lines", {"01-04 03-02", "04-03 02-01"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: Sie enthält nur 2 von 3 Spieltagen."},
        {"line too short", {"01-04 03-02", "04-03 02-0", "02-04 01-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: Zeile 2 ist zu kurz."},
        {"key above n", {"01-04 03-05", "04-03 02-01", "02-04 01-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: Zeile 1 enthält die ungültige Schlüsselzahl 5."},
        {"key zero", {"01-04 03-02", "04-03 02-01", "02-04 xx-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: Zeile 3 enthält die ungültige Schlüsselzahl 0."},
        {"negative key", {"01-04 03-02", "04-03 02-01", "02-04 -1-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: Zeile 3 enthält die ungültige Schlüsselzahl -1."},
        {"club twice on a line", {"01-04 03-01", "04-03 02-01", "02-04 01-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 1 steht die Schlüsselzahl 1 mehrfach."},
        {"club against itself", {"01-04 03-02", "04-04 02-01", "02-04 01-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 2 steht die Schlüsselzahl 4 mehrfach."},
        {"pair twice", {"01-04 03-02", "04-01 02-03", "02-04 01-03"}, 4,
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: Die Paarung 4 - 1 steht in Zeile 1 und in Zeile 2."},
        {"odd size", {"01-02"}, 5, "Für 5 Mannschaften gibt es keinen Spielplan."},
        {"size too big", {}, 20, "Für 20 Mannschaften gibt es keinen Spielplan."},
    };
    // The third argument is only the name put into the message.
    for (const auto& c : cases)
        EXPECT_EQ(league::splanPruefen(c.zeilen, c.n, "SPLAN.00" + std::to_string(c.n)), c.message) << c.name;
}

// Both "\r\n" and "\n" end a line, and the final line end does not add an empty fifth line. The
// check looks only at the first n-1 lines, so a fourth line passes, and the loader hands back just
// those 3.
TEST(Splan, ReaderSplitsAnyLineEndAndIgnoresExtraLines) {
    const std::string text = "01-04 03-02\r\n04-03 02-01\n02-04 01-03\r\nwhatever follows\r\n";
    auto zeilen = league::zeilenAusText(text);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[1], "04-03 02-01");
    EXPECT_EQ(league::splanPruefen(zeilen, 4, "SPLAN.004"), "");

    std::vector<std::string> gelesen;
    const test::TempFolder folder;
    EXPECT_EQ(league::splanLaden(templateFolder(folder, "extra", 4, text), 4, gelesen), "");
    EXPECT_EQ(gelesen.size(), 3u);
    // The output vector is cleared even when loading fails, so stale lines from before cannot be
    // mistaken for a template.
    gelesen = {"left over"};
    EXPECT_EQ(league::splanLaden(templateFolder(folder, "missing", 6, ""), 4, gelesen),
              "Die Spielplanvorlage SPLAN.004 wurde nicht gefunden.");
    EXPECT_TRUE(gelesen.empty());
}

TEST(Splan, MatchdayMapsToLineAndSides) {
    struct Case { int m, n; SpieltagZeile want; };
    const Case cases[] = {
        {1, 18, {1, false}},  {17, 18, {17, false}}, {18, 18, {1, true}},
        {34, 18, {17, true}}, {3, 4, {3, false}},    {4, 4, {1, true}},
        {6, 4, {3, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(league::spieltagZeile(c.m, c.n), c.want) << c.m << "/" << c.n;
}

TEST(SpielplanSpielen, FirstMatchdayFillsPairingsAndHandOver) {
    auto g = makeLeague(8);
    g->EigeneSchluesselzahl = 6;
    g->EigenesTeam = static_cast<Int16>(clubOf(6));
    g->SaisonkalenderPosition = 4;

    ASSERT_EQ(SpielplanSpielen(*g, kData), "");
    EXPECT_EQ(g->LigaSpieltag, 1);
    EXPECT_EQ(g->SaisonkalenderPosition, 5);
    EXPECT_EQ(g->Spielplanzeile, "01-08 07-02 03-06 05-04");
    // Row 0 of the pairings is unused, and rows 1 to 4 follow the line's order.
    const int want[5][2] = {{0, 0}, {1, 8}, {7, 2}, {3, 6}, {5, 4}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(g->LigaPaarungen[i][1], want[i][0]);
        EXPECT_EQ(g->LigaPaarungen[i][2], want[i][1]);
    }
    EXPECT_EQ(g->EigenesSpielHeim, 3);
    EXPECT_EQ(g->EigenesSpielGast, 6);
    EXPECT_EQ(g->EigeneSeite, 2);
    EXPECT_EQ(g->HeimNr, 3);
    EXPECT_EQ(g->GastNr, 6);
    // Competition 1 marks a league match.
    EXPECT_EQ(g->Wettbewerb, 1);
    EXPECT_EQ(g->AktuellesSpiel[1].Name, "Verein 3");
    EXPECT_EQ(g->AktuellesSpiel[2].Name, "Verein 6");
    // Each side gets its club's first three strikers, which the fixture places at consecutive list
    // indices.
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(g->AktuellesSpiel[1].Stuermer[s], firstStriker(clubOf(3)) + s - 1);
        EXPECT_EQ(g->AktuellesSpiel[2].Stuermer[s], firstStriker(clubOf(6)) + s - 1);
    }
}

// Besides name, strengths, kits, crest and motivation, the three striker slots are filled in
// player-list order. The player at index 2 reassigned to club 4 therefore comes first, and only
// two of the club's own strikers still fit.
TEST(SpielplanSpielen, HandOverCopiesClubAndTakesFirstThreeStrikersInTableOrder) {
    auto g = makeLeague(4);
    Team& t = g->Teams[clubOf(4)];
    t.Offensive = 7.5;
    t.Defensive = 3.25;
    t.Heimtrikot = 4;
    t.Auswaertstrikot = 9;
    t.Wappen = "w01.bmp";
    t.Motivation = 77;
    // A fourth striker moved to the club later sits at a low index: table order wins.
    g->Spielerliste[2].Teamnummer = static_cast<Int16>(clubOf(4));
    Spielteam seite = spielteamFromClub(*g, clubOf(4));
    EXPECT_EQ(seite.Name, "Verein 4");
    EXPECT_EQ(seite.Offensive, 7.5);
    EXPECT_EQ(seite.Defensive, 3.25);
    EXPECT_EQ(seite.Heimtrikot, 4);
    EXPECT_EQ(seite.Auswaertstrikot, 9);
    EXPECT_EQ(seite.Wappen, "w01.bmp");
    EXPECT_EQ(seite.Motivation, 77);
    EXPECT_EQ(seite.Stuermer[1], 2);
    EXPECT_EQ(seite.Stuermer[2], firstStriker(clubOf(4)));
    EXPECT_EQ(seite.Stuermer[3], firstStriker(clubOf(4)) + 1);
}

TEST(SpielplanSpielen, SecondRoundSwapsSidesOfTheTemplateLine) {
    // SPLAN.004 line 1 is "01-04 03-02": key 1 at home on matchday 1,
    // away on matchday 4, the return match.
    struct Case { int runden, before, heim, gast, seite; std::string fehler; };
    const Case cases[] = {
        {2, 0, 1, 4, 1, ""},
        {2, 3, 4, 1, 2, ""},
        {2, 5, 3, 1, 2, ""},   // matchday 6: line 3 "02-04 01-03" swapped
        {2, 6, 0, 0, 0, "x"},  // all six matchdays played
        {1, 2, 1, 3, 1, ""},   // matchday 3 of one leg, as written ("02-04 01-03")
        {1, 3, 0, 0, 0, "x"},
    };
    for (const auto& c : cases) {
        auto g = makeLeague(4, c.runden);
        g->LigaSpieltag = static_cast<Int16>(c.before);
        std::string fehler = SpielplanSpielen(*g, kData);
        if (!c.fehler.empty()) {
            EXPECT_EQ(fehler, "Alle Spieltage der Saison sind bereits gespielt.");
            EXPECT_EQ(g->LigaSpieltag, c.before);
            continue;
        }
        ASSERT_EQ(fehler, "") << c.before;
        EXPECT_EQ(g->LigaSpieltag, c.before + 1);
        EXPECT_EQ(g->EigenesSpielHeim, c.heim) << c.before;
        EXPECT_EQ(g->EigenesSpielGast, c.gast) << c.before;
        EXPECT_EQ(g->EigeneSeite, c.seite) << c.before;
    }
}

TEST(SpielplanSpielen, FaultyTemplateOrLeagueLeavesTheMatchdayWhereItWas) {
    const test::TempFolder folder;
    const std::string broken = templateFolder(folder, "broken", 4, "01-04 03-02\r\n04-03 02-01\r\n02-04 01-04\r\n");
    const std::string empty = templateFolder(folder, "none", 6, "");
    struct Case { const char* name; std::string ordner; void (*setup)(GameState&); std::string message; };
    const Case cases[] = {
        {"broken template", broken, [](GameState&) {},
         "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 3 steht die Schlüsselzahl 4 mehrfach."},
        {"missing template", empty, [](GameState&) {}, "Die Spielplanvorlage SPLAN.004 wurde nicht gefunden."},
        {"club index out of range", kData, [](GameState& g) { g.Ligateams[3] = 75; },
         "Die Liga ist nicht vollständig besetzt: Schlüsselzahl 3 hat keinen Verein."},
        {"user key out of range", kData, [](GameState& g) { g.EigeneSchluesselzahl = 5; },
         "Die eigene Mannschaft hat keine gültige Schlüsselzahl in der Liga."},
        {"odd league", kData, [](GameState& g) { g.AnzahlTeams = 5; }, "Für 5 Mannschaften gibt es keinen Spielplan."},
        {"three legs", kData, [](GameState& g) { g.AnzahlRunden = 3; },
         "Die Saison hat eine ungültige Anzahl von Runden (3)."},
    };
    for (const auto& c : cases) {
        auto g = makeLeague(4);
        g->LigaSpieltag = 1;
        g->SaisonkalenderPosition = 7;
        g->Spielplanzeile = "alt";
        g->LigaPaarungen[1][1] = 9;
        g->Wettbewerb = 0;
        c.setup(*g);
        EXPECT_EQ(SpielplanSpielen(*g, c.ordner), c.message) << c.name;
        EXPECT_EQ(g->LigaSpieltag, 1) << c.name;
        EXPECT_EQ(g->SaisonkalenderPosition, 7) << c.name;
        EXPECT_EQ(g->Spielplanzeile, "alt") << c.name;
        EXPECT_EQ(g->LigaPaarungen[1][1], 9) << c.name;
        EXPECT_EQ(g->Wettbewerb, 0) << c.name;
    }
}

// Sets how the kept templates see file times, for one test.
class TemplateTimesFor {
public:
    // Set in the constructor and reset to the default `{}` in the destructor, so the setting also
    // ends when an `ASSERT` leaves the test early, and later tests see the default.
    explicit TemplateTimesFor(league::TemplateTimes t) { league::setTemplateTimes(t); }
    ~TemplateTimesFor() { league::setTemplateTimes({}); }
};

// A template is kept from one matchday to the next only while its file
// stays as it was: changed in any way (its content with another length,
// another modification time, another file put in its place, a copy that
// keeps the old modification time), it is read again and its fault told on
// that very matchday; mended, it plays on.
TEST(SpielplanSpielen, TemplateChangedInMidSeasonIsReadAgainOnTheNextMatchday) {
    namespace fs = std::filesystem;
    // Templates written an hour ago, so that the first reading is kept.
    const TemplateTimesFor old({0, 3600});
    const std::string good = "01-04 03-02\r\n02-01 04-03\r\n01-03 02-04\r\n";
    const std::string broken = "01-04 03-02\r\n02-01 04-03\r\n01-03 02-03\r\n";  // as long as good
    // Writes are dated an hour back, matching the 3600 given to `TemplateTimesFor` above.
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Each write sets its modification time explicitly, so every case controls exactly which
    // attribute changes.
    auto write = [](const fs::path& p, const std::string& bytes, fs::file_time_type time) {
        std::ofstream(p, std::ios::binary) << bytes;
        fs::last_write_time(p, time);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
    };
    const Case cases[] = {
        {"rewritten, same length, another time",
         [&](const fs::path& p) { write(p, broken, before + std::chrono::minutes(1)); }},
        {"rewritten, another length, the time put back",
         [&](const fs::path& p) { write(p, broken + " ", before); }},
        {"copied in place, same length, the old modification time kept",
         [&](const fs::path& p) { write(p, broken, before); }},
        {"another file put in its place, same length and time",
         [&](const fs::path& p) {
             // A fresh file renamed over the old one has the same size and time; only the file
             // itself has changed.
             const fs::path other = p.string() + ".new";
             write(other, broken, before);
             fs::rename(other, p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder root;
        const std::string folder = root.path().string();
        fs::create_directories(fs::path(folder) / "splan");
        const fs::path file = league::splanDatei(folder, 4);
        write(file, good, before);

        auto g = makeLeague(4);
        ASSERT_EQ(SpielplanSpielen(*g, folder), "");
        ASSERT_EQ(SpielplanSpielen(*g, folder), "");
        EXPECT_EQ(g->Spielplanzeile, "02-01 04-03");

        c.change(file);
        // On matchday 3 the changed file is read again and its fault is reported, so the matchday
        // stays at 2.
        EXPECT_EQ(SpielplanSpielen(*g, folder),
                  "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 3 steht die Schlüsselzahl 3 mehrfach.");
        EXPECT_EQ(g->LigaSpieltag, 2);
        std::vector<std::string> zeilen;
        EXPECT_NE(league::splanLaden(folder, 4, zeilen), "") << "the fixture screen's reader sees it too";

        write(file, good, before);
        EXPECT_EQ(SpielplanSpielen(*g, folder), "");
        EXPECT_EQ(g->LigaSpieltag, 3);
        EXPECT_EQ(g->Spielplanzeile, "01-03 02-04");
    }
}

// A file system that keeps whole seconds leaves size and times as they were
// when a template is rewritten with the same length within the second; only
// a template changed more than two seconds ago may be kept. The change time
// tells, as a tool may set the modification time back.
TEST(SpielplanSpielen, TemplateRewrittenWithinOneSecondIsReadAgainOnACoarseFileSystem) {
    namespace fs = std::filesystem;
    // Setting for a file system with whole-second times.
    const TemplateTimesFor coarse({1, 0});
    const std::string good = "01-04 03-02\r\n02-01 04-03\r\n01-03 02-04\r\n";
    const std::string broken = "01-04 03-02\r\n02-01 04-03\r\n01-03 02-03\r\n";
    // POSIX `stat` gives the inode change time, and only its whole seconds are compared, before
    // and after the second write.
    auto changedSecond = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_ctim.tv_sec;
    };
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Setting the modification time back still updates the change time, so both variants must be
    // caught.
    for (bool timeSetBack : {false, true}) {
        SCOPED_TRACE(timeSetBack ? "both writes with the modification time set back" : "two plain writes");
        auto write = [&](const fs::path& p, const std::string& bytes) {
            std::ofstream(p, std::ios::binary) << bytes;
            if (timeSetBack) fs::last_write_time(p, anHourAgo);
        };
        // If the two writes fell into different seconds the case is not shown, so it retries with
        // a fresh folder, up to 5 attempts. The fifth attempt checks regardless.
        for (int attempt = 1;; ++attempt) {
            const test::TempFolder root;
            const std::string folder = root.path().string();
            fs::create_directories(fs::path(folder) / "splan");
            const fs::path file = league::splanDatei(folder, 4);
            write(file, good);
            const auto first = changedSecond(file);
            auto g = makeLeague(4);
            ASSERT_EQ(SpielplanSpielen(*g, folder), "");
            write(file, broken);
            // The two writes fell into two seconds: nothing to see, once more.
            if (changedSecond(file) != first && attempt < 5) continue;
            EXPECT_EQ(SpielplanSpielen(*g, folder),
                      "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 3 steht die Schlüsselzahl 3 mehrfach.");
            break;
        }
    }
}

// The stored line follows `LigaSpieltag` without swapping sides, so matchday 4 stores the same
// text as matchday 1.
TEST(SpielplanLaden2, ReadsTheLineOfTheCurrentMatchday) {
    auto g = makeLeague(4);
    struct Case { int m; std::string line; };
    const Case cases[] = {{1, "01-04 03-02"}, {3, "01-03 02-04"}, {4, "01-04 03-02"}, {5, "02-01 04-03"}};
    for (const auto& c : cases) {
        g->LigaSpieltag = static_cast<Int16>(c.m);
        ASSERT_EQ(SpielplanLaden2(*g, kData), "");
        EXPECT_EQ(g->Spielplanzeile, c.line) << c.m;
    }
    // Matchday 7 lies past the 6 of two legs: the call fails and the previous line stays.
    g->LigaSpieltag = 7;
    EXPECT_NE(SpielplanLaden2(*g, kData), "");
    EXPECT_EQ(g->Spielplanzeile, "02-01 04-03");
}

TEST(SpielplanAnzeige, OpensOnTheRightMatchdayAndPagesRoundTheSeason) {
    struct Open { Bool16 aktiv; int liga, want; };
    // In play mode the screen opens on the next matchday (5 gives 6); in view mode it opens on the
    // current one. Both open on 1 before the season starts.
    for (const Open& o : {Open{kTrue, 0, 1}, Open{kTrue, 5, 6}, Open{kFalse, 0, 1}, Open{kFalse, 5, 5}}) {
        auto g = makeLeague(4);
        g->LigaSpieltagAktiv = o.aktiv;
        g->LigaSpieltag = static_cast<Int16>(o.liga);
        league::spielplanOeffnen(*g);
        EXPECT_EQ(g->SpielplanSpieltag, o.want) << o.aktiv << "/" << o.liga;
    }
    struct Page { int runden, from, richtung, want; };
    // Paging wraps around the season: with two legs, back from 1 gives 6 and forward from 6 gives
    // 1; with one leg the season has 3 matchdays.
    const Page pages[] = {{2, 1, -1, 6}, {2, 6, +1, 1}, {2, 3, +1, 4}, {2, 4, -1, 3}, {1, 3, +1, 1}, {1, 1, -1, 3}};
    for (const Page& p : pages) {
        auto g = makeLeague(4, p.runden);
        g->SpielplanSpieltag = static_cast<Int16>(p.from);
        league::spielplanBlaettern(*g, p.richtung);
        EXPECT_EQ(g->SpielplanSpieltag, p.want) << p.runden << " " << p.from << " " << p.richtung;
    }
    auto g = makeLeague(4);
    g->SpielplanSpieltag = 5;
    g->LigaSpieltag = 1;
    ASSERT_EQ(SpielplanLaden(*g, kData), "");
    EXPECT_EQ(g->Spielplanzeile, "02-01 04-03");
}

// Results are stored as matchday, pairing and side.
TEST(SpielplanAnzeige, RowsShowResultsFirstLegAndInfoOnlyWhereTheyBelong) {
    auto g = makeLeague(4);
    Team& links = g->Teams[clubOf(4)];
    links.Platz = 2, links.Offensive = 7.5, links.Defensive = 6, links.Motivation = 95;
    g->Teams[clubOf(1)].Motivation = 5;
    g->Ligaergebnisse[1][1][1] = 3, g->Ligaergebnisse[1][1][2] = 1;  // key 1 - key 4 = 3 : 1
    g->Ligaergebnisse[1][2][1] = 0, g->Ligaergebnisse[1][2][2] = 2;
    struct Case {
        const char* name;
        int s, l;
        Bool16 aktiv;
        std::string zeile;
        std::string heim0, gast0, tor1, tor2;  // first row; empty goals: hidden
        bool info, spielen;
    };
    // The user's pairing always comes first in the rows, even when it stands second on the line. A
    // played day shows its score. The matchday about to be played in the return leg shows the
    // first-leg score, turned to the row's sides and wrapped in brackets: 3:1 becomes "(1" "3)".
    // Info appears only on the matchday about to be played in play mode, when the viewed day is
    // `LigaSpieltag`+1.
    const Case cases[] = {
        {"played, user's pairing second on the line", 1, 2, kFalse, "03-02 01-04",
         "Verein 1", "Verein 4", "0", "2", false, false},
        {"second half about to be played shows the first leg on each side", 4, 3, kTrue, "01-04 03-02",
         "Verein 4", "Verein 1", "(1", "3)", true, true},
        {"first half about to be played: no score", 1, 0, kTrue, "01-04 03-02",
         "Verein 1", "Verein 4", "", "", true, true},
        {"same matchday in view mode", 1, 0, kFalse, "01-04 03-02", "Verein 1", "Verein 4", "", "", false, false},
        {"paged away in play mode", 3, 0, kTrue, "02-04 01-03", "Verein 1", "Verein 3", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->SpielplanSpieltag = static_cast<Int16>(c.s);
        g->LigaSpieltag = static_cast<Int16>(c.l);
        g->LigaSpieltagAktiv = c.aktiv;
        g->Spielplanzeile = c.zeile;
        const league::SpielplanAnzeige a = league::spielplanAnzeige(*g);
        EXPECT_EQ(a.titel, " " + std::to_string(c.s) + ". Spieltag");
        EXPECT_EQ(a.spielen, c.spielen);
        ASSERT_EQ(a.reihen.size(), 2u);
        const league::SpielplanReihe& r = a.reihen[0];
        EXPECT_EQ(r.heimName, c.heim0);
        EXPECT_EQ(r.gastName, c.gast0);
        EXPECT_EQ(r.torSichtbar, !c.tor1.empty());
        EXPECT_EQ(r.tor1, c.tor1);
        EXPECT_EQ(r.tor2, c.tor2);
        EXPECT_EQ(r.infoSichtbar, c.info);
        EXPECT_EQ(a.reihen[1].infoSichtbar, c.info);
    }
    // The info line and pictures of the second-half matchday about to be played.
    g->SpielplanSpieltag = 4, g->LigaSpieltag = 3, g->LigaSpieltagAktiv = kTrue;
    g->Spielplanzeile = "01-04 03-02";
    const league::SpielplanAnzeige a = league::spielplanAnzeige(*g);
    // The info line shows place, offensive and defensive strength of the row's home club, club 4.
    // The two pictures follow the motivations 95 and 5 set above.
    EXPECT_EQ(a.reihen[0].info1, "Platz: 2  Off: 7.5  Def: 6");
    EXPECT_EQ(a.reihen[0].bild1, 5);
    EXPECT_EQ(a.reihen[0].bild2, 1);
    EXPECT_EQ(a.reihen[1].heimName, "Verein 2");
    // The second pairing's first leg of 0:2, turned to "Verein 2" at home, reads "(2" "0)".
    EXPECT_EQ(a.reihen[1].tor1, "(2");
    EXPECT_EQ(a.reihen[1].tor2, "0)");
}

}  // namespace
}  // namespace frb
