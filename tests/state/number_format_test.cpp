/*
 * Checks the text forms that numbers take in the game's files. wholeLine and fractionLine write a
 * number between a sign position and a trailing blank, with a blank where a minus would go.
 * valueOf reads the leading number of a line loosely, strictNumber accepts one number and nothing
 * else, and toInt16, toByte and toInt32 round half to even and refuse values out of range.
 * asWritten gives a fraction the value its written line reads back as.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "state/NumberFormat.h"

using namespace frb;

TEST(NumberForms, WholeAndFractionLinesAsTheFilesHoldThem) {
    struct Case {
        double value;
        const char* line;
    };
    const Case fractions[] = {
        {6.0, " 6 "},
        {6.5, " 6.5 "},
        {6.1 + 0.1, " 6.2 "},  // 6.199999999999999 before rounding to 15 digits
        {0.5, " .5 "},
        {-0.5, "-.5 "},
        {-2.25, "-2.25 "},
        {1.0 / 3.0, " .333333333333333 "},
        {2.0 / 3.0, " .666666666666667 "},
        {0.0, " 0 "},
        {-0.0, " 0 "},
        {1e20, " 1E+20 "},
        {0.00001, " 1E-05 "},
        {123456789012.5, " 123456789012.5 "},
    };
    for (const auto& c : fractions) EXPECT_EQ(fractionLine(c.value), c.line) << c.value;

    EXPECT_EQ(wholeLine(43), " 43 ");
    EXPECT_EQ(wholeLine(-2), "-2 ");
    EXPECT_EQ(wholeLine(0), " 0 ");
    EXPECT_EQ(wholeLine(-32768), "-32768 ");
    // Unlike the two line forms, blankLed keeps the leading blank but adds no trailing blank.
    EXPECT_EQ(blankLed(16777215LL), " 16777215");
}

// Leading blanks and tabs are skipped, then a sign, digits, a point and an exponent are read until
// the first character that does not fit. So "1.5.3" reads 1.5 and "2E" reads 2, because an
// exponent without digits is ignored. A line with no number reads 0, including "- 5", where a
// blank follows the sign.
TEST(NumberForms, ValueRuleTakesTheLeadingNumberOnly) {
    struct Case {
        const char* line;
        double value;
    };
    const Case cases[] = {
        {" 33 ", 33},       {"33", 33},         {"33abc", 33},     {"   33 // Sound", 33},
        {"", 0},            {"   ", 0},         {"abc", 0},        {"True", 0},
        {"-2 ", -2},        {"+4", 4},          {" .5 ", 0.5},     {"-.5", -0.5},
        {" 6.2 ", 6.2},     {"1.5.3", 1.5},     {" 1E+20 ", 1e20}, {" 1E-05 ", 1e-5},
        {"2E", 2},          {"3e2x", 300},      {"-", 0},          {".", 0},
        {"7 blah 9", 7},    {"\t12", 12},       {"- 5", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(valueOf(c.line), c.value) << '"' << c.line << '"';
}

TEST(NumberForms, StrictNumberRefusesAnythingButOneNumber) {
    EXPECT_EQ(strictNumber(" 33 "), 33.0);
    EXPECT_EQ(strictNumber("-.5"), -0.5);
    EXPECT_EQ(strictNumber(" 1E-05 "), 1e-5);
    // "3 3" holds two numbers and "1E999" overflows a double, so strictNumber refuses both along
    // with text and empty lines.
    for (const char* bad : {"", "  ", "33abc", "True", "3 3", "abc", "1E999"})
        EXPECT_FALSE(strictNumber(bad).has_value()) << '"' << bad << '"';
}

// 2.5 goes to 2 and 3.5 to 4 by rounding half to even. 32767.5 rounds to 32768, which is past
// Int16, so it is refused, while 32767.4 still fits.
TEST(NumberForms, RoundingHalvesToEvenWithRangeChecks) {
    struct Case {
        double in;
        std::optional<std::int16_t> out;
    };
    const Case cases[] = {
        {2.5, 2},         {3.5, 4},          {-2.5, -2},        {-3.5, -4},
        {2.4999, 2},      {0.5, 0},          {1.5, 2},          {32767.4, 32767},
        {32767.5, std::nullopt},             {-32768.5, -32768},
        {-32769, std::nullopt},              {1e300, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(toInt16(c.in), c.out) << c.in;
    // toByte keeps to 0..255: 255.4 rounds into range, while 300 and -1 are refused.
    EXPECT_EQ(toByte(255.4), 255);
    EXPECT_FALSE(toByte(300).has_value());
    EXPECT_FALSE(toByte(-1).has_value());
    // Half to even also holds for negatives in 32 bits: -1500.5 becomes -1500.
    EXPECT_EQ(toInt32(-1500.5), -1500);
}

// A fraction line carries 15 significant digits, so reading it back equals the value printed with
// %.15g, not always the value itself.
TEST(NumberForms, FractionsReadBackRoundedToFifteenDigits) {
    for (double x : {6.1 + 0.1, 0.1 + 0.2, 1.0 / 7.0, -123.456, 7.9999999999999999, 1e-7, 4.0 - 0.1 * 3}) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", x);
        EXPECT_EQ(valueOf(fractionLine(x)), std::stod(buf)) << x;
    }
}

// A value kept at what its line reads back as survives any number of saves
// and loads unchanged; a sum of tenths lands on its one-decimal value.
TEST(NumberForms, AsWrittenIsTheValueASaveGivesBack) {
    // Each sum misses its decimal in binary, but at 15 digits it prints as that decimal; 5.6 + 0.1
    // is written as 5.7, so asWritten returns 5.7.
    const std::pair<double, double> tenths[] = {{5.6 + 0.1, 5.7}, {5.9 - 0.1, 5.8}, {6.1 + 0.1, 6.2}, {4.2 - 0.1, 4.1}};
    for (auto [sum, decimal] : tenths) {
        ASSERT_NE(sum, decimal) << "the sum itself is off its decimal";
        EXPECT_EQ(asWritten(sum), decimal) << fractionLine(sum);
    }
    // The kept value writes the same line as the original and reads back as itself, so further
    // saves change nothing.
    for (double x : {5.6 + 0.1, 1.0 / 3.0, 2.0 / 3.0, 123456.7890123456, 1e-7, -2.25, 0.0}) {
        const double kept = asWritten(x);
        EXPECT_EQ(fractionLine(kept), fractionLine(x)) << x;
        EXPECT_EQ(valueOf(fractionLine(kept)), kept) << x;
    }
}
