#pragma once
// A small RTF reader for the help pages: it understands the handful of
// control words our own files use and turns them into the simple HTML
// subset a QTextBrowser shows. Anything it does not know is skipped, so a
// damaged or foreign file still shows its readable text.
#include <optional>
#include <string>
#include <string_view>

namespace frb {

// Converts RTF (Windows-1252 text, \'hh and \u escapes) to UTF-8 HTML made
// of <p>, <br>, <b>, <i>, <u> and <span style="font-size:..pt">. Never
// fails: bytes that make no sense are dropped and open groups are closed.
std::string rtfToHtml(std::string_view rtf);

// Reads the whole file and converts it. Empty when the file cannot be read
// or is larger than any help page could reasonably be.
std::optional<std::string> rtfFileToHtml(const std::string& path);

}  // namespace frb
