#include <gtest/gtest.h>

#include <clocale>

#include "LeagueFixture.h"
#include "league/LigaText.h"

namespace frb {
namespace {

TEST(LigaText, BlankLedNumbers) {
    struct Case { double wert; std::string text; };
    const Case cases[] = {{0, " 0"}, {7, " 7"}, {10, " 10"}, {-3, "-3"}, {7.5, " 7.5"}, {0.5, " .5"}, {-0.25, "-.25"}};
    for (const auto& c : cases) EXPECT_EQ(league::blankLed(c.wert), c.text) << c.wert;
    EXPECT_EQ(league::blankLed(12), " 12");
    EXPECT_EQ(league::blankLed(-1), "-1");
}

// The program runs under the user's locale (Qt sets it at start): a German
// one must not turn the point into a comma.
TEST(LigaText, BlankLedKeepsThePointUnderAGermanLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string a = league::blankLed(6.5), b = league::blankLed(0.3);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(a, " 6.5");
    EXPECT_EQ(b, " .3");
}

TEST(LigaText, MotivationPictureBands) {
    const int bounds[][2] = {{0, 1}, {9, 1}, {10, 2}, {39, 2}, {40, 3}, {59, 3}, {60, 4}, {89, 4}, {90, 5}, {100, 5}};
    for (const auto& b : bounds) EXPECT_EQ(league::motivationsBild(b[0]), b[1]) << b[0];
}

// Which club a click on a name shows, and whether it shows one at all: a
// blank name must not open the club held from before, even when some club
// carries that blank name.
TEST(LigaText, ClickedNameChoosesTheClubToShow) {
    struct Case {
        const char* name;
        int vorher;
        bool zeigen;
        int nachher;
    };
    const Case cases[] = {
        {"Doppelt", 5, true, 62},   // the last club of that name wins
        {"Doppelt", 0, true, 62},   // the first click needs no club before
        {"Niemand", 62, true, 62},  // no match keeps the club shown before
        {"Niemand", 0, false, 0},   // ... and with none before, opens nothing
        {"Niemand", kClubCount + 1, false, kClubCount + 1},
        {"", 7, false, 7},
        {"   ", 7, false, 7},
        {" \t", 7, false, 7},
        {"   ", 0, false, 0},
    };
    for (const Case& c : cases) {
        auto g = testing::makeLeague(4);
        g->Teams[30].Name = "Doppelt";
        g->Teams[62].Name = "Doppelt";
        g->Teams[40].Name = "   ";
        g->Teams[41].Name = "";
        g->TeaminfoTeam = static_cast<Int16>(c.vorher);
        EXPECT_EQ(league::teaminfoNachName(*g, c.name), c.zeigen) << '"' << c.name << "\" after " << c.vorher;
        EXPECT_EQ(g->TeaminfoTeam, c.nachher) << '"' << c.name << "\" after " << c.vorher;
    }
}

}  // namespace
}  // namespace frb
