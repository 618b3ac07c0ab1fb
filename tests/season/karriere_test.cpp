/*
 * Tests the career mode: start offers drawn from the lower half of the club list, accepting one by
 * moving names, and transfers that move whole persons through the career record and the bench
 * record 0. It also covers the key number and league that follow the new club, the match that lets
 * the user aim only the career striker, and the end-of-season ranking with its three offer rows.
 * Draws are scripted or seeded, so each expected club follows from the given values. Club c owns
 * records 3c-2..3c in slots 1..3; Teamnummer and Stuermernummer stay with a record while persons
 * move between records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TwoLeagues.h"
#include "base/Random.h"
#include "match/ChanceScene.h"
#include "match/Match.h"
#include "season/Karriere.h"

namespace frb {
namespace {

using testing::makeTwoLeagues;
using namespace karriere;

class KarriereTest : public ::testing::Test {
protected:
    // Fixed mode with a cleared script and seed 5 makes every test's draws repeatable; TearDown
    // restores free draws for the tests that follow.
    void SetUp() override {
        rng().setFixed(true);
        rng().clearScript();
        rng().seed(5);
    }
    void TearDown() override {
        rng().clearScript();
        rng().setFixed(false);
    }
};

// Club list positions as the club choice gives them: first league first.
void listenplaetze(GameState& g, int anzahl) {
    // Clubs 1..anzahl get list place k and all others 0; the leagues are numbered one after the
    // other, so league 1 fills places 1..n.
    for (int k = 1; k <= 36; ++k) g.Teams[k].Listenplatz = static_cast<Int16>(k <= anzahl ? k : 0);
}

// Maps each offer to the list place of its club, so cases can be written as places.
std::vector<int> plaetze(const GameState& g, const std::vector<Startangebot>& a) {
    std::vector<int> out;
    for (const Startangebot& x : a) out.push_back(g.Teams[x.verein].Listenplatz);
    return out;
}

TEST_F(KarriereTest, StartOffersDrawFromTheLowerHalfOfTheList) {
    struct Case {
        int ligen, teams;
        std::vector<double> r;
        std::vector<int> erwartet;
    };
    // Places run from just past the half to the end, one scripted value per draw: with 36 places a
    // value r gives 19 + floor(r·18), so 0.5 gives 28; with 8 places 5 + floor(r·4), so 0.3 gives
    // 6 and 0.8 gives 8.
    const Case cases[] = {
        {2, 18, {0.0, 0.5, 0.999}, {19, 28, 36}},
        {1, 18, {0.0, 0.4, 0.999}, {10, 13, 18}},
        {1, 4, {0.999}, {4}},
        {1, 4, {0.0}, {3}},
        {1, 6, {0.0, 0.999}, {4, 6}},
        {1, 8, {0.3, 0.8}, {6, 8}},
        {2, 4, {0.1, 0.9}, {5, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ligen << " x " << c.teams);
        auto g = makeTwoLeagues(c.teams, 1, c.ligen);
        listenplaetze(*g, c.ligen * c.teams);
        rng().clearScript();
        for (double r : c.r) rng().script({r});
        const std::uint64_t vorher = rng().drawCount();
        const auto a = startangebote(*g, c.ligen * c.teams);
        // Each case scripts exactly as many values as the function draws, so drawing more or fewer
        // fails here.
        EXPECT_EQ(rng().drawCount() - vorher, c.r.size());
        EXPECT_EQ(plaetze(*g, a), c.erwartet);
        // An offer's slot number follows its position among the offers.
        for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].stuermerNr, static_cast<Int16>(k + 1));
    }
}

TEST_F(KarriereTest, DuplicateDrawMakesNoEntryAndTheNextClubTakesSlotTwo) {
    auto g = makeTwoLeagues(18, 1);
    listenplaetze(*g, 36);
    g->KarriereSpielername = "Kai Karriere";
    // The second 0.0 draws club 19 again; it adds no offer, and the next draw's club 28 takes slot
    // 2, so three draws leave two offers.
    rng().script({0.0, 0.0, 0.5});
    const auto a = startangebote(*g, 36);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].verein, 19);
    // The slot number is padded to two places, hence the double space.
    EXPECT_EQ(a[0].text, "Klub 19 als  1. Stürmer");
    EXPECT_EQ(a[1].verein, 28);
    EXPECT_EQ(a[1].stuermerNr, 2);
    EXPECT_EQ(a[1].text, "Klub 28 als  2. Stürmer");

    startangebotAnnehmen(*g, a[1]);
    // Slot 2 of club 28 is record 3·28-1 = 83, and that record takes the career name.
    EXPECT_EQ(g->KarriereSpieler, 3 * 28 - 1);
    EXPECT_EQ(g->KarriereStuermerNr, 2);
    EXPECT_EQ(g->Spielerliste[3 * 28 - 1].Name, "Kai Karriere");
}

TEST_F(KarriereTest, AcceptingMovesOnlyNamesAndLeavingPutsThemBack) {
    struct Case {
        int slot;
        const char* namen[3];  // records t..t+2 afterwards; C's name always goes to the bench
    };
    const Case cases[] = {
        {1, {"ICH", "A", "B"}},
        {2, {"A", "ICH", "B"}},
        {3, {"A", "B", "ICH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        auto g = makeTwoLeagues(18, 1);
        g->KarriereSpielername = "ICH";
        // t = 73 is the first record of club 25.
        const int t = 3 * 25 - 2;
        const char* vorher[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) g->Spielerliste[t + i].Name = vorher[i];
        g->Spielerliste[0].Name = "Bank";
        for (int i = 0; i <= 2; ++i) g->Spielerliste[t + i].Gesamttore = static_cast<Int16>(10 + i);
        g->Spielerliste[0].Gesamttore = 99;

        // Accepting slot s puts the career name into record t+s-1; the names from there on shift
        // down one record and the third name, C, moves to the bench record 0, while figures such
        // as Gesamttore stay where they were.
        Startangebot a{25, static_cast<Int16>(c.slot), ""};
        const Namensstand n = startangebotAnnehmen(*g, a);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(g->Spielerliste[t + i].Name, c.namen[i]) << i;
            EXPECT_EQ(g->Spielerliste[t + i].Gesamttore, 10 + i) << "figures stay with the record";
            EXPECT_EQ(g->Spielerliste[t + i].Stuermernummer, i + 1);
        }
        EXPECT_EQ(g->Spielerliste[0].Name, "C");
        EXPECT_EQ(g->Spielerliste[0].Gesamttore, 99);
        EXPECT_EQ(g->KarriereSpieler, t + c.slot - 1);
        EXPECT_EQ(g->KarriereStuermerNr, c.slot);

        // The returned Namensstand lets leaving put every name back, the bench's included.
        namenZuruecklegen(*g, n);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(g->Spielerliste[t + i].Name, vorher[i]);
        EXPECT_EQ(g->Spielerliste[0].Name, "Bank");
    }
}

// Every record gets a person whose twelve fields all carry its number, so
// that a person found in a record shows whether he moved whole.
void personen(GameState& g) {
    // Every record from the bench 0 up to kStrikerCount+1 is filled.
    for (int k = 0; k <= kStrikerCount + 1; ++k) {
        Spieler& s = g.Spielerliste[k];
        const auto v = static_cast<Int16>(k);
        s.Name = "P" + std::to_string(k);
        s.Zusatzwert = s.Gesamttore = s.Ligatore = s.Pokaltore = s.EPokaltore = s.CPokaltore = v;
        s.Reservezaehler = s.Chancen = s.Rang = s.Bewertung = v;
        s.Trefferquote = k / 1000.0;
    }
}

// The person in a record, -1 when his fields do not belong together.
int person(const GameState& g, int record) {
    const Spieler& s = g.Spielerliste[record];
    // The digits after "P" are the person's number.
    const int k = std::stoi(s.Name.substr(1));
    for (Int16 v : {s.Zusatzwert, s.Gesamttore, s.Ligatore, s.Pokaltore, s.EPokaltore, s.CPokaltore,
                    s.Reservezaehler, s.Chancen, s.Rang, s.Bewertung})
        if (v != k) return -1;
    return s.Trefferquote == k / 1000.0 ? k : -1;
}

TEST_F(KarriereTest, TransferMovesWholePersonsThroughCarrierAndBench) {
    // Club A = 2 (records 4..6), club B = 20 (records 58..60), bench person 0.
    struct Case {
        const char* name;
        int K, s, T, P;
        int a[3], b[3], bank, nr;
    };
    // In the first case person 5 leaves slot 2 of A, so person 6 moves up and bench person 0 fills
    // A's slot 3; at B he enters slot 1, 58 and 59 move down and 60 goes to the bench. Within his
    // own club the two persons only change places and the bench is untouched.
    const Case cases[] = {
        {"slot 2 of A to slot 1 of B", 5, 2, 20, 58, {4, 6, 0}, {5, 58, 59}, 60, 1},
        {"slot 2 of A to slot 3 of B", 5, 2, 20, 60, {4, 6, 0}, {58, 59, 5}, 60, 3},
        {"slot 3 of A to slot 2 of B", 6, 3, 20, 59, {4, 5, 0}, {58, 6, 59}, 60, 2},
        {"own club, higher slot", 5, 2, 2, 4, {5, 4, 6}, {58, 59, 60}, 0, 1},
        {"own club, lower slot", 4, 1, 2, 5, {5, 4, 6}, {58, 59, 60}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = makeTwoLeagues(18, 2);
        personen(*g);
        g->KarriereSpieler = static_cast<Int16>(c.K), g->KarriereStuermerNr = static_cast<Int16>(c.s);
        g->KarriereSpielername = "alt";
        Vereinswechsel(*g, static_cast<Int16>(c.T), static_cast<Int16>(c.P));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(person(*g, 4 + i), c.a[i]) << "A slot " << i + 1;
            EXPECT_EQ(person(*g, 58 + i), c.b[i]) << "B slot " << i + 1;
            // Team and slot numbers belong to the record, not to the person moved into it.
            EXPECT_EQ(g->Spielerliste[4 + i].Teamnummer, 2);
            EXPECT_EQ(g->Spielerliste[58 + i].Stuermernummer, i + 1);
        }
        EXPECT_EQ(person(*g, 0), c.bank);
        EXPECT_EQ(g->KarriereSpieler, c.P);
        EXPECT_EQ(g->KarriereStuermerNr, c.nr);
        // The career name becomes the name the career person carries, P5 or P4 here.
        EXPECT_EQ(g->KarriereSpielername, "P" + std::to_string(c.K));
        EXPECT_EQ(g->EigenesTeam, c.T);
        EXPECT_EQ(g->EigeneLiga, g->Teams[c.T].Liga);
    }
}

TEST_F(KarriereTest, KeyNumberFollowsTheNewClubOnlyWhenItIsListed) {
    auto g = makeTwoLeagues(18, 2);
    g->KarriereSpieler = 4, g->KarriereStuermerNr = 1;
    ASSERT_EQ(g->EigeneSchluesselzahl, 2);
    // League 2 is not in Ligateams, so the key number stays while the league changes; club 7 is
    // Ligateams[7] and gives key number 7.
    Vereinswechsel(*g, 20, 59);  // league 2 is not in the league list
    EXPECT_EQ(g->EigeneSchluesselzahl, 2);
    EXPECT_EQ(g->EigeneLiga, 2);
    Vereinswechsel(*g, 7, 19);
    EXPECT_EQ(g->EigeneSchluesselzahl, 7);
    EXPECT_EQ(g->EigeneLiga, 1);
}

TEST_F(KarriereTest, RandomTransfersLoseNobodyAndKeepEverySlot) {
    auto g = makeTwoLeagues(18, 2);
    personen(*g);
    const int ich = 5;
    g->KarriereSpieler = ich, g->KarriereStuermerNr = 2;
    rng().seed(2026);
    for (int n = 0; n < 500; ++n) {
        // A random club 1..36 and one of its three records 3T-2..3T.
        const int T = static_cast<int>(36 * Rnd()) + 1;
        int P = 3 * T - 2 + static_cast<int>(3 * Rnd());
        if (P == g->KarriereSpieler) continue;  // no offer names his own record
        const Int16 schluessel = g->EigeneSchluesselzahl;
        // Ligateams[1..18] hold the listed clubs.
        const bool gelistet = std::count(g->Ligateams + 1, g->Ligateams + 19, T) > 0;
        Vereinswechsel(*g, static_cast<Int16>(T), static_cast<Int16>(P));
        SCOPED_TRACE(n);
        std::set<int> gesehen;
        // Every record 0..108 must hold a whole person and keep its team and slot: record 58
        // belongs to club (58+2)/3 = 20 and slot (58-1)%3+1 = 1.
        for (int k = 0; k <= 108; ++k) {
            const int p = person(*g, k);
            ASSERT_GE(p, 0) << "record " << k;
            gesehen.insert(p);
            if (k > 0) {
                ASSERT_EQ(g->Spielerliste[k].Teamnummer, (k + 2) / 3);
                ASSERT_EQ(g->Spielerliste[k].Stuermernummer, (k - 1) % 3 + 1);
            }
        }
        // 109 distinct persons over 109 records means nobody was lost or copied.
        ASSERT_EQ(gesehen.size(), 109u) << "a person lost or doubled";
        // Person 5 is followed to wherever KarriereSpieler now points.
        ASSERT_EQ(person(*g, g->KarriereSpieler), ich);
        ASSERT_EQ(g->KarriereStuermerNr, (g->KarriereSpieler - 1) % 3 + 1);
        ASSERT_EQ(g->EigenesTeam, T);
        if (!gelistet) {
            ASSERT_EQ(g->EigeneSchluesselzahl, schluessel);
        }
    }
}

// The match takes the new club's strikers in table order and lets the user
// aim only the one in his slot, framed as the career's.
TEST_F(KarriereTest, MatchAimsOnlyTheCareerStrikerAfterATransfer) {
    struct Case {
        int T, P;
    };
    for (const Case& c : {Case{20, 60}, Case{20, 58}, Case{2, 4}}) {
        SCOPED_TRACE(c.P);
        auto g = makeTwoLeagues(18, 2);
        personen(*g);
        g->KarriereModus = kTrue;
        g->KarriereSpieler = 5, g->KarriereStuermerNr = 2;
        Vereinswechsel(*g, static_cast<Int16>(c.T), static_cast<Int16>(c.P));
        handOver(*g, c.T, 30, 1, 1);
        MatchScreenVars vars;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 3; ++slot) {
                SCOPED_TRACE(::testing::Message() << side << "/" << slot);
                vars.StuermerTeam1 = vars.StuermerTeam2 = slot;
                ChanceScene scene(*g, vars, side);
                scene.open();
                // Only side 1 at the career slot lets the user aim, shows the career frame and
                // shoots with the career record.
                const bool seiner = side == 1 && slot == g->KarriereStuermerNr;
                EXPECT_EQ(scene.userPlays(), seiner);
                EXPECT_EQ(scene.careerFrameShown(), seiner);
                EXPECT_EQ(scene.shooter() == g->KarriereSpieler, seiner);
                // (his chance count has just gone up, so only the name tells him)
                if (seiner) {
                    EXPECT_EQ(g->Spielerliste[scene.shooter()].Name, "P5");
                }
            }
    }
}

// Scores by the chances alone; the league-1 bonus of 200 comes on top.
class AngeboteTest : public KarriereTest {
protected:
    void SetUp() override {
        KarriereTest::SetUp();
        g = makeTwoLeagues(18, 2);
        // With every Chancen at zero, the scores come only from what punkte sets.
        for (int k = 1; k <= kStrikerCount; ++k) g->Spielerliste[k].Chancen = 0;
    }
    void punkte(int record, int score) {
        const int bonus = g->Teams[g->Spielerliste[record].Teamnummer].Liga == 1 ? 200 : 0;
        // The bonus is subtracted first: punkte(1, 1200) stores 1000 chances for record 1 of club
        // 1 in league 1.
        g->Spielerliste[record].Chancen = static_cast<Int16>(score - bonus);
    }
    Wechselangebote rechnen() {
        bewerten(*g);
        // Scores and ranks must be computed before the ranked list is built and the offers are
        // read from it.
        return angebote(*g, rangliste(*g));
    }
    std::unique_ptr<GameState> g;
};

void zeilen(const Wechselangebote& a, std::initializer_list<std::pair<int, int>> erwartet) {
    // Rows are checked in order, and a row's text is empty exactly when its team is 0.
    int z = 0;
    for (auto [team, spieler] : erwartet) {
        EXPECT_EQ(a.zeile[z].team, team) << "row " << z;
        EXPECT_EQ(a.zeile[z].spieler, spieler) << "row " << z;
        EXPECT_EQ(a.zeile[z].text.empty(), team == 0) << "row " << z;
        ++z;
    }
}

TEST_F(AngeboteTest, ScoreIsTheRolloversAndEqualScoresShareARank) {
    Spieler& s = g->Spielerliste[7];
    s.Trefferquote = 0.25, s.Chancen = 40, s.Gesamttore = 10;
    g->Spielerliste[150].Rang = 9;
    bewerten(*g);
    // Record 7 belongs to club 3 of league 1: 200 of its 275 is the bonus and 75 comes from its
    // quote, chances and goals.
    EXPECT_EQ(s.Bewertung, 275);
    // Record 150 lies outside records 1..108, and its stale rank 9 ends as 1.
    EXPECT_EQ(g->Spielerliste[150].Rang, 1) << "foreign strikers are not ranked";
    EXPECT_EQ(s.Rang, 1);
    // The other 53 strikers of league 1 share the next score.
    EXPECT_EQ(g->Spielerliste[1].Rang, 2);
    // Record 60 of club 20 in league 2 scores 0 and so comes after all 54 strikers of league 1, at
    // rank 55.
    EXPECT_EQ(g->Spielerliste[60].Rang, 55);
    const auto liste = rangliste(*g);
    ASSERT_EQ(liste.size(), 108u);
    // Equal scores keep record order, so 7 is followed by 1..6 and then by 8.
    EXPECT_EQ(liste[0], 7);
    EXPECT_EQ(liste[1], 1);
    EXPECT_EQ(liste[7], 8);
}

TEST_F(AngeboteTest, RankOneTakesThreeFromBelowAndEqualScoresBeforeHimOfferNothing) {
    g->KarriereSpieler = 4, g->KarriereStuermerNr = 1;
    punkte(1, 1200), punkte(4, 1200), punkte(40, 1100), punkte(58, 1050), punkte(61, 1000);
    const auto a = rechnen();
    EXPECT_EQ(g->Spielerliste[1].Rang, 1);
    EXPECT_EQ(g->Spielerliste[4].Rang, 1);
    // Ranks skip after a tie: two strikers share rank 1, so the next one is 3.
    EXPECT_EQ(g->Spielerliste[40].Rang, 3);
    // Ranked first, he gets the three strikers below him: the nearest, 40, in row 2, then 58 in
    // row 1 and 61 in row 0; record 1 ties with him and gives no row.
    zeilen(a, {{21, 61}, {20, 58}, {14, 40}});
    EXPECT_FALSE(a.eigenerPlatz);
}

TEST_F(AngeboteTest, RankTwoTakesRowZeroFromAboveAndTwoFromBelow) {
    g->KarriereSpieler = 4, g->KarriereStuermerNr = 1;
    punkte(1, 1200), punkte(4, 1150), punkte(40, 1100), punkte(58, 1050), punkte(61, 1000);
    // At rank 2 the single striker above fills row 0, and the two nearest below fill rows 2 and 1.
    zeilen(rechnen(), {{1, 1}, {20, 58}, {14, 40}});
}

TEST_F(AngeboteTest, RankFourTakesAllFromAboveAndAClubTwiceFillsOnlyTheLowerRow) {
    g->KarriereSpieler = 4, g->KarriereStuermerNr = 1;
    punkte(1, 1300), punkte(43, 1250), punkte(2, 1200), punkte(4, 1150), punkte(40, 1100);
    // At rank 4 the three above fill the rows from the nearest: record 2 in row 0 and 43 in row 1;
    // record 1 belongs to club 1 again, so row 2 stays empty.
    zeilen(rechnen(), {{1, 2}, {15, 43}, {0, 0}});
}

TEST_F(AngeboteTest, StrikerAboveFromAClubOfNoLeagueLeavesHisRowEmpty) {
    g->KarriereSpieler = 4, g->KarriereStuermerNr = 1;
    punkte(1, 1300), punkte(43, 1250), punkte(70, 1200), punkte(4, 1150);
    g->Teams[24].Liga = 0;
    // Record 70 of club 24, now in no league, would fill row 0 and leaves it empty, while 43 and 1
    // still take rows 1 and 2.
    zeilen(rechnen(), {{0, 0}, {15, 43}, {1, 1}});
}

TEST_F(AngeboteTest, OwnHigherSlotReplacesRowZeroWithItsPresentLeague) {
    g->KarriereSpieler = 5, g->KarriereStuermerNr = 2;
    g->Teams[2].Absteiger = kTrue;
    punkte(5, 1200), punkte(40, 1100), punkte(58, 1050), punkte(61, 1000);
    const auto a = rechnen();
    // With his own club's slot 1 above him, row 0 becomes that slot instead of the third striker
    // below; its caption names league 1 although club 2 is relegated.
    zeilen(a, {{2, 4}, {20, 58}, {14, 40}});
    EXPECT_TRUE(a.eigenerPlatz);
    EXPECT_EQ(a.zeile[0].text, "Klub 2,  1.Liga als  1. Stürmer");
    EXPECT_EQ(a.zeile[2].text, "Klub 14,  1.Liga als  1. Stürmer");
}

TEST_F(AngeboteTest, RowsPastTheEndOfTheListStayEmpty) {
    // Everybody shares one score: he is last in the list with rank 1.
    for (int k = 1; k <= 108; ++k) punkte(k, 500);
    g->KarriereSpieler = 108, g->KarriereStuermerNr = 3;
    const auto a = rechnen();
    zeilen(a, {{0, 0}, {0, 0}, {0, 0}});
    EXPECT_FALSE(a.eigenerPlatz);
}

TEST_F(AngeboteTest, CaptionsNameNextSeasonsLeagueAndTheSlot) {
    g->Teams[20].Aufsteiger = kTrue;
    g->Teams[3].Absteiger = kTrue;
    struct Case {
        int team, spieler;
        const char* text;
    };
    // A promoted or relegated club shows next season's league after one space, while an unchanged
    // club shows its league after two.
    const Case cases[] = {
        {20, 59, "Klub 20, 1.Liga als  2. Stürmer"},
        {3, 7, "Klub 3, 2.Liga als  1. Stürmer"},
        {5, 15, "Klub 5,  1.Liga als  3. Stürmer"},
        {21, 62, "Klub 21,  2.Liga als  2. Stürmer"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(angebotText(*g, static_cast<Int16>(c.team), static_cast<Int16>(c.spieler)), c.text);
}

TEST_F(AngeboteTest, StayingChangesNothingButTheEndFlag) {
    personen(*g);
    g->KarriereSpieler = 5, g->KarriereStuermerNr = 2;
    bewerten(*g);
    const auto a = angebote(*g, rangliste(*g));
    ASSERT_NE(a.zeile[1].team, 0);
    const auto kopie = std::make_unique<GameState>(*g);
    const GameState& vorher = *kopie;
    // Choice -1 means staying: only WechselBeendet changes, as the copy taken beforehand shows.
    angebotAnnehmen(*g, a, -1);
    EXPECT_EQ(g->WechselBeendet, kTrue);
    for (int k = 0; k <= kStrikerCount + 1; ++k) {
        EXPECT_EQ(g->Spielerliste[k].Name, vorher.Spielerliste[k].Name);
        EXPECT_EQ(g->Spielerliste[k].Bewertung, vorher.Spielerliste[k].Bewertung);
        EXPECT_EQ(g->Spielerliste[k].Rang, vorher.Spielerliste[k].Rang);
    }
    EXPECT_EQ(g->EigenesTeam, vorher.EigenesTeam);
    EXPECT_EQ(g->KarriereSpieler, 5);
    EXPECT_EQ(g->KarriereStuermerNr, 2);

    // Choice 1 takes the club and record of row 1.
    angebotAnnehmen(*g, a, 1);
    EXPECT_EQ(g->EigenesTeam, a.zeile[1].team);
    EXPECT_EQ(g->KarriereSpieler, a.zeile[1].spieler);
}

}  // namespace
}  // namespace frb
