// Feeds damaged save games to the reader. A refused file must leave the
// state untouched; an accepted one must hold only usable indices and write
// back to lines that load again.
//
// Random bytes almost never make 17206 lines that get past the first checks,
// so an input is a list of edits on a sound save, one a line:
//   =N text   line N becomes text
//   +N text   text is put in before line N
//   -N        line N goes
// The custom mutator below edits whole lines anywhere in the file: it puts a
// line of the sound save (or a value the reader must weigh) in another
// place, changes a single line's bytes, moves an edit, drops one. Everything
// runs in memory on one reused state.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextFile.h"
#include "state/SaveGame.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

const std::vector<std::string>& soundSave() {
    static const std::vector<std::string> lines = [] {
        frb::GameState g;
        for (int k = 1; k <= frb::kClubCount; ++k) g.Teams[k].Heimtrikot = g.Teams[k].Auswaertstrikot = 11;
        for (int j = 1; j <= frb::kStrikerCount; ++j) g.Spielerliste[j].Teamnummer = static_cast<frb::Int16>((j + 2) / 3);
        return frb::saveGameLines(g);
    }();
    return lines;
}

// A save game is 17206 lines and the state some 190 KB: copying either for
// every input cost more than the reading itself, so the lines are edited in
// place and put back afterwards, and the states are reused (reset by
// assignment, which allocates nothing new).
struct Scratch {
    const frb::GameState fresh{};
    frb::GameState g, h;
    std::vector<std::string> work = soundSave();
};
Scratch& scratch() {
    static auto* s = new Scratch;
    return *s;
}

struct Edit {
    char op;  // '=', '+', '-'
    long line;
    std::string text;
};

std::vector<Edit> parseEdits(std::string_view data) {
    std::vector<Edit> edits;
    for (const std::string& l : frb::splitTextLines(data)) {
        if (l.size() < 2 || (l[0] != '=' && l[0] != '+' && l[0] != '-')) continue;
        char* end = nullptr;
        const long n = std::strtol(l.c_str() + 1, &end, 10);
        std::string text;
        if (*end == ' ') text.assign(end + 1);
        edits.push_back({l[0], n, std::move(text)});
    }
    return edits;
}

std::string writeEdits(const std::vector<Edit>& edits) {
    std::string out;
    for (const Edit& e : edits) {
        out += e.op;
        out += std::to_string(e.line);
        if (e.op != '-') {
            out += ' ';
            out += e.text;
        }
        out += '\n';
    }
    return out;
}

// Applies the edits to the reused lines and puts the sound save back when it
// goes out of scope.
class Edited {
public:
    explicit Edited(std::vector<std::string>& work) : work_(work) {}
    void apply(const std::vector<Edit>& edits) {
        for (const Edit& e : edits) {
            if (e.line < 1 || e.line > static_cast<long>(work_.size()) + 1) continue;
            const std::size_t i = static_cast<std::size_t>(e.line - 1);
            if (e.op == '=' && i < work_.size()) {
                work_[i] = e.text;
                touched_.push_back(i);
            } else if (e.op == '+') {
                work_.insert(work_.begin() + static_cast<std::ptrdiff_t>(i), e.text);
                shiftedFrom_ = std::min(shiftedFrom_, i);
            } else if (e.op == '-' && i < work_.size()) {
                work_.erase(work_.begin() + static_cast<std::ptrdiff_t>(i));
                shiftedFrom_ = std::min(shiftedFrom_, i);
            }
        }
    }
    ~Edited() {
        const std::vector<std::string>& sound = soundSave();
        work_.resize(sound.size());
        for (std::size_t i = shiftedFrom_; i < sound.size(); ++i) work_[i] = sound[i];
        for (std::size_t i : touched_)
            if (i < sound.size()) work_[i] = sound[i];
    }

private:
    std::vector<std::string>& work_;
    std::size_t shiftedFrom_ = static_cast<std::size_t>(-1);
    std::vector<std::size_t> touched_;
};

