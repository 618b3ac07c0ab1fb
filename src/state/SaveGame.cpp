#include "state/SaveGame.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "league/AufAbstieg.h"
#include "platform/base/TextFile.h"
#include "state/NumberFormat.h"
#include "state/TeamFile.h"

namespace frb {

namespace {

constexpr int kAny16Lo = -32768;
constexpr int kAny16Hi = 32767;
constexpr double kAnyLo = -std::numeric_limits<double>::max();
constexpr double kAnyHi = std::numeric_limits<double>::max();

// One walk over the file's layout, shared by the writer and the reader so the
// two can never disagree on the order. G is GameState or const GameState.
// The ranges matter only to the reader: every value that later indexes a
// table is held to the table's bounds.
template <class IO, class G>
void layout(IO& io, G& g) {
    // A: clubs 1..74
    for (int k = 1; k <= kClubCount; ++k) {
        auto& t = g.Teams[k];
        io.text(t.Name);
        io.frac(t.Offensive, 0, kMaxRating);
        io.frac(t.Defensive, 0, kMaxRating);
        io.whole(t.Heimtrikot, 11, 66);
        io.whole(t.Auswaertstrikot, 11, 66);
        io.text(t.Wappen);
        io.whole(t.Listenplatz, 0, kClubCount);
        io.text(t.Verlauf);
        io.whole(t.Liga, 0, 2);
        io.yesno(t.Absteiger);
        io.yesno(t.Aufsteiger);
        io.whole(t.Platz, 0, 18);
        io.whole(t.Vorplatz, 0, 18);
        io.whole(t.Punkte);
        io.whole(t.Tore);
        io.whole(t.Gegentore);
        io.whole(t.Tordifferenz);
        io.whole(t.Siege);
        io.whole(t.Niederlagen);
        io.whole(t.Unentschieden);
        io.yesno(t.ImPokal);
        io.yesno(t.PokalGelost);
        io.yesno(t.ImEPokal);
        io.yesno(t.EPokalGelost);
        io.yesno(t.EPokalStartrecht);
        io.yesno(t.Meister);
        io.yesno(t.Pokalsieger);
        io.yesno(t.EPokalsieger);
        io.yesno(t.CPokalsieger);
        io.whole(t.Saisonziel, 0, 18);
        io.whole(t.Motivation);
        io.yesno(t.ImCPokal);
        io.whole(t.CPokalLosnummer, 0, 32);
        io.whole(t.GruppenPlatz, 0, 4);
        io.whole(t.GruppenVorplatz, 0, 4);
        io.whole(t.GruppenPunkte);
        io.whole(t.GruppenTore);
        io.whole(t.GruppenGegentore);
        io.whole(t.GruppenTordifferenz);
        io.whole(t.GruppenSiege);
        io.whole(t.GruppenNiederlagen);
        io.whole(t.GruppenUnentschieden);
        io.text(t.GruppenVerlauf);
        io.whole(t.Gruppe, 0, 8);
        io.whole(t.Gruppenposition, 0, 4);
        io.yesno(t.CPokalGelost);
        io.yesno(t.CPokalStartrecht);
        io.whole(t.AuswaertsPlatz, 0, 18);
        io.whole(t.AuswaertsVorplatz, 0, 18);
        io.whole(t.AuswaertsPunkte);
        io.whole(t.AuswaertsTore);
        io.whole(t.AuswaertsGegentore);
        io.whole(t.AuswaertsTordifferenz);
        io.whole(t.AuswaertsSiege);
        io.whole(t.AuswaertsNiederlagen);
        io.whole(t.AuswaertsUnentschieden);
        io.text(t.AuswaertsVerlauf);
        io.whole(t.HeimPlatz, 0, 18);
        io.whole(t.HeimVorplatz, 0, 18);
        io.whole(t.HeimPunkte);
        io.whole(t.HeimTore);
        io.whole(t.HeimGegentore);
        io.whole(t.HeimTordifferenz);
        io.whole(t.HeimSiege);
        io.whole(t.HeimNiederlagen);
        io.whole(t.HeimUnentschieden);
        io.text(t.HeimVerlauf);
    }
    // B: season options
    io.text(g.Saisonname);
    io.yesno(g.LigaAktiv);
    io.yesno(g.PokalAktiv);
    io.yesno(g.EPokalAktiv);
    io.whole(g.AnzahlTeams, 0, 18);
    io.whole(g.AnzahlRunden, 0, 2);
    io.whole(g.AnzahlSpieltage, 0, 34);
    io.whole(g.LigaAbstand);
    io.whole(g.SaisonkalenderLaenge, 0, 59);
    io.whole(g.SaisonkalenderPosition, 0, 59);
    io.whole(g.EigenesTeam, 0, kClubCount);
    io.whole(g.EigeneSchluesselzahl, 0, 18);
    // C
    for (int i = 0; i <= 18; ++i)
        for (int j = 1; j <= 2; ++j) {
            io.whole(g.LigaPaarungen[i][j], 0, 18);
            io.whole(g.Spieltagstore[i][j]);
        }
    // D
    for (int m = 1; m <= 34; ++m)
        for (int i = 1; i <= 18; ++i)
            for (int s = 1; s <= 2; ++s) io.whole(g.Ligaergebnisse[m][i][s]);
    // E
    io.whole(g.LigaSpieltag, 0, 34);
    io.text(g.Spielplanzeile);
    // F: clubs 0..36 only; the foreign clubs play no league
    for (int k = 0; k <= 36; ++k)
        for (int m = 1; m <= 34; ++m) {
            io.text(g.Teams[k].Ergebniszeilen[m]);
            io.whole(g.Teams[k].Platzverlauf[m], 0, 18);
        }
    // G: national cup
    io.pokalRunde(g);
    io.reserveClub(g.PokalReserveZahl);
    io.text(g.PokalReserveText);
    io.whole(g.PokalTermin);
    io.yesno(g.PokalAusgelost);
    io.yesno(g.PokalErsteHaelfte);
    io.whole(g.PokalAbstand);
    io.yesno(g.PokalBeendet);
    // H, I, J
    for (int t = 0; t <= 16; ++t)
        for (int s = 1; s <= 2; ++s) io.whole(g.PokalPaarungen[t][s], 0, kClubCount);
    for (int i = 0; i <= 18; ++i)
        for (int s = 1; s <= 2; ++s) io.whole(g.PokalReserveA[i][s]);
    for (int m = 1; m <= 34; ++m)
        for (int i = 1; i <= 18; ++i)
            for (int s = 1; s <= 2; ++s) io.whole(g.PokalReserveB[m][i][s]);
    // K
    for (int r = 1; r <= 5; ++r)
        for (int t = 1; t <= 16; ++t) {
            io.text(g.PokalHeimteams[r][t]);
            io.text(g.PokalGastteams[r][t]);
            io.whole(g.PokalHeimtore[r][t]);
            io.whole(g.PokalGasttore[r][t]);
        }
    // L: European cup
    io.whole(g.EPokalRunde, 0, 10);
    io.text(g.EPokalReserveText);
    io.whole(g.EPokalTermin);
    io.yesno(g.EPokalAusgelost);
    io.yesno(g.EPokalErsteHaelfte);
    io.whole(g.EPokalAbstand);
    io.whole(g.EPokalPlaetze, 0, 3);
    io.yesno(g.EPokalBeendet);
    // M, N, O
    for (int t = 0; t <= 16; ++t)
        for (int s = 1; s <= 2; ++s) io.whole(g.EPokalPaarungen[t][s], 0, kClubCount);
    for (int i = 0; i <= 18; ++i)
        for (int s = 1; s <= 2; ++s) io.whole(g.EPokalReserveA[i][s]);
    for (int m = 1; m <= 34; ++m)
        for (int i = 1; i <= 18; ++i)
            for (int s = 1; s <= 2; ++s) io.whole(g.EPokalReserveB[m][i][s]);
    // P
    for (int r = 1; r <= 9; ++r)
        for (int t = 1; t <= 16; ++t) {
            io.text(g.EPokalHeimteams[r][t]);
            io.text(g.EPokalGastteams[r][t]);
            io.whole(g.EPokalHeimtore[r][t]);
            io.whole(g.EPokalGasttore[r][t]);
        }
    // Q
    io.yesno(g.PflichtspielGespielt);
    io.whole(g.AnzahlLigen, 0, 2);
    io.whole(g.EigeneLiga, 0, 2);
    io.whole(g.AnzahlAufAbsteiger, 0, 4);
    // R, S, T
    for (int d = 0; d <= 61; ++d) io.whole(g.Saisonkalender[d], 0, 4);
    for (int k = 1; k <= 18; ++k) io.whole(g.Ligateams[k], 0, kClubCount);
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) io.whole(g.CPokalGruppen[gr][p], 0, kClubCount);
    // U: goals before names here
    for (int r = 1; r <= 13; ++r)
        for (int k = 1; k <= 16; ++k) {
            io.whole(g.CPokalHeimtore[r][k]);
            io.whole(g.CPokalGasttore[r][k]);
            io.text(g.CPokalHeimteams[r][k]);
            io.text(g.CPokalGastteams[r][k]);
        }
    // V
    for (int k = 0; k <= 16; ++k)
        for (int s = 1; s <= 2; ++s) io.whole(g.CPokalPaarungen[k][s], 0, kClubCount);
    // W: champions league
    io.yesno(g.CPokalAktiv);
    io.yesno(g.CPokalAusgelost);
    io.whole(g.CTabelleGruppe, 0, 8);
    io.whole(g.CPokalPlaetze, 0, 3);
    io.whole(g.CPokalRunde, 0, 14);
    io.yesno(g.CPokalErsteHaelfte);
    io.yesno(g.CPokalRundeAktiv);
    io.whole(g.CSpielplanRunde, 0, 13);
    io.yesno(g.CPokalBeendet);
    io.yesno(g.CPokalQualifiziert);
    // X: strikers 0..222
    for (int j = 0; j <= kStrikerCount; ++j) {
        auto& s = g.Spielerliste[j];
        io.whole(s.Chancen, 0, kAny16Hi);
        io.whole(s.Reservezaehler);
        io.text(s.Name);
        io.whole(s.Zusatzwert);
        io.whole(s.Rang, 0, kStrikerCount + 1);
        // Record 0 is the club change's buffer and may be empty.
        io.whole(s.Teamnummer, j == 0 ? 0 : 1, kClubCount);
        io.whole(s.Gesamttore, 0, kAny16Hi);
        io.whole(s.CPokaltore);
        io.whole(s.EPokaltore);
        io.whole(s.Pokaltore);
        io.whole(s.Ligatore);
        io.whole(s.Stuermernummer, 0, 3);
        // Goals over chances: never negative, and never more than the goals
        // a striker can have, so the scorer table can always convert it.
        io.frac(s.Trefferquote, 0, kAny16Hi);
        io.strikerDone(s);
    }
    // Y: career and reserve values
    io.yesno(g.KarriereModus);
    io.text(g.KarriereSpielername);
    io.whole(g.KarriereStuermerNr, 0, 3);
    io.whole(g.KarriereSpieler, 0, kStrikerCount);
    io.yesno(g.StaerkeAngepasst);
    io.yesno(g.ReserveMerker2);
    io.whole(g.Saisonzaehler, 0, 50);
    io.yesno(g.ReserveMerker1);
    io.text(g.PokalErreicht);
    io.text(g.EPokalErreicht);
    io.text(g.CPokalErreicht);
    // Z: history 0..50
    for (int h = 0; h <= 50; ++h) {
        auto& c = g.Chronik[h];
        io.whole(c.Karrierechancen);
        io.whole(c.Jahr);
        io.whole(c.Stuermerplatz, 0, 3);
        io.whole(c.Vereinsliga, 0, 2);
        io.whole(c.Endplatz, 0, 18);
        io.yesno(c.CPokaltitel);
        io.yesno(c.EPokaltitel);
        io.yesno(c.Pokaltitel);
        io.yesno(c.Meistertitel);
        io.whole(c.Karrieretore);
        io.yesno(c.CPokaltorschuetzenkoenig);
        io.yesno(c.EPokaltorschuetzenkoenig);
        io.yesno(c.Pokaltorschuetzenkoenig);
        io.yesno(c.Ligatorschuetzenkoenig);
        io.text(c.Verein);
        io.whole(c.Vereinsnummer, 0, kClubCount);
        io.text(c.Pokalabschneiden);
        io.text(c.EPokalabschneiden);
        io.text(c.CPokalabschneiden);
    }
    // AA, AB
    for (int k = 0; k <= 6; ++k) io.yesno(g.MeldungGezeigt[k]);
    for (int k = 1; k <= 36; ++k) io.text(g.Teams[k].Saisonmarke);
}

struct Writer {
    std::vector<std::string> lines;
    // A line break inside a text would shift every later line and make the
    // whole file unreadable; it is kept as a blank.
    void text(const std::string& s) {
        std::string line = s;
        for (char& c : line)
            if (c == '\r' || c == '\n') c = ' ';
        lines.push_back(std::move(line));
    }
    void whole(const Int16& v, int = 0, int = 0) { lines.push_back(wholeLine(v)); }
    void frac(const double& v, double = 0, double = 0) { lines.push_back(fractionLine(v)); }
    void yesno(const Bool16& v) { lines.push_back(v != 0 ? "True" : "False"); }
    void pokalRunde(const GameState& g) {
        lines.push_back(g.PokalRundeGesetzt ? wholeLine(g.PokalRunde) : std::string());
    }
    void strikerDone(const Spieler&) {}
    void reserveClub(const Int16& v) { whole(v); }
};

struct Reader {
    const std::vector<std::string>& lines;
    std::string fileName;
    std::size_t pos = 0;
    std::optional<std::string> error;

