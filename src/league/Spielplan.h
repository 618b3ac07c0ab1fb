#pragma once
// Fixture templates and the league fixture screen's rules.
//
// A template holds one single round robin for an even league size n
// (4..18): n - 1 lines, pairing i of a line in the six characters
// 6i-5..6i as "HH?AA?" (two key-number fields and two ignored separators).
// With two legs the second half replays the lines with sides swapped.
#include <string>
#include <vector>

#include "state/GameState.h"

namespace frb {

// One pairing of a matchday as key numbers (home, away).
struct Paarung {
    int heim = 0;
    int gast = 0;
    bool operator==(const Paarung&) const = default;
};

// Which template line a matchday plays and whether the sides are swapped.
struct SpieltagZeile {
    int zeile = 0;
    bool getauscht = false;
    bool operator==(const SpieltagZeile&) const = default;
};

namespace league {

constexpr int kMinTeams = 4;
constexpr int kMaxTeams = 18;

bool ligaGroesseGueltig(int n);

// Path of the template for league size n below the program folder, with
// the folder and file spelled as delivered ("splan/SPLAN.004").
std::string splanDatei(const std::string& ordner, int n);

// Line and sides of matchday m (1-based) in a league of n clubs.
SpieltagZeile spieltagZeile(int m, int n);

// The key number in the two characters from 0-based position pos: leading
// blanks skipped, then an optional sign and digits; anything else ends it.
// Characters past the end of the line count as blanks.
int schluesselzahl(const std::string& zeile, std::size_t pos);

// The n/2 pairings of one template line, swapped when asked. Assumes a line
// that has passed splanPruefen.
std::vector<Paarung> paarungenAusZeile(const std::string& zeile, int n, bool getauscht);

// Splits file bytes into lines (CR LF, LF or CR ends a line; the ends are not kept).
std::vector<std::string> zeilenAusText(const std::string& text);

// Checks a template for league size n before the season relies on it:
// enough lines, every line long enough, each line a permutation of 1..n and
// every two clubs paired exactly once. Returns an empty text when it is
// sound, else a German message naming the fault. Lines after n - 1 are ignored.
std::string splanPruefen(const std::vector<std::string>& zeilen, int n, const std::string& name);

// Reads and checks the template for size n. On success fills zeilen with its
// n - 1 lines and returns an empty text; on failure leaves zeilen empty and
// returns the message.
// A template that passed is kept and given again without reading while its
// file keeps its size, times and place on disk; any change reads it afresh.
std::string splanLaden(const std::string& ordner, int n, std::vector<std::string>& zeilen);
// How the kept templates see a file's times: as a file system reports them
// that keeps them in steps of `step` seconds (1 on ext3, 2 on FAT; 0 as they
// are), and `age` seconds earlier than they are. Lets a test see what a
// coarse file system or a file written long ago does.
struct TemplateTimes {
    int step = 0;
    int age = 0;
};
void setTemplateTimes(TemplateTimes times);

// The fixture screen's matchday on display when it opens: the one about to
// be played in play mode (LigaSpieltagAktiv), else the last one played, or 1
// before the first.
void spielplanOeffnen(GameState& g);

// Paging the fixture screen: one matchday back or on (richtung -1 or +1),
// wrapping between the first and the last matchday of the season.
void spielplanBlaettern(GameState& g, int richtung);

// Reads the template line of matchday m into Spielplanzeile. Returns an
// empty text on success; on a missing or faulty template or a matchday
// outside the season returns the message and leaves Spielplanzeile as it was.
std::string spielplanZeileLesen(GameState& g, const std::string& ordner, int m);

}  // namespace league

namespace league {

// One row of the fixture screen: a pairing of the matchday on display.
struct SpielplanReihe {
    int paarung = 0;  // pairing on the template line, 1-based
    int heimVerein = 0;  // club shown left (home), 0 when the key number has none
    int gastVerein = 0;
    std::string heimName;
    std::string gastName;
    bool torSichtbar = false;  // "=", the goals and ":" shown
    std::string tor1;          // left goals, or "(" and the first leg's goals
    std::string tor2;
    bool infoSichtbar = false;  // info lines and motivation pictures
    std::string info1;          // "Platz: 3  Off: 7.5  Def: 6"
    std::string info2;
    int bild1 = 0;  // motivation picture 1..5
    int bild2 = 0;
};

struct SpielplanAnzeige {
    std::string titel;  // " 5. Spieltag"
    bool spielen = false;
    std::vector<SpielplanReihe> reihen;  // the user's pairing first
};

// What the fixture screen shows for SpielplanSpieltag from the line read last
// (Spielplanzeile): names, the stored result of a played matchday, the first
// leg's result on the second-half matchday about to be played, and in play
// mode on that matchday the info lines and "spielen". The pairing showing
// the user's club's name trades places with the first row. When the line of
// that matchday could not be read (zeileGelesen false), the line held is
// another matchday's: the title stands alone, without pairings.
SpielplanAnzeige spielplanAnzeige(const GameState& g, bool zeileGelesen = true);

// "Platz: 3  Off: 7.5  Def: 6" of a club, numbers in blank-led form.
std::string infoZeile(const Team& t);

}  // namespace league

// Reads the template line of SpielplanSpieltag (the matchday on display).
std::string SpielplanLaden(GameState& g, const std::string& ordner);

// Reads the template line of LigaSpieltag into Spielplanzeile, as above.
std::string SpielplanLaden2(GameState& g, const std::string& ordner);

// The fixture screen's "spielen": advances the league matchday and the
// calendar, reads the new matchday's pairings into LigaPaarungen (sides
// swapped in the second half), finds the user's pairing, fills the match
// hand-over and sets Wettbewerb to 1. Everything is checked first: on any
// fault the state is left untouched (the matchday does not advance) and the
// German message is returned; an empty text means the match can start.
std::string SpielplanSpielen(GameState& g, const std::string& ordner);

}  // namespace frb
