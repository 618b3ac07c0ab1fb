/*
 * Plays the game without its screens, calling the rule steps the screens would, in their order.
 * neuesSpiel builds a game from option choices, league ticks and a club, and tagSpielen plays the
 * next calendar day and returns to the hub. saisonSpielen repeats days to the calendar's end, and
 * saisonergebnis and neueSaison close the season and start the next. Errors come back as text, an
 * empty string meaning success, and an optional Autosave is called after each day's results.
 */
#include "season/SeasonDriver.h"

#include <vector>

#include "champions/CPokal.h"
#include "cups/EPokal.h"
#include "cups/Pokal.h"
#include "league/AufAbstieg.h"
#include "league/Ergebnisse.h"
#include "league/Spielplan.h"
#include "league/Tabelle.h"
#include "match/Match.h"
#include "season/LeagueChoice.h"
#include "season/Saisonabschluss.h"
#include "season/Saisonlauf.h"
#include "season/SeasonOptions.h"
#include "season/SeasonSetup.h"
#include "season/SiegerWahl.h"
#include "state/TeamFile.h"

namespace frb::saison {

namespace {

// The match screens with Simulation 1: set-up, the whole match at once, and
// the result screen's "weiter" with its booking of the score.
void schnellSpielen(GameState& g) {
    // Set-up, simulation and the result route all work on the one object matchScreenVars returns.
    MatchScreenVars& v = matchScreenVars();
    setUpMatch(g, v);
    Simulieren(g, v);
    ergebnisRoute(g);
}

void sichern(GameState& g, const Autosave& autosave) {
    if (!autosave) return;
    // The save name is set before the callback, so every autosave goes under "autosave".
    g.Spielstandname = "autosave";
    autosave(g);
}

std::string ligaSpieltag(GameState& g, const std::string& ordner, const Autosave& autosave) {
    if (std::string fehler = SpielplanSpielen(g, ordner); !fehler.empty()) return fehler;
    schnellSpielen(g);
    // Without the load a league day after a league day would find its
    // matchday counted as computed and book nothing.
    league::ergebnisseLaden(g);
    if (std::string fehler = league::ergebnisseAktivieren(g); !fehler.empty()) return fehler;
    league::ergebnisseWeiter(g);
    sichern(g, autosave);
    // The save is taken before the table is recomputed and the season-end flags are set.
    LigaTabelleBerechnen(g);
    saisonendeFlaggen(g);
    return {};
}

// Pokalplan's load and "spielen", the match when the user plays, then
// PokalErgebnisse's load, activation and "weiter".
void pokalTag(GameState& g, const Autosave& autosave) {
    pokal::planLaden(g);
    // The match is played only when the plan's "spielen" returns true; results are loaded and
    // booked either way.
    if (pokal::spielen(g)) schnellSpielen(g);
    pokal::ergebnisseLaden(g);
    pokal::ergebnisseAktivieren(g);
    pokal::ergebnisseWeiter(g);
    sichern(g, autosave);
}

void ePokalTag(GameState& g, const Autosave& autosave) {
    epokal::planLaden(g);
    if (epokal::spielen(g)) schnellSpielen(g);
    epokal::ergebnisseLaden(g);
    epokal::ergebnisseAktivieren(g);
    epokal::ergebnisseWeiter(g);
    sichern(g, autosave);
}

// CSpielplan refuses to offer "spielen" without a sound template; after a
// group matchday CTabelle follows the results before the hub.
std::string cPokalTag(GameState& g, const std::string& ordner, const Autosave& autosave) {
    std::vector<std::string> zeilen;
    // The template is read from ordner once and handed to both "spielen" and the results'
    // activation; a read error ends the day before g is touched.
    if (std::string fehler = cpokal::vorlageLaden(ordner, zeilen); !fehler.empty()) return fehler;
    cpokal::planLaden(g);
    if (cpokal::spielen(g, zeilen)) schnellSpielen(g);
    cpokal::ergebnisseLaden(g);
    cpokal::ergebnisseAktivieren(g, zeilen);
    cpokal::ergebnisseWeiter(g);
    sichern(g, autosave);
    if (cpokal::tabelleFolgt(g)) cpokal::tabelleLaden(g);
    return {};
}

}  // namespace

std::string neuesSpiel(GameState& g, const NewGame& wahl) {
    if (!wahl.teamDatei.empty())
        if (auto fehler = Variablen(g, wahl.teamDatei)) return *fehler;
    optionen::Form f = optionen::load(g);
    for (int box : wahl.boxes) optionen::toggle(g, f, box);
    for (const auto& [liste, position] : wahl.lists) optionen::choose(g, f, liste, position);
    // Leagues are assigned only when the options form accepts; two leagues of 18 get the fixed
    // split, any other setting the random fill.
    if (optionen::weiter(g, wahl.saisonname, wahl.spielername)) {
        clearLeagues(g);
        LeagueTicks ticks = LeagueTicks::forOptions(g);
        if (ticks.presetOffered())
            ticks.preset();
        else
            ticks.randomFill();
        writeLeagues(g, ticks);
    }
    const std::vector<ClubEntry> list = clubList(g);
    int club = wahl.club;
    // In career mode the first start offer is accepted, and its club's list place replaces the
    // chosen club.
    if (g.KarriereModus == kTrue) {
        const std::vector<karriere::Startangebot> offers = karriere::startangebote(g, static_cast<int>(list.size()));
        if (offers.empty()) return "Für die Karriere gibt es kein Angebot.";
        karriere::startangebotAnnehmen(g, offers.front());
        club = g.Teams[offers.front().verein].Listenplatz;
    }
    if (!seasonSetup(g, list, club)) return "Die Saison kann nicht eingerichtet werden.";
    if (wahl.activateHub) hubAktivierung(g);
    return {};
}

std::string tagSpielen(GameState& g, const std::string& ordner, const Autosave& autosave) {
    std::string fehler;
    // weiter returns 0 when the calendar is done or the day's kind is unknown; both end as the
    // season-over message with nothing changed.
    switch (weiter(g)) {
        case 1: fehler = ligaSpieltag(g, ordner, autosave); break;
        case 2: pokalTag(g, autosave); break;
        case 3: ePokalTag(g, autosave); break;
        case 4: fehler = cPokalTag(g, ordner, autosave); break;
        default: return "Die Saison ist zu Ende.";
    }
    if (!fehler.empty()) return fehler;
    // Back at the hub: its activation makes the draws that are now due.
    hubAktivierung(g);
    pokal::takeAbortNotice(g);
    epokal::takeAbortNotice(g);
    cpokal::takeAbortNotice(g);
    return {};
}

std::string saisonSpielen(GameState& g, const std::string& ordner, const Autosave& autosave) {
    while (g.SaisonkalenderPosition < g.SaisonkalenderLaenge) {
        const int vorher = g.SaisonkalenderPosition;
        if (std::string fehler = tagSpielen(g, ordner, autosave); !fehler.empty()) return fehler;
        // A day that leaves the position where it was would loop forever, so the run stops with a
        // message instead.
        if (g.SaisonkalenderPosition == vorher) return "Der Saisonkalender kommt nicht weiter.";
    }
    return {};
}
void saisonergebnis(GameState& g) {
    saisonergebnisFlaggen(g);
    // Winners are settled in the screens' order, champions league, European cup, national cup,
    // league; all open flags are closed at the end.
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

void neueSaison(GameState& g, const OfferChoice& wahl) {
    saisonabschlussBeginnen(g);
    if (karriereAngeboteFaellig(g)) {
        karriere::bewerten(g);
        const karriere::Wechselangebote a = karriere::angebote(g, karriere::rangliste(g));
        // Without a chooser, -1 is passed as the choice.
        karriere::angebotAnnehmen(g, a, wahl ? wahl(g, a) : -1);
    }
    saisonabschlussBeenden(g);
    // The marks are set after the hub's activation, the order saisonmarkenSetzen expects.
    hubAktivierung(g);
    saisonmarkenSetzen(g);
}

}  // namespace frb::saison
