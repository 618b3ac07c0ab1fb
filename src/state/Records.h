/*
 * Declares the club, striker, match side and season history records that GameState holds in its
 * tables and the save game writes line by line, with countUp as a saturating add for play
 * counters. The two counts at the end size those tables and bound the indices the save reader
 * accepts.
 */
#pragma once
// Plain records of the club and striker tables and of a match side.
// Field order follows the save game; 16-bit truth values hold -1 for true.
#include <cstdint>
#include <string>

namespace frb {

using Int16 = std::int16_t;
using Bool16 = std::int16_t;  // -1 true, 0 false
// The save reader stores this for "True" or for any nonzero number, and the checks there compare
// against kTrue, so a stored 1 would not count as true.
constexpr Bool16 kTrue = -1;
constexpr Bool16 kFalse = 0;

// Adds to a counter that grows in play (a striker's chances and goals, the
// season count): at the 16-bit limits it stops instead of wrapping round to
// a value no save game could hold.
inline void countUp(Int16& v, int by = 1) {
    // Summed in int so the addition cannot itself wrap: 32760 plus 10 gives 32770, stored as
    // 32767, and -32768 minus 1 stays -32768.
    const int sum = v + by;
    v = static_cast<Int16>(sum > 32767 ? 32767 : sum < -32768 ? -32768 : sum);
}

struct Team {
    std::string Name;
    double Offensive = 0;
    double Defensive = 0;
    // A kit code whose tens and units digits each run 1..6, such as 23; the save reader refuses
    // any other value.
    Int16 Heimtrikot = 0;
    Int16 Auswaertstrikot = 0;
    std::string Wappen;
    Int16 Platz = 0;
    Int16 Vorplatz = 0;
    Int16 Punkte = 0;
    Int16 Tore = 0;
    Int16 Gegentore = 0;
    Int16 Tordifferenz = 0;
    Int16 Siege = 0;
    Int16 Niederlagen = 0;
    Int16 Unentschieden = 0;
    std::string Verlauf;
    Int16 Liga = 0;
    Bool16 ImPokal = 0;
    Bool16 PokalGelost = 0;
    Bool16 ImEPokal = 0;
    Bool16 EPokalGelost = 0;
    Bool16 EPokalStartrecht = 0;
    Int16 Listenplatz = 0;
    Int16 PokalLosnummer = 0;
    Bool16 Aufsteiger = 0;
    Bool16 Absteiger = 0;
    Bool16 Meister = 0;
    Bool16 Pokalsieger = 0;
    Bool16 EPokalsieger = 0;
    Bool16 CPokalsieger = 0;
    // Only clubs 0..36 have these and Platzverlauf saved, for matchdays 1..34.
    std::string Ergebniszeilen[35];  // matchdays 1..34
    Int16 Saisonziel = 0;
    Int16 Motivation = 0;
    Bool16 ImCPokal = 0;
    Int16 CPokalLosnummer = 0;
    // With the champions league on, Gruppe and Gruppenposition must name the club's own slot in
    // CPokalGruppen, or a save is refused.
    Int16 GruppenPlatz = 0;
    Int16 GruppenVorplatz = 0;
    Int16 GruppenPunkte = 0;
    Int16 GruppenTore = 0;
    Int16 GruppenGegentore = 0;
    Int16 GruppenTordifferenz = 0;
    Int16 GruppenSiege = 0;
    Int16 GruppenNiederlagen = 0;
    Int16 GruppenUnentschieden = 0;
    std::string GruppenVerlauf;
    Int16 Gruppe = 0;
    Int16 Gruppenposition = 0;
    Bool16 CPokalGelost = 0;
    Bool16 CPokalStartrecht = 0;
    Int16 Platzverlauf[35] = {};  // 0..34
    Int16 AuswaertsPlatz = 0;
    Int16 AuswaertsVorplatz = 0;
    Int16 AuswaertsPunkte = 0;
    Int16 AuswaertsTore = 0;
    Int16 AuswaertsGegentore = 0;
    Int16 AuswaertsTordifferenz = 0;
    Int16 AuswaertsSiege = 0;
    Int16 AuswaertsNiederlagen = 0;
    Int16 AuswaertsUnentschieden = 0;
    std::string AuswaertsVerlauf;
    Int16 HeimPlatz = 0;
    Int16 HeimVorplatz = 0;
    Int16 HeimPunkte = 0;
    Int16 HeimTore = 0;
    Int16 HeimGegentore = 0;
    Int16 HeimTordifferenz = 0;
    Int16 HeimSiege = 0;
    Int16 HeimNiederlagen = 0;
    Int16 HeimUnentschieden = 0;
    std::string HeimVerlauf;
    std::string Saisonmarke;
};

struct Spieler {
    std::string Name;
    Int16 Zusatzwert = 0;
    // The save reader recomputes it as Gesamttore over Chancen whenever Chancen is above 0.
    double Trefferquote = 0;
    // Each club 1..74 must have exactly three strikers naming it, counted over records 1..222.
    Int16 Teamnummer = 0;
    Int16 Gesamttore = 0;
    Int16 Ligatore = 0;
    Int16 Pokaltore = 0;
    Int16 EPokaltore = 0;
    Int16 CPokaltore = 0;
    Int16 Reservezaehler = 0;
    Int16 Chancen = 0;
    Int16 Rang = 0;
    Int16 Bewertung = 0;
    Int16 Stuermernummer = 0;
};

struct Spielteam {
    std::string Name;
    double Offensive = 0;
    double Defensive = 0;
    Int16 Heimtrikot = 0;
    Int16 Auswaertstrikot = 0;
    std::string Wappen;
    Int16 Motivation = 0;
    Int16 Stuermer[4] = {};  // slots 1..3
};

// GameState keeps 51 of these for seasons 0..50; the season counter may run past them.
struct Saisonhistorie {
    Int16 Jahr = 0;
    std::string Verein;
    Int16 Vereinsnummer = 0;
    Int16 Stuermerplatz = 0;
    Int16 Vereinsliga = 0;
    Int16 Endplatz = 0;
    Int16 Karrieretore = 0;
    Int16 Karrierechancen = 0;
    Bool16 Meistertitel = 0;
    Bool16 Pokaltitel = 0;
    Bool16 EPokaltitel = 0;
    Bool16 CPokaltitel = 0;
    Bool16 Ligatorschuetzenkoenig = 0;
    Bool16 Pokaltorschuetzenkoenig = 0;
    Bool16 EPokaltorschuetzenkoenig = 0;
    Bool16 CPokaltorschuetzenkoenig = 0;
    std::string Pokalabschneiden;
    std::string EPokalabschneiden;
    std::string CPokalabschneiden;
};

constexpr int kClubCount = 74;      // Teams(0..74)
constexpr int kStrikerCount = 222;  // Spielerliste(1..222), 0 and 223 are buffers

}  // namespace frb
