/*
 * Reads, checks and writes the 1110-line team file: 74 clubs of six lines each, then 222 strikers
 * of three lines each. readInto turns a file into a TeamFileData through readTextFile and
 * parseTeamFile, and gives a user message when the file is oversized, unreadable, missing or
 * malformed. Only after a clean parse does applyIdentity copy the identity fields into the game
 * state, so a failed read leaves g as it was. Variablen also sets club motivation and striker
 * slots, and teamFileLines writes the same fields back in the order they are read.
 */
#include "state/TeamFile.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "base/Random.h"
#include "base/TextFile.h"
#include "state/NumberFormat.h"

namespace frb {

namespace {

// Keeps what follows the last '/', so messages name the file without its folder; "data/teams.txt"
// gives "teams.txt", and a path with no slash comes back whole.
std::string baseName(const std::string& path) {
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// The tens digit (shirt) and the units digit (shorts) must each be 1 to 6: 35 passes, 40 fails on
// the units digit, 70 is above 66, and a negative code fails the digit checks.
bool validKit(Int16 code) {
    int shirt = code / 10, shorts = code % 10;
    return code >= 11 && code <= 66 && shirt >= 1 && shirt <= 6 && shorts >= 1 && shorts <= 6;
}

std::optional<std::string> readInto(const std::string& path, TeamFileData& data) {
    const TextFileRead file = readTextFile(path, kTeamFileLines);
    std::string name = baseName(path);
    if (file.outcome == TextFileRead::Outcome::TooLarge)
        return "Die Teamdatei " + name + " ist beschädigt: Sie ist größer als " +
               std::to_string(kMaxTextFileBytes / (1024 * 1024)) + " MB.";
    if (file.outcome == TextFileRead::Outcome::Unreadable) {
        // A folder of that name, or a file the game may not read, is not "missing".
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) return "Die Teamdatei " + name + " kann nicht gelesen werden.";
        return "Die Teamdatei " + name + " fehlt.";
    }
    // Any other outcome goes to the parser, which also reports a file with too few lines.
    return parseTeamFile(file.lines, data, name);
}

// Indices start at 1, so slot 0 of both tables is not touched here.
void applyIdentity(GameState& g, const TeamFileData& d) {
    for (int k = 1; k <= kClubCount; ++k) {
        Team& t = g.Teams[k];
        const auto& c = d.clubs[k];
        t.Name = c.Name;
        t.Offensive = c.Offensive;
        t.Defensive = c.Defensive;
        t.Heimtrikot = c.Heimtrikot;
        t.Auswaertstrikot = c.Auswaertstrikot;
        t.Wappen = c.Wappen;
    }
    for (int j = 1; j <= kStrikerCount; ++j) {
        Spieler& s = g.Spielerliste[j];
        s.Name = d.strikers[j].Name;
        s.Zusatzwert = d.strikers[j].Zusatzwert;
        s.Teamnummer = d.strikers[j].Teamnummer;
    }
}

}  // namespace

std::optional<std::string> parseTeamFile(const std::vector<std::string>& lines, TeamFileData& out,
                                          const std::string& fileName) {
    const std::string prefix = "Die Teamdatei " + fileName + " ist beschädigt";
    if (static_cast<int>(lines.size()) < kTeamFileLines)
        return prefix + ": Sie hat nur " + std::to_string(lines.size()) + " von " +
               std::to_string(kTeamFileLines) + " Zeilen.";
    // Turns the 0-based line index into the 1-based line number shown to the user.
    auto bad = [&](int lineIndex, const std::string& why) {
        return prefix + " (Zeile " + std::to_string(lineIndex + 1) + "): " + why;
    };
    // Holds the first failure only; each check returns false, and its caller returns err at once,
    // so later lines are not examined.
    std::optional<std::string> err;
    auto whole = [&](int i, Int16& dst) {
        auto v = toInt16(valueOf(lines[i]));
        if (!v) {
            if (!err) err = bad(i, "Die Zahl ist zu groß.");
            return false;
        }
        dst = *v;
        return true;
    };
    // The negated form also rejects NaN, which fails both comparisons.
    auto rating = [&](int i, double& dst) {
        double v = valueOf(lines[i]);
        if (!(v >= 0 && v <= kMaxRating)) {
            if (!err) err = bad(i, "Die Stärke muss zwischen 0 und 16 liegen.");
            return false;
        }
        dst = v;
        return true;
    };
    // out fills as parsing goes, so after a failure it is partly written; callers apply it to g
    // only after nullopt.
    for (int k = 1; k <= kClubCount; ++k) {
        int base = 6 * k - 6;
        auto& c = out.clubs[k];
        c.Name = lines[base];
        if (!rating(base + 1, c.Offensive) || !rating(base + 2, c.Defensive)) return err;
        if (!whole(base + 3, c.Heimtrikot) || !whole(base + 4, c.Auswaertstrikot)) return err;
        if (!validKit(c.Heimtrikot)) return bad(base + 3, "Ungültige Trikotfarben.");
        if (!validKit(c.Auswaertstrikot)) return bad(base + 4, "Ungültige Trikotfarben.");
        c.Wappen = lines[base + 5];
    }
    int perClub[kClubCount + 1] = {};
    for (int j = 1; j <= kStrikerCount; ++j) {
        // Strikers follow the 444 club lines: striker 1 starts at 444, striker 222 at 1107, whose
        // last line is 1109.
        int base = 444 + 3 * j - 3;
        auto& s = out.strikers[j];
        s.Name = lines[base];
        if (!whole(base + 1, s.Zusatzwert) || !whole(base + 2, s.Teamnummer)) return err;
        if (s.Teamnummer < 1 || s.Teamnummer > kClubCount)
            return bad(base + 2, "Die Vereinsnummer muss zwischen 1 und 74 liegen.");
        // Teamnummer was range-checked just above, so it stays within perClub's 75 entries.
        ++perClub[s.Teamnummer];
    }
    for (int k = 1; k <= kClubCount; ++k)
        if (perClub[k] != 3)
            return prefix + ": Der Verein " + std::to_string(k) + " hat " + std::to_string(perClub[k]) +
                   " statt drei Stürmer.";
    // Every club's three strikers stand together, clubs in order: a side
    // handed to a match and the career moves take a club's strikers by
    // position.
    for (int j = 1; j <= kStrikerCount; ++j)
        if (out.strikers[j].Teamnummer != (j + 2) / 3)
            return bad(444 + 3 * j - 1, "Der Stürmer " + std::to_string(j) + " gehört zu Verein " +
                                            std::to_string(out.strikers[j].Teamnummer) + ", an dieser Stelle muss Verein " +
                                            std::to_string((j + 2) / 3) + " stehen.");
    // Reaching here means striker j belongs to club (j+2)/3; for example, strikers 4 to 6 belong
    // to club 2.
    return std::nullopt;
}

// Emits the fields in exactly the order parseTeamFile reads them: ratings through fractionLine,
// whole numbers through wholeLine.
std::vector<std::string> teamFileLines(const GameState& g) {
    std::vector<std::string> lines;
    lines.reserve(kTeamFileLines);
    for (int k = 1; k <= kClubCount; ++k) {
        const Team& t = g.Teams[k];
        lines.push_back(t.Name);
        lines.push_back(fractionLine(t.Offensive));
        lines.push_back(fractionLine(t.Defensive));
        lines.push_back(wholeLine(t.Heimtrikot));
        lines.push_back(wholeLine(t.Auswaertstrikot));
        lines.push_back(t.Wappen);
    }
    for (int j = 1; j <= kStrikerCount; ++j) {
        const Spieler& s = g.Spielerliste[j];
        lines.push_back(s.Name);
        lines.push_back(wholeLine(s.Zusatzwert));
        lines.push_back(wholeLine(s.Teamnummer));
    }
    return lines;
}

// The parsed data stays in its own object until every check has passed.
std::optional<std::string> Variablen(GameState& g, const std::string& path) {
    auto data = std::make_unique<TeamFileData>();
    if (auto err = readInto(path, *data)) return err;
    applyIdentity(g, *data);
    for (int k = 1; k <= kClubCount; ++k) {
        Randomize();
        // Every club starts at motivation 50 whenever the file is loaded this way.
        g.Teams[k].Motivation = 50;
    }
    // Slots go by position alone, whatever club a record names.
    for (int j = 1; j <= kStrikerCount; ++j) g.Spielerliste[j].Stuermernummer = static_cast<Int16>((j - 1) % 3 + 1);
    return std::nullopt;
}

std::optional<std::string> TeamdateiLesen(GameState& g, const std::string& path) {
    auto data = std::make_unique<TeamFileData>();
    if (auto err = readInto(path, *data)) return err;
    applyIdentity(g, *data);
    return std::nullopt;
}

// The path is recorded in g.Dateiname before writing, even if the write then fails.
bool Teamsspeichern(GameState& g, const std::string& path) {
    g.Dateiname = path;
    return writeTextLines(path, teamFileLines(g));
}

}  // namespace frb
