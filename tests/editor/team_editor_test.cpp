/*
 * Checks the team editor against the game tables: the list of kit colours, how EditorSession shows
 * a club, keeps edits pending until uebernehmen and reloads the tables whole or not at all, how
 * leaving asks about saving, and which names and crest files the editor accepts. Most tests start
 * from midSeason, which loads the delivered teams file and then writes season values beside it, so
 * each test can prove that editor actions leave those values alone. EditorSession holds its own
 * copies of a club's texts. chooseClub fills them from the tables and drops anything not taken
 * over, and only uebernehmen writes them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "TempFolder.h"
#include "base/TextFile.h"
#include "editor/TeamEditor.h"
#include "match/MatchFlow.h"
#include "state/TeamFile.h"

using namespace frb;
namespace fs = std::filesystem;

namespace {

// The tables of a game in mid season: identity as the delivered file has
// it, plus what the season wrote beside it, which no editor action may touch.
std::unique_ptr<GameState> midSeason() {
    // Variablen returns nullopt when the file loads without error; any message here makes every
    // test built on this state fail.
    auto g = std::make_unique<GameState>();
    EXPECT_EQ(Variablen(*g, FRB_DATA_DIR "/teams.txt"), std::nullopt);
    // Motivation and Punkte differ per club and the striker fields differ per striker, so a copy
    // or reset of the wrong entry shows up.
    for (int k = 1; k <= kClubCount; ++k) {
        g->Teams[k].Motivation = static_cast<Int16>(k % 100);
        g->Teams[k].Punkte = static_cast<Int16>(k);
    }
    for (int j = 1; j <= kStrikerCount; ++j) {
        // Stuermernummer cycles 4, 3, 2 over each club's three strikers.
        g->Spielerliste[j].Stuermernummer = static_cast<Int16>(4 - (j - 1) % 3);
        g->Spielerliste[j].Gesamttore = static_cast<Int16>(j % 11);
    }
    return g;
}

}  // namespace

// The code is ten times the shirt colour's place plus the shorts colour's place, both counted from
// 1 in the list's order. For entry 16, 16 / 6 = 2 and 16 % 6 = 4, so the code is 10 × 3 + 5 = 35,
// red over blue.
TEST(KitList, ThirtySixPairsOfShirtAndShortsColours) {
    const auto& kits = kitList();
    EXPECT_EQ(kits[0].text, "schwarz - schwarz");
    EXPECT_EQ(kits[0].code, 11);
    EXPECT_EQ(kits[1].text, "schwarz - wei\u00df");
    EXPECT_EQ(kits[6].text, "wei\u00df - schwarz");
    EXPECT_EQ(kits[6].code, 21);
    EXPECT_EQ(kits[16].text, "rot - blau");
    EXPECT_EQ(kits[16].code, 35);
    EXPECT_EQ(standFile(kits[16].code), "_gif/stand35_0001.gif");
    EXPECT_EQ(kits[35].text, "gelb - gelb");
    EXPECT_EQ(kits[35].code, 66);
    // Every code of the six colours once, each with its picture.
    for (int k = 0; k < kKitCount; ++k) {
        EXPECT_EQ(kits[k].code, 10 * (k / 6 + 1) + k % 6 + 1) << k;
        // Every code must have its stand picture in the data folder, found through standFile.
        EXPECT_TRUE(fs::is_regular_file(fs::path(FRB_DATA_DIR) / standFile(kits[k].code))) << kits[k].code;
    }
}

// The caption drops a leading zero and starts with a blank. The tick count is the whole part of
// the rating capped at 8: 6.3 gives 6, 0.5 gives 0 and 9 gives 8.
TEST(EditorSession, ShowsAClubWithTicksAndNormalisedKits) {
    auto g = midSeason();
    struct Case {
        double rating;
        const char* caption;
        int ticks;
    };
    const Case cases[] = {{6.3, " 6.3", 6}, {0.5, " .5", 0}, {9, " 9", 8}, {1, " 1", 1}, {8, " 8", 8}};
    for (const auto& c : cases) {
        g->Teams[3].Offensive = c.rating;
        g->Teams[3].Defensive = c.rating;
        EditorSession s;
        s.chooseClub(*g, 3);
        EXPECT_EQ(s.offText, c.caption) << c.rating;
        EXPECT_EQ(s.defText, c.caption) << c.rating;
        EXPECT_EQ(s.ticks(true), c.ticks) << c.rating;
        EXPECT_EQ(s.ticks(false), c.ticks) << c.rating;
    }

    // A one-digit kit (both readers refuse one, so it is set here directly)
    // means both colours the same; the table keeps the fix at once.
    g->Teams[4].Heimtrikot = 5;
    g->Teams[4].Auswaertstrikot = 2;
    EditorSession s;
    s.chooseClub(*g, 4);
    EXPECT_EQ(s.heimtrikot, 55);
    EXPECT_EQ(s.auswaertstrikot, 22);
    EXPECT_EQ(g->Teams[4].Heimtrikot, 55);
    EXPECT_EQ(g->Teams[4].Auswaertstrikot, 22);
}

// Club n's strikers normally stand at 3n − 2 to 3n. Moving 4 away and 200 in gives club 2 the
// slots 5, 6 and 200, found by club number in list order, with slot 0 unused.
TEST(EditorSession, FindsTheFirstThreeStrikersOfTheClubWhereverTheyStand) {
    auto g = midSeason();
    // A save game from before the club-order check may hold anything: the
    // scan goes by club, takes the first three and leaves a missing one empty.
    g->Spielerliste[200].Teamnummer = 2;
    g->Spielerliste[4].Teamnummer = 70;
    EditorSession s;
    s.chooseClub(*g, 2);
    EXPECT_EQ(s.EditorStuermer, (std::array<int, 4>{0, 5, 6, 200}));
    EXPECT_EQ(s.stuermer[2], g->Spielerliste[200].Name);

    s.chooseClub(*g, 67);  // strikers 199 and 201 only
    EXPECT_EQ(s.EditorStuermer, (std::array<int, 4>{0, 199, 201, 0}));
    // With only two strikers found, the third name has no slot, so uebernehmen writes the first
    // two and leaves striker 200 as it was.
    s.stuermer = {"Eins", "Zwei", "Drei"};
    s.uebernehmen(*g);
    EXPECT_EQ(g->Spielerliste[199].Name, "Eins");
    EXPECT_EQ(g->Spielerliste[201].Name, "Zwei");
    EXPECT_NE(g->Spielerliste[200].Name, "Drei");
}

// Edits to the name, strikers and ratings live in the session until uebernehmen. chooseClub, even
// back to the same club, reloads them from the tables.
TEST(EditorSession, TakesOverOnlyWhatWasPendingWhenUebernehmenIsClicked) {
    auto g = midSeason();
    g->Teams[5].Offensive = 6.3;
    g->Teams[5].Defensive = 4.7;
    const Team before = g->Teams[5];

    EditorSession s;
    s.chooseClub(*g, 5);
    s.name = "Neuer Name";
    s.stuermer[0] = "Neuer St\u00fcrmer";
    s.clickRating(true, 7);
    // A clicked rating is whole, and its caption has no leading blank, unlike the loaded " 6.3".
    EXPECT_EQ(s.offText, "7");
    EXPECT_EQ(s.ticks(true), 7);
    // Choosing another club drops what was not taken over.
    s.chooseClub(*g, 6);
    s.chooseClub(*g, 5);
    EXPECT_EQ(s.name, before.Name);
    EXPECT_EQ(s.offText, " 6.3");
    EXPECT_EQ(g->Teams[5].Name, before.Name);

    // Without a click the rating goes back as it was, fraction included.
    s.name = "Neuer Name";
    s.wappen = "eigenes.bmp";
    s.heimtrikot = 35;
    // No rating was clicked since the reload, so the stored 6.3 and 4.7 go back untouched rather
    // than as whole numbers, while the edited name, crest and home kit are taken over.
    s.uebernehmen(*g);
    EXPECT_EQ(g->Teams[5].Offensive, 6.3);
    EXPECT_EQ(g->Teams[5].Defensive, 4.7);
    EXPECT_EQ(g->Teams[5].Name, "Neuer Name");
    EXPECT_EQ(g->Teams[5].Wappen, "eigenes.bmp");
    EXPECT_EQ(g->Teams[5].Heimtrikot, 35);
    EXPECT_EQ(g->Teams[5].Auswaertstrikot, before.Auswaertstrikot);

    s.clickRating(true, 7);
    s.clickRating(false, 1);
    s.stuermer[1] = "Zweiter";
    s.uebernehmen(*g);
    EXPECT_EQ(g->Teams[5].Offensive, 7);
    EXPECT_EQ(g->Teams[5].Defensive, 1);
    // Club 5's second striker stands at 14, so stuermer[1] lands there.
    EXPECT_EQ(g->Spielerliste[14].Name, "Zweiter");
    // Season values survive uebernehmen, and club 6 still matches a fresh midSeason, so only the
    // chosen club is written.
    EXPECT_EQ(g->Teams[5].Motivation, before.Motivation);
    EXPECT_EQ(g->Teams[5].Punkte, before.Punkte);
    EXPECT_EQ(g->Teams[6].Name, midSeason()->Teams[6].Name);
}

// reload either replaces every club's name, ratings, kits and crest and every striker's name,
// Zusatzwert and club with the file's values, or changes nothing, and the notice tells which
// happened.
TEST(EditorSession, ReloadReplacesEverythingOrNothing) {
    struct Case {
        const char* what;
        Reload which;
        const char* file;  // under tests/data
        const char* notice;
        const char* reason;  // part of the refusal, empty for a sound file
    };
    const Case cases[] = {
        {"complete file", Reload::Original, "teams_complete.txt", "Original-Daten geladen", ""},
        {"complete file as last saved", Reload::LastSaved, "teams_complete.txt", "Alle Daten zur\u00fcckgesetzt", ""},
        {"missing teamsorg.txt", Reload::Original, "teamsorg.txt", "Fehler beim Laden!", "fehlt"},
        {"strikers out of club order", Reload::LastSaved, "teams_club_order.txt", "Fehler beim Laden!",
         "Der St\u00fcrmer 3 geh\u00f6rt zu Verein 2"},
    };
    // The expected tables come from parsing the same complete file directly, so the sound cases
    // are checked field by field against it.
    auto file = std::make_unique<TeamFileData>();
    auto lines = readTextLines(FRB_TEST_DATA "/teams_complete.txt");
    ASSERT_TRUE(lines);
    ASSERT_EQ(parseTeamFile(*lines, *file), std::nullopt);

    for (const auto& c : cases) {
        auto g = midSeason();
        const auto original = midSeason();
        EditorSession s;
        s.chooseClub(*g, 9);
        s.name = "ungespeichert";
        // With a sound file, Original and LastSaved differ only in the notice. A refusal gives
        // "Fehler beim Laden!" and puts the reason into loadError.
        EXPECT_EQ(s.reload(*g, c.which, std::string(FRB_TEST_DATA "/") + c.file), c.notice) << c.what;
        const bool sound = *c.reason == 0;
        if (!sound) {
            EXPECT_NE(s.loadError.find(c.reason), std::string::npos) << c.what << ": " << s.loadError;
        }
        // The club is shown again from the new tables, or not touched at all.
        EXPECT_EQ(s.name, sound ? file->clubs[9].Name : "ungespeichert") << c.what;
        for (int k = 1; k <= kClubCount; ++k) {
            const Team& t = g->Teams[k];
            const Team& o = original->Teams[k];
            const auto& f = file->clubs[k];
            EXPECT_EQ(t.Name, sound ? f.Name : o.Name) << c.what << " club " << k;
            EXPECT_EQ(t.Offensive, sound ? f.Offensive : o.Offensive) << c.what << " club " << k;
            EXPECT_EQ(t.Defensive, sound ? f.Defensive : o.Defensive) << c.what << " club " << k;
            EXPECT_EQ(t.Heimtrikot, sound ? f.Heimtrikot : o.Heimtrikot) << c.what << " club " << k;
            EXPECT_EQ(t.Auswaertstrikot, sound ? f.Auswaertstrikot : o.Auswaertstrikot) << c.what << " club " << k;
            EXPECT_EQ(t.Wappen, sound ? f.Wappen : o.Wappen) << c.what << " club " << k;
            // Motivation, Punkte, Stuermernummer and Gesamttore come from the season and not from
            // the file, so they match the untouched state even after a sound reload.
            EXPECT_EQ(t.Motivation, o.Motivation) << c.what << " club " << k;
            EXPECT_EQ(t.Punkte, o.Punkte) << c.what << " club " << k;
        }
        for (int j = 1; j <= kStrikerCount; ++j) {
            const Spieler& p = g->Spielerliste[j];
            const Spieler& o = original->Spielerliste[j];
            const auto& f = file->strikers[j];
            EXPECT_EQ(p.Name, sound ? f.Name : o.Name) << c.what << " striker " << j;
            EXPECT_EQ(p.Zusatzwert, sound ? f.Zusatzwert : o.Zusatzwert) << c.what << " striker " << j;
            EXPECT_EQ(p.Teamnummer, sound ? f.Teamnummer : o.Teamnummer) << c.what << " striker " << j;
            EXPECT_EQ(p.Stuermernummer, o.Stuermernummer) << c.what << " striker " << j;
            EXPECT_EQ(p.Gesamttore, o.Gesamttore) << c.what << " striker " << j;
        }
    }
}

// leaveEditor goes by the answer: "Abbruch" stays, "NEIN" closes without writing, and "OK" saves
// and closes only when the save succeeds.
TEST(EditorLeaving, TheAnswerDecidesAndAFailedSaveKeepsTheEditorAndTheFile) {
    const test::TempFolder folder;
    const fs::path& dir = folder.path();
    const std::string path = (dir / "teams.txt").string();
    ASSERT_TRUE(writeTextLines(path, {"alt"}));
    auto g = midSeason();

    EXPECT_EQ(leaveEditor(*g, "Abbruch", path), Leave::Stay);
    EXPECT_EQ(leaveEditor(*g, "NEIN", path), Leave::Close);
    EXPECT_EQ(readTextLines(path)->size(), 1u);

    // The test hook makes writing fail after 4000, so the save reports SaveFailed and the old
    // one-line file must still be there. With -1 the next save succeeds and the file then equals
    // teamFileLines.
    testhooks::setWriteFailAfter(4000);
    EXPECT_EQ(leaveEditor(*g, "OK", path), Leave::SaveFailed);
    testhooks::setWriteFailAfter(-1);
    EXPECT_EQ(*readTextLines(path), std::vector<std::string>{"alt"});

    EXPECT_EQ(leaveEditor(*g, "OK", path), Leave::Close);
    EXPECT_EQ(*readTextLines(path), teamFileLines(*g));
}

// teamFileText accepts a single line whose characters all exist in Windows-1252, the euro sign
// included, and an empty text passes. Line breaks, tabs, the control character U+0085, letters
// outside the code page and broken UTF-8 such as a lone 0xC3 are refused.
TEST(EditorInput, BoxesHoldOneLineOfWhatTheTeamFileCanStore) {
    struct Case {
        const char* text;
        bool allowed;
    };
    const Case cases[] = {
        {"Fortuna M\u00fcnchberg 1899", true},
        {"\u00c9toile Fran\u00e7aise \u20ac", true},  // the euro sign is in the code page
        {"", true},
        {"Zwei\r\nZeilen", false},
        {"Tab\tulator", false},
        {"\u0141\u00f3d\u017a", false},  // Polish letters beyond Windows-1252
        {"\u65e5\u672c", false},
        {"Steuer\u0085zeichen", false},
        {"kaputt \xC3", false},
    };
    for (const auto& c : cases) EXPECT_EQ(teamFileText(c.text), c.allowed) << c.text;
}

// crestPicture accepts a bare file name and puts it under wappen/, keeping its case. Anything with
// a folder part, ".." or an empty name yields an empty path.
TEST(EditorCrests, OnlyPicturesOfTheCrestFolder) {
    struct Case {
        const char* wappen;
        const char* picture;
    };
    const Case cases[] = {{"w01.gif", "wappen/w01.gif"}, {"Eigen.BMP", "wappen/Eigen.BMP"},
                          {"../images/newbg4.bmp", ""},  {"..\\teams.txt", ""},
                          {"/etc/passwd", ""},           {"..", ""},
                          {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(crestPicture(c.wappen), c.picture) << c.wappen;

    const test::TempFolder folder;
    const fs::path& dir = folder.path();
    // The folder mixes in a directory named like a picture, a name that is only an extension, a
    // bare "gif" and a double extension. Only regular .gif and .bmp files of any case count, and
    // they are sorted by name.
    fs::create_directories(dir / "unter.gif");
    for (const char* f : {"b.GIF", "a.bmp", "c.Bmp", "notiz.txt", "gif", ".gif", "bild.gif.txt"})
        std::ofstream(dir / f) << "x";
    EXPECT_EQ(crestFiles(dir.string()), (std::vector<std::string>{"a.bmp", "b.GIF", "c.Bmp"}));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(crestFiles((dir / "fehlt").string()).empty());

    // The shipped folder holds 74 crests, w01.gif to w74.gif.
    const auto shipped = crestFiles(FRB_DATA_DIR "/wappen");
    ASSERT_EQ(shipped.size(), 74u);
    EXPECT_EQ(shipped.front(), "w01.gif");
    EXPECT_EQ(shipped.back(), "w74.gif");
}
