/*
 * Tests the champions cup from the drawn field to the final. CPokalteams seeds the 32 group places
 * from a state built by makeCupState around the user's club. The SPLAN.004 template is checked and
 * read by vorlageLaden, and SpielplanLaden turns it into pairings. Group results are booked and
 * ranked, settleGroupStage decides who goes on, and the state must survive a save and load. After
 * the groups, CPokalAuslosung draws the knock-out ties and ErgebnisseBerechnen2 plays their legs.
 * The fixtures share one GameState and the SeededRandom generator, which rng() can reseed or feed
 * scripted numbers, so every draw can be repeated.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "../cups/CupFixture.h"
#include "TempFolder.h"
#include "champions/CPokal.h"
#include "league/Spielplan.h"
#include "season/LoadGame.h"
#include "state/SaveGame.h"

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;

// An empty string from vorlageLaden means the template was read and passed its checks. A failure
// is reported through the EXPECT, and whatever lines the call left are still returned.
std::vector<std::string> vorlage() {
    std::vector<std::string> zeilen;
    EXPECT_EQ(cpokal::vorlageLaden(FRB_DATA_DIR, zeilen), "");
    return zeilen;
}

// Counts the clubs from `from` to `to`, both ends included, whose ImCPokal mark is set.
int inCPokal(const GameState& g, int from, int to) {
    int n = 0;
    for (int c = from; c <= to; ++c) n += g.Teams[c].ImCPokal != 0;
    return n;
}

// Every slot holds a distinct club whose own group fields say the same.
void expectWholeGroups(const GameState& g) {
    // The set catches any club placed twice across the 8 × 4 slots. A failed ASSERT returns from
    // this helper only, so the calling test keeps running.
    std::set<int> seen;
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) {
            const int c = g.CPokalGruppen[gr][p];
            ASSERT_TRUE(c >= 1 && c <= 74) << gr << "/" << p;
            EXPECT_TRUE(seen.insert(c).second) << "club " << c << " twice";
            EXPECT_EQ(g.Teams[c].Gruppe, gr);
            EXPECT_EQ(g.Teams[c].Gruppenposition, p);
            EXPECT_NE(g.Teams[c].ImCPokal, 0);
            // The club's draw number must map back through gruppenSlot to the slot it holds, so
            // the numbering and the group table agree.
            EXPECT_EQ(cpokal::gruppenSlot(g.Teams[c].CPokalLosnummer), std::make_pair(gr, p));
        }
    // Exactly 32 marked clubs across all 74 means no club outside the groups still carries a cup
    // mark.
    EXPECT_EQ(inCPokal(g, 1, 74), 32);
}

TEST(CPokalSlots, DrawNumberToGroupAndPosition) {
    // Numbers 1 and 2 head groups 1 and 2. Numbers 3 to 5 fill group 1's positions 2 to 4, and 6
    // to 8 fill group 2's. From 9 on, each run of four numbers fills one group in order: 9 gives
    // group 3 position 1, 13 gives group 4 position 1, and 32 gives group 8 position 4.
    const struct { int n, g, p; } cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 1, 2}, {5, 1, 4}, {6, 2, 2},
                                              {8, 2, 4}, {9, 3, 1}, {12, 3, 4}, {13, 4, 1}, {32, 8, 4}};
    for (const auto& c : cases) EXPECT_EQ(cpokal::gruppenSlot(c.n), std::make_pair(c.g, c.p)) << c.n;
}

class CPokalField : public SeededRandom {};

// Each seed draws a fresh field with club 5 qualified.
TEST_F(CPokalField, ForeignNumbersStayAPermutationOverManySeeds) {
    std::set<int> a2Clubs;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        rng().seed(seed);
        auto g = makeCupState(5);
        g->CPokalQualifiziert = kTrue;
        CPokalteams(*g);
        std::set<int> numbers;
        // Clubs 37 to 66 are 30 clubs. Thirty distinct numbers from 3 to 32 can only be each
        // number once, so they form a permutation of the foreign places.
        for (int c = 37; c <= 66; ++c) numbers.insert(g->Teams[c].CPokalLosnummer);
        EXPECT_EQ(numbers.size(), 30u);
        EXPECT_EQ(*numbers.begin(), 3);
        EXPECT_EQ(*numbers.rbegin(), 32);
        // Clubs 67 to 74 are never drawn into the field.
        EXPECT_EQ(inCPokal(*g, 67, 74), 0);
        expectWholeGroups(*g);
        // Recording the club at group 1 position 2 for each seed shows whether the foreign order
        // actually varies between draws.
        a2Clubs.insert(g->CPokalGruppen[1][2]);
    }
    EXPECT_GT(a2Clubs.size(), 10u) << "the swaps mix the numbers";
}

// Each case sets who the user is, whether the user qualified, whether the league is active, and
// which clubs hold stale European cup marks. It then checks who is seeded at A1 and B1. A user in
// the first league takes A1 when qualified. Otherwise the lowest unmarked first-league clubs are
// seeded, as in {1, 3} marked giving 4 and 5.
TEST_F(CPokalField, DomesticSeeding) {
    struct Case {
        const char* name;
        int user;
        bool qualifiziert, liga;
        std::vector<int> europa;  // stale European cup marks
        int a1, b1;
    };
    const Case cases[] = {
        {"qualified in league 1", 5, true, true, {}, 5, 1},
        {"qualified in league 2", 20, true, true, {}, 1, 2},
        {"not qualified, the lowest", 1, false, true, {}, 2, 3},
        {"marked for the European cup", 2, false, true, {1, 3}, 4, 5},
        {"league off", 20, true, false, {}, 20, 1},
        // Only club 9 of league 1 is unmarked: the open place goes to the
        // lowest first-league club not yet in, never to the user.
        {"too few clubs", 1, false, true, {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 9, 2},
    };
    for (const Case& c : cases) {
        auto g = makeCupState(c.user);
        g->CPokalQualifiziert = c.qualifiziert ? kTrue : kFalse;
        g->LigaAktiv = c.liga ? kTrue : kFalse;
        // European cup marks keep a club out of the champions places.
        for (int e : c.europa) g->Teams[e].ImEPokal = kTrue;
        // Left from an earlier season of the same run.
        g->Teams[40].GruppenPunkte = 12;
        g->Teams[40].GruppenVerlauf = "+++";
        g->Teams[40].GruppenPlatz = 3;
        // Round 14 is left over from a finished cup; the draw must reset it to 1.
        g->CPokalRunde = 14;
        CPokalteams(*g);
        EXPECT_EQ(g->CPokalGruppen[1][1], c.a1) << c.name;
        EXPECT_EQ(g->CPokalGruppen[2][1], c.b1) << c.name;
        expectWholeGroups(*g);
        // In every case the user is in the cup exactly when seeded at A1. The user is never seeded
        // at B1.
        EXPECT_EQ(g->Teams[c.user].ImCPokal != 0, c.user == c.a1) << c.name;
        EXPECT_EQ(g->Teams[40].GruppenPunkte, 0);
        EXPECT_EQ(g->Teams[40].GruppenVerlauf, "");
        EXPECT_EQ(g->Teams[40].GruppenPlatz, 1);
        EXPECT_EQ(g->CPokalRunde, 1);
        // Drawing the champions field also sets the European cup to round 3 and marks its draw as
        // made.
        EXPECT_EQ(g->EPokalRunde, 3);
        EXPECT_EQ(g->EPokalAusgelost, kTrue);
        // CPokalStartrecht is set on the two seeded clubs only when the league is off.
        const bool marks = !c.liga;
        EXPECT_EQ(g->Teams[c.a1].CPokalStartrecht != 0, marks) << c.name;
        EXPECT_EQ(g->Teams[c.b1].CPokalStartrecht != 0, marks) << c.name;
        // With the league off, the draw also sets EigeneLiga to 1 and CPokalPlaetze to 2.
        if (!c.liga) {
            EXPECT_EQ(g->EigeneLiga, 1);
            EXPECT_EQ(g->CPokalPlaetze, 2);
        }
    }
}

// Next season's seeds come from the CPokalStartrecht flags. The user's club takes A1 when flagged,
// as in {12, 5} giving 5 and 12; otherwise the lower number goes first, as {14, 3} gives 3 and 14.
// Club 20's flag is ignored, so club 1 fills the gap. With no flags the field falls back to clubs
// 1 and 2.
TEST_F(CPokalField, NextSeasonFromTheFlags) {
    struct Case {
        const char* name;
        std::vector<int> flagged;
        int a1, b1;
    };
    const Case cases[] = {
        {"the user qualified", {12, 5}, 5, 12},
        {"the user not qualified", {14, 3}, 3, 14},
        {"second league flag does not count", {20, 7}, 7, 1},
        {"no flags at all", {}, 1, 2},
    };
    for (const Case& c : cases) {
        auto g = makeCupState(5);
        CPokalteams(*g);
        // Last season's group stage, half played.
        g->Teams[g->CPokalGruppen[3][2]].GruppenPunkte = 9;
        for (int f : c.flagged) g->Teams[f].CPokalStartrecht = kTrue;
        nextSeasonChampionsField(*g);
        EXPECT_EQ(g->CPokalGruppen[1][1], c.a1) << c.name;
        EXPECT_EQ(g->CPokalGruppen[2][1], c.b1) << c.name;
        expectWholeGroups(*g);
        // Every flag is consumed and every club's group points are reset, not only those of the
        // clubs drawn.
        for (int club = 1; club <= 74; ++club) {
            EXPECT_EQ(g->Teams[club].CPokalStartrecht, 0) << c.name << " " << club;
            EXPECT_EQ(g->Teams[club].GruppenPunkte, 0);
        }
    }
}

// ---- template and pairings ----

TEST(CPokalVorlage, KeyOneMustOpenEveryLine) {
    const std::vector<std::string> gut = {"01-04 03-02", "02-01 04-03", "01-03 02-04"};
    EXPECT_EQ(cpokal::vorlagePruefen(gut), "");
    const std::vector<std::string> zweite = {"01-04 03-02", "04-03 02-01", "01-03 02-04"};
    EXPECT_EQ(league::splanPruefen(zweite, 4, "SPLAN.004"), "") << "a four-club league does not care";
    EXPECT_EQ(cpokal::vorlagePruefen(zweite),
              "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 2 steht die Schlüsselzahl 1 nicht in der "
              "ersten Paarung.");

    // Read from a folder: the fault leaves no lines behind.
    const test::TempFolder folder;
    const std::filesystem::path& dir = folder.path();
    std::filesystem::create_directories(dir / "splan");
    std::ofstream(dir / "splan" / "SPLAN.004") << "01-04 03-02\r\n02-01 04-03\r\n02-04 01-03\r\n";
    // The list starts non-empty, which shows that a failed load clears it rather than leaving old
    // lines in place.
    std::vector<std::string> zeilen = {"alt"};
    EXPECT_NE(cpokal::vorlageLaden(dir.string(), zeilen).find("In Zeile 3"), std::string::npos);
    EXPECT_TRUE(zeilen.empty());
}

// Every group matchday reads the template: one changed on disk since the
// last matchday is checked again by the group stage's own rule, and once
// mended it serves again.
TEST(CPokalVorlage, ChangedOnDiskBeforeAGroupMatchdayIsCheckedAgain) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    const fs::path& dir = folder.path();
    fs::create_directories(dir / "splan");
    const fs::path file = dir / "splan" / "SPLAN.004";
    // File times are set explicitly, starting an hour in the past, so each rewrite carries a known
    // modification time whatever the clock's resolution.
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    auto write = [&](const std::string& bytes, fs::file_time_type time) {
        std::ofstream(file, std::ios::binary) << bytes;
        fs::last_write_time(file, time);
    };
    std::vector<std::string> zeilen;
    write("01-04 03-02\r\n02-01 04-03\r\n01-03 02-04\r\n", before);
    ASSERT_EQ(cpokal::vorlageLaden(dir.string(), zeilen), "");
    // Loading the same unchanged file twice succeeds both times.
    ASSERT_EQ(cpokal::vorlageLaden(dir.string(), zeilen), "");

    // Sound for a league, not for the groups: key 1 leaves line 2's first pairing.
    write("01-04 03-02\r\n04-03 02-01\r\n01-03 02-04\r\n", before + std::chrono::minutes(1));
    EXPECT_EQ(cpokal::vorlageLaden(dir.string(), zeilen),
              "Die Spielplanvorlage SPLAN.004 ist fehlerhaft: In Zeile 2 steht die Schlüsselzahl 1 nicht in der "
              "ersten Paarung.");
    EXPECT_TRUE(zeilen.empty());

    // The mended file gets back the first load's time. The test still expects it to be read and
    // accepted, so the outcome does not rest on the time only moving forward.
    write("01-04 03-02\r\n02-01 04-03\r\n01-03 02-04\r\n", before);
    EXPECT_EQ(cpokal::vorlageLaden(dir.string(), zeilen), "");
    EXPECT_EQ(zeilen, (std::vector<std::string>{"01-04 03-02", "02-01 04-03", "01-03 02-04"}));
}

TEST(CPokalPaarungen, SixMatchdaysFromTheThreeLines) {
    auto g = makeCupState(5);
    g->CPokalQualifiziert = kTrue;
    CPokalteams(*g);
    const std::vector<std::string> zeilen = vorlage();
    // The array is indexed [matchday 1..6][match 1..16][side 1..2], with index 0 unused on each
    // axis. The copy treats CPokalPaarungen as a contiguous 17 × 3 block.
    Int16 tag[7][17][3] = {};
    for (int r = 1; r <= 6; ++r) {
        g->CPokalRunde = static_cast<Int16>(r);
        cpokal::SpielplanLaden(*g, zeilen);
        std::copy(&g->CPokalPaarungen[0][0], &g->CPokalPaarungen[0][0] + 17 * 3, &tag[r][0][0]);
        // The user, seeded at A1 here, is in match 1 on all six matchdays.
        const bool userInMatch1 = g->CPokalPaarungen[1][1] == 5 || g->CPokalPaarungen[1][2] == 5;
        EXPECT_TRUE(userInMatch1) << "matchday " << r;
    }
    for (int gr = 1; gr <= 8; ++gr) {
        std::set<std::pair<int, int>> homeAway;
        for (int r = 1; r <= 6; ++r)
            for (int j = 1; j <= 2; ++j) {
                // Group gr plays matches 2·gr−1 and 2·gr, so group 1 has matches 1 and 2, and
                // group 8 has matches 15 and 16.
                const int k = 2 * (gr - 1) + j;
                const int h = tag[r][k][1], a = tag[r][k][2];
                EXPECT_EQ(g->Teams[h].Gruppe, gr) << "match " << k;
                EXPECT_EQ(g->Teams[a].Gruppe, gr) << "match " << k;
                EXPECT_TRUE(homeAway.insert({h, a}).second);
                if (r >= 4) {
                    EXPECT_EQ(h, tag[r - 3][k][2]) << "matchday " << r << " replays " << r - 3 << " reversed";
                    EXPECT_EQ(a, tag[r - 3][k][1]);
                }
            }
        // Four clubs make 6 pairs. Each is played home and away once, giving 12 distinct ordered
        // pairs.
        EXPECT_EQ(homeAway.size(), 12u) << "every pair home and away once";
    }
}

// ---- booking and motivation ----

TEST(CPokalBuchen, MotivationOfAGroupMatch) {
    struct Case {
        const char* name;
        double offX, offY;
        int platzX, platzY, motX, motY, h, a, wantX, wantY;
    };
    // In these cases a better-placed loser moves 12 points each way, from 50 to 38 and 62. With
    // the stronger attack as well, it moves 17. A draw between equal clubs moves nothing, and the
    // results stay inside 0 to 100 whatever the shift.
    const Case cases[] = {
        {"the better placed loses", 5.0, 6.0, 1, 4, 50, 50, 0, 2, 38, 62},
        {"and had the stronger attack", 7.0, 6.0, 1, 4, 50, 50, 0, 2, 33, 67},
        {"clamped at both ends", 5.0, 5.0, 2, 2, 3, 98, 0, 4, 0, 100},
        {"an equal draw", 5.0, 5.0, 2, 2, 50, 50, 1, 1, 50, 50},
        {"the stronger, better placed draws", 6.0, 5.0, 1, 3, 50, 50, 2, 2, 46, 54},
    };
    for (const Case& c : cases) {
        Team x, y;
        x.Offensive = c.offX;
        y.Offensive = c.offY;
        x.GruppenPlatz = static_cast<Int16>(c.platzX);
        y.GruppenPlatz = static_cast<Int16>(c.platzY);
        x.Motivation = static_cast<Int16>(c.motX);
        y.Motivation = static_cast<Int16>(c.motY);
        cpokal::gruppenspielBuchen(x, y, c.h, c.a);
        EXPECT_EQ(x.Motivation, c.wantX) << c.name;
        EXPECT_EQ(y.Motivation, c.wantY) << c.name;
    }
}

// Three bookings between the same two clubs: x wins 3:1, draws 2:2, then loses 0:1. A win counts 3
// points and a draw 1, so each ends on 4. x scores 3+2+0 = 5 and concedes 1+2+1 = 4.
TEST(CPokalBuchen, PointsFormGoalsAndPreviousPlace) {
    Team x, y;
    x.Motivation = y.Motivation = 50;
    x.GruppenPlatz = 2;
    y.GruppenPlatz = 3;
    cpokal::gruppenspielBuchen(x, y, 3, 1);
    // x's place is changed between bookings. Its GruppenVorplatz of 1 then shows that each booking
    // records the place current at that booking.
    x.GruppenPlatz = 1;
    cpokal::gruppenspielBuchen(y, x, 2, 2);
    cpokal::gruppenspielBuchen(x, y, 0, 1);
    // The form string gains one character per booking: '+' for a win, '~' for a draw and '-' for a
    // loss.
    EXPECT_EQ(x.GruppenVerlauf, "+~-");
    EXPECT_EQ(y.GruppenVerlauf, "-~+");
    EXPECT_EQ(x.GruppenPunkte, 4);
    EXPECT_EQ(y.GruppenPunkte, 4);
    EXPECT_EQ(x.GruppenSiege, 1);
    EXPECT_EQ(x.GruppenUnentschieden, 1);
    EXPECT_EQ(x.GruppenNiederlagen, 1);
    EXPECT_EQ(x.GruppenTore, 5);
    EXPECT_EQ(x.GruppenGegentore, 4);
    EXPECT_EQ(y.GruppenTore, 4);
    EXPECT_EQ(y.GruppenGegentore, 5);
    EXPECT_EQ(x.GruppenVorplatz, 1) << "the place of the last ranking";
    EXPECT_EQ(y.GruppenVorplatz, 3);
}

// The plan opens on the current round; once the final is played (round 14,
// "over") it shows the final, and no round past 13 is ever left for a save.
TEST(CPokalPlan, OpensOnARoundThePlanHas) {
    struct Case {
        int runde, gezeigt;
    };
    // Rounds 0 to 13 open on themselves, while 14 opens on 13. Paging forward once from any of
    // them stays at or below 13.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{6, 6}, Case{7, 7}, Case{13, 13}, Case{14, 13}}) {
        SCOPED_TRACE(c.runde);
        auto g = makeCupState(5);
        g->CPokalRunde = static_cast<Int16>(c.runde);
        cpokal::planLaden(*g);
        EXPECT_EQ(g->CSpielplanRunde, c.gezeigt);
        cpokal::planBlaettern(*g, +1);
        EXPECT_LE(g->CSpielplanRunde, 13);
    }
}

// Members are built before SetUp runs, so g and zeilen exist once the base generator has been set
// up. CPokalteams runs last, after the flags it reads are set, which puts club 5 at A1.
class CPokalSpieltag : public SeededRandom {
protected:
    std::unique_ptr<GameState> g = makeCupState(5);
    std::vector<std::string> zeilen = vorlage();
    void SetUp() override {
        SeededRandom::SetUp();
        g->CPokalQualifiziert = kTrue;
        g->EPokalAktiv = kTrue;
        // Sound kits, a calendar of the champions league's 13 days and a set
        // cup round, so the state passes through a save file unchanged.
        g->PokalRundeGesetzt = true;
        g->LigaAktiv = kFalse;
        g->CPokalAktiv = kTrue;
        g->SaisonkalenderLaenge = 13;
        for (int d = 1; d <= g->SaisonkalenderLaenge; ++d) g->Saisonkalender[d] = 4;
        for (int c = 1; c <= kClubCount; ++c) {
            g->Teams[c].Heimtrikot = 11;
            g->Teams[c].Auswaertstrikot = 22;
        }
        CPokalteams(*g);
    }
    // One matchday as the screens run it: pairings, computation, "weiter".
    void spieltag() {
        cpokal::SpielplanLaden(*g, zeilen);
        cpokal::ErgebnisseBerechnen(*g);
        cpokal::ergebnisseWeiter(*g);
    }
};

// The user's score of 9:8 is above the 3 goals a computed side can reach here, so only the user's
// match can show it.
TEST_F(CPokalSpieltag, TheUsersScoreOrSixteenComputedMatches) {
    g->ChanceNum = 3;
    g->ErgebnisTore1 = 9;
    g->ErgebnisTore2 = 8;
    // The second pass takes the user out of the cup, so match 1 must be computed too.
    for (bool userIn : {true, false}) {
        g->Teams[5].ImCPokal = userIn ? kTrue : kFalse;
        // Chances are cleared before each pass so the sums below count only this matchday.
        for (int s = 1; s <= 222; ++s) g->Spielerliste[s].Chancen = 0;
        g->CPokalRunde = 2;
        cpokal::SpielplanLaden(*g, zeilen);
        cpokal::ErgebnisseBerechnen(*g);
        EXPECT_EQ(g->Spieltagstore[1][1] == 9 && g->Spieltagstore[1][2] == 8, userIn);
        for (int k = userIn ? 2 : 1; k <= 16; ++k)
            for (int side = 1; side <= 2; ++side) {
                const int club = g->CPokalPaarungen[k][side];
                int chancen = 0;
                // Each computed club's three strikers share exactly ChanceNum chances, and no side
                // scores more goals than that.
                for (int slot = 1; slot <= 3; ++slot) chancen += g->Spielerliste[strikerOf(club, slot)].Chancen;
                EXPECT_EQ(chancen, 3) << "club " << club;
                EXPECT_LE(g->Spieltagstore[k][side], 3);
            }
        // Row 2 of the stored results is this matchday, round 2, and it mirrors the matchday's
        // goal table.
        for (int k = 1; k <= 16; ++k) {
            EXPECT_EQ(g->CPokalHeimtore[2][k], g->Spieltagstore[k][1]);
            EXPECT_EQ(g->CPokalGasttore[2][k], g->Spieltagstore[k][2]);
        }
    }
}

// ---- ranking and the settled group stage ----

void setzeGruppe(GameState& g, int gr, const int (&punkte)[4], const int (&tore)[4], const int (&gegen)[4]) {
    for (int p = 1; p <= 4; ++p) {
        Team& t = g.Teams[g.CPokalGruppen[gr][p]];
        t.GruppenPunkte = static_cast<Int16>(punkte[p - 1]);
        t.GruppenTore = static_cast<Int16>(tore[p - 1]);
        t.GruppenGegentore = static_cast<Int16>(gegen[p - 1]);
    }
}

TEST_F(CPokalSpieltag, RankingSharesOnlyExactTies) {
    // Group 1's top two are level on points, goals and goals against, so they share place 1. Group
    // 2's top two differ in goals, so they take places 1 and 2.
    setzeGruppe(*g, 1, {10, 10, 7, 4}, {9, 9, 5, 2}, {6, 6, 5, 8});
    setzeGruppe(*g, 2, {10, 10, 7, 4}, {9, 8, 5, 2}, {6, 5, 5, 8});
    cpokal::TabelleBerechnen(*g);
    // After a shared first place the next club is third, not second.
    const int a[] = {1, 1, 3, 4}, b[] = {1, 2, 3, 4};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(g->Teams[g->CPokalGruppen[1][p]].GruppenPlatz, a[p - 1]);
        EXPECT_EQ(g->Teams[g->CPokalGruppen[2][p]].GruppenPlatz, b[p - 1]);
    }
    // Goal difference is goals minus goals against: 2 − 8 = −6.
    EXPECT_EQ(g->Teams[g->CPokalGruppen[1][4]].GruppenTordifferenz, -6);
}

TEST_F(CPokalSpieltag, QualificationByTableRowsWhateverTheTies) {
    struct Case {
        const char* name;
        int punkte[4];
        int plaetze[4];
    };
    const Case cases[] = {
        {"three share the top", {9, 9, 9, 0}, {1, 1, 1, 4}},
        {"two share second", {9, 6, 6, 0}, {1, 2, 2, 4}},
        {"two share third", {9, 6, 3, 3}, {1, 2, 3, 3}},
        {"all level", {6, 6, 6, 6}, {1, 1, 1, 1}},
    };
    // Each case is run with and without the European cup.
    for (bool europa : {true, false})
        for (const Case& c : cases) {
            // Each case starts from a fresh state run through the fixture's setup, so earlier
            // settlements leave nothing behind.
            g = makeCupState(5);
            SetUp();
            g->EPokalAktiv = europa ? kTrue : kFalse;
            for (int gr = 1; gr <= 8; ++gr) setzeGruppe(*g, gr, c.punkte, {4, 4, 4, 4}, {4, 4, 4, 4});
            // Round 7 follows the sixth matchday, where the group stage is settled.
            g->CPokalRunde = 7;
            ASSERT_TRUE(settleGroupStage(*g));
            int weiter = 0, europaNeu = 0;
            for (int gr = 1; gr <= 8; ++gr)
                for (int p = 1; p <= 4; ++p) {
                    const Team& t = g->Teams[g->CPokalGruppen[gr][p]];
                    EXPECT_EQ(t.GruppenPlatz, c.plaetze[p - 1]) << c.name << ": shown places stay shared";
                    // Shared places are listed in group position order.
                    EXPECT_EQ(t.ImCPokal != 0, p <= 2) << c.name << " " << gr << "/" << p;
                    EXPECT_EQ(t.ImEPokal != 0, europa && p == 3) << c.name << " " << gr << "/" << p;
                    weiter += t.ImCPokal != 0;
                    europaNeu += t.ImEPokal != 0;
                }
            // Whatever the ties, exactly two clubs per group go on, giving 16. With the European
            // cup on, exactly the third of each group moves across, giving 8.
            EXPECT_EQ(weiter, 16) << c.name;
            EXPECT_EQ(europaNeu, europa ? 8 : 0) << c.name;
            // A first settlement clears EPokalAusgelost, so the European draw becomes due.
            EXPECT_EQ(g->EPokalAusgelost, kFalse);

            // Settling again neither moves a club nor releases the draw anew.
            const auto vorher = saveGameLines(*g);
            // The flag is set before settling again to show that a second settlement does not
            // clear it. It is then put back so the saved lines can be compared unchanged.
            g->EPokalAusgelost = kTrue;
            EXPECT_FALSE(settleGroupStage(*g));
            EXPECT_EQ(g->EPokalAusgelost, kTrue);
            g->EPokalAusgelost = kFalse;
            EXPECT_EQ(saveGameLines(*g), vorher) << c.name;
        }
}

TEST_F(CPokalSpieltag, NothingSettlesBeforeTheGroupStageEnds) {
    for (int r = 1; r <= 6; ++r) {
        g->CPokalRunde = static_cast<Int16>(r);
        // For rounds 1 to 6 no settlement happens, so all 32 stay in and the European draw stays
        // held.
        EXPECT_FALSE(settleGroupStage(*g));
    }
    EXPECT_EQ(inCPokal(*g, 1, 74), 32);
    EXPECT_EQ(g->EPokalAusgelost, kTrue);
}

// Saves a state and loads it again as the load screen loads an autosave.
std::unique_ptr<GameState> geladen(const GameState& g) {
    // The save file lives in a temporary folder that is removed when this function returns. Only
    // the loaded copy survives.
    auto kopie = std::make_unique<GameState>();
    test::TempFolder ordner;
    const std::string datei = ordner.file("autosave.frb");
    std::string fehler;
    EXPECT_TRUE(SpielstandSchreiben(g, datei, &fehler)) << fehler;
    EXPECT_TRUE(SpielstandLaden(*kopie, datei, &fehler)) << fehler;
    return kopie;
}

TEST_F(CPokalSpieltag, AutosavesCarryThePlacesAndTheSettlement) {
    // After three matchdays the state is saved and loaded.
    for (int r = 1; r <= 3; ++r) spieltag();
    // The autosave after matchday 3 plays matchday 4 as the game that went on.
    auto nachLaden = geladen(*g);
    // The original and the loaded copy both play matchday 4 from seed 99. The swap makes g the
    // loaded copy, so later matchdays run on the state that went through the file.
    rng().seed(99);
    spieltag();
    std::swap(g, nachLaden);
    rng().seed(99);
    spieltag();
    EXPECT_EQ(saveGameLines(*g), saveGameLines(*nachLaden));

    // Matchdays 5 and 6 bring the cup to round 7, which settles the groups.
    spieltag();
    spieltag();
    EXPECT_EQ(g->CPokalRunde, 7);
    EXPECT_EQ(inCPokal(*g, 1, 74), 16) << "settled before the autosave";
    int neu = 0;
    for (int c = 1; c <= 74; ++c) neu += g->Teams[c].ImEPokal != 0;
    EXPECT_EQ(neu, 8);
    EXPECT_EQ(g->EPokalAusgelost, kFalse);
    // A settled state goes through a save and load without any change.
    EXPECT_EQ(saveGameLines(*geladen(*g)), saveGameLines(*g));
}

TEST_F(CPokalSpieltag, AGameSavedUnsettledIsSettledOnLoading) {
    // Six matchdays settle the group stage, and the loaded copy is kept as the reference result.
    for (int r = 1; r <= 6; ++r) spieltag();
    auto settled = geladen(*g);
    // As a save written before the settlement holds it: all 32 still in, the European cup held back.
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) {
            g->Teams[g->CPokalGruppen[gr][p]].ImCPokal = kTrue;
            g->Teams[g->CPokalGruppen[gr][p]].ImEPokal = kFalse;
        }
    g->EPokalAusgelost = kTrue;
    // The save reader keeps the groups as they were saved; the loader settles them.
    auto gelesen = std::make_unique<GameState>();
    // applySaveGameLines returns no error text on success. On its own it leaves the unsettled
    // groups as they were written.
    ASSERT_EQ(applySaveGameLines(*gelesen, saveGameLines(*g), "autosave.frb"), std::nullopt);
    EXPECT_TRUE(settleGroupStage(*gelesen));
    EXPECT_EQ(saveGameLines(*gelesen), saveGameLines(*settled));
    // SpielstandLaden settles on loading, so a second settlement finds nothing left to do and
    // returns false.
    auto alt = geladen(*g);
    EXPECT_EQ(saveGameLines(*alt), saveGameLines(*settled));
    EXPECT_FALSE(settleGroupStage(*alt));
}

}  // namespace
}  // namespace frb

namespace frb {
namespace {

using testing::makeCupState;
using testing::SeededRandom;
using testing::strikerOf;

// Only the given clubs are in, at knock-out round r.
void nurDrin(GameState& g, std::initializer_list<int> clubs, int r) {
    // All marks are cleared first so only the listed clubs are in. CPokalAusgelost is cleared so a
    // draw is due.
    for (int c = 1; c <= kClubCount; ++c) g.Teams[c].ImCPokal = kFalse;
    for (int c : clubs) g.Teams[c].ImCPokal = kTrue;
    g.CPokalRunde = static_cast<Int16>(r);
    g.CPokalAusgelost = kFalse;
}

// The scripted number that makes Int(Rnd x n) give k.
double wurf(int k, int n) { return (k + 0.5) / n; }

class CPokalKoDraw : public SeededRandom {};

TEST_F(CPokalKoDraw, LastSixteenWithTheUserOnTheCoinsSide) {
    auto g = makeCupState(5);
    nurDrin(*g, {5, 36, 74, 20, 21, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}, 7);
    // Coin: the user away. Opponent from 39 down: 39..37 are out, so 36.
    // Tie 2: the first pick from 1 down wraps to 74, the second from 1 up finds 20.
    rng().script({wurf(1, 2), wurf(0, 36), wurf(0, 74), wurf(0, 74)});
    CPokalAuslosung(*g);
    EXPECT_EQ(g->CPokalPaarungen[1][2], 5);
    EXPECT_EQ(g->CPokalPaarungen[1][1], 36);
    EXPECT_EQ(g->CPokalPaarungen[2][2], 74);
    EXPECT_EQ(g->CPokalPaarungen[2][1], 20);
    std::set<int> placed;
    // All 16 drawn clubs are distinct, still in the cup, and marked as drawn.
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 2; ++s) {
            const int c = g->CPokalPaarungen[t][s];
            EXPECT_NE(g->Teams[c].ImCPokal, 0);
            EXPECT_NE(g->Teams[c].CPokalGelost, 0);
            placed.insert(c);
        }
    EXPECT_EQ(placed.size(), 16u);
    EXPECT_EQ(g->CPokalAusgelost, kTrue);
    EXPECT_EQ(g->CPokalNeueAuslosung, kTrue);

    // The second leg: the same ties the other way round, nothing drawn but the coin.
    Int16 hin[9][3];
    std::copy(&g->CPokalPaarungen[0][0], &g->CPokalPaarungen[0][0] + 9 * 3, &hin[0][0]);
    g->CPokalRunde = 8;
    g->CPokalAusgelost = kFalse;
    g->CPokalNeueAuslosung = kFalse;
    // The generator's draw count is taken before the second leg. It must rise by exactly one, for
    // the coin, while the ties come back reversed.
    const auto draws = rng().drawCount();
    CPokalAuslosung(*g);
    EXPECT_EQ(rng().drawCount(), draws + 1);
    for (int t = 1; t <= 8; ++t) {
        EXPECT_EQ(g->CPokalPaarungen[t][1], hin[t][2]);
        EXPECT_EQ(g->CPokalPaarungen[t][2], hin[t][1]);
    }
    EXPECT_EQ(g->CPokalNeueAuslosung, kTrue);
}

TEST_F(CPokalKoDraw, FirstPicksOnTheCoinsSideAndTheFinal) {
    auto g = makeCupState(5);
    nurDrin(*g, {40, 41, 42, 43, 44, 45, 46, 47}, 9);
    // Without the user: coin home; tie 1 picks 45 (down from 45) for home and 40 (up from 38) away.
    rng().script({wurf(0, 2), wurf(44, 74), wurf(37, 74)});
    CPokalAuslosung(*g);
    EXPECT_EQ(g->CPokalPaarungen[1][1], 45);
    EXPECT_EQ(g->CPokalPaarungen[1][2], 40);
    EXPECT_EQ(g->CPokalNeueAuslosung, kFalse);

    // A final with the user: the coin and the opponent search only.
    nurDrin(*g, {5, 60}, 13);
    const auto draws = rng().drawCount();
    CPokalAuslosung(*g);
    EXPECT_EQ(rng().drawCount(), draws + 2);
    EXPECT_TRUE((g->CPokalPaarungen[1][1] == 5 && g->CPokalPaarungen[1][2] == 60) ||
                (g->CPokalPaarungen[1][1] == 60 && g->CPokalPaarungen[1][2] == 5));
}

TEST_F(CPokalKoDraw, TooFewClubsEndTheCompetitionSurplusClubsKeepTheirMark) {
    auto g = makeCupState(5);
    // Round 9 needs 8 clubs and only 7 are in. The cup ends, nothing is drawn, and every mark is
    // cleared.
    nurDrin(*g, {5, 40, 41, 42, 43, 44, 45}, 9);  // 7 clubs for 4 ties
    CPokalAuslosung(*g);
    EXPECT_EQ(g->CPokalBeendet, kTrue);
    EXPECT_EQ(g->CPokalAusgelost, kFalse);
    for (int c = 1; c <= 74; ++c) EXPECT_EQ(g->Teams[c].ImCPokal, 0) << c;
    // The abort notice is taken once. A second take returns false.
    EXPECT_TRUE(cpokal::takeAbortNotice(*g));
    EXPECT_FALSE(cpokal::takeAbortNotice(*g)) << "told once";
    // The day still passes: no match, and a results page without ties.
    EXPECT_FALSE(cpokal::spielen(*g, {}));
    cpokal::ergebnisseLaden(*g);
    cpokal::ergebnisseAktivieren(*g, {});
    EXPECT_TRUE(cpokal::ergebnisAnzeige(*g).rows.empty());

    // Round 11 needs 4 clubs and 10 are in. Only 4 are drawn, and all 10 keep their ImCPokal mark.
    nurDrin(*g, {5, 40, 41, 42, 43, 44, 45, 46, 47, 48}, 11);  // 10 clubs for 2 ties
    CPokalAuslosung(*g);
    int placed = 0, marked = 0;
    for (int c = 1; c <= 74; ++c) {
        placed += g->Teams[c].CPokalGelost != 0;
        marked += g->Teams[c].ImCPokal != 0;
    }
    EXPECT_EQ(placed, 4);
    EXPECT_EQ(marked, 10);
}

class CPokalKoLeg : public SeededRandom {
protected:
    std::unique_ptr<GameState> g = makeCupState(5);
    // Tie 1 of round r: home against away, drawn.
    void tie(int r, int home, int away) {
        // tie sets up tie 1 of round r as drawn. userScore gives the user's result as home goals
        // and away goals.
        g->CPokalRunde = static_cast<Int16>(r);
        g->CPokalPaarungen[1][1] = static_cast<Int16>(home);
        g->CPokalPaarungen[1][2] = static_cast<Int16>(away);
        g->CPokalAusgelost = kTrue;
    }
    void userScore(int h, int a) {
        g->ErgebnisTore1 = static_cast<Int16>(h);
        g->ErgebnisTore2 = static_cast<Int16>(a);
    }
};

TEST_F(CPokalKoLeg, LevelSecondLegGetsTheDecidingGoal) {
    // The first leg in round 11 was 2:1 for club 40 at home. The user's 2:1 at home levels the
    // total at 3:3, and each side has one away goal.
    nurDrin(*g, {5, 40, 41, 42}, 12);
    // First leg: 40 at home 2:1 against the user; the user's second leg 2:1 leaves it level in both.
    g->CPokalHeimtore[11][1] = 2;
    g->CPokalGasttore[11][1] = 1;
    tie(12, 5, 40);
    g->CPokalPaarungen[2][1] = 41;
    g->CPokalPaarungen[2][2] = 42;
    userScore(2, 1);
    cpokal::ErgebnisseBerechnen2(*g);
    const int h = g->CPokalHeimtore[12][1], a = g->CPokalGasttore[12][1];
    // The deciding goal is added to one side of the stored second leg, giving 3:1 or 2:2. Exactly
    // one of the two clubs stays in.
    EXPECT_TRUE((h == 3 && a == 1) || (h == 2 && a == 2)) << h << ":" << a;
    EXPECT_NE(g->Teams[5].ImCPokal != 0, g->Teams[40].ImCPokal != 0) << "exactly one goes on";
    // The user is the home side of tie 1, so the user's name is stored as its home club.
    EXPECT_EQ(g->CPokalHeimteams[12][1], g->Teams[5].Name);
}

TEST_F(CPokalKoLeg, FinalFirstLegAndMotivation) {
    // A level final is stored with its deciding goal, names the winner and moves no motivation.
    nurDrin(*g, {5, 40}, 13);
    tie(13, 5, 40);
    userScore(1, 1);
    g->Teams[5].Motivation = 44;
    cpokal::ErgebnisseBerechnen2(*g);
    const int h = g->CPokalHeimtore[13][1], a = g->CPokalGasttore[13][1];
    // The level 1:1 final is stored with one extra goal for the winner.
    EXPECT_TRUE((h == 2 && a == 1) || (h == 1 && a == 2)) << h << ":" << a;
    const int sieger = h > a ? 5 : 40, verlierer = h > a ? 40 : 5;
    EXPECT_EQ(g->Teams[sieger].CPokalsieger, kTrue);
    EXPECT_EQ(g->Teams[verlierer].CPokalsieger, 0);
    EXPECT_EQ(g->Teams[verlierer].ImCPokal, 0);
    EXPECT_EQ(g->CPokalBeendet, kTrue);
    // The final leaves both clubs' motivation as it was: 44 for the user and 50 for club 40.
    EXPECT_EQ(g->Teams[5].Motivation, 44);
    EXPECT_EQ(g->Teams[40].Motivation, 50);

    // A first leg: nobody leaves, no motivation moves.
    nurDrin(*g, {5, 40}, 11);
    g->CPokalBeendet = kFalse;
    tie(11, 40, 5);
    g->CPokalPaarungen[2][1] = 41;
    g->CPokalPaarungen[2][2] = 42;
    g->Teams[41].ImCPokal = g->Teams[42].ImCPokal = kTrue;
    // Club 40 is at home in tie 1, so the user's score of 4:0 is stored as its home goals.
    userScore(4, 0);
    cpokal::ErgebnisseBerechnen2(*g);
    for (int c : {5, 40, 41, 42}) EXPECT_NE(g->Teams[c].ImCPokal, 0) << c;
    EXPECT_EQ(g->Teams[40].Motivation, 50);
    EXPECT_EQ(g->CPokalHeimtore[11][1], 4);

    // Second leg after a goalless first leg: the stronger home club wins 3:1.
    nurDrin(*g, {5, 40}, 12);
    tie(12, 40, 5);
    g->CPokalRunde = 12;
    g->CPokalHeimtore[11][1] = 0;
    g->CPokalGasttore[11][1] = 0;
    g->CPokalPaarungen[2][1] = 41;
    g->CPokalPaarungen[2][2] = 42;
    // The level first leg leaves this leg to decide the tie. Club 40 at home, with offensive 6,
    // wins 3:1, and motivation moves 17 each way, to 67 and 33.
    g->Teams[40].Offensive = 6;
    g->Teams[5].Motivation = g->Teams[40].Motivation = 50;
    userScore(3, 1);
    cpokal::ErgebnisseBerechnen2(*g);
    EXPECT_EQ(g->Teams[40].Motivation, 67);
    EXPECT_EQ(g->Teams[5].Motivation, 33);
    EXPECT_EQ(g->Teams[5].ImCPokal, 0);
}

TEST_F(CPokalKoLeg, ComputedTiesCountTheirChancesAndGoals) {
    // With no user among the 16 clubs, every round-7 tie is computed.
    g->ChanceNum = 2;
    nurDrin(*g, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}, 7);
    CPokalAuslosung(*g);
    cpokal::ErgebnisseBerechnen2(*g);
    for (int t = 1; t <= 8; ++t)
        for (int s = 1; s <= 2; ++s) {
            const int club = g->CPokalPaarungen[t][s];
            int chancen = 0, tore = 0;
            for (int slot = 1; slot <= 3; ++slot) {
                chancen += g->Spielerliste[strikerOf(club, slot)].Chancen;
                tore += g->Spielerliste[strikerOf(club, slot)].CPokaltore;
            }
            EXPECT_EQ(chancen, 2) << club;
            // The three strikers' cup goals add up to their club's goals in round 7. Side 1 is
            // read from the home goals and side 2 from the away goals.
            EXPECT_EQ(tore, s == 1 ? g->CPokalHeimtore[7][t] : g->CPokalGasttore[7][t]) << club;
        }
}

}  // namespace
}  // namespace frb
