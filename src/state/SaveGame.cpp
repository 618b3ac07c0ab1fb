#include "state/SaveGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/TextFile.h"
#include "state/Competitions.h"
#include "state/NumberFormat.h"
#include "state/TeamFile.h"

namespace frb {

namespace {

constexpr int kAny16Lo = -32768;
constexpr int kAny16Hi = 32767;
constexpr double kAnyLo = -std::numeric_limits<double>::max();
constexpr double kAnyHi = std::numeric_limits<double>::max();
// What a season can put in a table: 34 matchdays at most, three points a
// win; the group matchdays likewise.
constexpr int kMaxMatchdays = 34;
constexpr int kMaxPoints = 3 * kMaxMatchdays;

// Each round of a cup has its row of results; a round counter runs one past
// the last round once the cup is over.
static_assert(std::extent_v<decltype(GameState::PokalHeimtore)> == kPokalRounds + 1);
static_assert(std::extent_v<decltype(GameState::EPokalHeimtore)> == kEuroLegs + 1);
static_assert(std::extent_v<decltype(GameState::CPokalHeimtore)> == kChampionsRounds + 1);

// One walk over the file's layout, shared by the writer and the reader so the
// two can never disagree on the order. G is GameState or const GameState.
// The ranges matter only to the reader: every value that later indexes a
// table is held to the table's bounds.
template <class IO, class G>
void layout(IO& io, G& g) {
    // A: clubs 1..74
    for (int k = 1; k <= kClubCount; ++k) {
        auto& t = g.Teams[k];
        io.text(t.Name, "Team.Name");
        io.frac(t.Offensive, "Team.Offensive", 0, kMaxRating);
        io.frac(t.Defensive, "Team.Defensive", 0, kMaxRating);
        io.whole(t.Heimtrikot, "Team.Heimtrikot", 11, 66);
        io.whole(t.Auswaertstrikot, "Team.Auswaertstrikot", 11, 66);
        io.text(t.Wappen, "Team.Wappen");
        io.whole(t.Listenplatz, "Team.Listenplatz", 0, kClubCount);
        io.text(t.Verlauf, "Team.Verlauf");
        io.whole(t.Liga, "Team.Liga", 0, 2);
        io.yesno(t.Absteiger, "Team.Absteiger");
        io.yesno(t.Aufsteiger, "Team.Aufsteiger");
        io.whole(t.Platz, "Team.Platz", 0, 18);
        io.whole(t.Vorplatz, "Team.Vorplatz", 0, 18);
        io.whole(t.Punkte, "Team.Punkte", 0, kMaxPoints);
        io.whole(t.Tore, "Team.Tore", 0, kAny16Hi);
        io.whole(t.Gegentore, "Team.Gegentore", 0, kAny16Hi);
        io.whole(t.Tordifferenz, "Team.Tordifferenz");
        io.whole(t.Siege, "Team.Siege", 0, kMaxMatchdays);
        io.whole(t.Niederlagen, "Team.Niederlagen", 0, kMaxMatchdays);
        io.whole(t.Unentschieden, "Team.Unentschieden", 0, kMaxMatchdays);
        io.yesno(t.ImPokal, "Team.ImPokal");
        io.yesno(t.PokalGelost, "Team.PokalGelost");
        io.yesno(t.ImEPokal, "Team.ImEPokal");
        io.yesno(t.EPokalGelost, "Team.EPokalGelost");
        io.yesno(t.EPokalStartrecht, "Team.EPokalStartrecht");
        io.yesno(t.Meister, "Team.Meister");
        io.yesno(t.Pokalsieger, "Team.Pokalsieger");
        io.yesno(t.EPokalsieger, "Team.EPokalsieger");
        io.yesno(t.CPokalsieger, "Team.CPokalsieger");
        io.whole(t.Saisonziel, "Team.Saisonziel", 0, 18);
        io.whole(t.Motivation, "Team.Motivation", 0, 100);
        io.yesno(t.ImCPokal, "Team.ImCPokal");
        io.whole(t.CPokalLosnummer, "Team.CPokalLosnummer", 0, 32);
        io.whole(t.GruppenPlatz, "Team.GruppenPlatz", 0, 4);
        io.whole(t.GruppenVorplatz, "Team.GruppenVorplatz", 0, 4);
        io.whole(t.GruppenPunkte, "Team.GruppenPunkte", 0, 3 * kGroupMatchdays);
        io.whole(t.GruppenTore, "Team.GruppenTore", 0, kAny16Hi);
        io.whole(t.GruppenGegentore, "Team.GruppenGegentore", 0, kAny16Hi);
        io.whole(t.GruppenTordifferenz, "Team.GruppenTordifferenz");
        io.whole(t.GruppenSiege, "Team.GruppenSiege", 0, kGroupMatchdays);
        io.whole(t.GruppenNiederlagen, "Team.GruppenNiederlagen", 0, kGroupMatchdays);
        io.whole(t.GruppenUnentschieden, "Team.GruppenUnentschieden", 0, kGroupMatchdays);
        io.text(t.GruppenVerlauf, "Team.GruppenVerlauf");
        io.whole(t.Gruppe, "Team.Gruppe", 0, 8);
        io.whole(t.Gruppenposition, "Team.Gruppenposition", 0, 4);
        io.yesno(t.CPokalGelost, "Team.CPokalGelost");
        io.yesno(t.CPokalStartrecht, "Team.CPokalStartrecht");
        io.whole(t.AuswaertsPlatz, "Team.AuswaertsPlatz", 0, 18);
        io.whole(t.AuswaertsVorplatz, "Team.AuswaertsVorplatz", 0, 18);
        io.whole(t.AuswaertsPunkte, "Team.AuswaertsPunkte", 0, kMaxPoints);
        io.whole(t.AuswaertsTore, "Team.AuswaertsTore", 0, kAny16Hi);
        io.whole(t.AuswaertsGegentore, "Team.AuswaertsGegentore", 0, kAny16Hi);
        io.whole(t.AuswaertsTordifferenz, "Team.AuswaertsTordifferenz");
        io.whole(t.AuswaertsSiege, "Team.AuswaertsSiege", 0, kMaxMatchdays);
        io.whole(t.AuswaertsNiederlagen, "Team.AuswaertsNiederlagen", 0, kMaxMatchdays);
        io.whole(t.AuswaertsUnentschieden, "Team.AuswaertsUnentschieden", 0, kMaxMatchdays);
        io.text(t.AuswaertsVerlauf, "Team.AuswaertsVerlauf");
        io.whole(t.HeimPlatz, "Team.HeimPlatz", 0, 18);
        io.whole(t.HeimVorplatz, "Team.HeimVorplatz", 0, 18);
        io.whole(t.HeimPunkte, "Team.HeimPunkte", 0, kMaxPoints);
        io.whole(t.HeimTore, "Team.HeimTore", 0, kAny16Hi);
        io.whole(t.HeimGegentore, "Team.HeimGegentore", 0, kAny16Hi);
        io.whole(t.HeimTordifferenz, "Team.HeimTordifferenz");
        io.whole(t.HeimSiege, "Team.HeimSiege", 0, kMaxMatchdays);
        io.whole(t.HeimNiederlagen, "Team.HeimNiederlagen", 0, kMaxMatchdays);
        io.whole(t.HeimUnentschieden, "Team.HeimUnentschieden", 0, kMaxMatchdays);
        io.text(t.HeimVerlauf, "Team.HeimVerlauf");
    }
    // B: season options
    io.text(g.Saisonname, "Saisonname");
    io.yesno(g.LigaAktiv, "LigaAktiv");
    io.yesno(g.PokalAktiv, "PokalAktiv");
    io.yesno(g.EPokalAktiv, "EPokalAktiv");
    io.whole(g.AnzahlTeams, "AnzahlTeams", 0, 18);
    io.whole(g.AnzahlRunden, "AnzahlRunden", 0, 2);
    io.whole(g.AnzahlSpieltage, "AnzahlSpieltage", 0, 34);
    io.whole(g.LigaAbstand, "LigaAbstand");
    io.whole(g.SaisonkalenderLaenge, "SaisonkalenderLaenge", 0, 59);
    io.whole(g.SaisonkalenderPosition, "SaisonkalenderPosition", 0, 59);
    io.whole(g.EigenesTeam, "EigenesTeam", 0, kClubCount);
    io.whole(g.EigeneSchluesselzahl, "EigeneSchluesselzahl", 0, 18);
    // C
    for (int i = 0; i <= 18; ++i)
        for (int j = 1; j <= 2; ++j) {
            io.whole(g.LigaPaarungen[i][j], "LigaPaarungen", 0, 18);
            io.whole(g.Spieltagstore[i][j], "Spieltagstore");
        }
    // D
    for (int m = 1; m <= 34; ++m)
        for (int i = 1; i <= 18; ++i)
            for (int s = 1; s <= 2; ++s) io.whole(g.Ligaergebnisse[m][i][s], "Ligaergebnisse");
    // E
    io.whole(g.LigaSpieltag, "LigaSpieltag", 0, 34);
    io.text(g.Spielplanzeile, "Spielplanzeile");
    // F: clubs 0..36 only; the foreign clubs play no league
    for (int k = 0; k <= 36; ++k)
        for (int m = 1; m <= 34; ++m) {
            io.text(g.Teams[k].Ergebniszeilen[m], "Team.Ergebniszeilen");
            io.whole(g.Teams[k].Platzverlauf[m], "Team.Platzverlauf", 0, 18);
        }
    // G: national cup
    io.pokalRunde(g);
    io.reserveClub(g.PokalReserveZahl);
    io.text(g.PokalReserveText, "PokalReserveText");
    io.whole(g.PokalTermin, "PokalTermin");
    io.yesno(g.PokalAusgelost, "PokalAusgelost");
    io.yesno(g.PokalErsteHaelfte, "PokalErsteHaelfte");
    io.whole(g.PokalAbstand, "PokalAbstand");
    io.yesno(g.PokalBeendet, "PokalBeendet");
    // H, I, J
    for (int t = 0; t <= 16; ++t)
        for (int s = 1; s <= 2; ++s) io.whole(g.PokalPaarungen[t][s], "PokalPaarungen", 0, kClubCount);
    for (int i = 0; i <= 18; ++i)
        for (int s = 1; s <= 2; ++s) io.whole(g.PokalReserveA[i][s], "PokalReserveA");
    for (int m = 1; m <= 34; ++m)
        for (int i = 1; i <= 18; ++i)
            for (int s = 1; s <= 2; ++s) io.whole(g.PokalReserveB[m][i][s], "PokalReserveB");
    // K
    for (int r = 1; r <= kPokalRounds; ++r)
        for (int t = 1; t <= 16; ++t) {
            io.text(g.PokalHeimteams[r][t], "PokalHeimteams");
            io.text(g.PokalGastteams[r][t], "PokalGastteams");
            io.whole(g.PokalHeimtore[r][t], "PokalHeimtore");
            io.whole(g.PokalGasttore[r][t], "PokalGasttore");
        }
    // L: European cup
    io.whole(g.EPokalRunde, "EPokalRunde", 0, kEuroLegs + 1);
    io.text(g.EPokalReserveText, "EPokalReserveText");
    io.whole(g.EPokalTermin, "EPokalTermin");
    io.yesno(g.EPokalAusgelost, "EPokalAusgelost");
    io.yesno(g.EPokalErsteHaelfte, "EPokalErsteHaelfte");
    io.whole(g.EPokalAbstand, "EPokalAbstand");
    io.whole(g.EPokalPlaetze, "EPokalPlaetze", 0, 3);
    io.yesno(g.EPokalBeendet, "EPokalBeendet");
    // M, N, O
    for (int t = 0; t <= 16; ++t)
        for (int s = 1; s <= 2; ++s) io.whole(g.EPokalPaarungen[t][s], "EPokalPaarungen", 0, kClubCount);
    for (int i = 0; i <= 18; ++i)
        for (int s = 1; s <= 2; ++s) io.whole(g.EPokalReserveA[i][s], "EPokalReserveA");
    for (int m = 1; m <= 34; ++m)
        for (int i = 1; i <= 18; ++i)
            for (int s = 1; s <= 2; ++s) io.whole(g.EPokalReserveB[m][i][s], "EPokalReserveB");
    // P
    for (int r = 1; r <= kEuroLegs; ++r)
        for (int t = 1; t <= 16; ++t) {
            io.text(g.EPokalHeimteams[r][t], "EPokalHeimteams");
            io.text(g.EPokalGastteams[r][t], "EPokalGastteams");
            io.whole(g.EPokalHeimtore[r][t], "EPokalHeimtore");
            io.whole(g.EPokalGasttore[r][t], "EPokalGasttore");
        }
    // Q
    io.yesno(g.PflichtspielGespielt, "PflichtspielGespielt");
    io.whole(g.AnzahlLigen, "AnzahlLigen", 0, 2);
    io.whole(g.EigeneLiga, "EigeneLiga", 0, 2);
    io.whole(g.AnzahlAufAbsteiger, "AnzahlAufAbsteiger", 0, 4);
    // R, S, T
    for (int d = 0; d <= 61; ++d) io.whole(g.Saisonkalender[d], "Saisonkalender", 0, 4);
    for (int k = 1; k <= 18; ++k) io.whole(g.Ligateams[k], "Ligateams", 0, kClubCount);
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) io.whole(g.CPokalGruppen[gr][p], "CPokalGruppen", 0, kClubCount);
    // U: goals before names here
    for (int r = 1; r <= kChampionsRounds; ++r)
        for (int k = 1; k <= 16; ++k) {
            io.whole(g.CPokalHeimtore[r][k], "CPokalHeimtore");
            io.whole(g.CPokalGasttore[r][k], "CPokalGasttore");
            io.text(g.CPokalHeimteams[r][k], "CPokalHeimteams");
            io.text(g.CPokalGastteams[r][k], "CPokalGastteams");
        }
    // V
    for (int k = 0; k <= 16; ++k)
        for (int s = 1; s <= 2; ++s) io.whole(g.CPokalPaarungen[k][s], "CPokalPaarungen", 0, kClubCount);
    // W: champions league
    io.yesno(g.CPokalAktiv, "CPokalAktiv");
    io.yesno(g.CPokalAusgelost, "CPokalAusgelost");
    io.whole(g.CTabelleGruppe, "CTabelleGruppe", 0, 8);
    io.whole(g.CPokalPlaetze, "CPokalPlaetze", 0, 3);
    io.whole(g.CPokalRunde, "CPokalRunde", 0, kChampionsRounds + 1);
    io.yesno(g.CPokalErsteHaelfte, "CPokalErsteHaelfte");
    io.yesno(g.CPokalRundeAktiv, "CPokalRundeAktiv");
    io.whole(g.CSpielplanRunde, "CSpielplanRunde", 0, kChampionsRounds);
    io.yesno(g.CPokalBeendet, "CPokalBeendet");
    io.yesno(g.CPokalQualifiziert, "CPokalQualifiziert");
    // X: strikers 0..222
    for (int j = 0; j <= kStrikerCount; ++j) {
        auto& s = g.Spielerliste[j];
        io.whole(s.Chancen, "Spieler.Chancen", 0, kAny16Hi);
        io.whole(s.Reservezaehler, "Spieler.Reservezaehler");
        io.text(s.Name, "Spieler.Name");
        io.whole(s.Zusatzwert, "Spieler.Zusatzwert");
        io.whole(s.Rang, "Spieler.Rang", 0, kStrikerCount + 1);
        // Record 0 is the club change's buffer and may be empty.
        io.whole(s.Teamnummer, "Spieler.Teamnummer", j == 0 ? 0 : 1, kClubCount);
        io.whole(s.Gesamttore, "Spieler.Gesamttore", 0, kAny16Hi);
        io.whole(s.CPokaltore, "Spieler.CPokaltore", 0, kAny16Hi);
        io.whole(s.EPokaltore, "Spieler.EPokaltore", 0, kAny16Hi);
        io.whole(s.Pokaltore, "Spieler.Pokaltore", 0, kAny16Hi);
        io.whole(s.Ligatore, "Spieler.Ligatore", 0, kAny16Hi);
        io.whole(s.Stuermernummer, "Spieler.Stuermernummer", 0, 3);
        // Goals over chances: never negative, and never more than the goals
        // a striker can have, so the scorer table can always convert it.
        io.frac(s.Trefferquote, "Spieler.Trefferquote", 0, kAny16Hi);
        io.strikerDone(s);
    }
    // Y: career and reserve values
    io.yesno(g.KarriereModus, "KarriereModus");
    io.text(g.KarriereSpielername, "KarriereSpielername");
    io.whole(g.KarriereStuermerNr, "KarriereStuermerNr", 0, 3);
    io.whole(g.KarriereSpieler, "KarriereSpieler", 0, kStrikerCount);
    io.yesno(g.StaerkeAngepasst, "StaerkeAngepasst");
    io.yesno(g.ReserveMerker2, "ReserveMerker2");
    // Only the first 51 seasons have a history record; the count goes on.
    io.whole(g.Saisonzaehler, "Saisonzaehler", 0, kAny16Hi);
    io.yesno(g.ReserveMerker1, "ReserveMerker1");
    io.text(g.PokalErreicht, "PokalErreicht");
    io.text(g.EPokalErreicht, "EPokalErreicht");
    io.text(g.CPokalErreicht, "CPokalErreicht");
    // Z: history 0..50
    for (int h = 0; h <= 50; ++h) {
        auto& c = g.Chronik[h];
        io.whole(c.Karrierechancen, "Saisonhistorie.Karrierechancen");
        io.whole(c.Jahr, "Saisonhistorie.Jahr");
        io.whole(c.Stuermerplatz, "Saisonhistorie.Stuermerplatz", 0, 3);
        io.whole(c.Vereinsliga, "Saisonhistorie.Vereinsliga", 0, 2);
        io.whole(c.Endplatz, "Saisonhistorie.Endplatz", 0, 18);
        io.yesno(c.CPokaltitel, "Saisonhistorie.CPokaltitel");
        io.yesno(c.EPokaltitel, "Saisonhistorie.EPokaltitel");
        io.yesno(c.Pokaltitel, "Saisonhistorie.Pokaltitel");
        io.yesno(c.Meistertitel, "Saisonhistorie.Meistertitel");
        io.whole(c.Karrieretore, "Saisonhistorie.Karrieretore");
        io.yesno(c.CPokaltorschuetzenkoenig, "Saisonhistorie.CPokaltorschuetzenkoenig");
        io.yesno(c.EPokaltorschuetzenkoenig, "Saisonhistorie.EPokaltorschuetzenkoenig");
        io.yesno(c.Pokaltorschuetzenkoenig, "Saisonhistorie.Pokaltorschuetzenkoenig");
        io.yesno(c.Ligatorschuetzenkoenig, "Saisonhistorie.Ligatorschuetzenkoenig");
        io.text(c.Verein, "Saisonhistorie.Verein");
        io.whole(c.Vereinsnummer, "Saisonhistorie.Vereinsnummer", 0, kClubCount);
        io.text(c.Pokalabschneiden, "Saisonhistorie.Pokalabschneiden");
        io.text(c.EPokalabschneiden, "Saisonhistorie.EPokalabschneiden");
        io.text(c.CPokalabschneiden, "Saisonhistorie.CPokalabschneiden");
    }
    // AA, AB
    for (int k = 0; k <= 6; ++k) io.yesno(g.MeldungGezeigt[k], "MeldungGezeigt");
    for (int k = 1; k <= 36; ++k) io.text(g.Teams[k].Saisonmarke, "Team.Saisonmarke");
}

struct Writer {
    std::vector<std::string> lines;
    // A line break inside a text would shift every later line and make the
    // whole file unreadable; it is kept as a blank.
    void text(const std::string& s, const char*) {
        std::string line = s;
        for (char& c : line)
            if (c == '\r' || c == '\n') c = ' ';
        lines.push_back(std::move(line));
    }
    void whole(const Int16& v, const char*, int = 0, int = 0) { lines.push_back(wholeLine(v)); }
    void frac(const double& v, const char*, double = 0, double = 0) { lines.push_back(fractionLine(v)); }
    void yesno(const Bool16& v, const char*) { lines.push_back(v != 0 ? "True" : "False"); }
    void pokalRunde(const GameState& g) {
        lines.push_back(g.PokalRundeGesetzt ? wholeLine(g.PokalRunde) : std::string());
    }
    void strikerDone(const Spieler&) {}
    void reserveClub(const Int16& v) { lines.push_back(wholeLine(v)); }
};

// Why a save is refused: the field, and the line it was read from when the
// line itself is unsound (0 when values that each lie in their range
// contradict one another).
struct Refusal {
    std::size_t line;
    std::string field;
    std::string why;
};

struct Reader {
    const std::vector<std::string>& lines;
    std::size_t pos = 0;
    std::optional<Refusal> error;
    const char* field = "";  // the field of the line read last

