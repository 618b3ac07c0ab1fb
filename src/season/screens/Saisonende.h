#pragma once
// The hub's two buttons of the season's end, "Saisonergebnis" and "Neue
// Saison": what they do lives with the season's close.
namespace frb {

class Saisonmenu;

// "Saisonergebnis": the winner screens and the final table of the season.
void saisonergebnisZeigen(Saisonmenu& hub);
// "Neue Saison": the rollover into the next season.
void saisonabschluss(Saisonmenu& hub);

}  // namespace frb