    // Returns the next line, or nullptr once an error has been found.
    const std::string* next() {
        if (error) return nullptr;
        return &lines[pos++];
    }
    void fail(const std::string& why) {
        error = "Der Spielstand " + fileName + " ist beschädigt (Zeile " + std::to_string(pos) + "): " + why;
    }
    void text(std::string& s) {
        if (auto l = next()) s = *l;
    }
    void whole(Int16& v, int lo = kAny16Lo, int hi = kAny16Hi) {
        auto l = next();
        if (!l) return;
        auto n = strictNumber(*l);
        if (!n) return fail("Hier wird eine Zahl erwartet.");
        // The game never writes a fraction here; one would be a damaged line
        // that rounding would only hide.
        if (*n != std::floor(*n)) return fail("Hier wird eine ganze Zahl erwartet.");
        auto w = toInt16(*n);
        if (!w || *w < lo || *w > hi)
            return fail("Die Zahl" + blankLed(*n) + " liegt außerhalb von " + std::to_string(lo) + " bis " +
                        std::to_string(hi) + ".");
        v = *w;
    }
    void frac(double& v, double lo = kAnyLo, double hi = kAnyHi) {
        auto l = next();
        if (!l) return;
        auto n = strictNumber(*l);
        if (!n) return fail("Hier wird eine Zahl erwartet.");
        if (*n < lo || *n > hi) return fail("Die Zahl" + blankLed(*n) + " liegt außerhalb des erlaubten Bereichs.");
        v = *n;
    }
    void yesno(Bool16& v) {
        auto l = next();
        if (!l) return;
        if (*l == "True") v = kTrue;
        else if (*l == "False") v = kFalse;
        else if (auto n = strictNumber(*l)) v = *n != 0 ? kTrue : kFalse;
        else fail("Hier wird \"True\" oder \"False\" erwartet.");
    }
    void pokalRunde(GameState& g) {
        auto l = next();
        if (!l) return;
        // An empty line is a round never set: it counts as 0 and stays unset,
        // so the next save writes the empty line again.
        if (l->find_first_not_of(' ') == std::string::npos) {
            g.PokalRunde = 0;
            g.PokalRundeGesetzt = false;
            return;
        }
        auto n = strictNumber(*l);
        if (!n) return fail("Hier wird eine Zahl erwartet.");
        if (*n != std::floor(*n)) return fail("Hier wird eine ganze Zahl erwartet.");
        auto w = toInt16(*n);
        if (!w || *w < 0 || *w > 6) return fail("Die Pokalrunde muss zwischen 0 und 6 liegen.");
        g.PokalRunde = *w;
        g.PokalRundeGesetzt = true;
    }
    // The drawn league-1 champion of the season (0 = none drawn). The line
    // was a reserve in older files: whatever is not a domestic club reads as none.
    void reserveClub(Int16& v) {
        auto l = next();
        if (!l) return;
        auto n = strictNumber(*l);
        if (!n) return fail("Hier wird eine Zahl erwartet.");
        if (*n != std::floor(*n)) return fail("Hier wird eine ganze Zahl erwartet.");
        auto w = toInt16(*n);
        v = w && *w >= 0 && *w <= 36 ? *w : Int16{0};
    }
    void strikerDone(Spieler& s) {
        if (!error && s.Chancen > 0) s.Trefferquote = static_cast<double>(s.Gesamttore) / s.Chancen;
    }
};

bool validKit(Int16 code) { return code / 10 >= 1 && code / 10 <= 6 && code % 10 >= 1 && code % 10 <= 6; }

// The league the user plays: its key numbers name distinct clubs of the
// user's league, the user's club among them, and a matchday under way pairs
// every key number exactly once.
std::optional<std::string> leagueCheck(const GameState& g) {
    const int n = g.AnzahlTeams;
    if (n < 4) return "Die Liga hat keine Vereine.";
    if (g.EigeneLiga < 1) return "Die Liga des eigenen Vereins fehlt.";
    bool taken[kClubCount + 1] = {};
    bool ownFound = false;
    for (int k = 1; k <= n; ++k) {
        const int c = g.Ligateams[k];
        if (c < 1 || c > 36 || g.Teams[c].Liga != g.EigeneLiga)
            return "Die Schlüsselzahl " + std::to_string(k) + " nennt keinen Verein der eigenen Liga.";
        if (taken[c]) return "Der Verein " + std::to_string(c) + " steht zweimal in der Liga.";
        taken[c] = true;
        ownFound = ownFound || c == g.EigenesTeam;
    }
    if (!ownFound) return "Der eigene Verein spielt nicht in der Liga.";
    if (g.EigeneSchluesselzahl < 1 || g.Ligateams[g.EigeneSchluesselzahl] != g.EigenesTeam)
        return "Die Schlüsselzahl des eigenen Vereins passt nicht zur Liga.";
    if (g.LigaSpieltag >= 1) {
        bool paired[19] = {};
        for (int i = 1; i <= n / 2; ++i)
            for (int s = 1; s <= 2; ++s) {
                const int k = g.LigaPaarungen[i][s];
                if (k < 1 || k > n || paired[k])
                    return "Die Paarungen des " + std::to_string(g.LigaSpieltag) + ". Spieltags passen nicht zur Liga.";
                paired[k] = true;
            }
    }
    return std::nullopt;
}

// Checks that tie values together once every line has been read.
std::optional<std::string> crossCheck(const GameState& g, const std::string& fileName) {
    auto bad = [&](const std::string& why) { return "Der Spielstand " + fileName + " ist beschädigt: " + why; };
    for (int k = 1; k <= kClubCount; ++k)
        if (!validKit(g.Teams[k].Heimtrikot) || !validKit(g.Teams[k].Auswaertstrikot))
            return bad("Der Verein " + std::to_string(k) + " hat ungültige Trikotfarben.");
    if (g.AnzahlTeams != 0 && (g.AnzahlTeams < 4 || g.AnzahlTeams % 2 != 0))
        return bad("Die Ligagröße " + std::to_string(g.AnzahlTeams) + " gibt es nicht.");
    if (g.SaisonkalenderPosition > g.SaisonkalenderLaenge)
        return bad("Die Position im Saisonkalender liegt hinter seinem Ende.");
    // A day of no known kind would leave the hub with nothing to open.
    for (int d = 1; d <= g.SaisonkalenderLaenge; ++d)
        if (g.Saisonkalender[d] < 1 || g.Saisonkalender[d] > 4)
            return bad("Der Tag " + std::to_string(d) + " des Saisonkalenders hat keine gültige Art.");
    if (g.EigeneSchluesselzahl > g.AnzahlTeams) return bad("Die Schlüsselzahl des eigenen Vereins passt nicht zur Liga.");
    if (g.LigaSpieltag > g.AnzahlSpieltage && g.AnzahlSpieltage > 0)
        return bad("Der Spieltag liegt hinter dem letzten Spieltag.");
    // Every club fields exactly three strikers: the matches take them by slot.
    int strikers[kClubCount + 1] = {};
    for (int j = 1; j <= kStrikerCount; ++j) ++strikers[g.Spielerliste[j].Teamnummer];
    for (int k = 1; k <= kClubCount; ++k)
        if (strikers[k] != 3)
            return bad("Der Verein " + std::to_string(k) + " hat " + std::to_string(strikers[k]) +
                       " statt drei Stürmer.");
    if (g.LigaAktiv == kTrue) {
        if (auto err = leagueCheck(g)) return bad(*err);
    }
    return std::nullopt;
}

std::string baseName(const std::string& path) {
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

}  // namespace

std::vector<std::string> saveGameLines(const GameState& g) {
    Writer w;
    w.lines.reserve(kSaveGameLines);
    layout(w, g);
    return std::move(w.lines);
}

std::optional<std::string> applySaveGameLines(GameState& g, const std::vector<std::string>& lines,
                                              const std::string& fileName) {
    if (lines.size() < static_cast<std::size_t>(kSaveGameLines))
        return "Der Spielstand " + fileName + " ist unvollständig: Er hat nur " + std::to_string(lines.size()) +
               " von " + std::to_string(kSaveGameLines) + " Zeilen.";
    if (lines.size() > static_cast<std::size_t>(kSaveGameLines))
        return "Der Spielstand " + fileName + " ist beschädigt: Er hat mehr als " + std::to_string(kSaveGameLines) +
               " Zeilen.";
    // The copy keeps every value the file does not hold.
    auto copy = std::make_unique<GameState>(g);
    Reader r{lines, fileName, 0, std::nullopt};
    layout(r, *copy);
    if (r.error) return r.error;
    if (auto err = crossCheck(*copy, fileName)) return err;
    aufAbstiegNachLaden(*copy);
    g = std::move(*copy);
    return std::nullopt;
}

bool SpielstandSchreiben(const GameState& g, const std::string& path, std::string* error) {
    if (writeTextLines(path, saveGameLines(g))) return true;
    if (error) *error = "Die Datei " + path + " konnte nicht geschrieben werden.";
    return false;
}

bool SpielstandLesen(GameState& g, const std::string& path, std::string* error) {
    auto lines = readTextLines(path);
    std::optional<std::string> err;
    if (!lines) err = "Der Spielstand " + baseName(path) + " kann nicht geöffnet werden.";
    else err = applySaveGameLines(g, *lines, baseName(path));
    if (err) {
        if (error) *error = *err;
        return false;
    }
    g.Dateiname = path;
    g.SpieldatenGeaendert = kFalse;
    // A loaded game starts at the hub, where no day is being played: a flag
    // left from a plan screen of the game before would make the next plan
    // show a day after the loaded one. The champions league keeps its saved flag.
    g.LigaSpieltagAktiv = kFalse;
    g.PokalRundeAktiv = kFalse;
    g.EPokalRundeAktiv = kFalse;
    return true;
}

bool isValidSaveName(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    // The name goes to the file system as it is held, in UTF-8 bytes.
    if (name.size() + kSaveSuffixLength + kTempSuffixLength > kMaxFileNameBytes) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

bool SpielstandSpeichern(GameState& g) {
    g.SpeichernFehler = kFalse;
    g.Dateiname = g.Spielstandname + ".frb";
    bool ok = isValidSaveName(g.Spielstandname) && SpielstandSchreiben(g, g.Dateiname, nullptr);
    if (!ok) g.SpeichernFehler = kTrue;
    g.SpeichernFertig = kTrue;
    return ok;
}

}  // namespace frb
