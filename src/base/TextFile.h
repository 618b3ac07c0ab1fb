#pragma once
// Line-oriented text files as the game keeps them on disk: Windows-1252,
// every line ended by CR LF. In memory every line is UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frb {

// Reads the whole file and splits it at CR LF (a lone LF or CR ends a line
// too). A final line without an ending still counts. nullopt when the file
// cannot be opened or read, or is larger than kMaxTextFileBytes (below).
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

// Splits bytes already in memory the same way (Windows-1252 in, UTF-8 out).
std::vector<std::string> splitTextLines(std::string_view bytes);

// Calls f with each of the first maxLines lines of bytes, split as above,
// without its ending. Returns where the lines after them begin: bytes.size()
// when none follow.
template <class F>
std::size_t forEachTextLine(std::string_view bytes, F&& f, std::size_t maxLines = SIZE_MAX) {
    std::size_t start = 0, i = 0, lines = 0;
    while (i < bytes.size() && lines < maxLines) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        f(bytes.substr(start, i - start));
        ++lines;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = ++i;
    }
    if (start < bytes.size() && lines < maxLines) {
        f(bytes.substr(start));
        start = bytes.size();
    }
    return start;
}

// A text file of this game is far smaller than this: the settings under
// 1 KB, the team file some 20 KB, a save some 120 KB (thirty times that
// leaves room for long names typed into the game). A larger file is junk and
// is refused unread: read and split whole, 100 MB of line ends held the start
// screen up for over a minute and took gigabytes. Up to this size a read
// costs milliseconds and a few MB.
constexpr std::size_t kMaxTextFileBytes = std::size_t{4} << 20;

struct TextFileRead {
    enum class Outcome { Read, Unreadable, TooLarge };
    Outcome outcome = Outcome::Unreadable;
    // The file's first lines, at most as many as were asked for.
    std::vector<std::string> lines;
    // More lines follow those kept.
    bool moreLines = false;
};

// Reads a text file of this game: larger than kMaxTextFileBytes it is
// refused before it is read, and of the rest only the first maxLines lines
// are made, so a file of a million empty lines costs no more than its bytes.
TextFileRead readTextFile(const std::string& path, std::size_t maxLines);

// The file's bytes, read only until more than maxBytes have come (at most one
// 64 KiB block more), so a larger file shows as larger without being read whole. nullopt when the file
// cannot be opened or read.
std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes);

// The size of the file writeTextLines would write for these lines.
std::size_t textFileSize(const std::vector<std::string>& lines);

// Writes every line followed by CR LF. The old file is replaced only once the
// new one is complete on disk; on any failure it stays as it was and the
// result is false. After the rename the folder is synced too, so that after
// a power cut it names the new file rather than the old one.
bool writeTextLines(const std::string& path, const std::vector<std::string>& lines);
// writeTextLines first writes beside the file under its name followed by this
// many more bytes, so a file name that long must still fit the file system.
constexpr std::size_t kTempSuffixLength = 10;  // ".tmpXXXXXX"
constexpr std::size_t kMaxFileNameBytes = 255;

std::string fromCp1252(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes "?".
std::string toCp1252(std::string_view utf8);

namespace testhooks {
// Makes the next writes fail once this many bytes have gone out (negative:
// never). Lets a test prove that a half-written file never replaces the old one.
void setWriteFailAfter(long long bytes);
// false: writes skip waiting for the disk (fsync of the file before the
// rename and of its folder after it), so a benchmark can tell what those
// waits cost. Never off in the game.
void setSyncWrites(bool sync);
// Called with the folder each write syncs after its rename, just before the
// sync; false makes that sync fail. An empty function: none.
void setFolderSyncHook(std::function<bool(const std::string& folder)> hook);
}  // namespace testhooks

}  // namespace frb
