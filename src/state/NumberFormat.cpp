/*
 * Converts between numbers and the game's text lines without using the process locale. Reading
 * finds the length of the number at a line's start with numberLength and hands that span to
 * parseNumber; the public readers differ only in what they accept before and after it. Writing
 * uses to_chars at 15 significant digits in the blank-led form. The toInt wrappers round read
 * values to even and refuse any value that misses the target width rather than wrapping it.
 */
#include "state/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace frb {

namespace {

// Length of the number at the start of s (after any blanks were removed), 0 when none.
std::size_t numberLength(std::string_view s) {
    // Example: "-12.5E3x" gives 7, with the sign and digits taking 5 characters and the exponent
    // 2; "-." or "E5" gives 0.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it ("2E" is 2 and a stray letter).
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t k = j;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
        if (k > j) i = k;
    }
    return i;
}

// from_chars and to_chars ignore the process locale, which a desktop
// toolkit may have switched to one with a decimal comma.
double parseNumber(std::string_view s) {
    // D exponents become E because from_chars knows only E, and the sign is taken off because
    // from_chars rejects a leading plus.
    std::string text(s);
    for (char& c : text)
        if (c == 'D' || c == 'd') c = 'E';
    bool negative = false;
    std::size_t start = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        start = 1;
    }
    double v = 0;
    auto res = std::from_chars(text.data() + start, text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives inf (out of every range later on), too small 0.
        bool tiny = text.find("E-") != std::string::npos;
        v = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -v : v;
}

std::string_view skipBlanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

}  // namespace

std::string blankLed(long long v) {
    std::string digits = std::to_string(v);
    // Example: 7 becomes " 7", while -5 stays "-5".
    return v < 0 ? digits : " " + digits;
}

std::string blankLed(double v) {
    if (v == 0 || std::isnan(v)) return " 0";  // also turns -0 into 0
    if (std::isinf(v)) return v < 0 ? "-1E+308" : " 1E+308";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    // Example: 0.25 is written "0.25", shortened to ".25", then returned as " .25"; 1e20 gives "
    // 1E+20".
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    return (v < 0 ? "-" : " ") + s;
}

std::string wholeLine(long long v) { return blankLed(v) + " "; }
std::string fractionLine(double v) { return blankLed(v) + " "; }

// Passes a finite value through its own written line, so a stored value equals what reloading a
// save would give; infinity and NaN pass through unchanged.
double asWritten(double v) { return std::isfinite(v) ? valueOf(fractionLine(v)) : v; }

double valueOf(std::string_view line) { return leadingNumber(line).value_or(0.0); }

std::optional<double> leadingNumber(std::string_view line) {
    std::string_view s = skipBlanks(line);
    std::size_t n = numberLength(s);
    if (n == 0) return std::nullopt;
    return parseNumber(s.substr(0, n));
}

std::optional<double> strictNumber(std::string_view line) {
    std::string_view s = skipBlanks(line);
    std::size_t n = numberLength(s);
    if (n == 0) return std::nullopt;
    // Anything but blanks after the number, as in "12 x", refuses the line; so does an
    // out-of-range number that was read as infinity.
    if (!skipBlanks(s.substr(n)).empty()) return std::nullopt;
    double v = parseNumber(s.substr(0, n));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
// The range is tested after rounding: 32767.4 becomes 32767 and fits, while 32767.6 becomes 32768
// and is refused; 2.5 gives 2 and 3.5 gives 4.
std::optional<long long> roundEven(double v, double lo, double hi) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::nearbyint(v);  // default rounding mode: halves to even
    if (r < lo || r > hi) return std::nullopt;
    return static_cast<long long>(r);
}
}  // namespace

std::optional<std::int16_t> toInt16(double v) {
    auto r = roundEven(v, -32768, 32767);
    if (!r) return std::nullopt;
    return static_cast<std::int16_t>(*r);
}

std::optional<std::uint8_t> toByte(double v) {
    auto r = roundEven(v, 0, 255);
    if (!r) return std::nullopt;
    return static_cast<std::uint8_t>(*r);
}

std::optional<std::int32_t> toInt32(double v) {
    auto r = roundEven(v, -2147483648.0, 2147483647.0);
    if (!r) return std::nullopt;
    return static_cast<std::int32_t>(*r);
}

}  // namespace frb