void check(const std::vector<std::string>& lines) {
    Scratch& s = scratch();
    frb::GameState& g = s.g;
    g = s.fresh;
    g.Saisonname = "unberuehrt";
    auto err = frb::applySaveGameLines(g, lines, "fuzz.frb");
    if (err) {
        if (g.Saisonname != "unberuehrt" || err->empty()) std::abort();
        return;
    }
    if (g.EigenesTeam < 0 || g.EigenesTeam > 74) std::abort();
    if (g.SaisonkalenderPosition > g.SaisonkalenderLaenge || g.SaisonkalenderLaenge > 59) std::abort();
    if (g.Saisonzaehler < 0) std::abort();
    if (g.KarriereSpieler < 0 || g.KarriereSpieler > 222) std::abort();
    for (int j = 1; j <= 222; ++j)
        if (g.Spielerliste[j].Teamnummer < 1 || g.Spielerliste[j].Teamnummer > 74) std::abort();
    // An accepted save writes back to lines that load again.
    s.h = s.fresh;
    if (frb::applySaveGameLines(s.h, frb::saveGameLines(g), "again.frb")) std::abort();
}

// Values at the edges of what a line may hold.
const char* const kEdgeValues[] = {"",       " 0 ",      " -1 ",    " 1 ",     " 2 ",     " 3.5 ",   " 74 ",
                                   " 75 ",   " 222 ",    " 223 ",   " 32767 ", " -32768 ", " 32768 ", " 1E+300 ",
                                   " NaN ",  "True",     "False",   "x",       "1,5",     " 0.0001 ", " 99999999999 "};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Edit> edits = parseEdits(std::string_view(reinterpret_cast<const char*>(data), size));
    Scratch& s = scratch();
    Edited edited(s.work);
    edited.apply(edits);
    check(s.work);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand rnd(seed);
    auto pick = [&rnd](std::size_t n) { return static_cast<std::size_t>(rnd() % n); };
    const std::vector<std::string>& sound = soundSave();
    const long lineCount = static_cast<long>(sound.size());
    std::vector<Edit> edits = parseEdits(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::size_t what = edits.empty() ? 0 : pick(6);
    if (what <= 1) {
        // A new edit anywhere in the file.
        Edit e{"==+-"[pick(4)], 1 + static_cast<long>(pick(static_cast<std::size_t>(lineCount))), {}};
        if (pick(2) == 0) e.text = sound[pick(sound.size())];
        else e.text = kEdgeValues[pick(sizeof kEdgeValues / sizeof *kEdgeValues)];
        edits.insert(edits.begin() + static_cast<std::ptrdiff_t>(pick(edits.size() + 1)), std::move(e));
    } else if (what <= 3) {
        // The bytes of one edited line change.
        Edit& e = edits[pick(edits.size())];
        if (e.op == '-') e.op = '=';
        std::string buf = e.text;
        const std::size_t room = buf.size() + 16;
        buf.resize(room);
        buf.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(buf.data()), e.text.size(), room));
        // A line holds no line break.
        buf.erase(std::remove_if(buf.begin(), buf.end(), [](char c) { return c == '\n' || c == '\r'; }), buf.end());
        e.text = std::move(buf);
    } else if (what == 4) {
        // An edit moves to another line, near or far.
        Edit& e = edits[pick(edits.size())];
        if (pick(2) == 0) e.line += static_cast<long>(pick(7)) - 3;
        else e.line = 1 + static_cast<long>(pick(static_cast<std::size_t>(lineCount)));
    } else {
        edits.erase(edits.begin() + static_cast<std::ptrdiff_t>(pick(edits.size())));
    }

    std::string out = writeEdits(edits);
    while (out.size() > maxSize && !edits.empty()) {
        edits.pop_back();
        out = writeEdits(edits);
    }
    if (out.size() > maxSize) return 0;
    std::memcpy(data, out.data(), out.size());
    return out.size();
}
