#pragma once
// What the history screen shows for one season: the season being played
// from the live state, a finished one from its record in Chronik.
#include <optional>
#include <string>

#include "state/GameState.h"

namespace frb::saison {

struct HistorieAnzeige {
    std::string jahr, verein, liga, platz;
    std::string pokal, ePokal, cPokal;  // rounds reached, as they stand
    std::string vereinstitel;
    bool karriereZeilen = false;  // "Tore:" to "Torschützenkönig:" shown
    // Heading "Persönlicher Erfolg:" with the striker's name: decided by the
    // current season only; a finished season leaves them as they are.
    std::optional<bool> karriereKopf;
    std::string stuermer;
    std::string tore, chancen, durchschnitt, torschuetzenkoenig;
    bool zurueck = false, vor = false;  // browse buttons "<" and ">"
};

// Season saison is the current one when it equals Saisonzaehler, else the
// finished season of record saison.
HistorieAnzeige historieAnzeige(const GameState& g, int saison);

// The season shown after one step back (richtung -1) or on (+1). Only the
// first 51 seasons have records, so from a later current season the step
// back goes straight to the last record, and on from there to the current.
int historieBlaettern(const GameState& g, int saison, int richtung);

// "Meister, Pokalsieger"
std::string titelText(bool meister, bool pokal, bool ePokal, bool cPokal);
// "Saison, Euro-Pokal"
std::string torschuetzenText(bool liga, bool pokal, bool ePokal, bool cPokal);
// Goals per chance cut to one decimal, " .4"; " 0" without chances.
std::string durchschnittText(double quote);

}  // namespace frb::saison
