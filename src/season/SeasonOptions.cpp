/*
 * Maps the options screen's controls onto GameState: each box number selects one Bool16 global
 * through boxGlobal, and each drop-down number selects one Int16 global. valueOf and positionOf
 * convert between an entry's position and the value stored. load sets every default and returns a
 * Form with each control in its opening state. toggle and choose then change the globals and that
 * Form together, so a caller keeps the one Form from load until weiter, which runs last and reads
 * the options as they stand.
 */
#include "season/SeasonOptions.h"

#include "season/SeasonCalendar.h"

namespace frb::optionen {

namespace {
// A template so the one switch serves both isOn, which reads a const state, and toggle, which
// writes. Any box number not listed, kKarriere (11) among them, lands on KarriereModus.
template <class State>
auto& boxGlobal(State& g, int box) {
    switch (box) {
    case kChampions: return g.CPokalAktiv;
    case kSaison: return g.LigaAktiv;
    case kEuropapokal: return g.EPokalAktiv;
    case kPokal: return g.PokalAktiv;
    case kQualifiziert: return g.CPokalQualifiziert;
    default: return g.KarriereModus;
    }
}
}  // namespace

// The lists are built once and returned by reference. Any list number other than 1..4 gets the
// European places list, so an unknown number still yields a list.
const std::vector<std::string>& entries(int liste) {
    static const std::vector<std::string> teams = {" 4 Teams",  " 6 Teams",  " 8 Teams",  " 10 Teams",
                                                   " 12 Teams", " 14 Teams", " 16 Teams", " 18 Teams"};
    static const std::vector<std::string> runden = {" Nur Hinspiel", " Hin- und Rückspiel"};
    static const std::vector<std::string> ligen = {" Nur eine Liga", " 1. und 2. Liga"};
    static const std::vector<std::string> auf = {" Ein Auf/Absteiger", " Zwei Auf/Absteiger", " Drei Auf/Absteiger",
                                                 " Vier Auf/Absteiger"};
    static const std::vector<std::string> euro = {" 2 Teams", " 3 Teams"};
    switch (liste) {
    case kTeams: return teams;
    case kRunden: return runden;
    case kLigen: return ligen;
    case kAufAbsteiger: return auf;
    default: return euro;
    }
}

// Teams step by two from 4, so position 7 gives 2*7+4 = 18. Euroquali counts from 2, so position 1
// gives 3. The rest count from 1, so " Hin- und Rückspiel" at position 1 gives 2 rounds.
Int16 valueOf(int liste, int p) {
    switch (liste) {
    case kTeams: return static_cast<Int16>(2 * p + 4);
    case kEuroquali: return static_cast<Int16>(p + 2);
    default: return static_cast<Int16>(p + 1);
    }
}

// The inverse of valueOf: 18 teams give 18/2-2 = 7 and 3 European places give 1. Integer division
// sends an odd team count to the entry below.
int positionOf(int liste, Int16 v) {
    switch (liste) {
    case kTeams: return v / 2 - 2;
    case kEuroquali: return v - 2;
    default: return v - 1;
    }
}

Int16& global(GameState& g, int liste) {
    switch (liste) {
    case kTeams: return g.AnzahlTeams;
    case kRunden: return g.AnzahlRunden;
    case kLigen: return g.AnzahlLigen;
    case kAufAbsteiger: return g.AnzahlAufAbsteiger;
    default: return g.EPokalPlaetze;
    }
}

std::string shownEntry(const GameState& g, int liste) {
    // Indexed by list number, with slot 0 unused. A number outside 1..5, or a stored value with no
    // entry (20 teams give position 8, past the eight entries), shows an empty string.
    const Int16 values[] = {0, g.AnzahlTeams, g.AnzahlRunden, g.AnzahlLigen, g.AnzahlAufAbsteiger, g.EPokalPlaetze};
    const int p = liste >= kTeams && liste <= kEuroquali ? positionOf(liste, values[liste]) : -1;
    const auto& e = entries(liste);
    return p >= 0 && p < static_cast<int>(e.size()) ? e[p] : std::string();
}

Form load(GameState& g) {
    g.CPokalQualifiziert = kFalse;
    g.Saisonname = kStandardname;
    g.AnzahlTeams = 18;
    g.LigaAktiv = g.PokalAktiv = g.EPokalAktiv = g.CPokalAktiv = kTrue;
    g.AnzahlRunden = 2;
    g.AnzahlLigen = 2;
    g.AnzahlAufAbsteiger = 3;
    g.EPokalPlaetze = 3;
    // CPokalPlaetze has no drop-down here, but load still returns it to 2.
    g.CPokalPlaetze = 2;
    // A career left on from an earlier season would open the screen half
    // switched on; it always opens off, as "<" leaves it.
    g.KarriereModus = kFalse;
    return Form{};
}

bool isOn(const GameState& g, int box) { return boxGlobal(g, box) != 0; }

void toggle(GameState& g, Form& f, int box) {
    Bool16& v = boxGlobal(g, box);
    v = v != 0 ? kFalse : kTrue;
    const bool on = v != 0;
    switch (box) {
    case kSaison:
        f.ligaZeilen = on;
        // The Euroquali row follows the league only while the European cup is on; with that cup
        // off it stays shut.
        if (g.EPokalAktiv == kTrue) f.euroquali = on;
        if (on) {
            f.karriere = kKarriereVerfuegbar;
        } else {
            // Switching the league off also forces the career off and hides its controls, since a
            // career needs the league.
            g.KarriereModus = kFalse;
            f.karriere = false;
            f.spielername = false;
        }
        break;
    case kEuropapokal: f.euroquali = on; break;
    case kChampions: f.qualifiziert = on; break;
    case kKarriere:
        f.spielername = on;
        if (on) {
            // A career clears the qualified flag and shuts its box; switching the career off opens
            // the box again, whatever the champions league box says.
            g.CPokalQualifiziert = kFalse;
            f.qualifiziert = false;
        } else {
            f.qualifiziert = true;
        }
        break;
    default: break;
    }
    // Recomputed after every box, so switching off the last competition greys out "weiter" at
    // once.
    f.weiter = weiterEnabled(g);
}

void choose(GameState& g, Form& f, int liste, int p) {
    const auto& e = entries(liste);
    // A position off the list is ignored, and neither the state nor the Form changes.
    if (p < 0 || p >= static_cast<int>(e.size())) return;
    global(g, liste) = valueOf(liste, p);
    if (liste == kLigen) f.aufAbstieg = g.AnzahlLigen == 2;
}

bool weiterEnabled(const GameState& g) {
    return g.LigaAktiv != 0 || g.PokalAktiv != 0 || g.EPokalAktiv != 0 || g.CPokalAktiv != 0;
}

bool weiter(GameState& g, const std::string& saisonname, const std::string& spielername) {
    // The calendar length is fixed from the options as they stand now, so every choice must come
    // before this call.
    g.SaisonkalenderLaenge = calendarLength(g);
    g.Saisonname = saisonname;
    g.KarriereSpielername = spielername;
    return g.LigaAktiv == kTrue;
}

}  // namespace frb::optionen
