/*
 * Reads the league fixture templates from disk, checks them, and turns their lines into pairings
 * for the fixture screen and for the league's next matchday. splanLaden is the only way to a
 * template: it takes the file's state with stat, returns a kept copy when that state is unchanged,
 * else reads the bytes up to a size limit, splits them into lines, runs splanPruefen and may keep
 * the result in a small list. spielplanZeileLesen and SpielplanSpielen both load through
 * splanLaden. spielplanAnzeige only decodes the line already held in Spielplanzeile, so a read for
 * the matchday on display must come first. SpielplanSpielen checks the league set-up, the matchday
 * range and the user's key number before it writes any state.
 */
#include "league/Spielplan.h"

#include "match/Match.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include <sys/stat.h>

#include "league/LigaText.h"

namespace frb {
namespace league {

namespace {

// A template is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kMaxTemplateBytes = 1 << 16;

// Pads the size to three digits: 4 gives "SPLAN.004" and 16 gives "SPLAN.016".
std::string splanName(int n) {
    std::string z = std::to_string(n);
    return n > 9 ? "SPLAN.0" + z : "SPLAN.00" + z;
}

std::string fehlerhaft(const std::string& name, const std::string& was) {
    return "Die Spielplanvorlage " + name + " ist fehlerhaft: " + was;
}

// What tells, without reading it, that a file on disk may hold other bytes
// than before: another file put in its place, another size, a write (the
// modification and the change time).
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    // All seven fields must match. A replaced file (device or inode), a new size, or either time
    // differing after seen(), down to the nanosecond when no step is set, makes a kept template
    // stale.
    bool operator==(const FileState& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// Defaults to step 0 and age 0, so seen() passes times through unchanged until setTemplateTimes is
// called.
TemplateTimes gTimes;

// Moves a time back by age seconds, then, with a step, rounds the seconds down to a multiple of
// step and drops the nanoseconds. Example with step 2 and age 0: 1001.7 s becomes 1000.0 s.
timespec seen(timespec t) {
    t.tv_sec -= gTimes.age;
    if (gTimes.step > 0) t = timespec{t.tv_sec - t.tv_sec % gTimes.step, 0};
    return t;
}

// Returns nullopt when stat fails, for example when the file is missing. splanLaden then neither
// uses nor keeps a copy, but still tries to open the file so that it can report its own message.
std::optional<FileState> fileState(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileState{st.st_dev, st.st_ino, st.st_size, seen(st.st_mtim), seen(st.st_ctim)};
}

// Every league matchday and every champions league day reads its template:
// reading and checking it each time was the most part of a season's work.
// A template that passed the check is kept with its file's state and read
// again only once the file has changed, so a template broken in mid-season
// is still told on its next matchday. The rules run on the one thread of
// the game, so the list needs no lock.
struct CheckedTemplate {
    // The path and the size n together identify a kept entry; state is the one taken before the
    // read.
    std::string path;
    int n = 0;
    FileState state;
    // Holds exactly the n - 1 checked lines, because splanLaden trims the list before it keeps it.
    std::vector<std::string> lines;
};
std::vector<CheckedTemplate> gTemplates;
// When the list is full, the entry at the front, the oldest one added, is dropped to make room.
constexpr std::size_t kMaxTemplates = 16;

// A file's times may move in coarse steps: another write within the same
// step may leave size and times as they were. A file changed that recently
// is not kept, only read afresh, until it is older than any such step. The
// change time tells: a copy that keeps its old modification time, or a tool
// that sets it back, cannot set the change time back.
bool changedJustNow(const FileState& d) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // A change time at most two seconds before now, or later than now, counts as just changed.
    // With now at 1000 s, 998 s is just changed and 997 s is not. The time is the one after
    // seen(), so an age setting makes a file look older.
    return d.changed.tv_sec >= now.tv_sec - 2;
}

}  // namespace

// Affects only file states taken afterwards; entries kept under the earlier setting are compared
// against states computed under the new one.
void setTemplateTimes(TemplateTimes times) { gTimes = times; }

// Accepts 4, 6, 8, …, 18; odd sizes and sizes outside the range get no template.
bool ligaGroesseGueltig(int n) { return n >= kMinTeams && n <= kMaxTeams && n % 2 == 0; }

std::string splanDatei(const std::string& ordner, int n) {
    std::string pfad = ordner;
    // Adds the slash only when needed, so "a" and "a/" both give "a/splan/…"; an empty folder
    // gives the relative "splan/…".
    if (!pfad.empty() && pfad.back() != '/') pfad += '/';
    return pfad + "splan/" + splanName(n);
}

SpieltagZeile spieltagZeile(int m, int n) {
    if (m < n) return {m, false};
    return {m - n + 1, true};
}

// Blanks that are skipped count toward the two characters. " 7" gives 7, "-3" gives -3, "1x" gives
// 1, and "  " or "ab" give 0. splanPruefen rejects 0 and negatives through its 1..n check.
int schluesselzahl(const std::string& zeile, std::size_t pos) {
    const std::size_t ende = pos + 2;
    std::size_t i = pos;
    auto zeichen = [&](std::size_t k) { return k < zeile.size() ? zeile[k] : ' '; };
    while (i < ende && (zeichen(i) == ' ' || zeichen(i) == '\t')) ++i;
    int vorzeichen = 1;
    if (i < ende && (zeichen(i) == '-' || zeichen(i) == '+')) {
        if (zeichen(i) == '-') vorzeichen = -1;
        ++i;
    }
    int wert = 0;
    while (i < ende && zeichen(i) >= '0' && zeichen(i) <= '9') {
        wert = wert * 10 + (zeichen(i) - '0');
        ++i;
    }
    return vorzeichen * wert;
}

// Pairing i reads its fields at 0-based positions 6i-6 and 6i-3: i = 1 reads 0 and 3, i = 2 reads
// 6 and 9.
std::vector<Paarung> paarungenAusZeile(const std::string& zeile, int n, bool getauscht) {
    std::vector<Paarung> p;
    p.reserve(n / 2);
    for (int i = 1; i <= n / 2; ++i) {
        int a = schluesselzahl(zeile, static_cast<std::size_t>(6 * i - 6));
        int b = schluesselzahl(zeile, static_cast<std::size_t>(6 * i - 3));
        p.push_back(getauscht ? Paarung{b, a} : Paarung{a, b});
    }
    return p;
}

// Empty lines in the middle are kept: "a\n\nb" gives {"a", "", "b"}. A final line end adds no
// empty line, and empty text gives no lines. A lone CR followed by another CR ends two lines.
std::vector<std::string> zeilenAusText(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find_first_of("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang));
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + (text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1);
    }
    return zeilen;
}

std::string splanPruefen(const std::vector<std::string>& zeilen, int n, const std::string& name) {
    if (!ligaGroesseGueltig(n))
        return "Für " + std::to_string(n) + " Mannschaften gibt es keinen Spielplan.";
    const int tage = n - 1;
    if (static_cast<int>(zeilen.size()) < tage)
        return fehlerhaft(name, "Sie enthält nur " + std::to_string(zeilen.size()) + " von " +
                                    std::to_string(tage) + " Spieltagen.");
    // The last pairing's away field ends at character 6(n/2) - 1, so the separator after it may be
    // absent. n = 4 needs 11 characters.
    const std::size_t mindestLaenge = static_cast<std::size_t>(6 * (n / 2) - 1);
    // Line on which each pair of clubs met first, 0 while they have not met.
    int getroffen[kMaxTeams + 1][kMaxTeams + 1] = {};
    for (int l = 1; l <= tage; ++l) {
        const std::string& zeile = zeilen[static_cast<std::size_t>(l - 1)];
        const std::string zeileText = "Zeile " + std::to_string(l);
        if (zeile.size() < mindestLaenge) return fehlerhaft(name, zeileText + " ist zu kurz.");
        // Reset for each line, so a key may appear on every line but only once within one line.
        bool gesehen[kMaxTeams + 1] = {};
        for (const Paarung& p : paarungenAusZeile(zeile, n, false)) {
            for (int k : {p.heim, p.gast}) {
                if (k < 1 || k > n)
                    return fehlerhaft(name, zeileText + " enthält die ungültige Schlüsselzahl " +
                                                std::to_string(k) + ".");
                if (gesehen[k])
                    return fehlerhaft(name, "In " + zeileText + " steht die Schlüsselzahl " +
                                                std::to_string(k) + " mehrfach.");
                gesehen[k] = true;
            }
            // The pair is stored under (smaller, larger), so 3-5 and 5-3 share a cell and a
            // rematch is caught whatever its sides. With n - 1 lines that each hold every key
            // once, this makes every one of the n(n-1)/2 pairs meet exactly once.
            int& erste = getroffen[std::min(p.heim, p.gast)][std::max(p.heim, p.gast)];
            if (erste != 0)
                return fehlerhaft(name, "Die Paarung " + std::to_string(p.heim) + " - " +
                                            std::to_string(p.gast) + " steht in Zeile " +
                                            std::to_string(erste) + " und in " + zeileText + ".");
            erste = l;
        }
    }
    return {};
}

std::string splanLaden(const std::string& ordner, int n, std::vector<std::string>& zeilen) {
    // Cleared first, so every failure return leaves zeilen empty.
    zeilen.clear();
    if (!ligaGroesseGueltig(n))
        return "Für " + std::to_string(n) + " Mannschaften gibt es keinen Spielplan.";
    const std::string name = splanName(n);
    const std::string path = splanDatei(ordner, n);
    // Taken before the read: a file that changes meanwhile is read again next time.
    const std::optional<FileState> state = fileState(path);
    auto known = std::find_if(gTemplates.begin(), gTemplates.end(),
                                [&](const CheckedTemplate& v) { return v.path == path && v.n == n; });
    // The kept copy is used only when stat succeeded and the state is identical.
    if (state && known != gTemplates.end() && known->state == *state) {
        zeilen = known->lines;
        return {};
    }
    // A stale entry is removed before the read, so a read or check that now fails leaves no old
    // copy to be served later.
    if (known != gTemplates.end()) gTemplates.erase(known);

    std::ifstream f(path, std::ios::binary);
    if (!f) return "Die Spielplanvorlage " + name + " wurde nicht gefunden.";
    std::string text;
    char puffer[4096];
    // Stops as soon as the text passes the limit, so at most one buffer beyond it is read. A
    // longer file is then rejected as too large without being read to its end.
    while (f && text.size() <= kMaxTemplateBytes) {
        f.read(puffer, sizeof puffer);
        text.append(puffer, static_cast<std::size_t>(f.gcount()));
    }
    // bad() marks a real read error. The short read at end of file sets only eof and fail, which
    // end the loop normally.
    if (f.bad()) return "Die Spielplanvorlage " + name + " konnte nicht gelesen werden.";
    if (text.size() > kMaxTemplateBytes) return fehlerhaft(name, "Die Datei ist zu groß.");
    std::vector<std::string> gelesen = zeilenAusText(text);
    std::string fehler = splanPruefen(gelesen, n, name);
    if (!fehler.empty()) return fehler;
    // Drops the lines after n - 1, which the check ignored, so callers and kept entries hold
    // exactly the matchday lines.
    gelesen.resize(static_cast<std::size_t>(n - 1));
    // A template that is missing a state, or was changed within the last seconds, is returned but
    // not kept, so it is read again next time.
    if (state && !changedJustNow(*state)) {
        if (gTemplates.size() >= kMaxTemplates) gTemplates.erase(gTemplates.begin());
        gTemplates.push_back({path, n, *state, gelesen});
    }
    zeilen = std::move(gelesen);
    return {};
}


}  // namespace league

namespace {

// Checks the league set-up that the template's key numbers index into.
std::string ligaPruefen(const GameState& g) {
    // Key numbers in the template index Ligateams from 1 to n, and SpielplanSpielen looks up clubs
    // through them, so every one of those slots must hold a club index.
    const int n = g.AnzahlTeams;
    if (!league::ligaGroesseGueltig(n))
        return "Für " + std::to_string(n) + " Mannschaften gibt es keinen Spielplan.";
    if (g.AnzahlRunden != 1 && g.AnzahlRunden != 2)
        return "Die Saison hat eine ungültige Anzahl von Runden (" + std::to_string(g.AnzahlRunden) + ").";
    for (int k = 1; k <= n; ++k)
        if (g.Ligateams[k] < 1 || g.Ligateams[k] > kClubCount)
            return "Die Liga ist nicht vollständig besetzt: Schlüsselzahl " + std::to_string(k) +
                   " hat keinen Verein.";
    return {};
}

}  // namespace

namespace league {

void spielplanOeffnen(GameState& g) {
    // Example: after matchday 5 in play mode the screen opens on 6; outside play mode it opens on
    // 5, and on 1 when nothing has been played yet.
    if (g.LigaSpieltagAktiv == kTrue)
        g.SpielplanSpieltag = static_cast<Int16>(g.LigaSpieltag + 1);
    else
        g.SpielplanSpieltag = g.LigaSpieltag == 0 ? Int16{1} : g.LigaSpieltag;
}

void spielplanBlaettern(GameState& g, int richtung) {
    // With n = 18 and two rounds the last matchday is 34: paging forward from 34 gives 1, and
    // paging back from 1 gives 34. Any richtung that is not negative pages forward.
    const int letzter = std::max(1, (g.AnzahlTeams - 1) * g.AnzahlRunden);
    int s = g.SpielplanSpieltag + (richtung < 0 ? -1 : 1);
    if (s < 1) s = letzter;
    if (s > letzter) s = 1;
    g.SpielplanSpieltag = static_cast<Int16>(s);
}

std::string spielplanZeileLesen(GameState& g, const std::string& ordner, int m) {
    const int n = g.AnzahlTeams;
    std::vector<std::string> zeilen;
    std::string fehler = splanLaden(ordner, n, zeilen);
    if (!fehler.empty()) return fehler;
    const SpieltagZeile z = spieltagZeile(m, n);
    // Checked after loading, so a template fault is reported before a bad matchday is. The bound
    // is the template's, matchday 2n - 2, and AnzahlRunden is not consulted. Spielplanzeile is
    // written only when both checks pass.
    if (m < 1 || z.zeile > n - 1) return "Den " + std::to_string(m) + ". Spieltag gibt es im Spielplan nicht.";
    g.Spielplanzeile = zeilen[static_cast<std::size_t>(z.zeile - 1)];
    return {};
}

std::string infoZeile(const Team& t) {
    return "Platz:" + blankLed(static_cast<int>(t.Platz)) + "  Off:" + blankLed(t.Offensive) +
           "  Def:" + blankLed(t.Defensive);
}

SpielplanAnzeige spielplanAnzeige(const GameState& g, bool zeileGelesen) {
    SpielplanAnzeige a;
    const int n = g.AnzahlTeams;
    const int s = g.SpielplanSpieltag;
    const int l = g.LigaSpieltag;
    // The title is set before any check, so it is filled even for an invalid league size.
    a.titel = blankLed(s) + ". Spieltag";
    if (!ligaGroesseGueltig(n)) return a;
    const bool aktiv = g.LigaSpieltagAktiv == kTrue;
    // Only the matchday right after the last one played, and only in play mode, offers "spielen"
    // and the info lines.
    const bool naechster = aktiv && s == l + 1;
    a.spielen = naechster;
    if (!zeileGelesen) return a;
    // Results are read only for matchdays the table can hold.
    auto gespeichert = [](int m) { return m >= 1 && m <= 34; };
    // Gives 0 for a key outside 1..n or an empty slot, leaving that side's name, info and picture
    // empty.
    auto verein = [&](int k) { return k >= 1 && k <= n && g.Ligateams[k] >= 1 && g.Ligateams[k] <= kClubCount
                                          ? static_cast<int>(g.Ligateams[k]) : 0; };
    // The second half, s >= n, swaps sides, in the same way as spieltagZeile.
    const std::vector<Paarung> paare = paarungenAusZeile(g.Spielplanzeile, n, s >= n);
    for (int i = 1; i <= n / 2; ++i) {
        SpielplanReihe r;
        r.paarung = i;
        r.heimVerein = verein(paare[static_cast<std::size_t>(i - 1)].heim);
        r.gastVerein = verein(paare[static_cast<std::size_t>(i - 1)].gast);
        if (r.heimVerein) r.heimName = g.Teams[r.heimVerein].Name;
        if (r.gastVerein) r.gastName = g.Teams[r.gastVerein].Name;
        // A played matchday shows its stored goals by pairing position i, with [1] home and [2]
        // away.
        if (s <= l && gespeichert(s)) {
            r.torSichtbar = true;
            r.tor1 = std::to_string(g.Ligaergebnisse[s][i][1]);
            r.tor2 = std::to_string(g.Ligaergebnisse[s][i][2]);
        }
        // f is the first-leg matchday on the same template line: with n = 6, s = 8 gives f = 3. A
        // first leg of 2:1 is shown as "(1" and "2)". Both branches need naechster, so s = l + 1
        // and the stored-result branch above cannot also apply.
        const int f = s - n + 1;
        if (s >= n && naechster && gespeichert(f)) {
            // The left club is at home now and was the away side of the first leg.
            r.torSichtbar = true;
            r.tor1 = "(" + std::to_string(g.Ligaergebnisse[f][i][2]);
            r.tor2 = std::to_string(g.Ligaergebnisse[f][i][1]) + ")";
        }
        if (naechster) {
            r.infoSichtbar = true;
            if (r.heimVerein) {
                r.info1 = infoZeile(g.Teams[r.heimVerein]);
                r.bild1 = motivationsBild(g.Teams[r.heimVerein].Motivation);
            }
            if (r.gastVerein) {
                r.info2 = infoZeile(g.Teams[r.gastVerein]);
                r.bild2 = motivationsBild(g.Teams[r.gastVerein].Motivation);
            }
        }
        a.reihen.push_back(std::move(r));
    }
    const std::string eigener =
        g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount ? g.Teams[g.EigenesTeam].Name : std::string();
    eigeneZuerst(a.reihen, eigener);
    return a;
}

}  // namespace league

std::string SpielplanLaden(GameState& g, const std::string& ordner) {
    // Reads the line of the matchday on display.
    return league::spielplanZeileLesen(g, ordner, g.SpielplanSpieltag);
}

std::string SpielplanLaden2(GameState& g, const std::string& ordner) {
    // Reads the line of the last matchday played; before the first matchday, LigaSpieltag 0 gets
    // the "gibt es nicht" message.
    return league::spielplanZeileLesen(g, ordner, g.LigaSpieltag);
}

std::string SpielplanSpielen(GameState& g, const std::string& ordner) {
    std::string fehler = ligaPruefen(g);
    if (!fehler.empty()) return fehler;
    const int n = g.AnzahlTeams;
    // The next matchday must be 1..letzter. With n = 18 and two rounds, letzter is 34, so
    // LigaSpieltag must be between 0 and 33.
    const int letzter = (n - 1) * g.AnzahlRunden;
    if (g.LigaSpieltag < 0 || g.LigaSpieltag >= letzter)
        return "Alle Spieltage der Saison sind bereits gespielt.";
    if (g.EigeneSchluesselzahl < 1 || g.EigeneSchluesselzahl > n)
        return "Die eigene Mannschaft hat keine gültige Schlüsselzahl in der Liga.";

    std::vector<std::string> zeilen;
    fehler = league::splanLaden(ordner, n, zeilen);
    if (!fehler.empty()) return fehler;

    const int spieltag = g.LigaSpieltag + 1;
    const SpieltagZeile z = league::spieltagZeile(spieltag, n);
    // The range check above keeps spieltag at most 2(n - 1), so z.zeile lies within 1..n - 1 and
    // indexes the loaded lines.
    const std::string& zeile = zeilen[static_cast<std::size_t>(z.zeile - 1)];
    const std::vector<Paarung> paarungen = league::paarungenAusZeile(zeile, n, z.getauscht);

    int treffer = 0;
    Paarung eigene;
    // Counts the pairings that contain the user's key; eigene keeps the last one found.
    for (const Paarung& p : paarungen) {
        if (p.heim == g.EigeneSchluesselzahl || p.gast == g.EigeneSchluesselzahl) {
            ++treffer;
            eigene = p;
        }
    }
    if (treffer != 1)
        return "Die eigene Mannschaft steht nicht genau einmal im Spielplan des " +
               std::to_string(spieltag) + ". Spieltags.";

    // Everything is known to be sound: now the matchday advances.
    g.LigaSpieltag = static_cast<Int16>(spieltag);
    g.SaisonkalenderPosition = static_cast<Int16>(g.SaisonkalenderPosition + 1);
    g.Spielplanzeile = zeile;
    for (int i = 1; i <= n / 2; ++i) {
        g.LigaPaarungen[i][1] = static_cast<Int16>(paarungen[static_cast<std::size_t>(i - 1)].heim);
        g.LigaPaarungen[i][2] = static_cast<Int16>(paarungen[static_cast<std::size_t>(i - 1)].gast);
    }
    g.EigenesSpielHeim = static_cast<Int16>(eigene.heim);
    g.EigenesSpielGast = static_cast<Int16>(eigene.gast);
    // 1 when the user's club plays at home, 2 when it plays away.
    g.EigeneSeite = eigene.heim == g.EigeneSchluesselzahl ? 1 : 2;
    g.HeimNr = g.EigenesSpielHeim;
    g.GastNr = g.EigenesSpielGast;
    // The key numbers come from a checked template and are within 1..n, and ligaPruefen has
    // checked those Ligateams slots.
    g.AktuellesSpiel[1] = spielteamFromClub(g, g.Ligateams[g.HeimNr]);
    g.AktuellesSpiel[2] = spielteamFromClub(g, g.Ligateams[g.GastNr]);
    // 1 marks a league match.
    g.Wettbewerb = 1;
    return {};
}

}  // namespace frb
