/*
 * Holds the editor's rules apart from its widgets: the kit table, checks for names and crest
 * files, and the EditorSession that carries one club's values between the tables and the screen.
 * Anzeige copies a club out of GameState into the session's pending fields, and uebernehmen writes
 * them back. Until then, edits touch only the session. reload swaps the whole tables from a file
 * and then calls Anzeige. leaveEditor turns the save question's answer into writing the team file
 * or not.
 */
#include "editor/TeamEditor.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/TextFile.h"
#include "match/MatchScreens.h"
#include "state/NumberFormat.h"
#include "state/TeamFile.h"

namespace frb {

const std::array<KitEntry, kKitCount>& kitList() {
    // Built once on first call. Entry k=8, for example, gives shirt 2 and shorts 3: "weiß - rot"
    // with code 23.
    static const std::array<KitEntry, kKitCount> list = [] {
        const char* const colours[6] = {"schwarz", "weiß", "rot", "grün", "blau", "gelb"};
        std::array<KitEntry, kKitCount> l;
        for (int k = 0; k < kKitCount; ++k) {
            const int shirt = 1 + k / 6, shorts = 1 + k % 6;
            l[k] = {std::string(colours[shirt - 1]) + " - " + colours[shorts - 1], 10 * shirt + shorts};
        }
        return l;
    }();
    return list;
}

void normaliseKits(Team& t) {
    // A code 3 becomes 33. A code of 0 stays 0, and any code of 10 or more is left alone.
    if (t.Heimtrikot < 10) t.Heimtrikot = static_cast<Int16>(11 * t.Heimtrikot);
    if (t.Auswaertstrikot < 10) t.Auswaertstrikot = static_cast<Int16>(11 * t.Auswaertstrikot);
}

bool teamFileText(const std::string& utf8) {
    // A character the code page lacks comes back as "?", broken UTF-8 not at all.
    if (fromCp1252(toCp1252(utf8)) != utf8) return false;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Rejects tab, CR, LF and every other ASCII control byte, and DEL.
        if (b < 0x20 || b == 0x7F) return false;
        // U+0080..U+009F, the control characters that Latin-1 keeps there.
        if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) return false;
    }
    return true;
}

std::string crestPicture(const std::string& wappen) {
    // Refuses anything that could name a path outside wappen/: a separator, a drive colon, or the
    // two dot names.
    if (wappen.empty() || wappen == "." || wappen == ".." ||
        wappen.find_first_of("/\\:") != std::string::npos)
        return {};
    return "wappen/" + wappen;
}

bool isCrestFileName(const std::string& name) {
    // Exactly four characters, such as a bare ".bmp", is no file name and is refused.
    if (name.size() <= 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".bmp" || ext == ".gif";
}

std::vector<std::string> crestFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // Any error while opening or stepping ends the scan quietly. A missing folder therefore gives
    // an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only names that crestPicture accepts are offered, so every listed file can also be
        // shown.
        if (it->is_regular_file(ec) && isCrestFileName(name) && crestPicture(name) != "") files.push_back(name);
    }
    // The list is sorted by plain byte order, so upper case sorts before lower case.
    std::sort(files.begin(), files.end());
    return files;
}

const char* reloadFile(Reload which) { return which == Reload::Original ? "teamsorg.txt" : "teams.txt"; }

void EditorSession::Anzeige(GameState& g) {
    Team& t = g.Teams[EditorTeam];
    name = t.Name;
    offText = blankLed(t.Offensive);
    defText = blankLed(t.Defensive);
    wappen = t.Wappen;
    // This runs before the kit codes are copied, so the session always sees two-digit codes, and
    // the table is changed even if nothing is taken over.
    normaliseKits(t);
    heimtrikot = t.Heimtrikot;
    auswaertstrikot = t.Auswaertstrikot;
    // Both arrays are cleared first, so a club with fewer than three strikers leaves 0 indices and
    // empty names behind it.
    EditorStuermer = {};
    stuermer = {};
    int found = 0;
    // EditorStuermer is 1-based, while stuermer is 0-based: the found-th striker goes to
    // EditorStuermer[found] and stuermer[found - 1].
    for (int j = 1; j <= kStrikerCount && found < 3; ++j)
        if (g.Spielerliste[j].Teamnummer == EditorTeam) {
            ++found;
            EditorStuermer[found] = j;
            stuermer[found - 1] = g.Spielerliste[j].Name;
        }
}

void EditorSession::chooseClub(GameState& g, int club) {
    // A club number out of range changes nothing, and the pending values stay.
    if (club < 1 || club > kClubCount) return;
    EditorTeam = club;
    Anzeige(g);
}

void EditorSession::clickRating(bool attack, int box) {
    if (box < 1 || box > kRatingBoxes) return;
    (attack ? offText : defText) = std::to_string(box);
}

int EditorSession::ticks(bool attack) const { return ratingTicks(valueOf(attack ? offText : defText)); }

void EditorSession::uebernehmen(GameState& g) const {
    Team& t = g.Teams[EditorTeam];
    // The caption's value: a rating nobody clicked goes back as it was, fraction included.
    t.Offensive = valueOf(offText);
    t.Defensive = valueOf(defText);
    t.Name = name;
    t.Wappen = wappen;
    t.Heimtrikot = static_cast<Int16>(heimtrikot);
    t.Auswaertstrikot = static_cast<Int16>(auswaertstrikot);
    for (int i = 1; i <= 3; ++i)
        if (EditorStuermer[i] != 0) g.Spielerliste[EditorStuermer[i]].Name = stuermer[i - 1];
}

std::string EditorSession::reload(GameState& g, Reload which, const std::string& path) {
    // The reader replaces the tables only when the whole file is sound, so a
    // bad file leaves every club, striker and pending value as it was.
    if (auto err = TeamdateiLesen(g, path)) {
        loadError = *err;
        return "Fehler beim Laden!";
    }
    // Only after a sound read are the error cleared and the club shown again. Pending values are
    // then dropped for the new table values.
    loadError.clear();
    Anzeige(g);
    return which == Reload::Original ? "Original-Daten geladen" : "Alle Daten zurückgesetzt";
}

Leave leaveEditor(GameState& g, const std::string& answer, const std::string& path) {
    // Answers are matched exactly, so "ok" or "nein" in lower case keeps the editor open.
    if (answer == "NEIN") return Leave::Close;
    if (answer != "OK") return Leave::Stay;
    return Teamsspeichern(g, path) ? Leave::Close : Leave::SaveFailed;
}

}  // namespace frb
