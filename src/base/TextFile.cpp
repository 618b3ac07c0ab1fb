#include "base/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frb {

namespace {

// 0x80..0x9F of Windows-1252. The five bytes the code page leaves undefined
// map to the C1 control of the same number so that every byte survives a
// read and a write.
constexpr char32_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

long long g_failAfter = -1;
bool g_sync = true;
std::function<bool(const std::string&)> g_folderSyncHook;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] == c) return 0x80 + i;
    return -1;
}

// Writes all of data, honouring the test hook. False on any failure.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t chunk = data.size() - done;
        if (g_failAfter >= 0) {
            if (g_failAfter == 0) {
                errno = ENOSPC;
                return false;
            }
            if (static_cast<long long>(chunk) > g_failAfter) chunk = static_cast<std::size_t>(g_failAfter);
        }
        ssize_t n = ::write(fd, data.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
        if (g_failAfter >= 0) g_failAfter -= n;
    }
    return true;
}

// The folder whose entry names the file.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool syncFolder(const std::string& folder) {
    if (g_folderSyncHook && !g_folderSyncHook(folder)) return false;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) appendUtf8(out, kHighTable[b - 0x80]);
        else appendUtf8(out, b);
    }
    return out;
}

std::string toCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        char32_t c = 0;
        std::size_t len = 0;
        if (b < 0x80) { c = b; len = 1; }
        else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; len = 2; }
        else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; len = 3; }
        else if ((b & 0xF8) == 0xF0) { c = b & 0x07; len = 4; }
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            auto cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {  // a stray byte is not valid UTF-8: one "?" for it
            out += '?';
            ++i;
            continue;
        }
        int mapped = cp1252Byte(c);
        out += mapped < 0 ? '?' : static_cast<char>(mapped);
        i += len;
    }
    return out;
}

std::vector<std::string> splitTextLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachTextLine(bytes, [&](std::string_view line) { lines.push_back(fromCp1252(line)); });
    return lines;
}

std::optional<std::string> readFileBytes(const std::string& path, std::size_t maxBytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string bytes;
    // Room for the whole file at once, so that the string does not grow to
    // twice the limit on its way there.
    if (struct stat st; ::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(std::min(static_cast<std::size_t>(st.st_size), maxBytes) + 1);
    char buf[65536];
    std::size_t n = 0;
    while (bytes.size() <= maxBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) return std::nullopt;
    return bytes;
}

std::size_t textFileSize(const std::vector<std::string>& lines) {
    std::size_t bytes = 0;
    for (const std::string& line : lines) bytes += toCp1252(line).size() + 2;
    return bytes;
}

TextFileRead readTextFile(const std::string& path, std::size_t maxLines) {
    TextFileRead r;
    // A file that says it is too large is not read at all; the bounded read
    // still stops one that grows meanwhile or tells no size.
    if (struct stat st; ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                        static_cast<std::uintmax_t>(st.st_size) > kMaxTextFileBytes) {
        r.outcome = TextFileRead::Outcome::TooLarge;
        return r;
    }
    const auto bytes = readFileBytes(path, kMaxTextFileBytes);
    if (!bytes) return r;
    if (bytes->size() > kMaxTextFileBytes) {
        r.outcome = TextFileRead::Outcome::TooLarge;
        return r;
    }
    r.outcome = TextFileRead::Outcome::Read;
    const std::size_t rest =
        forEachTextLine(*bytes, [&](std::string_view line) { r.lines.push_back(fromCp1252(line)); }, maxLines);
    r.moreLines = rest < bytes->size();
    return r;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
    TextFileRead r = readTextFile(path, SIZE_MAX);
    if (r.outcome != TextFileRead::Outcome::Read) return std::nullopt;
    return std::move(r.lines);
}

bool writeTextLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string data;
    for (const auto& l : lines) {
        data += toCp1252(l);
        data += "\r\n";
    }
    std::string tmp = path + ".tmpXXXXXX";
    static_assert(sizeof(".tmpXXXXXX") - 1 == kTempSuffixLength);
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, data);
    ok = ok && ::fchmod(fd, 0644) == 0;
    ok = ok && (!g_sync || ::fsync(fd) == 0);
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename lives in the folder, which the disk may not hold yet: after
    // a power cut the folder could still name the old file. A folder that
    // cannot be synced (some file systems refuse it) still holds the new
    // file, and the old one is gone: saying the write failed would tell the
    // player the old file was kept.
    if (g_sync) syncFolder(folderOf(path));
    return true;
}

namespace testhooks {
void setWriteFailAfter(long long bytes) { g_failAfter = bytes; }
void setSyncWrites(bool sync) { g_sync = sync; }
void setFolderSyncHook(std::function<bool(const std::string& folder)> hook) { g_folderSyncHook = std::move(hook); }
}  // namespace testhooks

}  // namespace frb