    // Returns the next line, or nullptr once an error has been found.
    const std::string* next(const char* name) {
        if (error) return nullptr;
        field = name;
        return &lines[pos++];
    }
    void fail(const std::string& why) { error = Refusal{pos, field, why}; }
    void text(std::string& s, const char* name) {
        if (auto l = next(name)) s = *l;
    }
    void whole(Int16& v, const char* name, int lo = kAny16Lo, int hi = kAny16Hi) {
        auto l = next(name);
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
    void frac(double& v, const char* name, double lo = kAnyLo, double hi = kAnyHi) {
        auto l = next(name);
        if (!l) return;
        auto n = strictNumber(*l);
        if (!n) return fail("Hier wird eine Zahl erwartet.");
        if (*n < lo || *n > hi) return fail("Die Zahl" + blankLed(*n) + " liegt außerhalb des erlaubten Bereichs.");
        v = *n;
    }
    void yesno(Bool16& v, const char* name) {
        auto l = next(name);
        if (!l) return;
        if (*l == "True") v = kTrue;
        else if (*l == "False") v = kFalse;
        else if (auto n = strictNumber(*l)) v = *n != 0 ? kTrue : kFalse;
        else fail("Hier wird \"True\" oder \"False\" erwartet.");
    }
    void pokalRunde(GameState& g) {
        auto l = next("PokalRunde");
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
        if (!w || *w < 0 || *w > kPokalRounds + 1)
            return fail("Die Pokalrunde muss zwischen 0 und " + std::to_string(kPokalRounds + 1) + " liegen.");
        g.PokalRunde = *w;
        g.PokalRundeGesetzt = true;
    }
    // The drawn league-1 champion of the season (0 = none drawn). The line
    // was a reserve in older files: whatever is not a domestic club reads as none.
    void reserveClub(Int16& v) {
        auto l = next("PokalReserveZahl");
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

// A contradiction between values that each lie in their range: the field to
// look at and what is wrong with it.
struct Fault {
    std::string field;
    std::string why;
};
using Check = std::optional<Fault>;

std::string club(int c) { return "Der Verein " + std::to_string(c); }

// Clubs 1..36 make up the two leagues; the others play abroad.
constexpr int kDomestic = 36;
// No match comes near this many goals a side. Held to it per match played,
// a table's goals stay far below the 16-bit limit the rest of the season
// adds to.
constexpr int kGoalsAMatchBound = 100;

std::string days(int n) { return std::to_string(n) + (n == 1 ? " Spieltag" : " Spieltagen"); }

// One club's row of a table after `played` matchdays: no more results than
// matches, no more than three points a match and no more goals than any
// match brings. A row ahead of its matches keeps adding on to the last
// matchday and runs past the table's range, and then no save of the game
// loads. `row` is the fields' common start ("Team.", "Team.Heim", ...).
Check tallyCheck(int c, const std::string& row, int played, int siege, int niederlagen, int unentschieden,
                 int punkte, int tore, int gegentore) {
    const int games = siege + niederlagen + unentschieden;
    if (games > played)
        return Fault{row + "Siege", club(c) + " hat " + std::to_string(games) +
                                        " Spiele gewertet (Siege, Niederlagen, Unentschieden), aus " + days(played) +
                                        "."};
    if (punkte > 3 * played)
        return Fault{row + "Punkte", club(c) + " hat " + std::to_string(punkte) + " Punkte aus " + days(played) + "."};
    for (auto [field, goals] : {std::pair{"Tore", tore}, std::pair{"Gegentore", gegentore}})
        if (goals > kGoalsAMatchBound * played)
            return Fault{row + field,
                         club(c) + " hat " + std::to_string(goals) + " " + field + " aus " + days(played) + "."};
    return std::nullopt;
}

// League days of the calendar up to its position.
int leagueDaysPassed(const GameState& g) {
    int n = 0;
    for (int d = 1; d <= g.SaisonkalenderPosition; ++d) n += g.Saisonkalender[d] == 1;
    return n;
}

// The league the user plays: one or two legs, no more matchdays than its
// fixture list holds, and as many clubs as it has places in the user's
// league and, with two leagues, in the other (promotion swaps clubs one for
// one, and the next season's key numbers are taken from the leagues); its
// key numbers name distinct clubs of the user's league, the user's club
// among them; its matchday no further than the calendar's league days, a
// matchday under way pairing every key number exactly once, and every
// table row within the matchdays played.
Check leagueCheck(const GameState& g) {
    const int n = g.AnzahlTeams;
    if (n < 4) return Fault{"AnzahlTeams", "Die Liga hat keine Vereine."};
    if (g.AnzahlRunden < 1 || g.AnzahlRunden > 2)
        return Fault{"AnzahlRunden", "Die Liga spielt in " + std::to_string(g.AnzahlRunden) +
                                         " Runden; es gibt nur eine oder zwei."};
    const int fixtures = (n - 1) * g.AnzahlRunden;
    if (g.AnzahlSpieltage > fixtures)
        return Fault{"AnzahlSpieltage", "Die Saison hat " + std::to_string(g.AnzahlSpieltage) +
                                            " Spieltage, die Liga von " + std::to_string(n) + " Vereinen in " +
                                            std::to_string(g.AnzahlRunden) +
                                            (g.AnzahlRunden == 1 ? " Runde" : " Runden") + " nur " +
                                            std::to_string(fixtures) + "."};
    if (g.EigeneLiga < 1) return Fault{"EigeneLiga", "Die Liga des eigenen Vereins fehlt."};
    bool taken[kClubCount + 1] = {};
    bool ownFound = false;
    for (int k = 1; k <= n; ++k) {
        const int c = g.Ligateams[k];
        if (c < 1 || c > kDomestic || g.Teams[c].Liga != g.EigeneLiga)
            return Fault{"Ligateams",
                         "Die Schlüsselzahl " + std::to_string(k) + " nennt keinen Verein der eigenen Liga."};
        if (taken[c]) return Fault{"Ligateams", club(c) + " steht zweimal in der Liga."};
        taken[c] = true;
        ownFound = ownFound || c == g.EigenesTeam;
    }
    if (!ownFound) return Fault{"EigenesTeam", "Der eigene Verein spielt nicht in der Liga."};
    if (g.EigeneSchluesselzahl < 1 || g.Ligateams[g.EigeneSchluesselzahl] != g.EigenesTeam)
        return Fault{"EigeneSchluesselzahl", "Die Schlüsselzahl des eigenen Vereins passt nicht zur Liga."};
    for (int liga : {static_cast<int>(g.EigeneLiga), 3 - g.EigeneLiga}) {
        if (liga != g.EigeneLiga && g.AnzahlLigen != 2) continue;
        int clubs = 0;
        for (int c = 1; c <= kDomestic; ++c) clubs += g.Teams[c].Liga == liga;
        if (clubs != n)
            return Fault{"Team.Liga", "Die Liga " + std::to_string(liga) + " hat " + std::to_string(clubs) +
                                          " statt " + std::to_string(n) + " Vereine."};
    }
    // The fixture screen's "spielen" moves the matchday and the calendar on
    // together, so the matchday is never ahead of the league days passed; a
    // matchday ahead runs out of fixtures before the calendar's league days.
    if (const int passed = leagueDaysPassed(g); g.LigaSpieltag > passed)
        return Fault{"LigaSpieltag", "Der " + std::to_string(g.LigaSpieltag) +
                                         ". Spieltag ist gespielt, der Saisonkalender erst bei " + days(passed) +
                                         "."};
    if (g.LigaSpieltag >= 1) {
        bool paired[19] = {};
        for (int i = 1; i <= n / 2; ++i)
            for (int s = 1; s <= 2; ++s) {
                const int k = g.LigaPaarungen[i][s];
                if (k < 1 || k > n || paired[k])
                    return Fault{"LigaPaarungen", "Die Paarungen des " + std::to_string(g.LigaSpieltag) +
                                                      ". Spieltags passen nicht zur Liga."};
                paired[k] = true;
            }
    }
    for (int k = 1; k <= n; ++k) {
        const int c = g.Ligateams[k];
        const Team& t = g.Teams[c];
        const int m = g.LigaSpieltag;
        if (auto f = tallyCheck(c, "Team.", m, t.Siege, t.Niederlagen, t.Unentschieden, t.Punkte, t.Tore,
                                t.Gegentore))
            return f;
        if (auto f = tallyCheck(c, "Team.Heim", m, t.HeimSiege, t.HeimNiederlagen, t.HeimUnentschieden,
                                t.HeimPunkte, t.HeimTore, t.HeimGegentore))
            return f;
        if (auto f = tallyCheck(c, "Team.Auswaerts", m, t.AuswaertsSiege, t.AuswaertsNiederlagen,
                                t.AuswaertsUnentschieden, t.AuswaertsPunkte, t.AuswaertsTore, t.AuswaertsGegentore))
            return f;
    }
    return std::nullopt;
}

// Without the league the user still has a club of the two leagues: the club
// choice offers no other, and the cups go by it.
Check ownClubCheck(const GameState& g) {
    if (g.EigenesTeam < 1) return Fault{"EigenesTeam", "Der eigene Verein fehlt."};
    if (g.EigenesTeam > kDomestic)
        return Fault{"EigenesTeam", club(g.EigenesTeam) + " ist der eigene Verein, spielt aber im Ausland."};
    return std::nullopt;
}

// No competition has more calendar days than rounds: a surplus day would
// play a round past the final or a matchday past the last. A league day
// without the league would stop the next season at its first day (the
// matchday is only reset with the league), and a season with competitions
// on and no day at all rolls over into the next empty one at every "weiter".
Check calendarCheck(const GameState& g) {
    const bool champions = g.CPokalAktiv == kTrue;
    const bool league = g.LigaAktiv == kTrue;
    const int rounds[5] = {0, league ? g.AnzahlSpieltage : Int16{0}, calendarDays(Competition::Pokal, champions),
                           calendarDays(Competition::EPokal, champions), calendarDays(Competition::CPokal, champions)};
    static const char* const kind[5] = {"", "Spieltage", "Pokaltage", "Euro-Pokaltage", "Champions-League-Tage"};
    const bool anyOn = league || g.PokalAktiv == kTrue || g.EPokalAktiv == kTrue || champions;
    if (anyOn && g.SaisonkalenderLaenge < 1)
        return Fault{"SaisonkalenderLaenge", "Der Saisonkalender hat keinen Tag, obwohl Wettbewerbe laufen."};
    int days[5] = {};
    for (int d = 1; d <= g.SaisonkalenderLaenge; ++d) {
        const int k = g.Saisonkalender[d];
        // A day of no known kind would leave the hub with nothing to open.
        if (k < 1 || k > 4)
            return Fault{"Saisonkalender",
                         "Der Tag " + std::to_string(d) + " des Saisonkalenders hat keine gültige Art."};
        ++days[k];
    }
    if (!league && days[1] > 0)
        return Fault{"Saisonkalender", "Der Kalender hat " + std::to_string(days[1]) +
                                           " Spieltage, die Liga wird aber nicht gespielt."};
    for (int k = 1; k <= 4; ++k)
        if (days[k] > rounds[k])
            return Fault{"Saisonkalender", "Der Kalender hat " + std::to_string(days[k]) + " " + kind[k] +
                                               ", die Saison nur " + std::to_string(rounds[k]) + "."};
    return std::nullopt;
}

// The ties of a drawn round: n ties of two distinct clubs each, every club
// 1..lastClub at most once.
Check tiesCheck(const Int16 (&ties)[17][3], int n, int lastClub, const char* field) {
    bool seen[kClubCount + 1] = {};
    for (int t = 1; t <= n; ++t) {
        const int home = ties[t][1], away = ties[t][2];
        for (int c : {home, away})
            if (c < 1 || c > lastClub)
                return Fault{field, "Die Paarung " + std::to_string(t) + " nennt keinen Verein des Wettbewerbs (" +
                                        std::to_string(c) + ")."};
        if (home == away)
            return Fault{field, club(home) + " spielt in Paarung " + std::to_string(t) + " gegen sich selbst."};
        for (int c : {home, away}) {
            if (seen[c]) return Fault{field, club(c) + " steht in zwei Paarungen."};
            seen[c] = true;
        }
    }
    return std::nullopt;
}

Check drawsCheck(const GameState& g) {
    if (g.PokalAktiv == kTrue && g.PokalAusgelost == kTrue) {
        if (auto f = tiesCheck(g.PokalPaarungen, drawnTies(Competition::Pokal, g.PokalRunde), 36, "PokalPaarungen"))
            return f;
    }
    // Beside the champions league the European cup waits at its first leg
    // until the group stage is settled, its draw marked as made so the hub
    // does not draw it, and no ties yet. That mark is how the state holds
    // the wait, so the reader must tell it from a drawn leg. Older saves
    // settled the groups only after their autosave, in the first knock-out
    // round.
    bool noTies = true;
    for (int t = 1; t <= 16; ++t) noTies = noTies && g.EPokalPaarungen[t][1] == 0 && g.EPokalPaarungen[t][2] == 0;
    const bool euroWaits = g.CPokalAktiv == kTrue && g.CPokalRunde <= kFirstKnockoutRound &&
                           g.EPokalRunde == euroFirstLeg(true) && noTies;
    if (g.EPokalAktiv == kTrue && g.EPokalAusgelost == kTrue && !euroWaits) {
        if (auto f = tiesCheck(g.EPokalPaarungen, drawnTies(Competition::EPokal, g.EPokalRunde), kClubCount,
                               "EPokalPaarungen"))
            return f;
    }
    if (g.CPokalAktiv == kTrue && g.CPokalAusgelost == kTrue) {
        if (auto f = tiesCheck(g.CPokalPaarungen, drawnTies(Competition::CPokal, g.CPokalRunde), kClubCount,
                               "CPokalPaarungen"))
            return f;
    }
    return std::nullopt;
}

// The eight groups of four hold 32 distinct clubs, each of which knows its
// group and position: the group tables go by the club, the matchdays by the
// group. No club's group row is ahead of the group matchdays played.
Check groupsCheck(const GameState& g) {
    if (g.CPokalAktiv != kTrue) return std::nullopt;
    bool seen[kClubCount + 1] = {};
    for (int gr = 1; gr <= 8; ++gr)
        for (int p = 1; p <= 4; ++p) {
            const int c = g.CPokalGruppen[gr][p];
            const std::string where = "Platz " + std::to_string(p) + " der Gruppe " + std::to_string(gr);
            if (c < 1) return Fault{"CPokalGruppen", where + " ist leer."};
            if (seen[c]) return Fault{"CPokalGruppen", club(c) + " steht mehrmals in den Gruppen."};
            seen[c] = true;
            if (g.Teams[c].Gruppe != gr || g.Teams[c].Gruppenposition != p)
                return Fault{"Team.Gruppe", club(c) + " steht auf " + where + ", kennt aber Gruppe " +
                                                std::to_string(g.Teams[c].Gruppe) + ", Platz " +
                                                std::to_string(g.Teams[c].Gruppenposition) + "."};
        }
    // The set-up empties every club's group row, and the round counter
    // stands one past the group matchdays played.
    const int played = std::clamp(g.CPokalRunde - 1, 0, kGroupMatchdays);
    for (int c = 1; c <= kClubCount; ++c) {
        const Team& t = g.Teams[c];
        if (auto f = tallyCheck(c, "Team.Gruppen", played, t.GruppenSiege, t.GruppenNiederlagen,
                                t.GruppenUnentschieden, t.GruppenPunkte, t.GruppenTore, t.GruppenGegentore))
            return f;
    }
    return std::nullopt;
}

// In the career mode the user is one striker of his club, in his own place.
Check careerCheck(const GameState& g) {
    if (g.KarriereModus != kTrue) return std::nullopt;
    const int j = g.KarriereSpieler;
    if (j < 1 || j > kStrikerCount) return Fault{"KarriereSpieler", "Der Karrierespieler fehlt."};
    if (g.Spielerliste[j].Teamnummer != g.EigenesTeam)
        return Fault{"KarriereSpieler",
                     "Der Karrierespieler " + std::to_string(j) + " spielt nicht für den eigenen Verein."};
    if (g.KarriereStuermerNr < 1) return Fault{"KarriereStuermerNr", "Der Platz des Karrierespielers fehlt."};
    // A club change moves the records around the career striker by his
    // place: a place other than his own moves the strikers of another club,
    // and the user's club leaves the league.
    if (g.KarriereStuermerNr != g.Spielerliste[j].Stuermernummer)
        return Fault{"KarriereStuermerNr", "Der Karrierespieler " + std::to_string(j) + " ist der " +
                                               std::to_string(g.Spielerliste[j].Stuermernummer) +
                                               ". Stürmer, nicht der " + std::to_string(g.KarriereStuermerNr) + "."};
    return std::nullopt;
}

// Checks that tie values together once every line has been read.
Check consistencyCheck(const GameState& g) {
    for (int k = 1; k <= kClubCount; ++k) {
        if (!validKit(g.Teams[k].Heimtrikot))
            return Fault{"Team.Heimtrikot", club(k) + " hat ungültige Trikotfarben."};
        if (!validKit(g.Teams[k].Auswaertstrikot))
            return Fault{"Team.Auswaertstrikot", club(k) + " hat ungültige Trikotfarben."};
    }
    if (g.AnzahlTeams != 0 && (g.AnzahlTeams < 4 || g.AnzahlTeams % 2 != 0))
        return Fault{"AnzahlTeams", "Die Ligagröße " + std::to_string(g.AnzahlTeams) + " gibt es nicht."};
    if (g.SaisonkalenderPosition > g.SaisonkalenderLaenge)
        return Fault{"SaisonkalenderPosition", "Die Position im Saisonkalender liegt hinter seinem Ende."};
    if (auto f = calendarCheck(g)) return f;
    if (g.EigeneSchluesselzahl > g.AnzahlTeams)
        return Fault{"EigeneSchluesselzahl", "Die Schlüsselzahl des eigenen Vereins passt nicht zur Liga."};
    if (g.LigaSpieltag > g.AnzahlSpieltage && g.AnzahlSpieltage > 0)
        return Fault{"LigaSpieltag", "Der Spieltag liegt hinter dem letzten Spieltag."};
    // Every club fields exactly three strikers: the matches take them by slot.
    int strikers[kClubCount + 1] = {};
    for (int j = 1; j <= kStrikerCount; ++j) ++strikers[g.Spielerliste[j].Teamnummer];
    for (int k = 1; k <= kClubCount; ++k)
        if (strikers[k] != 3)
            return Fault{"Spieler.Teamnummer",
                         club(k) + " hat " + std::to_string(strikers[k]) + " statt drei Stürmer."};
    if (auto f = g.LigaAktiv == kTrue ? leagueCheck(g) : ownClubCheck(g)) return f;
    if (auto f = drawsCheck(g)) return f;
    if (auto f = groupsCheck(g)) return f;
    return careerCheck(g);
}

std::string baseName(const std::string& path) {
    auto pos = path.find_last_of('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

// The reader's whole judgement of the lines: every line in its range, then
// the values together. Reads into g, which the caller throws away on refusal.
std::optional<Refusal> readChecked(GameState& g, const std::vector<std::string>& lines) {
    Reader r{lines, 0, std::nullopt};
    layout(r, g);
    if (r.error) return r.error;
    if (auto f = consistencyCheck(g)) return Refusal{0, f->field, f->why};
    return std::nullopt;
}

std::string fieldAndWhy(const Refusal& r) { return "Feld " + r.field + ": " + r.why; }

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
    if (auto r = readChecked(*copy, lines)) {
        const std::string where = r->line > 0 ? " (Zeile " + std::to_string(r->line) + ")" : "";
        return "Der Spielstand " + fileName + " ist beschädigt" + where + ", " + fieldAndWhy(*r);
    }
    g = std::move(*copy);
    return std::nullopt;
}

bool SpielstandSchreiben(const GameState& g, const std::string& path, std::string* error) {
    const std::vector<std::string> lines = saveGameLines(g);
    if (textFileSize(lines) > kMaxSaveGameBytes) {
        // Names of thousands of characters: the reader would refuse the file.
        if (error) *error = "Der Spielstand " + baseName(path) + " wäre zu groß zum Laden.";
        return false;
    }
    // A file the reader refuses would replace a good one (the autosave above
    // all) with one that never loads: the lines go through the reader's own
    // checks first, into a copy as the reader reads them, and a state they
    // refuse is not written. The old file stays.
    auto copy = std::make_unique<GameState>(g);
    if (auto r = readChecked(*copy, lines)) {
        if (error) *error = "Der Spielstand " + baseName(path) + " wäre nicht zu laden, " + fieldAndWhy(*r);
        return false;
    }
    if (writeTextLines(path, lines)) return true;
    if (error) *error = "Die Datei " + path + " konnte nicht geschrieben werden.";
    return false;
}

bool SpielstandLesen(GameState& g, const std::string& path, std::string* error) {
    const std::string name = baseName(path);
    std::optional<std::string> err;
    // A file far larger than any save is refused unread, and one of far more
    // lines before the lines past a save's are made: junk of 100 MB would
    // otherwise cost seconds and gigabytes first.
    const TextFileRead file = readTextFile(path, kSaveGameLines);
    if (file.outcome == TextFileRead::Outcome::Unreadable)
        err = "Der Spielstand " + name + " kann nicht geöffnet werden.";
    else if (file.outcome == TextFileRead::Outcome::TooLarge)
        err = "Der Spielstand " + name + " ist beschädigt: Er ist größer als " +
              std::to_string(kMaxSaveGameBytes / (1024 * 1024)) + " MB.";
    else if (file.moreLines)
        err = "Der Spielstand " + name + " ist beschädigt: Er hat mehr als " + std::to_string(kSaveGameLines) +
              " Zeilen.";
    else
        err = applySaveGameLines(g, file.lines, name);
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
    // The new-draw marks belong to the game before as well: left standing,
    // the hub would show "!" on a competition of the loaded game that is over.
    g.PokalNeueAuslosung = kFalse;
    g.EPokalNeueAuslosung = kFalse;
    g.CPokalNeueAuslosung = kFalse;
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

bool SpielstandSpeichern(GameState& g, std::string* error) {
    g.SpeichernFehler = kFalse;
    g.Dateiname = g.Spielstandname + ".frb";
    if (error) error->clear();
    bool ok = isValidSaveName(g.Spielstandname) && SpielstandSchreiben(g, g.Dateiname, error);
    if (!ok) g.SpeichernFehler = kTrue;
    g.SpeichernFertig = kTrue;
    return ok;
}

}  // namespace frb
