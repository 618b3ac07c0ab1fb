#pragma once
// The team editor's rules: the kit list, what the editor shows of a club,
// the values the user has not taken over yet, the two reloads and what
// leaving does with the answer to "Daten speichern?". No Qt here.
#include <array>
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

// Both kit lists: entry k (0..35) is shirt colour 1 + k / 6 with shorts
// colour 1 + k % 6, code 10 x shirt + shorts, from "schwarz - schwarz" (11)
// to "gelb - gelb" (66).
constexpr int kKitCount = 36;
struct KitEntry {
    std::string text;
    int code;
};
const std::array<KitEntry, kKitCount>& kitList();

// A one-digit kit code d stands for dd (older team files wrote one digit
// for a kit of one colour). Writes the table at once.
void normaliseKits(Team& t);

// What a name or crest box may hold: one line of characters that the team
// file (Windows-1252) can store. A line break would shift every later line
// of the file.
bool teamFileText(const std::string& utf8);

// Crest pictures live in wappen/ and are never read from elsewhere: a name
// that leaves the folder gives an empty path, which shows no picture.
std::string crestPicture(const std::string& wappen);
// The crest file list shows the *.bmp and *.gif files, the extension in any case.
bool isCrestFileName(const std::string& name);
std::vector<std::string> crestFiles(const std::string& folder);

enum class Reload { LastSaved, Original };
// "teams.txt" or "teamsorg.txt", in the current folder where the start-up
// reader finds the team file and "OK" writes it.
const char* reloadFile(Reload which);

// The club the editor shows and the values its controls hold until
// "übernehmen" takes them over into the tables.
struct EditorSession {
    int EditorTeam = 1;
    // Elements 1..3: the Spielerliste indices of the club's first three
    // strikers; 0 where the club has no such striker.
    std::array<int, 4> EditorStuermer{};

    std::string name;
    std::string offText;  // the captions of the rating values
    std::string defText;
    std::string wappen;
    int heimtrikot = 0;
    int auswaertstrikot = 0;
    std::array<std::string, 3> stuermer;

    // Why the last reload was refused (empty after a sound one).
    std::string loadError;

    // Shows the club EditorTeam from the tables, dropping pending values;
    // normalises its kits in the table on the way.
    void Anzeige(GameState& g);
    void chooseClub(GameState& g, int club);
    // A click on box 1..8 of a rating row: the rating becomes that whole number.
    void clickRating(bool attack, int box);
    int ticks(bool attack) const;
    // Writes the pending values of the shown club into the tables.
    void uebernehmen(GameState& g) const;
    // Replaces every club and striker from the file when the whole file is
    // sound and shows the club again; otherwise changes nothing. Returns
    // the notice to show.
    std::string reload(GameState& g, Reload which, const std::string& path);
    std::string reload(GameState& g, Reload which) { return reload(g, which, reloadFile(which)); }
};

// The answer to "Daten speichern?": "OK" writes the team file and leaves,
// unless the write failed; "NEIN" leaves; anything else stays.
enum class Leave { Close, Stay, SaveFailed };
Leave leaveEditor(GameState& g, const std::string& answer, const std::string& path = "teams.txt");

}  // namespace frb
