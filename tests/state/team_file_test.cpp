/*
 * Tests the team file: 74 club records of six lines (name, attack, defence, home kit, away kit,
 * crest), then 222 striker records of three lines (name, Zusatzwert, club number), 1110 lines in
 * all. Teamsspeichern writes a state to disk, and teamFileLines gives the same lines in memory.
 * Two readers take a file back. Variablen also sets each club's Motivation to 50 and numbers the
 * strikers within their club, while TeamdateiLesen reads only the identity. Each test fills or
 * marks a state first, so the checks show which fields a reader touched and that a refused file
 * leaves them as they were.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "OversizedFile.h"
#include "TempFolder.h"
#include "base/TextFile.h"
#include "state/TeamFile.h"

using namespace frb;
namespace fs = std::filesystem;

namespace {

// A sound set of clubs and strikers, different enough per record to catch a
// field landing in the wrong place.
void fillIdentity(GameState& g) {
    // Values vary with k so neighbouring records differ. Attack runs 1.0 to 7.9 and defence 4.1 to
    // 8.0, and every kit number has two digits in 1..6, as the readers demand. Club 5's name
    // carries non-ASCII letters to exercise the text encoding.
    for (int k = 1; k <= kClubCount; ++k) {
        Team& t = g.Teams[k];
        t.Name = "Verein " + std::to_string(k) + (k == 5 ? " M\u00fcnchen\u00e9" : "");
        t.Offensive = (10 + k % 70) / 10.0;
        t.Defensive = (80 - k % 40) / 10.0;
        t.Heimtrikot = static_cast<Int16>(10 * (k % 6 + 1) + (k % 5 + 1));
        t.Auswaertstrikot = static_cast<Int16>(10 * ((k + 2) % 6 + 1) + ((k + 3) % 6 + 1));
        t.Wappen = "w" + std::to_string(k) + ".gif";
    }
    // 6.1 + 0.1 is not exactly the double 6.2, but the file stores " 6.2 ", so the round-trip test
    // checks this club against 6.2 instead of the source value.
    g.Teams[3].Offensive = 6.1 + 0.1;
    // Strikers 1 to 3 belong to club 1, 4 to 6 to club 2, and so on, and Zusatzwert cycles through
    // -3..3: j = 1 gives 1 % 7 - 3 = -2.
    for (int j = 1; j <= kStrikerCount; ++j) {
        Spieler& s = g.Spielerliste[j];
        s.Name = "St\u00fcrmer " + std::to_string(j);
        s.Zusatzwert = static_cast<Int16>(j % 7 - 3);
        s.Teamnummer = static_cast<Int16>((j - 1) / 3 + 1);
    }
}

class TeamFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        file_ = (dir_ / "teams.txt").string();
    }

    // A sound file's lines built in memory; tests change single entries and write them with
    // writeTextLines to get a damaged file.
    std::vector<std::string> soundLines() {
        auto src = std::make_unique<GameState>();
        fillIdentity(*src);
        return teamFileLines(*src);
    }
    test::TempFolder folder_;
    fs::path dir_;
    std::string file_;
};

// Marks a target state so that any change to it shows.
void markTarget(GameState& g) {
    // Motivation and the striker slot are set by Variablen and kept by TeamdateiLesen, while
    // Punkte and Gesamttore are touched by neither. Teamnummer is left as constructed, which the
    // refusal test expects to be 0.
    for (int k = 1; k <= kClubCount; ++k) {
        g.Teams[k].Name = "alt";
        g.Teams[k].Motivation = 77;
        g.Teams[k].Punkte = 12;
    }
    for (int j = 1; j <= kStrikerCount; ++j) {
        g.Spielerliste[j].Stuermernummer = 9;
        g.Spielerliste[j].Gesamttore = 4;
    }
}

}  // namespace

TEST_F(TeamFileTest, WriteThenReadGivesTheIdentityBackAndSetsMotivationAndSlots) {
    auto src = std::make_unique<GameState>();
    fillIdentity(*src);
    ASSERT_TRUE(Teamsspeichern(*src, file_));
    EXPECT_EQ(src->Dateiname, file_);

    auto lines = readTextLines(file_);
    ASSERT_TRUE(lines);
    // 1110 = 74 clubs × 6 lines + 222 strikers × 3 lines; a vector index is the line number minus
    // one.
    ASSERT_EQ(lines->size(), 1110u);
    // Club 3: name, ratings, kits, crest; then the first striker block at line 445.
    EXPECT_EQ((*lines)[12], "Verein 3");
    EXPECT_EQ((*lines)[13], " 6.2 ");
    EXPECT_EQ((*lines)[15], " " + std::to_string(src->Teams[3].Heimtrikot) + " ");
    EXPECT_EQ((*lines)[444], "St\u00fcrmer 1");
    // Striker 1 has Zusatzwert -2 and club 1. Numbers are written with a sign position (a space
    // when not negative) and a trailing space.
    EXPECT_EQ((*lines)[445], "-2 ");
    EXPECT_EQ((*lines)[446], " 1 ");

    auto dst = std::make_unique<GameState>();
    markTarget(*dst);
    // The readers return nullopt on success, otherwise a message.
    ASSERT_EQ(Variablen(*dst, file_), std::nullopt);
    for (int k = 1; k <= kClubCount; ++k) {
        const Team& a = src->Teams[k];
        const Team& b = dst->Teams[k];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Offensive, k == 3 ? 6.2 : a.Offensive) << k;
        EXPECT_EQ(b.Defensive, a.Defensive) << k;
        EXPECT_EQ(b.Heimtrikot, a.Heimtrikot);
        EXPECT_EQ(b.Auswaertstrikot, a.Auswaertstrikot);
        EXPECT_EQ(b.Wappen, a.Wappen);
        EXPECT_EQ(b.Motivation, 50);
        EXPECT_EQ(b.Punkte, 12) << "standings are not the team file's";
    }
    EXPECT_EQ(dst->Teams[3].Offensive, 6.2);
    for (int j = 1; j <= kStrikerCount; ++j) {
        EXPECT_EQ(dst->Spielerliste[j].Name, src->Spielerliste[j].Name);
        EXPECT_EQ(dst->Spielerliste[j].Zusatzwert, src->Spielerliste[j].Zusatzwert);
        EXPECT_EQ(dst->Spielerliste[j].Teamnummer, src->Spielerliste[j].Teamnummer);
        // Slots count 1..3 within each club: striker 4 is the first of club 2, so (4 - 1) % 3 + 1
        // = 1.
        EXPECT_EQ(dst->Spielerliste[j].Stuermernummer, (j - 1) % 3 + 1);
        EXPECT_EQ(dst->Spielerliste[j].Gesamttore, 4);
    }
}

TEST_F(TeamFileTest, StrikersOutOfClubOrderAreRefusedByBothReaders) {
    // Every club keeps three strikers, but they no longer stand in club order.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> clubLines;  // 1-based line, new club
        const char* messagePart;
    };
    const Case cases[] = {
        {"strikers 1 and 4 swap clubs", {{447, " 2 "}, {456, " 1 "}}, "(Zeile 447): Der St\u00fcrmer 1 geh\u00f6rt zu Verein 2"},
        {"the blocks of clubs 73 and 74 swap",
         {{1095, " 74 "}, {1098, " 74 "}, {1101, " 74 "}, {1104, " 73 "}, {1107, " 73 "}, {1110, " 73 "}},
         "(Zeile 1095): Der St\u00fcrmer 217 geh\u00f6rt zu Verein 74, an dieser Stelle muss Verein 73"},
    };
    for (const auto& c : cases) {
        auto lines = soundLines();
        for (const auto& [line, club] : c.clubLines) lines[line - 1] = club;
        ASSERT_TRUE(writeTextLines(file_, lines));
        auto g = std::make_unique<GameState>();
        markTarget(*g);
        // Both readers share one signature, so one list of function pointers runs them against the
        // same marked state, and each must name the first striker out of order.
        for (auto* reader : {&Variablen, &TeamdateiLesen}) {
            auto err = reader(*g, file_);
            ASSERT_TRUE(err.has_value()) << c.what;
            EXPECT_NE(err->find(c.messagePart), std::string::npos) << c.what << ": " << *err;
        }
        // After both refusals the marked fields are still as set, so neither reader wrote a
        // partial result.
        EXPECT_EQ(g->Teams[1].Name, "alt") << c.what;
        EXPECT_EQ(g->Spielerliste[1].Teamnummer, 0) << c.what;
        EXPECT_EQ(g->Spielerliste[1].Stuermernummer, 9) << c.what;
    }
}

TEST_F(TeamFileTest, NumberLinesFollowTheValueRule) {
    auto lines = soundLines();
    // A number line counts by its leading number: leading blanks are skipped and trailing text
    // such as "abc" is ignored.
    lines[3] = "33abc";     // club 1 home kit
    lines[4] = "   45";     // club 1 away kit
    lines[1] = "7.5 Punkte";  // club 1 attack
    lines[445] = "2.5";     // striker 1 Zusatzwert: halves to even
    ASSERT_TRUE(writeTextLines(file_, lines));
    auto g = std::make_unique<GameState>();
    ASSERT_EQ(Variablen(*g, file_), std::nullopt);
    EXPECT_EQ(g->Teams[1].Heimtrikot, 33);
    EXPECT_EQ(g->Teams[1].Auswaertstrikot, 45);
    EXPECT_EQ(g->Teams[1].Offensive, 7.5);
    EXPECT_EQ(g->Spielerliste[1].Zusatzwert, 2);
}

TEST_F(TeamFileTest, AnUnsoundFileIsRefusedWholeAndChangesNothing) {
    struct Case {
        const char* what;
        int line;  // 1-based; 0 = cut the file instead
        std::string value;
        const char* messagePart;
    };
    const Case cases[] = {
        {"file one line short", 0, "", "1109 von 1110"},
        {"striker in club 0", 444 + 3, " 0 ", "(Zeile 447)"},
        {"striker in club 75", 444 + 3 * 222, " 75 ", "Vereinsnummer"},
        {"fourth striker for club 2", 444 + 3, " 2 ", "Verein 1 hat 2 statt drei"},
        {"attack above 16", 2, " 16.1 ", "(Zeile 2)"},
        {"negative defence", 6 * 10 - 3, "-1 ", "Stärke"},
        {"kit digit 7", 4, " 17 ", "Trikotfarben"},
        {"kit digit 0", 6 * 74 - 1, " 60 ", "(Zeile 443)"},
        {"empty kit line", 4, "", "Trikotfarben"},
        {"single-digit kit", 5, " 6 ", "Trikotfarben"},
        {"kit beyond 16 bits", 4, " 100000 ", "zu groß"},
        {"Zusatzwert beyond 16 bits", 444 + 2, " 40000 ", "(Zeile 446)"},
    };
    for (const auto& c : cases) {
        auto lines = soundLines();
        // Dropping the last line leaves 1109, which the message reports against the expected 1110.
        if (c.line == 0) lines.pop_back();
        else lines[c.line - 1] = c.value;
        ASSERT_TRUE(writeTextLines(file_, lines));
        auto g = std::make_unique<GameState>();
        markTarget(*g);
        auto err = Variablen(*g, file_);
        ASSERT_TRUE(err.has_value()) << c.what;
        EXPECT_NE(err->find("Die Teamdatei teams.txt ist besch\u00e4digt"), std::string::npos) << *err;
        EXPECT_NE(err->find(c.messagePart), std::string::npos) << c.what << ": " << *err;
        // The first club, the last club's Motivation, striker slots and the unset last striker
        // name all stay as they were, even for faults found near the file's end.
        EXPECT_EQ(g->Teams[1].Name, "alt") << c.what;
        EXPECT_EQ(g->Teams[74].Motivation, 77) << c.what;
        EXPECT_EQ(g->Spielerliste[1].Stuermernummer, 9) << c.what;
        EXPECT_EQ(g->Spielerliste[222].Name, "") << c.what;
    }
}

TEST_F(TeamFileTest, MissingFileIsReportedAndChangesNothing) {
    auto g = std::make_unique<GameState>();
    markTarget(*g);
    EXPECT_EQ(Variablen(*g, file_), "Die Teamdatei teams.txt fehlt.");
    EXPECT_EQ(TeamdateiLesen(*g, (dir_ / "teamsorg.txt").string()), "Die Teamdatei teamsorg.txt fehlt.");
    EXPECT_EQ(g->Teams[1].Name, "alt");
    // A folder in the file's place is there but cannot be read.
    fs::create_directories(file_);
    EXPECT_EQ(Variablen(*g, file_), "Die Teamdatei teams.txt kann nicht gelesen werden.");
    EXPECT_EQ(g->Teams[1].Name, "alt");
    EXPECT_EQ(g->Teams[74].Motivation, 77);
}

// A file far larger than any team file is refused unread, as an unreadable
// one, and stays on disk as it was; up to the limit the lines after the
// 1110th are left unread, as before.
TEST_F(TeamFileTest, AFileFarLargerThanATeamFileIsRefusedUnreadAndKept) {
    std::string head;
    // The head is the sound file's 1110 lines, each passed through toCp1252 and closed with CR LF;
    // padding after it brings the file to c.bytes.
    for (const std::string& line : soundLines()) head += toCp1252(line) + "\r\n";
    for (const test::OversizedCase& c : test::kOversizedCases) {
        SCOPED_TRACE(c.what);
        test::writeHeadThenLineEnds(file_, head, c.bytes);
        const auto written = fs::last_write_time(file_);
        for (auto* reader : {&Variablen, &TeamdateiLesen}) {
            auto g = std::make_unique<GameState>();
            markTarget(*g);
            const auto start = std::chrono::steady_clock::now();
            const auto err = reader(*g, file_);
            // Read and split whole, 20 MB of line ends took seconds.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            // Within the size limit the first 1110 lines are read and the padding is ignored.
            // Above it both readers refuse the file with the 4 MB message and leave the state
            // marked.
            if (c.read) {
                EXPECT_EQ(err, std::nullopt);
                EXPECT_EQ(g->Teams[7].Name, "Verein 7");
            } else {
                EXPECT_EQ(err, "Die Teamdatei teams.txt ist besch\u00e4digt: Sie ist gr\u00f6\u00dfer als 4 MB.");
                EXPECT_EQ(g->Teams[7].Name, "alt");
            }
        }
        // Neither reader rewrites or trims the file, so its size and modification time stay.
        EXPECT_EQ(fs::file_size(file_), c.bytes);
        EXPECT_EQ(fs::last_write_time(file_), written);
    }
}

TEST_F(TeamFileTest, EditorResetReadsIdentityButKeepsMotivationAndSlots) {
    ASSERT_TRUE(writeTextLines(file_, soundLines()));
    auto g = std::make_unique<GameState>();
    markTarget(*g);
    // TeamdateiLesen replaces names and the other identity fields but leaves Motivation and the
    // striker slot as marked.
    ASSERT_EQ(TeamdateiLesen(*g, file_), std::nullopt);
    EXPECT_EQ(g->Teams[7].Name, "Verein 7");
    EXPECT_EQ(g->Teams[7].Motivation, 77);
    EXPECT_EQ(g->Spielerliste[7].Stuermernummer, 9);
    EXPECT_EQ(g->Spielerliste[7].Name, "St\u00fcrmer 7");
}

TEST(ShippedTeamFiles, BothLoadAndAreTheSame) {
    auto a = std::make_unique<GameState>();
    auto b = std::make_unique<GameState>();
    // The two shipped files, one read by each reader, must pass every check and give identical
    // lines, with strikers in club order, three per club.
    ASSERT_EQ(Variablen(*a, FRB_DATA_DIR "/teams.txt"), std::nullopt);
    ASSERT_EQ(TeamdateiLesen(*b, FRB_DATA_DIR "/teamsorg.txt"), std::nullopt);
    EXPECT_EQ(teamFileLines(*a), teamFileLines(*b));
    for (int j = 1; j <= kStrikerCount; ++j) EXPECT_EQ(a->Spielerliste[j].Teamnummer, (j - 1) / 3 + 1);
    for (int k = 1; k <= kClubCount; ++k) {
        // Every shipped club's attack lies in 1.0..8.0, and no club has an empty name.
        EXPECT_GE(a->Teams[k].Offensive, 1.0);
        EXPECT_LE(a->Teams[k].Offensive, 8.0);
        EXPECT_FALSE(a->Teams[k].Name.empty());
    }
}
