#pragma once
// Numbers as the game's text files hold them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frb {

// Blank-led form: a blank before a value of 0 or more, "-" before a negative
// one; no fraction part for a whole value, at most 15 significant digits,
// no "0" before the point between -1 and 1.
std::string blankLed(double v);
std::string blankLed(long long v);
// The forms of the team file and the save game: blank-led, then one blank.
std::string wholeLine(long long v);
std::string fractionLine(double v);
// The value that the fraction line of v reads back as. A value kept at it
// (a rating after a step of 0.1, say) comes back from a save unchanged.
double asWritten(double v);

// The value rule: leading blanks skipped, the number at the start taken with
// "." as the decimal point, the rest ignored; no number gives 0.
double valueOf(std::string_view line);
// The same number, or nullopt when the line does not begin with one.
std::optional<double> leadingNumber(std::string_view line);

// Stricter reading for the save game: blanks, one number, blanks, nothing
// else. nullopt when the line is anything else.
std::optional<double> strictNumber(std::string_view line);

// Rounds halves to the even neighbour. nullopt when the result does not fit.
std::optional<std::int16_t> toInt16(double v);
std::optional<std::uint8_t> toByte(double v);
std::optional<std::int32_t> toInt32(double v);

}  // namespace frb
