// Feeds damaged save games to the reader. A refused file must leave the
// state untouched; an accepted one must hold only usable indices, and its
// save must load again and save the very same lines.
//
// An input is a whole save file as the game writes it: the seeds are real
// saves of running seasons (tools/fuzz_seeds.cpp). An input whose first byte
// is '=', '+' or '-' is instead a list of edits on a blank but sound save,
// one a line, for cases written by hand:
//   =N text   line N becomes text
//   +N text   text is put in before line N
//   -N        line N goes
// Random bytes almost never keep 17206 lines that get past the first checks,
// so the custom mutator works on whole lines: a line takes a neighbour's or
// another line's value, or a value the reader must weigh, or has its bytes
// changed; two lines swap; rarely one goes or comes. Half of its picks fall
// on a field the consistency checks read (a twentieth of the file), each
// field as likely as another. The cross-over puts a run of lines of one save into another, so a
// league of one season meets the cup draws of another.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextFile.h"
#include "state/SaveGame.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using frb::GameState;
using frb::Int16;
using Views = std::vector<std::string_view>;

const GameState& blankState() {
    static const auto* g = [] {
        auto* s = new GameState;
        for (int k = 1; k <= frb::kClubCount; ++k) s->Teams[k].Heimtrikot = s->Teams[k].Auswaertstrikot = 11;
        s->EigenesTeam = 1;  // every game has a club of the two leagues, with the league or without
        for (int j = 1; j <= frb::kStrikerCount; ++j)
            s->Spielerliste[j].Teamnummer = static_cast<Int16>((j + 2) / 3);
        return s;
    }();
    return *g;
}

// The blank save's lines as the file holds them.
const std::vector<std::string>& blankSave() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> l = frb::saveGameLines(blankState());
        for (std::string& s : l) s = frb::toCp1252(s);
        return l;
    }();
    return lines;
}

// The fields the consistency checks read, each as the lines it takes in the
// file: the lines the writer writes differently once the field is changed.
// A single value such as the league size counts as much as the 223 club
// numbers of the strikers.
using Field = std::vector<std::size_t>;
const std::vector<Field>& checkedFields() {
    static const std::vector<Field> fields = [] {
        const std::vector<std::string> blank = frb::saveGameLines(blankState());
        std::vector<Field> found;
        auto field = [&](const auto& change) {
            auto g = std::make_unique<GameState>(blankState());
            change(*g);
            const std::vector<std::string> lines = frb::saveGameLines(*g);
            Field at;
            for (std::size_t i = 0; i < blank.size() && i < lines.size(); ++i)
                if (blank[i] != lines[i]) at.push_back(i);
            if (at.empty()) std::abort();  // the writer no longer writes the field
            found.push_back(std::move(at));
        };
        auto bump = [](Int16& v) { v = static_cast<Int16>(v + 1); };
        auto clubs = [&](std::initializer_list<Int16 frb::Team::*> members) {
            field([&](GameState& g) {
                for (int k = 1; k <= frb::kClubCount; ++k)
                    for (Int16 frb::Team::*m : members) bump(g.Teams[k].*m);
            });
        };
        clubs({&frb::Team::Heimtrikot, &frb::Team::Auswaertstrikot});
        clubs({&frb::Team::Liga});
        clubs({&frb::Team::Gruppe, &frb::Team::Gruppenposition});
        // The table rows, held to the matches played.
        clubs({&frb::Team::Siege, &frb::Team::Niederlagen, &frb::Team::Unentschieden, &frb::Team::Punkte,
               &frb::Team::Tore, &frb::Team::Gegentore});
        clubs({&frb::Team::HeimSiege, &frb::Team::HeimNiederlagen, &frb::Team::HeimUnentschieden,
               &frb::Team::HeimPunkte, &frb::Team::HeimTore, &frb::Team::HeimGegentore});
        clubs({&frb::Team::AuswaertsSiege, &frb::Team::AuswaertsNiederlagen, &frb::Team::AuswaertsUnentschieden,
               &frb::Team::AuswaertsPunkte, &frb::Team::AuswaertsTore, &frb::Team::AuswaertsGegentore});
        clubs({&frb::Team::GruppenSiege, &frb::Team::GruppenNiederlagen, &frb::Team::GruppenUnentschieden,
               &frb::Team::GruppenPunkte, &frb::Team::GruppenTore, &frb::Team::GruppenGegentore});
        field([&](GameState& g) {
            for (int j = 0; j <= frb::kStrikerCount; ++j) bump(g.Spielerliste[j].Teamnummer);
        });
        field([&](GameState& g) {
            for (int j = 0; j <= frb::kStrikerCount; ++j) bump(g.Spielerliste[j].Stuermernummer);
        });
        for (Int16 GameState::*v :
             {&GameState::AnzahlTeams, &GameState::AnzahlRunden, &GameState::AnzahlLigen,
              &GameState::AnzahlSpieltage, &GameState::SaisonkalenderLaenge,
              &GameState::SaisonkalenderPosition, &GameState::EigenesTeam, &GameState::EigeneSchluesselzahl,
              &GameState::EigeneLiga, &GameState::LigaSpieltag, &GameState::EPokalRunde, &GameState::CPokalRunde,
              &GameState::KarriereSpieler, &GameState::KarriereStuermerNr})
            field([&](GameState& g) { bump(g.*v); });
        field([&](GameState& g) {
            g.PokalRundeGesetzt = true;
            bump(g.PokalRunde);
        });
        for (frb::Bool16 GameState::*b :
             {&GameState::LigaAktiv, &GameState::PokalAktiv, &GameState::EPokalAktiv, &GameState::CPokalAktiv,
              &GameState::PokalAusgelost, &GameState::EPokalAusgelost, &GameState::CPokalAusgelost,
              &GameState::KarriereModus})
            field([&](GameState& g) { g.*b = frb::kTrue; });
        field([&](GameState& g) {
            for (Int16& v : g.Saisonkalender) bump(v);
        });
        field([&](GameState& g) {
            for (Int16& v : g.Ligateams) bump(v);
        });
        field([&](GameState& g) {
            for (auto& row : g.LigaPaarungen)
                for (Int16& v : row) bump(v);
        });
        for (Int16(GameState::*ties)[17][3] :
             {&GameState::PokalPaarungen, &GameState::EPokalPaarungen, &GameState::CPokalPaarungen})
            field([&](GameState& g) {
                for (auto& row : g.*ties)
                    for (Int16& v : row) bump(v);
            });
        field([&](GameState& g) {
            for (auto& row : g.CPokalGruppen)
                for (Int16& v : row) bump(v);
        });
        return found;
    }();
    return fields;
}

