#pragma once
// The team file: identity of the 74 clubs and 222 strikers, 1110 lines.
#include <optional>
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

constexpr int kTeamFileLines = 1110;

// Reads "teams.txt" into the club and striker tables. Nothing in g changes
// unless the whole file is sound. nullopt on success, otherwise the message
// to show the user. A file larger than kMaxTextFileBytes is refused unread;
// lines after the 1110th are left unread.
std::optional<std::string> Variablen(GameState& g, const std::string& path = "teams.txt");

// The team editor's reset: the same identity fields, but motivation and
// striker slots are left alone.
std::optional<std::string> TeamdateiLesen(GameState& g, const std::string& path);

// Writes the identity fields back; replaces the old file only when complete.
bool Teamsspeichern(GameState& g, const std::string& path = "teams.txt");

// The parts behind the three routines, usable without any file.
struct TeamFileData {
    struct Club {
        std::string Name;
        double Offensive = 0;
        double Defensive = 0;
        Int16 Heimtrikot = 0;
        Int16 Auswaertstrikot = 0;
        std::string Wappen;
    };
    struct Striker {
        std::string Name;
        Int16 Zusatzwert = 0;
        Int16 Teamnummer = 0;
    };
    Club clubs[kClubCount + 1];
    Striker strikers[kStrikerCount + 1];
};

// Parses and checks the lines; nullopt on success. fileName only names the
// file in the message.
std::optional<std::string> parseTeamFile(const std::vector<std::string>& lines, TeamFileData& out,
                                          const std::string& fileName = "teams.txt");
std::vector<std::string> teamFileLines(const GameState& g);

// A rating above this could give a side more chances than a match has room
// for: a drawn count is floor(r x rating) + 1, plus at most 4 from home
// advantage, tactic and motivation, against 20 places.
constexpr double kMaxRating = 16.0;

}  // namespace frb
