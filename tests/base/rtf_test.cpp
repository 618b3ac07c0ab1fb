/*
 * Tests rtfToHtml and rtfFileToHtml. Each shipped help page must convert with its heading and a
 * known phrase, and the help folder must hold exactly the listed pages. A table of small RTF
 * snippets pins the exact HTML for each supported feature. Damaged input must still yield its
 * readable text with balanced tags, which expectBalanced checks for p, b, i, u and span.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/Rtf.h"

using frb::rtfFileToHtml;
using frb::rtfToHtml;

namespace {

// The search restarts one character after each hit, so overlapping matches count too: "aa" in
// "aaa" gives 2.
std::size_t occurrences(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (auto p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

// What the help view relies on for any input: every opened tag is closed.
void expectBalanced(const std::string& html) {
    // Matches literal "<b>" against "</b>" and so on; a tag carrying attributes would not match
    // this way, so spans are counted by "<span " instead.
    for (const char* tag : {"p", "b", "i", "u"}) {
        EXPECT_EQ(occurrences(html, std::string("<") + tag + ">"),
                  occurrences(html, std::string("</") + tag + ">"))
            << "tag " << tag << " in " << html;
    }
    EXPECT_EQ(occurrences(html, "<span "), occurrences(html, "</span>")) << html;
}

// ---------------------------------------------------------------------------
// The shipped help pages

struct HelpPage {
    const char* topic;   // also the file name, umlauts and hyphen included
    const char* phrase;  // text from the page body that needs the escapes right
};

// Each topic must exist as "<topic>.rtf" in the help folder. The phrases carry umlauts,
// typographic quotes and other non-ASCII punctuation, and two of them carry bold markup.
const std::vector<HelpPage> kHelpPages = {
    {"Allgemeine Infos", "Willkommen bei <b>Ferrobal</b>, dem Fußball-Manager"},
    {"Startbildschirm", "Während er aufgebaut wird"},
    {"Internetupdate", "„Updateseite“ öffnet die Download-Seite"},
    {"Hauptmenü", "Die Knöpfe"},
    {"Testspiel", "eine Chance mehr, Defensive −1"},
    {"Spieldarstellung", "<b>Schiessen drücken</b> legt die Richtung fest"},
    {"Neue Saison", "„Saisonname:“"},
    {"Editor", "(„Änderungen übernommen“)"},
    {"Einstellungen", "Einstellungen: System"},
    {"Stürmer-Karriere", "„Dein Spielername:“"},
    {"Team-Info", "„(Saison-Ziel: 5. Platz)“"},
};

// FRB_DATA_DIR comes from the build; the pages are read from its hilfe subfolder.
std::string helpDir() { return std::string(FRB_DATA_DIR) + "/hilfe/"; }

TEST(RtfHelpPages, EachTopicShowsItsHeadingAndBodyWithCorrectUmlauts) {
    for (const HelpPage& page : kHelpPages) {
        SCOPED_TRACE(page.topic);
        auto html = rtfFileToHtml(helpDir() + page.topic + ".rtf");
        ASSERT_TRUE(html.has_value()) << "missing or unreadable help page";
        ASSERT_FALSE(html->empty());
        // The heading is the topic itself, bold and large, as the first paragraph.
        std::string heading = std::string("<p><span style=\"font-size:16pt\"><b>") + page.topic +
                              "</b></span></p>";
        // rfind starting at position 0 can match only at the very beginning, so the heading must
        // be the first thing in the output.
        EXPECT_EQ(html->rfind(heading, 0), 0u) << html->substr(0, 200);
        EXPECT_NE(html->find(page.phrase), std::string::npos) << *html;
        // Nothing of the RTF markup or the font table leaks into the text.
        EXPECT_EQ(html->find('\\'), std::string::npos);
        EXPECT_EQ(html->find('{'), std::string::npos);
        EXPECT_EQ(html->find("Verdana"), std::string::npos);
        EXPECT_EQ(html->find("\xEF\xBF\xBD"), std::string::npos) << "replacement character";
        expectBalanced(*html);
    }
}

TEST(RtfHelpPages, FolderHoldsExactlyTheListedTopics) {
    std::set<std::string> expected;
    for (const HelpPage& page : kHelpPages) expected.insert(std::string(page.topic) + ".rtf");
    std::set<std::string> found;
    // Only .rtf entries are collected, so other files do not fail the test, but an extra or a
    // missing page does.
    for (const auto& entry : std::filesystem::directory_iterator(helpDir()))
        if (entry.path().extension() == ".rtf") found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST(RtfHelpPages, MissingFileGivesNoText) {
    // A missing file gives nullopt rather than an empty string, which tells it apart from a page
    // with no text.
    EXPECT_FALSE(rtfFileToHtml(helpDir() + "Gibt es nicht.rtf").has_value());
}

// ---------------------------------------------------------------------------
// The RTF subset the reader understands

struct Conversion {
    const char* name;
    std::string rtf;
    std::string html;
};

TEST(RtfToHtml, ConvertsTheSubsetOurPagesUse) {
    const std::vector<Conversion> cases = {
        {"paragraphs", R"({\rtf1 eins\par zwei\par})", "<p>eins</p>\n<p>zwei</p>\n"},
        {"last paragraph without par", R"({\rtf1 eins})", "<p>eins</p>\n"},
        {"empty paragraph keeps its line", R"({\rtf1 a\par\par b})",
         "<p>a</p>\n<p>&nbsp;</p>\n<p>b</p>\n"},
        {"bold group ends with the group", R"({\rtf1 a{\b b}c})", "<p>a<b>b</b>c</p>\n"},
        {"switches and their zero forms", R"({\rtf1\b\i\ul x\b0 y\i0\ulnone z})",
         "<p><b><i><u>x</u></i></b><i><u>y</u></i>z</p>\n"},
        {"ul0 ends underline", R"({\rtf1\ul a\ul0 b})", "<p><u>a</u>b</p>\n"},
        {"plain resets everything", R"({\rtf1\b\fs28 a\plain b})",
         "<p><span style=\"font-size:14pt\"><b>a</b></span>b</p>\n"},
        {"odd half points", R"({\rtf1\fs21 x})", "<p><span style=\"font-size:10.5pt\">x</span></p>\n"},
        {"formatting closes at paragraph end", R"({\rtf1\b a\par b})",
         "<p><b>a</b></p>\n<p><b>b</b></p>\n"},
        {"pard keeps character format", R"({\rtf1\b a\par\pard b})",
         "<p><b>a</b></p>\n<p><b>b</b></p>\n"},
        {"windows-1252 escapes", R"({\rtf1 \'c4\'d6\'dc\'e4\'f6\'fc\'df})", "<p>ÄÖÜäöüß</p>\n"},
        {"windows-1252 upper range", R"({\rtf1 \'80\'84x\'93\'96})", "<p>€„x“–</p>\n"},
        {"unused windows-1252 byte dropped", R"({\rtf1 a\'81b})", "<p>ab</p>\n"},
        {"raw high byte read as windows-1252", "{\\rtf1 Gr\xFC\xDF}", "<p>Grüß</p>\n"},
        {"unicode skips its fallback", R"({\rtf1 \u8364?x})", "<p>€x</p>\n"},
        {"uc2 skips two fallback chars", R"({\rtf1\uc2 \u8364\'80?x})", "<p>€x</p>\n"},
        {"uc0 skips nothing", R"({\rtf1\uc0 \u8364 x})", "<p>€x</p>\n"},
        {"negative unicode", R"({\rtf1 \u-4064?})", "<p>\xEF\x80\xA0</p>\n"},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8704?})", "<p>\xF0\x9F\x98\x80</p>\n"},
        {"lone surrogate replaced", R"({\rtf1 \u-10179?x})", "<p>\xEF\xBF\xBDx</p>\n"},
        {"fallback ends with the group", R"({\rtf1\uc3 {\u8364?}ab})", "<p>€ab</p>\n"},
        {"control symbols", R"({\rtf1 a\~b\-c\_d \\ \{ \}})", "<p>a&nbsp;bc-d \\ { }</p>\n"},
        {"tab and line", R"({\rtf1 a\tab b\line c})", "<p>a&emsp;b<br>c</p>\n"},
        {"quotes and dashes by name", R"({\rtf1 \ldblquote x\rdblquote\endash\emdash\bullet})",
         "<p>“x”–—•</p>\n"},
        {"html special characters escaped", R"({\rtf1 <a href="x">&</a>})",
         "<p>&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;</p>\n"},
        {"line breaks in the source are not text", "{\\rtf1 ein\r\nWort}", "<p>einWort</p>\n"},
        {"delimiting space eaten, second kept", R"({\rtf1\b  x})", "<p><b> x</b></p>\n"},
        {"font and colour tables skipped",
         R"({\rtf1{\fonttbl{\f0\fswiss Verdana;}}{\colortbl;\red0\green0\blue0;}\f0 Text})",
         "<p>Text</p>\n"},
        {"ignorable destination skipped", R"({\rtf1{\*\generator Writer 1.0;}{\*\foo {bar}}Text})",
         "<p>Text</p>\n"},
        {"info and stylesheet skipped", R"({\rtf1{\info{\title Titel}}{\stylesheet{\s0 Normal;}}x})",
         "<p>x</p>\n"},
        {"par inside a skipped group adds nothing", R"({\rtf1{\*\x a\par b}c})", "<p>c</p>\n"},
        {"skipped group ends, text resumes in outer format", R"({\rtf1\b{\fonttbl x}y})",
         "<p><b>y</b></p>\n"},
        {"binary data skipped", R"({\rtf1 {\pict\bin4 {}\ }x})", "<p>x</p>\n"},
        {"empty input", "", ""},
    };
    for (const Conversion& c : cases) {
        // All cases share one test, so the case name is printed with a failure.
        EXPECT_EQ(rtfToHtml(c.rtf), c.html) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Damaged input: the reader must finish, close its tags and keep the text

struct Damaged {
    const char* name;
    std::string rtf;
    // Fragments that must appear somewhere in the output; several may be listed.
    std::vector<std::string> keeps;
};

// Wraps inner in depth groups that each turn bold on, then closes them all and adds text outside.
// nested(2, "x") gives "{\rtf1 {\b {\b x}} danach}", so " danach" must come out without bold.
std::string nested(std::size_t depth, const std::string& inner) {
    std::string s = "{\\rtf1 ";
    for (std::size_t i = 0; i < depth; ++i) s += "{\\b ";
    s += inner;
    s.append(depth, '}');
    s += " danach}";
    return s;
}

TEST(RtfToHtml, DamagedInputKeepsReadableText) {
    // Only fragments are required, not the exact HTML. The font size clamps to 1pt at the low end
    // and 144pt at the high end.
    const std::vector<Damaged> cases = {
        {"unclosed groups", "{\\rtf1{\\b fett{\\i kursiv", {"<p><b>fett<i>kursiv</i></b></p>"}},
        {"unknown control words", "{\\rtf1\\foo123 Hallo \\barbaz-5 Welt\\qux}", {"Hallo Welt"}},
        {"overlong control word ignored", "{\\rtf1 " + std::string(500, 'x') + " \\" +
                                              std::string(100, 'a') + " Rest}",
         {"Rest"}},
        {"stray closing braces", "}}}Hallo}} Welt{", {"Hallo Welt"}},
        {"control bytes and NUL", std::string("{\\rtf1 Hal\x01lo\0 Welt\x7f}", 21), {"Hallo Welt"}},
        {"escape cut at the end", "{\\rtf1 Ende\\'", {"Ende"}},
        {"escape with one digit at the end", "{\\rtf1 Ende\\'4", {"Ende"}},
        {"escape with no hex digits", "{\\rtf1 Ende\\'zz}", {"Endezz"}},
        {"lone backslash at the end", "{\\rtf1 Ende\\", {"Ende"}},
        {"huge font size clamped", "{\\rtf1\\fs99999999999999999999999 Riesig}",
         {"font-size:144pt\">Riesig"}},
        {"negative font size clamped", "{\\rtf1\\fs-40 Winzig}", {"font-size:1pt\">Winzig"}},
        {"huge unicode number", "{\\rtf1 \\u99999999999999 xy}", {"\xEF\xBF\xBDy"}},
        {"huge uc count limited", "{\\rtf1\\uc999999 \\u8364 abcdefghijkl}", {"€ijkl"}},
        {"huge binary length", "{\\rtf1 vorher\\bin99999999999 danach}", {"vorher"}},
        {"not rtf at all", "Nur Text", {"<p>Nur Text</p>"}},
        {"deep nesting", nested(100000, "tief"), {"<b>tief</b>", " danach</p>"}},
    };
    for (const Damaged& c : cases) {
        std::string html = rtfToHtml(c.rtf);
        for (const std::string& keep : c.keeps)
            EXPECT_NE(html.find(keep), std::string::npos) << c.name << ": " << html;
        expectBalanced(html);
    }
}

TEST(RtfToHtml, FormatFromBeyondTheDepthLimitDoesNotLeakOut) {
    // The innermost groups share one state; closing them all must still
    // restore the format of the outer text.
    std::string html = rtfToHtml(nested(1000, "{\\i kursiv}"));
    // Italic opened beyond the depth limit must still sit inside the bold and close with it.
    EXPECT_NE(html.find("<b><i>kursiv</i></b>"), std::string::npos) << html;
    // The bold closes before the outer " danach", so no format from the deep groups reaches it.
    EXPECT_NE(html.find("</b> danach</p>"), std::string::npos) << html;
}

}  // namespace