// Lines as splitTextLines cuts them, left in the file's bytes.
Views rawLines(std::string_view bytes) {
    Views lines;
    frb::forEachTextLine(bytes, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

bool isEditList(std::string_view bytes) {
    return !bytes.empty() && (bytes[0] == '=' || bytes[0] == '+' || bytes[0] == '-');
}

// The edited blank save; the lines point into the blank save and the input.
Views editedBlankSave(std::string_view bytes) {
    const std::vector<std::string>& blank = blankSave();
    Views lines(blank.begin(), blank.end());
    for (std::string_view l : rawLines(bytes)) {
        if (l.size() < 2 || (l[0] != '=' && l[0] != '+' && l[0] != '-')) continue;
        const std::string number(l.substr(1, 12));
        char* end = nullptr;
        const long n = std::strtol(number.c_str(), &end, 10);
        const std::size_t textAt = 1 + static_cast<std::size_t>(end - number.c_str());
        const std::string_view text = textAt < l.size() && l[textAt] == ' ' ? l.substr(textAt + 1) : std::string_view();
        if (n < 1 || n > static_cast<long>(lines.size()) + 1) continue;
        const auto at = lines.begin() + (n - 1);
        if (l[0] == '+') lines.insert(at, text);
        else if (at == lines.end()) continue;
        else if (l[0] == '=') *at = text;
        else lines.erase(at);
    }
    return lines;
}

Views inputLines(std::string_view bytes) { return isEditList(bytes) ? editedBlankSave(bytes) : rawLines(bytes); }

// Filling new lines and states for every input cost as much as reading
// them: the lines and the two states (some 190 KB each, reset by
// assignment) are reused.
struct Scratch {
    GameState g, h;
    std::vector<std::string> lines;
};
Scratch& scratch() {
    static auto* s = new Scratch;
    return *s;
}

// What splitTextLines makes of the lines, in the reused strings.
const std::vector<std::string>& decoded(const Views& lines) {
    std::vector<std::string>& out = scratch().lines;
    out.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) out[i] = frb::fromCp1252(lines[i]);
    return out;
}

void check(const std::vector<std::string>& lines) {
    Scratch& s = scratch();
    GameState& g = s.g;
    g = blankState();
    g.Saisonname = "unberuehrt";
    auto err = frb::applySaveGameLines(g, lines, "fuzz.frb");
    if (err) {
        // The first line of a file and its last are kept as well.
        const GameState& blank = blankState();
        if (g.Saisonname != "unberuehrt" || g.Teams[1].Name != blank.Teams[1].Name ||
            g.Teams[36].Saisonmarke != blank.Teams[36].Saisonmarke || err->empty())
            std::abort();
        return;
    }
    if (g.EigenesTeam < 0 || g.EigenesTeam > frb::kClubCount) std::abort();
    if (g.SaisonkalenderPosition > g.SaisonkalenderLaenge || g.SaisonkalenderLaenge > 59) std::abort();
    if (g.Saisonzaehler < 0) std::abort();
    if (g.KarriereSpieler < 0 || g.KarriereSpieler > frb::kStrikerCount) std::abort();
    for (int j = 1; j <= frb::kStrikerCount; ++j)
        if (g.Spielerliste[j].Teamnummer < 1 || g.Spielerliste[j].Teamnummer > frb::kClubCount) std::abort();
    // An accepted save writes back to lines that load again, as the same game.
    const std::vector<std::string> saved = frb::saveGameLines(g);
    s.h = blankState();
    if (frb::applySaveGameLines(s.h, saved, "again.frb")) std::abort();
    if (frb::saveGameLines(s.h) != saved) std::abort();
}

// Values at the edges of what a line may hold.
const char* const kEdgeValues[] = {"",       " 0 ",      " -1 ",    " 1 ",     " 2 ",     " 3.5 ",   " 74 ",
                                   " 75 ",   " 222 ",    " 223 ",   " 32767 ", " -32768 ", " 32768 ", " 1E+300 ",
                                   " NaN ",  "True",     "False",   "x",       "1,5",     " 0.0001 ", " 99999999999 "};

std::string join(const Views& lines) {
    std::string out;
    std::size_t size = 0;
    for (std::string_view l : lines) size += l.size() + 2;
    out.reserve(size);
    for (std::string_view l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::size_t emit(const std::string& out, std::uint8_t* data, std::size_t maxSize) {
    if (out.size() > maxSize) return 0;
    std::memcpy(data, out.data(), out.size());
    return out.size();
}

class LineMutator {
public:
    explicit LineMutator(unsigned seed) : rnd_(seed) {}

    // One change to the lines; new texts live in made_ as long as the mutator.
    void mutate(Views& lines) {
        if (lines.empty()) {
            lines.push_back(edgeValue());
            return;
        }
        const std::size_t i = pickLine(lines.size());
        switch (pick(16)) {
            case 0:
            case 1:
            case 2:  // a neighbour's value: the same club twice, a pairing with itself
                lines[i] = lines[near(i, lines.size())];
                break;
            case 3:
            case 4:  // the value of another checked line: a club number, a round, a flag
                lines[i] = lines[pickLine(lines.size())];
                break;
            case 5:
            case 6:
            case 7:
                lines[i] = edgeValue();
                break;
            case 8:
            case 9:
            case 10:
            case 11: {
                std::string& buf = made_.emplace_back(lines[i]);
                const std::size_t was = buf.size();
                buf.resize(was + 16);
                buf.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(buf.data()), was, buf.size()));
                // A line holds no line break.
                buf.erase(std::remove_if(buf.begin(), buf.end(), [](char c) { return c == '\n' || c == '\r'; }),
                          buf.end());
                lines[i] = buf;
                break;
            }
            case 12:
            case 13:
            case 14:
                std::swap(lines[i], lines[near(i, lines.size())]);
                break;
            default:  // the file one line short or long
                if (pick(2) == 0) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
                else lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), edgeValue());
        }
    }

    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(rnd_() % n); }

