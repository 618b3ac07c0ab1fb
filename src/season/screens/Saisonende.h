#pragma once
// The hub's two buttons of the season's end: "Saisonergebnis" opens the
// winner screens and the final table, "Neue Saison" runs the rollover and
// starts the hub at day 0 of the next season.
namespace frb {

class Saisonmenu;

void saisonergebnisZeigen(Saisonmenu& hub);
void saisonabschluss(Saisonmenu& hub);

// The career mode's offers between the rollover's two halves; the offers
// screen comes with the career mode, until then the rollover goes straight on.
void karriereAngebote(Saisonmenu& hub);

}  // namespace frb
