#pragma once
// The hub's two buttons of the season's end: "Saisonergebnis" opens the
// winner screens and the final table, "Neue Saison" runs the rollover and
// starts the hub at day 0 of the next season.
namespace frb {

class Saisonmenu;

void saisonergebnisZeigen(Saisonmenu& hub);
void saisonabschluss(Saisonmenu& hub);

// The career mode's offers between the rollover's two halves: shows the
// offers screen and waits until it is gone (or the program ends).
void karriereAngebote(Saisonmenu& hub);

}  // namespace frb
