/*
 * Converts RTF text into a small HTML fragment: one <p> per paragraph, with font size, bold,
 * italic and underline as nested tags. Converter reads the input once in run() and keeps a stack
 * of group states, copying the top on '{' and dropping it on '}'. Control words change the
 * innermost state. Visible characters go through text() and emit(), which escape them and call
 * matchFormat() so the open tags follow the current format. Each paragraph collects in para_ and
 * moves to out_ in endParagraph(); rtfFileToHtml reads a whole file and passes it to rtfToHtml.
 */
#include "base/Rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

namespace frb {
namespace {

// Deeper nesting than this is counted but shares the innermost state, so a
// file of a million '{' costs no memory and no recursion.
constexpr std::size_t kMaxDepth = 64;
// Sizes are in half points; anything outside 1..144 pt is a damaged file.
constexpr long kMinHalfPoints = 2;
// Together with kMinHalfPoints this bounds \fs, so \fs1000 gives 288 half points, written as
// 144pt.
constexpr long kMaxHalfPoints = 288;
// Parameters are clamped while they are read so a long digit run cannot overflow.
constexpr long kParamLimit = 1000000000L;
// rtfFileToHtml returns nothing for a file larger than 8 MiB and does not read it.
constexpr std::uintmax_t kMaxFileBytes = 8u * 1024u * 1024u;

// Code points for 0x80..0x9F of Windows-1252; 0 marks the five unused bytes.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80..0x9F mean the same in Windows-1252 and Latin-1, so they pass through
// unchanged; an unused byte gives 0, which emit() drops.
char32_t fromCp1252(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return kCp1252High[c - 0x80];
    return c;
}

// Writes cp as one to four UTF-8 bytes; for example 0xE9 takes the two-byte branch and gives 0xC3
// 0xA9.
void appendUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Only meaningful after isHex() has accepted c; any other character falls through to the
// upper-case branch.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Only these four properties reach the HTML, one nesting level each in matchFormat().
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    long halfPoints = 0;  // 0: the view's own size
    bool operator==(const CharFormat&) const = default;
};

// One entry per open group. A '{' copies the enclosing entry, so formatting, skipping and uc carry
// into nested groups, and the matching '}' restores what held before.
struct GroupState {
    CharFormat fmt;
    bool skip = false;  // inside a destination whose text is not shown
    int uc = 1;         // fallback characters that follow a \u
};

// Destinations that hold tables, metadata or pictures rather than text.
bool isSkippedDestination(std::string_view w) {
    // Matching is exact; a word not listed here is hidden only when a \* came before it in its
    // group.
    static constexpr std::string_view kSkipped[] = {
        "fonttbl",  "colortbl", "stylesheet", "info",     "pict",     "header",
        "headerl",  "headerr",  "headerf",    "footer",   "footerl",  "footerr",
        "footerf",  "listtable", "listoverridetable", "rsidtbl", "generator",
        "fldinst",  "object",   "themedata",  "colorschememapping", "latentstyles",
        "datastore", "filetbl", "revtbl",     "xmlnstbl", "footnote", "bkmkstart",
        "bkmkend",  "private",  "shppict",    "nonshppict"};
    return std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped);
}

class Converter {
public:
    // The bottom entry is the document's own state; closeGroup never pops it, so state() always
    // has an entry to return.
    explicit Converter(std::string_view in) : in_(in) { stack_.emplace_back(); }

    std::string run() {
        // Braces open or close groups, a backslash starts a control sequence, and any other byte
        // is text read as Windows-1252; bare line breaks are dropped because paragraphs come only
        // from \par or an escaped break.
        while (pos_ < in_.size()) {
            char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                pendingSkip_ = 0;
                openGroup();
            } else if (c == '}') {
                ++pos_;
                pendingSkip_ = 0;
                closeGroup();
            } else if (c == '\\') {
                ++pos_;
                control();
            } else {
                ++pos_;
                if (c == '\r' || c == '\n') continue;
                if (consumeFallback()) continue;
                text(fromCp1252(static_cast<unsigned char>(c)));
            }
        }
        // A high surrogate still held at the end becomes U+FFFD, and text after the last \par
        // still gets its own paragraph; input with no visible text gives an empty string.
        flushSurrogate();
        if (!para_.empty()) endParagraph();
        return std::move(out_);
    }

