/*
 * Clears a GameState's season progress by copying listed fields from a freshly constructed
 * GameState. Each club and striker record is then rebuilt so that only its identity, ratings and a
 * few kept fields carry over. Fields not named here keep their values. The career striker's record
 * and slot are cleared only when the career mode is off, so the mode must be settled before the
 * call.
 */
#include "season/SeasonReset.h"

#include <memory>
#include <type_traits>

namespace frb {

namespace {
// Copies a value or a whole array of any depth.
template <class T>
void put(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        // Recurses one dimension at a time, so nested C arrays copy element by element. For an
        // Int16[3][4], std::extent_v is 3, and each row is copied as an Int16[4].
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) put(to[i], from[i]);
    } else {
        to = from;
    }
}
}  // namespace

void resetSeasonProgress(GameState& g) {
    // The fresh values, taken from a state as the program starts with it.
    const auto fresh = std::make_unique<GameState>();
    const GameState& f = *fresh;
// The field is named once and used on both sides, so a field can never be paired with a different
// one from the fresh state.
#define FRB_FRESH(field) put(g.field, f.field)
    FRB_FRESH(SaisonkalenderPosition);
    FRB_FRESH(AnzahlSpieltage);
    FRB_FRESH(LigaAbstand);

    FRB_FRESH(Ligateams);
    FRB_FRESH(LigaPaarungen);
    FRB_FRESH(Ligaergebnisse);
    FRB_FRESH(Spieltagstore);
    FRB_FRESH(LigaSpieltag);
    FRB_FRESH(SpielplanSpieltag);
    FRB_FRESH(Spielplanzeile);
    FRB_FRESH(LigaSpieltagAktiv);
    FRB_FRESH(EigenesSpielHeim);
    FRB_FRESH(EigenesSpielGast);
    FRB_FRESH(AufAbstiegBerechnet);
    FRB_FRESH(MeldungGezeigt);
    FRB_FRESH(StaerkeAngepasst);

    FRB_FRESH(PokalRunde);
    FRB_FRESH(PokalRundeGesetzt);
    FRB_FRESH(PokalPaarungen);
    FRB_FRESH(PokalHeimteams);
    FRB_FRESH(PokalGastteams);
    FRB_FRESH(PokalHeimtore);
    FRB_FRESH(PokalGasttore);
    FRB_FRESH(PokalAusgelost);
    FRB_FRESH(PokalNeueAuslosung);
    FRB_FRESH(PokalRundeAktiv);
    FRB_FRESH(PokalplanRunde);
    FRB_FRESH(PokalErsteHaelfte);
    FRB_FRESH(PokalBeendet);
    FRB_FRESH(PokalTermin);
    FRB_FRESH(PokalAbstand);
    FRB_FRESH(PokalErreicht);

    FRB_FRESH(EPokalRunde);
    FRB_FRESH(EPokalPaarungen);
    FRB_FRESH(EPokalHeimteams);
    FRB_FRESH(EPokalGastteams);
    FRB_FRESH(EPokalHeimtore);
    FRB_FRESH(EPokalGasttore);
    FRB_FRESH(EPokalAusgelost);
    FRB_FRESH(EPokalNeueAuslosung);
    FRB_FRESH(EPokalRundeAktiv);
    FRB_FRESH(EPokalplanRunde);
    FRB_FRESH(EPokalErsteHaelfte);
    FRB_FRESH(EPokalBeendet);
    FRB_FRESH(EPokalTermin);
    FRB_FRESH(EPokalAbstand);
    FRB_FRESH(EPokalErreicht);

    FRB_FRESH(CPokalRunde);
    FRB_FRESH(CPokalGruppen);
    FRB_FRESH(CTabelleGruppe);
    FRB_FRESH(CPokalPaarungen);
    FRB_FRESH(CPokalHeimtore);
    FRB_FRESH(CPokalGasttore);
    FRB_FRESH(CPokalHeimteams);
    FRB_FRESH(CPokalGastteams);
    FRB_FRESH(CPokalAusgelost);
    FRB_FRESH(CPokalNeueAuslosung);
    FRB_FRESH(CPokalRundeAktiv);
    FRB_FRESH(CSpielplanRunde);
    FRB_FRESH(CPokalErsteHaelfte);
    FRB_FRESH(CPokalBeendet);
    FRB_FRESH(CPokalErreicht);

    FRB_FRESH(Chronik);
    FRB_FRESH(ErgebnisseBerechnet);
    FRB_FRESH(SiegerOffen);
    FRB_FRESH(Sieger2Offen);
    FRB_FRESH(Sieger3Offen);
    FRB_FRESH(Sieger4Offen);
    FRB_FRESH(TabelleOffen);

    FRB_FRESH(ReserveMerker1);
    FRB_FRESH(ReserveMerker2);
    FRB_FRESH(PokalReserveZahl);
    FRB_FRESH(PokalReserveText);
    FRB_FRESH(EPokalReserveText);
    FRB_FRESH(PokalReserveA);
    FRB_FRESH(EPokalReserveA);
    FRB_FRESH(PokalReserveB);
    FRB_FRESH(EPokalReserveB);
    // With the career mode on, the career striker's record and slot survive, and a running career
    // continues into the next season.
    if (g.KarriereModus == kFalse) {
        FRB_FRESH(KarriereSpieler);
        FRB_FRESH(KarriereStuermerNr);
    }
#undef FRB_FRESH

    // Runs 0..kClubCount inclusive. Each club is replaced by a default Team that keeps its name,
    // ratings, kits and crest, so table rows and season flags take Team's defaults. Name and
    // Wappen are moved out, and the moved-from record is overwritten at once.
    for (int c = 0; c <= kClubCount; ++c) {
        Team& t = g.Teams[c];
        Team clean;
        clean.Name = std::move(t.Name);
        clean.Offensive = t.Offensive;
        clean.Defensive = t.Defensive;
        clean.Heimtrikot = t.Heimtrikot;
        clean.Auswaertstrikot = t.Auswaertstrikot;
        clean.Wappen = std::move(t.Wappen);
        // Only the domestic clubs play a league or stand in the club list.
        if (c >= 1 && c <= 36) {
            clean.Liga = t.Liga;
            clean.Listenplatz = t.Listenplatz;
            // Place 1 only for clubs that have a club-list position, as clubList leaves them:
            // Listenplatz 5 gives 1, Listenplatz 0 gives 0. Clubs outside 1..36 keep the default
            // Liga and Listenplatz.
            clean.Platz = static_cast<Int16>(t.Listenplatz > 0 ? 1 : 0);
        }
        clean.Motivation = t.Motivation;
        clean.Saisonziel = t.Saisonziel;
        t = std::move(clean);
    }
    // Strikers 0..kStrikerCount keep only their name, Zusatzwert, team and striker number; every
    // goal counter returns to Spieler's default.
    for (int j = 0; j <= kStrikerCount; ++j) {
        Spieler& s = g.Spielerliste[j];
        Spieler clean;
        clean.Name = std::move(s.Name);
        clean.Zusatzwert = s.Zusatzwert;
        clean.Teamnummer = s.Teamnummer;
        clean.Stuermernummer = s.Stuermernummer;
        s = std::move(clean);
    }
}

}  // namespace frb
