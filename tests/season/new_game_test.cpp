// A new game without windows: the wizard's road with given choices, and the
// rollover's answer to the career's contract offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "base/Random.h"
#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"

namespace frb {
namespace {

// Test data folder, set by the build as FRB_DATA_DIR; every case here reads its club list from
// teams.txt inside it.
const std::string kData = FRB_DATA_DIR;

class NewGame : public ::testing::Test {
protected:
    // With a fixed generator and seed 17, the draws and career offers come out the same on every
    // run, so exact clubs and days can be expected. TearDown turns fixed mode off again so later
    // tests are not tied to this seed.
    void SetUp() override {
        rng().setFixed(true);
        rng().seed(17);
    }
    void TearDown() override { rng().setFixed(false); }

    // Builds wizard choices. `boxes` lists the ticked option boxes, and `lists` gives (option
    // list, position) pairs, as positionOf(kTeams, 4) picks the entry for four clubs. `club` is
    // the user's place in the club list and defaults to 1.
    static saison::NewGame choices(std::vector<int> boxes, std::vector<std::pair<int, int>> lists = {}, int club = 1) {
        return {.teamDatei = kData + "/teams.txt",
                .boxes = std::move(boxes),
                .lists = std::move(lists),
                .saisonname = "Neusaison",
                .spielername = "Kai Karriere",
                .club = club};
    }
};

TEST_F(NewGame, TheChoicesShapeTheSeason) {
    struct Case {
        const char* what;
        saison::NewGame wahl;
        int length;        // calendar days
        int liga;         // the user's league; 0 without a league, -1 for the career's offer (either)
        int listenplatz;  // the user's club's place in the club list, 0 for the career's offer
    };
    // Day counts traced from the cases: all competitions take 59 days, the cups alone 25, and a
    // four-club league in one leg with the cups unticked plays 3 matchdays, each club meeting the
    // other three once.
    const Case cases[] = {
        {"every competition, qualified", choices({optionen::kQualifiziert}), 59, 1, 1},
        {"a club of the second league", choices({}, {}, 20), 59, 2, 20},
        {"the cups alone", choices({optionen::kSaison}), 25, 0, 1},
        {"a league of four in one leg, no cups",
         choices({optionen::kPokal, optionen::kEuropapokal, optionen::kChampions},
                 {{optionen::kTeams, optionen::positionOf(optionen::kTeams, 4)}, {optionen::kRunden, 0}}),
         3, 1, 1},
        {"the career", choices({optionen::kKarriere}), 59, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = std::make_unique<GameState>();
        // An empty message means every wizard step succeeded. ASSERT ends this case at once,
        // because the checks below read a game that was never set up.
        ASSERT_EQ(saison::neuesSpiel(*g, c.wahl), "");
        EXPECT_EQ(g->Saisonname, "Neusaison");
        EXPECT_EQ(g->SaisonkalenderLaenge, c.length);
        EXPECT_EQ(g->SaisonkalenderPosition, 0);
        const Team& own = g->Teams[g->EigenesTeam];
        // The career (liga -1) must also switch the league on; only liga 0 expects it off.
        EXPECT_EQ(g->LigaAktiv, c.liga != 0 ? kTrue : kFalse);
        if (c.liga > 0) {
            EXPECT_EQ(own.Liga, c.liga);
        }
        // A list place of 0 marks the career case, where the club comes from an offer and not from
        // the list.
        if (c.listenplatz > 0) {
            EXPECT_EQ(own.Listenplatz, c.listenplatz);
        } else {
            // The career striker took the first start offer, at the club he plays for.
            ASSERT_EQ(g->KarriereModus, kTrue);
            const Spieler& s = g->Spielerliste[g->KarriereSpieler];
            EXPECT_EQ(s.Name, "Kai Karriere");
            EXPECT_EQ(s.Teamnummer, g->EigenesTeam);
        }
        // The hub's first activation drew the first round of every cup that is on.
        if (g->PokalAktiv == kTrue) {
            EXPECT_EQ(g->PokalAusgelost, kTrue);
        }
    }
}

TEST_F(NewGame, TheHubIsLeftToACallerThatOpensIt) {
    auto g = std::make_unique<GameState>();
    saison::NewGame wahl = choices({optionen::kQualifiziert});
    // Without the hub's activation, the first cup draw is not made, even though the cup is on.
    wahl.activateHub = false;
    ASSERT_EQ(saison::neuesSpiel(*g, wahl), "");
    EXPECT_EQ(g->PokalAktiv, kTrue);
    EXPECT_EQ(g->PokalAusgelost, kFalse) << "no draw before the hub opens";
}

TEST_F(NewGame, AStepThatRefusesIsTold) {
    test::TempFolder folder;
    struct Case {
        const char* what;
        saison::NewGame wahl;
        std::string message;
    };
    saison::NewGame missing = choices({});
    // Points the team file into a fresh, empty temp folder, so the file is missing and the message
    // names it.
    missing.teamDatei = (folder.path() / "teams.txt").string();
    // Places 37 and 0 both fall outside the club list and end in the same general refusal. Only
    // the missing file gets a message of its own.
    const Case cases[] = {
        {"no team file", missing, "Die Teamdatei teams.txt fehlt."},
        {"a club off the list", choices({}, {}, 37), "Die Saison kann nicht eingerichtet werden."},
        {"no club", choices({}, {}, 0), "Die Saison kann nicht eingerichtet werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = std::make_unique<GameState>();
        EXPECT_EQ(saison::neuesSpiel(*g, c.wahl), c.message);
    }
}

// A short career season (a league of four, one leg, no cups) to its end.
std::unique_ptr<GameState> finishedCareerSeason() {
    // Built on the heap through unique_ptr; the same pattern is used for every GameState in these
    // tests.
    auto g = std::make_unique<GameState>();
    saison::NewGame wahl{.teamDatei = kData + "/teams.txt",
                         .boxes = {optionen::kPokal, optionen::kEuropapokal, optionen::kChampions,
                                   optionen::kKarriere},
                         .lists = {{optionen::kTeams, optionen::positionOf(optionen::kTeams, 4)},
                                   {optionen::kRunden, 0}},
                         .saisonname = "Kurzsaison",
                         .spielername = "Kai Karriere"};
    // Uses EXPECT and not ASSERT because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_EQ(saison::neuesSpiel(*g, wahl), "");
    EXPECT_EQ(saison::saisonSpielen(*g, kData), "");
    // The season result is written before the rollover, in the same order the other tests use.
    saison::saisonergebnis(*g);
    return g;
}

TEST_F(NewGame, TheRolloverTakesTheChosenCareerOfferAndWithoutAChoiceStays) {
    for (bool choose : {true, false}) {
        SCOPED_TRACE(choose ? "an offer of another club taken" : "no choice");
        auto g = finishedCareerSeason();
        ASSERT_EQ(g->KarriereModus, kTrue);
        const Int16 vorher = g->EigenesTeam;
        int asked = 0;
        Int16 chosen = 0;
        saison::OfferChoice wahl;
        if (choose)
            wahl = [&](const GameState& s, const karriere::Wechselangebote& a) {
                ++asked;
                for (int r = 0; r < 3; ++r)
                    if (a.zeile[r].team != 0 && a.zeile[r].team != s.EigenesTeam) {
                        chosen = a.zeile[r].team;
                        return r;
                    }
                return -1;
            };
        // Cleared beforehand, so the check below shows that neueSaison itself set it.
        g->WechselBeendet = kFalse;
        saison::neueSaison(*g, wahl);
        EXPECT_EQ(g->WechselBeendet, kTrue) << "the offers were made and answered";
        // The season counter starts at 0, so one rollover makes it 1.
        EXPECT_EQ(g->Saisonzaehler, 1);
        if (choose) {
            EXPECT_EQ(asked, 1);
            ASSERT_NE(chosen, 0) << "a club of the ranking made an offer";
            EXPECT_EQ(g->EigenesTeam, chosen);
        } else {
            // With an empty OfferChoice nothing is taken, and the striker stays at his club.
            EXPECT_EQ(g->EigenesTeam, vorher);
        }
        // In both branches the career striker must end up at whichever club the user now runs.
        EXPECT_EQ(g->Spielerliste[g->KarriereSpieler].Teamnummer, g->EigenesTeam);
        EXPECT_EQ(g->Spielerliste[g->KarriereSpieler].Name, "Kai Karriere");
    }
}

TEST_F(NewGame, WithoutTheCareerTheRolloverAsksNothing) {
    auto g = std::make_unique<GameState>();
    ASSERT_EQ(saison::neuesSpiel(*g, choices({optionen::kPokal, optionen::kEuropapokal, optionen::kChampions},
                                             {{optionen::kTeams, optionen::positionOf(optionen::kTeams, 4)},
                                              {optionen::kRunden, 0}})),
              "");
    ASSERT_EQ(saison::saisonSpielen(*g, kData), "");
    saison::saisonergebnis(*g);
    const Int16 vorher = g->EigenesTeam;
    bool asked = false;
    // The callback would mark `asked`; outside the career it must never run.
    saison::neueSaison(*g, [&](const GameState&, const karriere::Wechselangebote&) {
        asked = true;
        return 0;
    });
    EXPECT_FALSE(asked);
    EXPECT_EQ(g->EigenesTeam, vorher);
    EXPECT_EQ(g->Saisonzaehler, 1);
}

}  // namespace
}  // namespace frb