private:
    std::size_t pickLine(std::size_t count) {
        if (pick(2) == 0) {
            const Field& f = checkedFields()[pick(checkedFields().size())];
            const std::size_t i = f[pick(f.size())];
            if (i < count) return i;
        }
        return pick(count);
    }
    std::size_t near(std::size_t i, std::size_t count) {
        const std::size_t j = i + 1 + pick(4);
        if (pick(2) == 0 && j < count) return j;
        return i >= 1 + 4 ? i - 1 - pick(4) : std::min(j, count - 1);
    }
    // An edge value, or a number of the size of a round, a key or a club.
    std::string_view edgeValue() {
        if (pick(2) == 0) return kEdgeValues[pick(sizeof kEdgeValues / sizeof *kEdgeValues)];
        return made_.emplace_back(" " + std::to_string(pick(pick(2) == 0 ? 20 : 76)) + " ");
    }

    std::minstd_rand rnd_;
    std::deque<std::string> made_;  // a deque keeps the texts where they are
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(decoded(inputLines(std::string_view(reinterpret_cast<const char*>(data), size))));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LineMutator m(seed);
    Views lines = inputLines(bytes);
    // Room for a whole save: a run limited to short inputs gets its edit
    // lists changed byte by byte instead.
    if (isEditList(bytes) && join(lines).size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    // The texts point into data, so the new file is made apart first.
    for (int attempt = 0; attempt < 4; ++attempt) {
        Views edited = lines;
        m.mutate(edited);
        if (std::size_t n = emit(join(edited), data, maxSize)) return n;
    }
    return size;
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2, std::uint8_t* out,
                                                 std::size_t maxOutSize, unsigned int seed) {
    LineMutator m(seed);
    Views a = inputLines(std::string_view(reinterpret_cast<const char*>(data1), size1));
    const Views b = inputLines(std::string_view(reinterpret_cast<const char*>(data2), size2));
    const std::size_t common = std::min(a.size(), b.size());
    if (common == 0) return 0;
    // A run of lines, at the same place in both files, from a single line
    // (one value of another season) to a whole section.
    const std::size_t from = m.pick(common);
    const std::size_t length = 1 + m.pick(std::min<std::size_t>(common - from, std::size_t{1} << m.pick(15)));
    std::copy(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(from + length),
              a.begin() + static_cast<std::ptrdiff_t>(from));
    return emit(join(a), out, maxOutSize);
}
