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

TEST(LigaText, ClickedNameFindsTheLastClubOfThatName) {
    auto g = testing::makeLeague(4);
    g->TeaminfoTeam = 5;
    g->Teams[30].Name = "Doppelt";
    g->Teams[62].Name = "Doppelt";
    league::teaminfoNachName(*g, "Doppelt");
    EXPECT_EQ(g->TeaminfoTeam, 62);
    league::teaminfoNachName(*g, "Niemand");
    EXPECT_EQ(g->TeaminfoTeam, 62);
}

}  // namespace
}  // namespace frb
