/*
 * Runs the striker career on GameState's Spielerliste and Teams. At the club choice, startangebote
 * draws offers, and startangebotAnnehmen writes the career name into a club's records, keeping the
 * four names it moved for namenZuruecklegen. At the season's end bewerten ranks the domestic
 * strikers, rangliste orders them, angebote builds up to three rows, and angebotAnnehmen runs
 * Vereinswechsel for the ticked row, moving persons through record 0 and the carrier record.
 */
#include "season/Karriere.h"

#include <algorithm>

#include "base/Random.h"
#include "season/Saisonabschluss.h"
#include "state/NumberFormat.h"

namespace frb::karriere {

namespace {
constexpr int kDomestic = 36;
constexpr int kRanked = 3 * kDomestic;  // the strikers of the domestic clubs
constexpr int kTraeger = kStrikerCount + 1;  // carries the career striker during a move

bool vereinGueltig(int k) { return k >= 1 && k <= kClubCount; }

std::string stuermerText(long long slot) { return " als " + blankLed(slot) + ". Stürmer"; }
}  // namespace

std::vector<Startangebot> startangebote(const GameState& g, int listenLaenge) {
    std::vector<Startangebot> out;
    // At most three offers, fewer for small leagues: 2 leagues of 4 teams give 8 / 3 = 2.
    const int d = std::min(g.AnzahlLigen * g.AnzahlTeams / 3, 3);
    const int haelfte = listenLaenge / 2;
    for (int n = 1; n <= d; ++n) {
        // For Rnd() in [0, 1), c lies in haelfte+1..2*haelfte; with 20 entries, positions 11..20.
        const int c = static_cast<int>(haelfte * Rnd()) + haelfte + 1;
        Int16 verein = 0;
        for (int k = 1; k <= kDomestic; ++k)
            if (g.Teams[k].Listenplatz == c) verein = static_cast<Int16>(k);
        // An unheld position or a repeated club loses its draw without a retry, so fewer than d
        // offers can come back.
        if (verein == 0) continue;
        if (std::any_of(out.begin(), out.end(), [&](const Startangebot& a) { return a.verein == verein; }))
            continue;
        Startangebot a;
        a.verein = verein;
        a.stuermerNr = static_cast<Int16>(out.size() + 1);
        a.text = g.Teams[verein].Name + stuermerText(a.stuermerNr);
        out.push_back(a);
    }
    return out;
}

Namensstand startangebotAnnehmen(GameState& g, const Startangebot& a) {
    Namensstand n;
    int last = 0;
    for (int k = 1; k <= kStrikerCount; ++k)
        if (g.Spielerliste[k].Teamnummer == a.verein) last = k;
    // last is the highest record with the club's team number; its strikers are taken as records
    // last-2..last.
    if (last < 3 || a.stuermerNr < 1 || a.stuermerNr > 3) return n;
    const int t = last - 3 + a.stuermerNr;
    const int merk[4] = {last - 2, last - 1, last, 0};
    for (int i = 0; i < 4; ++i) {
        n.record[i] = static_cast<Int16>(merk[i]);
        n.name[i] = g.Spielerliste[merk[i]].Name;
    }
    n.gueltig = true;
    auto& s = g.Spielerliste;
    // The third striker's name goes to the bench record 0 before the shift overwrites it; with
    // last 30 and slot 2, t is 29 and the name at 29 moves to 30.
    s[0].Name = s[last].Name;
    for (int k = last; k > t; --k) s[k].Name = s[k - 1].Name;
    s[t].Name = g.KarriereSpielername;
    g.KarriereSpieler = static_cast<Int16>(t);
    g.KarriereStuermerNr = a.stuermerNr;
    return n;
}

void namenZuruecklegen(GameState& g, const Namensstand& n) {
    if (!n.gueltig) return;
    for (int i = 0; i < 4; ++i) g.Spielerliste[n.record[i]].Name = n.name[i];
}

void personKopieren(GameState& g, int von, int nach) {
    const Spieler& a = g.Spielerliste[von];
    Spieler& b = g.Spielerliste[nach];
    const Int16 team = b.Teamnummer, slot = b.Stuermernummer;
    b = a;
    b.Teamnummer = team;
    b.Stuermernummer = slot;
}

void Vereinswechsel(GameState& g, Int16 T, Int16 P) {
    const int K = g.KarriereSpieler, s = g.KarriereStuermerNr;
    // All three club records K-(s-1)..K+(3-s) must lie within 1..kStrikerCount.
    if (K < 1 || s < 1 || s > 3 || K - (s - 1) < 1 || K + (3 - s) > kStrikerCount) return;
    if (P < 1 || P > kStrikerCount) return;
    const int s2 = g.Spielerliste[P].Stuermernummer;
    if (s2 < 1 || s2 > 3 || P + (3 - s2) > kStrikerCount || !vereinGueltig(T)) return;

    g.KarriereSpielername = g.Spielerliste[K].Name;
    // Leaving: the ones below him move up, the bench takes slot 3.
    personKopieren(g, K, kTraeger);
    // With s 1 and K 10, records 11 and 12 move up to 10 and 11, and the bench person fills 12.
    for (int k = K; k < K + (3 - s); ++k) personKopieren(g, k + 1, k);
    personKopieren(g, 0, K + (3 - s));

    // When T is not among Ligateams, EigeneSchluesselzahl keeps its old value.
    for (int i = 1; i <= g.AnzahlTeams && i <= kDomestic; ++i)
        if (g.Ligateams[i] == T) g.EigeneSchluesselzahl = static_cast<Int16>(i);
    g.EigenesTeam = T;
    g.EigeneLiga = g.Teams[T].Liga;
    g.KarriereStuermerNr = static_cast<Int16>(s2);
    // Joining: from the offered slot down all move one slot down, the one
    // pushed out of slot 3 sits on the bench.
    personKopieren(g, P + (3 - s2), 0);
    // The slot 3 person is saved to the bench first, so the shift towards P loses nobody before
    // the carrier fills P.
    for (int k = P + (3 - s2); k > P; --k) personKopieren(g, k - 1, k);
    personKopieren(g, kTraeger, P);
    g.KarriereSpieler = P;
}

void bewerten(GameState& g) {
    saison::bewertungenBerechnen(g);
    for (int k = 1; k <= kStrikerCount; ++k) g.Spielerliste[k].Rang = 1;
    for (int j = 1; j <= kRanked; ++j) {
        int rang = 1;
        // Rank is 1 plus the number of strictly better scores: two equal best scores both get 1,
        // and the next gets 3.
        for (int k = 1; k <= kRanked; ++k)
            if (k != j && g.Spielerliste[k].Bewertung > g.Spielerliste[j].Bewertung) ++rang;
        g.Spielerliste[j].Rang = static_cast<Int16>(rang);
    }
}

std::vector<Int16> rangliste(const GameState& g) {
    std::vector<Int16> out;
    out.reserve(kRanked);
    for (int r = 1; r <= kRanked; ++r)
        for (int k = 1; k <= kRanked; ++k)
            if (g.Spielerliste[k].Rang == r) out.push_back(static_cast<Int16>(k));
    return out;
}

std::string angebotText(const GameState& g, Int16 team, Int16 spieler) {
    const Team& t = g.Teams[vereinGueltig(team) ? team : 0];
    std::string liga;
    if (t.Aufsteiger == kTrue)
        liga = ", 1.Liga als ";
    else if (t.Absteiger == kTrue)
        liga = ", 2.Liga als ";
    else
        liga = ", " + blankLed(static_cast<long long>(t.Liga)) + ".Liga als ";
    const int slot = spieler >= 0 && spieler <= kTraeger ? g.Spielerliste[spieler].Stuermernummer : 0;
    return t.Name + liga + blankLed(static_cast<long long>(slot)) + ". Stürmer";
}

Wechselangebote angebote(const GameState& g, const std::vector<Int16>& liste,
                         const std::function<void()>& vorZeileVonOben) {
    Wechselangebote a;
    const int K = g.KarriereSpieler;
    const auto it = std::find(liste.begin(), liste.end(), K);
    if (it == liste.end()) return a;
    // p is the career striker's ranking position; n rows come from above, rank minus 1 but at most
    // 3 and at most p.
    const int p = static_cast<int>(it - liste.begin());
    const int rang = g.Spielerliste[K].Rang;
    const int n = std::min(rang >= 4 ? 3 : rang - 1, p);

    auto fuellen = [&](int zeile, int spieler) {
        const Int16 team = g.Spielerliste[spieler].Teamnummer;
        if (!vereinGueltig(team) || g.Teams[team].Liga <= 0) return;
        a.zeile[zeile] = {team, static_cast<Int16>(spieler), angebotText(g, team, static_cast<Int16>(spieler))};
    };
    for (int f = 1; f <= n; ++f) {
        if (vorZeileVonOben) vorZeileVonOben();
        const Int16 team = g.Spielerliste[liste[p - f]].Teamnummer;
        if (team == a.zeile[0].team || team == a.zeile[1].team) continue;
        fuellen(f - 1, liste[p - f]);
    }
    // From below only while fewer than three rank better; a position past
    // the list has nobody behind it and stays empty.
    for (int zeile = 2; zeile >= 0; --zeile) {
        // Row 2 takes the next striker below, row 1 the one after, row 0 the third, each only when
        // n leaves the row free: with n 1 and p 5, rows 2 and 1 get positions 6 and 7.
        const int pos = p + 3 - zeile;
        if (n <= zeile && pos < static_cast<int>(liste.size())) fuellen(zeile, liste[pos]);
    }
    const int s = g.KarriereStuermerNr;
    // When the career striker outranks the teammate one record above, that slot of his own club
    // replaces row 0.
    if ((s == 2 || s == 3) && K >= 2 && g.Spielerliste[K].Rang < g.Spielerliste[K - 1].Rang) {
        const Int16 team = g.Spielerliste[K - 1].Teamnummer;
        const Team& t = g.Teams[vereinGueltig(team) ? team : 0];
        // The present league, even for a club on its way down: this caption
        // has no promoted or relegated variant.
        a.zeile[0] = {team, static_cast<Int16>(K - 1),
                      t.Name + ", " + blankLed(static_cast<long long>(t.Liga)) + ".Liga" +
                          stuermerText(s - 1)};
        a.eigenerPlatz = true;
    }
    return a;
}

void angebotAnnehmen(GameState& g, const Wechselangebote& a, int zeile) {
    if (zeile >= 0 && zeile <= 2 && a.zeile[zeile].team != 0)
        Vereinswechsel(g, a.zeile[zeile].team, a.zeile[zeile].spieler);
    // Set in every case, also for staying (-1) or an empty row.
    g.WechselBeendet = kTrue;
}

}  // namespace frb::karriere
