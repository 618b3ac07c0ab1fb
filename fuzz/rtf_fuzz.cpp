// Feeds arbitrary bytes to the help-page reader. Besides the sanitizers'
// findings it checks what the help screen relies on: the result is valid
// UTF-8 and every tag the reader opens inside a paragraph is closed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Rtf.h"

namespace {

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

std::size_t count(std::string_view s, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t p = s.find(what); p != std::string_view::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::string html = frb::rtfToHtml(in);
    if (!validUtf8(html)) std::abort();
    for (std::string_view tag : {"b>", "i>", "u>", "p>"}) {
        std::string open = "<" + std::string(tag);
        std::string close = "</" + std::string(tag);
        if (count(html, open) != count(html, close)) std::abort();
    }
    if (count(html, "<span ") != count(html, "</span>")) std::abort();
    return 0;
}