private:
    GroupState& state() { return stack_.back(); }

    void openGroup() {
        // Past kMaxDepth, overflow_ counts the extra '{' so that their '}' undo the count before
        // any entry is popped; all of them share the innermost state.
        if (stack_.size() < kMaxDepth) {
            GroupState copy = stack_.back();
            stack_.push_back(copy);
        } else {
            ++overflow_;
        }
    }

    void closeGroup() {
        if (overflow_ > 0) {
            --overflow_;
        } else if (stack_.size() > 1) {
            stack_.pop_back();
        }
        // A stray '}' at the outermost level is dropped.
    }

    // After \uN the next uc characters are the fallback for readers without
    // Unicode; we have shown the real character already.
    bool consumeFallback() {
        if (pendingSkip_ <= 0) return false;
        --pendingSkip_;
        return true;
    }

    void control() {
        if (pos_ >= in_.size()) return;  // lone backslash at the very end
        char c = in_[pos_];
        if (isLetter(c)) {
            std::size_t start = pos_;
            while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
            std::string_view word = in_.substr(start, pos_ - start);
            bool hasParam = false;
            long value = 0;
            bool negative = false;
            // The '-' is a sign only when a digit follows it; otherwise it stays in the input and
            // is read next as text.
            if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
                isDigit(in_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
            // Every digit is consumed even after value stops growing, so the whole run belongs to
            // the word, and the min caps the result.
            while (pos_ < in_.size() && isDigit(in_[pos_])) {
                hasParam = true;
                if (value < kParamLimit) value = value * 10 + (in_[pos_] - '0');
                ++pos_;
            }
            value = std::min(value, kParamLimit);
            if (negative) value = -value;
            // One space after a control word is its delimiter and is not text.
            if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
            if (word == "bin") {
                // Binary data is never text; skipping it is the only safe reading.
                std::size_t n = value > 0 ? static_cast<std::size_t>(value) : 0;
                pos_ += std::min(n, in_.size() - pos_);
                return;
            }
            if (consumeFallback()) return;
            // None of the words controlWord knows is longer than 32 letters, so a longer word is
            // dropped without comparing.
            if (word.size() <= 32) controlWord(word, hasParam, value);
            return;
        }
        ++pos_;
        switch (c) {
            case '\'': {
                // \'hh needs two hex digits; with fewer, the backslash and quote are dropped and
                // what follows is read as ordinary text.
                if (pos_ + 1 < in_.size() && isHex(in_[pos_]) && isHex(in_[pos_ + 1])) {
                    auto byte = static_cast<unsigned char>(hexValue(in_[pos_]) * 16 +
                                                           hexValue(in_[pos_ + 1]));
                    pos_ += 2;
                    if (consumeFallback()) return;
                    text(fromCp1252(byte));
                }
                return;
            }
            case '\\':
            case '{':
            case '}':
                if (consumeFallback()) return;
                text(static_cast<unsigned char>(c));
                return;
            case '~':
                if (consumeFallback()) return;
                text(0x00A0);
                return;
            case '_':
                if (consumeFallback()) return;
                text(U'-');
                return;
            case '-':  // optional hyphen: the view breaks lines itself
                // Uses up a fallback character if one is pending, but never shows anything.
                consumeFallback();
                return;
            case '*':
                // Hides the rest of the group, whatever destination word follows, until its '}'.
                state().skip = true;
                return;
            case '\r':
            case '\n':
                if (consumeFallback()) return;
                // A backslash before a line break ends the paragraph just as \par does.
                endParagraphIfShown();
                return;
            default:
                consumeFallback();
                return;
        }
    }

    void controlWord(std::string_view w, bool hasParam, long value) {
        GroupState& st = state();
        // A bare word or a nonzero parameter turns a toggle on: \b and \b1 set bold, \b0 clears
        // it.
        bool on = !hasParam || value != 0;
        if (w == "par") {
            endParagraphIfShown();
        } else if (w == "line") {
            // Goes straight into the paragraph through raw(), so the open tags are left as they
            // are around the break.
            if (!st.skip) raw("<br>");
        } else if (w == "tab") {
            text(U'\t');
        } else if (w == "plain") {
            st.fmt = CharFormat{};
        } else if (w == "b") {
            st.fmt.bold = on;
        } else if (w == "i") {
            st.fmt.italic = on;
        } else if (w == "ul") {
            st.fmt.underline = on;
        } else if (w == "ulnone") {
            st.fmt.underline = false;
        } else if (w == "fs") {
            // \fs without a number goes back to the view's size; \fs21 keeps 21 half points and
            // shows as 10.5pt.
            st.fmt.halfPoints = hasParam ? std::clamp(value, kMinHalfPoints, kMaxHalfPoints) : 0;
        } else if (w == "uc") {
            st.uc = static_cast<int>(std::clamp(value, 0L, 8L));
        } else if (w == "u") {
            unicode(value);
            pendingSkip_ = st.uc;
        } else if (w == "emdash") {
            text(0x2014);
        } else if (w == "endash") {
            text(0x2013);
        } else if (w == "bullet") {
            text(0x2022);
        } else if (w == "lquote") {
            text(0x2018);
        } else if (w == "rquote") {
            text(0x2019);
        } else if (w == "ldblquote") {
            text(0x201C);
        } else if (w == "rdblquote") {
            text(0x201D);
        } else if (w == "emspace" || w == "enspace") {
            text(U' ');
        } else if (isSkippedDestination(w)) {
            st.skip = true;
        }
        // Every other word (alignment, spacing, colours, fonts, \pard) changes
        // nothing this reader shows.
    }

    // \u takes a signed 16-bit number; surrogate pairs arrive as two words.
    void unicode(long value) {
        if (state().skip) return;
        if (value < 0) value += 65536;
        if (value < 0 || value > 0xFFFF) {
            flushSurrogate();
            text(0xFFFD);
            return;
        }
        auto cp = static_cast<char32_t>(value);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            flushSurrogate();
            highSurrogate_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (highSurrogate_ != 0) {
                char32_t full = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
                highSurrogate_ = 0;
                text(full);
            } else {
                text(0xFFFD);
            }
            return;
        }
        text(cp);
    }

    void flushSurrogate() {
        if (highSurrogate_ == 0) return;
        highSurrogate_ = 0;
        emit(0xFFFD);
    }

    void text(char32_t cp) {
        if (state().skip) return;
        flushSurrogate();
        emit(cp);
    }

    void emit(char32_t cp) {
        // Drops control characters other than tab, as well as DEL and the C1 range; the escaping
        // below keeps markup characters in the text from becoming tags.
        if (cp == 0) return;
        if (cp < 0x20 && cp != U'\t') return;
        if (cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return;
        // Tags open only just before a visible character, so a format change with no text after it
        // writes nothing.
        matchFormat();
        switch (cp) {
            case U'<': para_ += "&lt;"; break;
            case U'>': para_ += "&gt;"; break;
            case U'&': para_ += "&amp;"; break;
            case U'"': para_ += "&quot;"; break;
            case U'\t': para_ += "&emsp;"; break;
            case 0x00A0: para_ += "&nbsp;"; break;
            default: appendUtf8(para_, cp);
        }
    }

    void raw(std::string_view html) {
        // Unlike text(), this checks no skip flag and writes no format tags; its caller tests skip
        // itself.
        flushSurrogate();
        para_ += html;
    }

    // Tags nest in a fixed order (size, bold, italic, underline), so a change
    // closes only the tags from the first differing level inwards.
    static bool levelOn(const CharFormat& f, int level) {
        switch (level) {
            case 0: return f.halfPoints > 0;
            case 1: return f.bold;
            case 2: return f.italic;
            default: return f.underline;
        }
    }

    static bool levelSame(const CharFormat& a, const CharFormat& b, int level) {
        switch (level) {
            case 0: return a.halfPoints == b.halfPoints;
            case 1: return a.bold == b.bold;
            case 2: return a.italic == b.italic;
            default: return a.underline == b.underline;
        }
    }

    void openLevel(const CharFormat& f, int level) {
        switch (level) {
            case 0:
                para_ += "<span style=\"font-size:";
                // For 21 half points this writes "10" and then ".5", giving font-size:10.5pt.
                para_ += std::to_string(f.halfPoints / 2);
                if (f.halfPoints % 2) para_ += ".5";
                para_ += "pt\">";
                break;
            case 1: para_ += "<b>"; break;
            case 2: para_ += "<i>"; break;
            default: para_ += "<u>"; break;
        }
    }

    void closeLevel(int level) {
        static constexpr const char* kClose[] = {"</span>", "</b>", "</i>", "</u>"};
        para_ += kClose[level];
    }

    void matchFormat() {
        const CharFormat& want = state().fmt;
        int first = 0;
        if (tagsOpen_) {
            while (first < 4 && levelSame(open_, want, first)) ++first;
            if (first == 4) return;
            for (int level = 3; level >= first; --level)
                if (levelOn(open_, level)) closeLevel(level);
        }
        for (int level = first; level < 4; ++level)
            if (levelOn(want, level)) openLevel(want, level);
        open_ = want;
        tagsOpen_ = true;
    }

    void closeTags() {
        if (!tagsOpen_) return;
        for (int level = 3; level >= 0; --level)
            if (levelOn(open_, level)) closeLevel(level);
        tagsOpen_ = false;
    }

    void endParagraphIfShown() {
        if (!state().skip) endParagraph();
    }

    void endParagraph() {
        flushSurrogate();
        closeTags();
        // An empty paragraph is written as &nbsp; so the <p> is never empty.
        out_ += "<p>";
        out_ += para_.empty() ? std::string_view("&nbsp;") : std::string_view(para_);
        out_ += "</p>\n";
        para_.clear();
    }

    // A view only: the input must outlive the Converter, which rtfToHtml ensures by running the
    // Converter at once.
    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_;
    std::size_t overflow_ = 0;
    int pendingSkip_ = 0;
    char32_t highSurrogate_ = 0;
    std::string out_;
    std::string para_;
    CharFormat open_;
    bool tagsOpen_ = false;
};

}  // namespace

std::string rtfToHtml(std::string_view rtf) { return Converter(rtf).run(); }

std::optional<std::string> rtfFileToHtml(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // Failing to open, measure or read the file gives nullopt, while an empty file gives an empty
    // string.
    if (!f) return std::nullopt;
    f.seekg(0, std::ios::end);
    std::streamoff size = f.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxFileBytes) return std::nullopt;
    f.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !f.read(bytes.data(), size)) return std::nullopt;
    return rtfToHtml(bytes);
}

}  // namespace frb
