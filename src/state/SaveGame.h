#pragma once
// The save game: the whole state of a running season, 17206 lines.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/TextFile.h"
#include "state/GameState.h"

namespace frb {

constexpr int kSaveGameLines = 17206;
// A save is some 120 KB. The reader refuses a file larger than the limit of
// every text file of the game unread, and the writer refuses to write one.
constexpr std::size_t kMaxSaveGameBytes = kMaxTextFileBytes;

// Writes the save game to path; the old file of that name is replaced only
// once the new one is complete. A state whose file the reader would refuse
// is not written at all. On failure the old file stays and *error (when
// given) says why; a refused state's message names the field as the
// reader's does.
bool SpielstandSchreiben(const GameState& g, const std::string& path, std::string* error);

// Reads a save game. The file is checked whole before anything in g changes:
// every value in its range, and the values that belong together consistent
// (league, calendar, drawn ties, groups, career). On success every saved
// value is replaced, Dateiname becomes path and SpieldatenGeaendert is
// cleared, and so are the being-played flags of the league, the national and
// the European cup and the three new-draw marks (the game goes on at the
// hub); everything else the file does not hold keeps its value. On refusal g
// is untouched and *error holds the message, which names the field.
// A game to be played on is loaded by SpielstandLaden (season/LoadGame.h),
// which adds what the rules owe it; the load screen then closes Hauptmenu,
// opens Saisonmenu, and Tabelle on top of it when LigaAktiv is true.
bool SpielstandLesen(GameState& g, const std::string& path, std::string* error);

// The save routine: writes Spielstandname + ".frb" in the current folder,
// sets Dateiname, SpeichernFehler and SpeichernFertig. The caller shows the
// failure message ("Fehler beim Speichern!" / "Fehler beim Auto-Speichern!")
// with *error (when given), which says why, or stays empty for a name the
// routine does not write.
bool SpielstandSpeichern(GameState& g, std::string* error = nullptr);

// A name the save screen may use: not empty, no folder parts, no control
// characters, no leading "." (the file would be hidden from the load list),
// and short enough that the file and its temporary twin fit the file system.
constexpr std::size_t kSaveSuffixLength = 4;  // ".frb"
bool isValidSaveName(const std::string& name);

// The parts behind the routines, usable without any file.
std::vector<std::string> saveGameLines(const GameState& g);
// Reads lines into g only when they are sound; nullopt on success, else the message.
std::optional<std::string> applySaveGameLines(GameState& g, const std::vector<std::string>& lines,
                                              const std::string& fileName);

}  // namespace frb
