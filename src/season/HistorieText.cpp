/*
 * Builds the history screen's texts for one season. historieAnzeige reads the current season from
 * the live state and a finished one from its Chronik record; historieBlaettern returns the next
 * season index, always within 0..Saisonzaehler. Title and top scorer flags become comma lists, and
 * numbers go through blankLed.
 */
#include "season/HistorieText.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "state/NumberFormat.h"

namespace frb::saison {

namespace {
// Highest Chronik index read, so indices 0..50 hold the 51 records.
constexpr int kLetzterEintrag = 50;

std::string aufgezaehlt(std::initializer_list<std::pair<bool, const char*>> teile) {
    std::string s;
    for (const auto& [gesetzt, text] : teile) {
        // Unset parts are skipped, so no flag set gives an empty string, and a single set flag
        // gives no comma.
        if (!gesetzt) continue;
        if (!s.empty()) s += ", ";
        s += text;
    }
    return s;
}

std::string zahl(long long n) { return blankLed(n); }
}  // namespace

std::string titelText(bool meister, bool pokal, bool ePokal, bool cPokal) {
    return aufgezaehlt({{meister, "Meister"}, {pokal, "Pokalsieger"}, {ePokal, "Euro-Pokalsieger"}, {cPokal, "CL-Sieger"}});
}

std::string torschuetzenText(bool liga, bool pokal, bool ePokal, bool cPokal) {
    return aufgezaehlt({{liga, "Saison"}, {pokal, "Pokal"}, {ePokal, "Euro-Pokal"}, {cPokal, "Champions League"}});
}

std::string durchschnittText(double quote) {
    // NaN, infinite, zero and negative quotes all show as zero.
    if (!std::isfinite(quote) || quote <= 0) return zahl(0);
    // Cut, not rounded: 0.47 gives 4.7, floored to 4, shown as .4.
    return blankLed(std::floor(quote * 10) / 10);
}

HistorieAnzeige historieAnzeige(const GameState& g, int saison) {
    HistorieAnzeige a;
    const bool karriere = g.KarriereModus == kTrue;
    a.karriereZeilen = karriere;
    // A negative index or one past the last record shows the current season rather than reading
    // outside Chronik.
    const bool aktuell = saison == g.Saisonzaehler || saison < 0 || saison > kLetzterEintrag;
    if (aktuell) {
        a.jahr = zahl(g.Saisonzaehler + 1);
        const bool clubOk = g.EigenesTeam >= 0 && g.EigenesTeam <= kClubCount;
        const Team& t = g.Teams[clubOk ? g.EigenesTeam : 0];
        a.verein = t.Name;
        a.liga = zahl(g.EigeneLiga);
        a.platz = zahl(t.Platz);
        a.pokal = g.PokalErreicht, a.ePokal = g.EPokalErreicht, a.cPokal = g.CPokalErreicht;
        a.vereinstitel = titelText(t.Meister == kTrue, t.Pokalsieger == kTrue, t.EPokalsieger == kTrue,
                                   t.CPokalsieger == kTrue);
        a.karriereKopf = karriere;
        // Without a valid career striker index the name and figures stay empty, while the heading
        // flag is still set.
        if (karriere && g.KarriereSpieler >= 0 && g.KarriereSpieler <= kStrikerCount + 1) {
            const Spieler& s = g.Spielerliste[g.KarriereSpieler];
            a.stuermer = s.Name;
            a.tore = zahl(s.Gesamttore);
            a.chancen = zahl(s.Chancen);
            a.durchschnitt = durchschnittText(s.Trefferquote);
        }
        // Normalised, so the browse buttons below are judged from the current season even when
        // saison came in out of range.
        saison = g.Saisonzaehler;
    } else {
        const Saisonhistorie& h = g.Chronik[saison];
        a.jahr = zahl(h.Jahr);
        a.verein = h.Verein;
        a.liga = zahl(h.Vereinsliga);
        a.platz = zahl(h.Endplatz);
        a.pokal = h.Pokalabschneiden, a.ePokal = h.EPokalabschneiden, a.cPokal = h.CPokalabschneiden;
        a.vereinstitel = titelText(h.Meistertitel == kTrue, h.Pokaltitel == kTrue, h.EPokaltitel == kTrue,
                                   h.CPokaltitel == kTrue);
        if (karriere) {
            a.tore = zahl(h.Karrieretore);
            a.chancen = zahl(h.Karrierechancen);
            a.durchschnitt = durchschnittText(h.Karrierechancen > 0 ? double(h.Karrieretore) / h.Karrierechancen : 0);
            a.torschuetzenkoenig =
                torschuetzenText(h.Ligatorschuetzenkoenig == kTrue, h.Pokaltorschuetzenkoenig == kTrue,
                                 h.EPokaltorschuetzenkoenig == kTrue, h.CPokaltorschuetzenkoenig == kTrue);
        }
    }
    // Back is offered above season 0, forward whenever the season shown is not the current one.
    a.zurueck = saison > 0;
    a.vor = saison != g.Saisonzaehler;
    return a;
}

int historieBlaettern(const GameState& g, int saison, int richtung) {
    const int aktuell = std::max<int>(g.Saisonzaehler, 0);
    const int letzter = std::min(aktuell - 1, kLetzterEintrag);  // last finished season with a record
    if (saison >= aktuell) saison = aktuell;
    int neu = saison + richtung;
    // With Saisonzaehler 60, letzter is 50: back from 60 lands on 50, and on from 50 gives 51,
    // which is past letzter, so 60.
    if (richtung < 0 && saison == aktuell) neu = letzter;
    if (richtung > 0 && neu > letzter) neu = aktuell;
    // Back from 0 would give -1 and stays at 0.
    return std::clamp(neu, 0, aktuell);
}

}  // namespace frb::saison
