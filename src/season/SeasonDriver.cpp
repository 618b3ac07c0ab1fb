#include "season/SeasonDriver.h"

#include "league/AufAbstieg.h"
#include "league/Ergebnisse.h"
#include "league/Saisonlauf.h"
#include "league/Spielplan.h"
#include "league/Tabelle.h"
#include "match/Match.h"
#include "season/Saisonabschluss.h"
#include "season/SiegerWahl.h"

namespace frb::saison {

namespace {
std::string ligaSpieltag(GameState& g, const std::string& ordner) {
    if (std::string fehler = SpielplanSpielen(g, ordner); !fehler.empty()) return fehler;
    MatchScreenVars& v = matchScreenVars();
    setUpMatch(g, v);
    Simulieren(g, v);
    ergebnisRoute(g);
    if (std::string fehler = league::ergebnisseAktivieren(g); !fehler.empty()) return fehler;
    league::ergebnisseWeiter(g);
    LigaTabelleBerechnen(g);
    saisonendeFlaggen(g);
    hubAktivierung(g);
    return {};
}
}  // namespace

std::string tagSpielen(GameState& g, const std::string& ordner) {
    switch (weiter(g)) {
        case 1: return ligaSpieltag(g, ordner);
        case 0: return "Die Saison ist zu Ende.";
        default: return "Dieser Wettbewerb wird ohne Fenster noch nicht gespielt.";
    }
}

std::string saisonSpielen(GameState& g, const std::string& ordner) {
    while (g.SaisonkalenderPosition < g.SaisonkalenderLaenge) {
        const int vorher = g.SaisonkalenderPosition;
        if (std::string fehler = tagSpielen(g, ordner); !fehler.empty()) return fehler;
        if (g.SaisonkalenderPosition == vorher) return "Der Saisonkalender kommt nicht weiter.";
    }
    return {};
}

void saisonergebnis(GameState& g) {
    saisonergebnisFlaggen(g);
    if (g.Sieger4Offen == kTrue) pokalSiegerErmitteln(g, Pokal::Champions);
    if (g.Sieger3Offen == kTrue) pokalSiegerErmitteln(g, Pokal::Euro);
    if (g.Sieger2Offen == kTrue) pokalSiegerErmitteln(g, Pokal::National);
    if (g.SiegerOffen == kTrue) ligaSiegerErmitteln(g);
    if (g.TabelleOffen == kTrue) {
        LigaTabelleBerechnen(g);
        saisonendeFlaggen(g);
    }
    g.Sieger4Offen = g.Sieger3Offen = g.Sieger2Offen = g.SiegerOffen = g.TabelleOffen = kFalse;
}

void neueSaison(GameState& g) {
    saisonabschlussBeginnen(g);
    saisonabschlussBeenden(g);
    hubAktivierung(g);
    saisonmarkenSetzen(g);
}

}  // namespace frb::saison
