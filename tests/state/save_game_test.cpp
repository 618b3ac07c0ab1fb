#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <algorithm>
#include <vector>

#include "TempFolder.h"
#include "base/TextFile.h"
#include "state/Competitions.h"
#include "state/NumberFormat.h"
#include "state/SaveGame.h"

using namespace frb;
namespace fs = std::filesystem;

namespace {

// Fills every saved value with random content that a running game could hold.
class Filler {
public:
    explicit Filler(unsigned seed) : rng_(seed) {}
    Int16 num(int lo, int hi) { return static_cast<Int16>(std::uniform_int_distribution<int>(lo, hi)(rng_)); }
    Int16 any() { return num(-300, 3000); }
    Bool16 yes() { return num(0, 1) ? kTrue : kFalse; }
    double rating() { return num(10, 80) / 10.0; }
    // Up to 15 significant digits, so that the value survives the text form exactly.
    double frac() {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15g", std::uniform_real_distribution<double>(0, 50)(rng_));
        return std::stod(buf);
    }
    std::string text() {
        static const char* parts[] = {"", "SV Nordhafen", "1:0", "+-~+", "\u00dcbersee \u20ac", "123",
                                      " f\u00fchrt ", "Finale", "True", "(CL)"};
        return parts[num(0, 9)];
    }
    Int16 kit() { return static_cast<Int16>(num(1, 6) * 10 + num(1, 6)); }
    // What a season can put in a table.
    Int16 points() { return num(0, 102); }
    Int16 games() { return num(0, 34); }
    Int16 goals() { return num(0, 3000); }
    // Clubs 1..last in a mixed order.
    std::vector<Int16> distinctClubs(int last) {
        std::vector<Int16> clubs;
        for (int c = 1; c <= last; ++c) clubs.push_back(static_cast<Int16>(c));
        std::shuffle(clubs.begin(), clubs.end(), rng_);
        return clubs;
    }
    // A calendar as long as the competitions' rounds allow at most, in a
    // mixed order, with the days after its end filled on; league days only
    // while the league is played.
    void calendar(GameState& g) {
        const bool champions = g.CPokalAktiv == kTrue;
        const int league = g.LigaAktiv == kTrue ? g.AnzahlSpieltage : 0;
        const int cup = calendarDays(Competition::Pokal, champions);
        const int euro = calendarDays(Competition::EPokal, champions);
        const int groupsAndKnockout = calendarDays(Competition::CPokal, champions);
        std::vector<Int16> days(static_cast<std::size_t>(league), 1);
        days.insert(days.end(), static_cast<std::size_t>(cup), 2);
        days.insert(days.end(), static_cast<std::size_t>(euro), 3);
        days.insert(days.end(), static_cast<std::size_t>(groupsAndKnockout), 4);
        std::shuffle(days.begin(), days.end(), rng_);
        days.resize(61, 0);
        for (int d = 1; d <= 61; ++d) g.Saisonkalender[d] = days[static_cast<std::size_t>(d - 1)];
        g.Saisonkalender[0] = num(0, 4);
        const int capacity = league + cup + euro + groupsAndKnockout;
        g.SaisonkalenderLaenge = num(std::min(10, capacity), std::min(58, capacity));
        g.SaisonkalenderPosition = num(0, g.SaisonkalenderLaenge);
    }
    // The league just past its m-th matchday: the calendar stands on the
    // m-th league day (running on to it when shorter) and the tables hold
    // no more than m matchdays.
    void atMatchday(GameState& g, int m) {
        g.LigaSpieltag = static_cast<Int16>(m);
        for (int d = 1, seen = 0; d <= 59 && seen < m; ++d)
            if (g.Saisonkalender[d] == 1 && ++seen == m) {
                g.SaisonkalenderPosition = static_cast<Int16>(d);
                g.SaisonkalenderLaenge = std::max(g.SaisonkalenderLaenge, g.SaisonkalenderPosition);
            }
        tables(g);
    }
    // Table rows within the matches played: the user's league's rows within
    // its matchday, every club's group row within the group matchdays.
    void tables(GameState& g) {
        for (int k = 1; k <= g.AnzahlTeams; ++k) {
            Team& t = g.Teams[g.Ligateams[k]];
            const int m = g.LigaSpieltag;
            row(m, t.Siege, t.Niederlagen, t.Unentschieden, t.Punkte, t.Tore, t.Gegentore);
            row(m, t.HeimSiege, t.HeimNiederlagen, t.HeimUnentschieden, t.HeimPunkte, t.HeimTore, t.HeimGegentore);
            row(m, t.AuswaertsSiege, t.AuswaertsNiederlagen, t.AuswaertsUnentschieden, t.AuswaertsPunkte,
                t.AuswaertsTore, t.AuswaertsGegentore);
        }
        const int groupDays = std::clamp(g.CPokalRunde - 1, 0, kGroupMatchdays);
        for (int c = 1; c <= kClubCount; ++c) {
            Team& t = g.Teams[c];
            row(groupDays, t.GruppenSiege, t.GruppenNiederlagen, t.GruppenUnentschieden, t.GruppenPunkte,
                t.GruppenTore, t.GruppenGegentore);
        }
    }

    void fill(GameState& g) {
        for (int k = 0; k <= kClubCount; ++k) {
            Team& t = g.Teams[k];
            t.Name = text() + std::to_string(k);
            t.Offensive = rating();
            t.Defensive = rating();
            t.Heimtrikot = kit();
            t.Auswaertstrikot = kit();
            t.Wappen = text();
            t.Platz = num(0, 18), t.Vorplatz = num(0, 18), t.Punkte = points(), t.Tore = goals();
            t.Gegentore = goals(), t.Tordifferenz = num(-99, 99), t.Siege = games(), t.Niederlagen = games();
            t.Unentschieden = games(), t.Verlauf = text();
            t.ImPokal = yes(), t.PokalGelost = yes(), t.ImEPokal = yes(), t.EPokalGelost = yes();
            t.EPokalStartrecht = yes(), t.Listenplatz = num(0, 36), t.PokalLosnummer = num(1, 36);
            t.Aufsteiger = yes(), t.Absteiger = yes(), t.Meister = yes(), t.Pokalsieger = yes();
            t.EPokalsieger = yes(), t.CPokalsieger = yes();
            for (int m = 0; m <= 34; ++m) t.Ergebniszeilen[m] = text(), t.Platzverlauf[m] = num(0, 18);
            t.Saisonziel = num(1, 16), t.Motivation = num(0, 100), t.ImCPokal = yes();
            t.CPokalLosnummer = num(0, 32), t.GruppenPlatz = num(0, 4), t.GruppenVorplatz = num(0, 4);
            t.GruppenPunkte = num(0, 18), t.GruppenTore = goals(), t.GruppenGegentore = goals();
            t.GruppenTordifferenz = any(), t.GruppenSiege = num(0, 6), t.GruppenNiederlagen = num(0, 6);
            t.GruppenUnentschieden = num(0, 6), t.GruppenVerlauf = text(), t.Gruppe = num(0, 8);
            t.Gruppenposition = num(0, 4), t.CPokalGelost = yes(), t.CPokalStartrecht = yes();
            t.AuswaertsPlatz = num(0, 18), t.AuswaertsVorplatz = num(0, 18), t.AuswaertsPunkte = points();
            t.AuswaertsTore = goals(), t.AuswaertsGegentore = goals(), t.AuswaertsTordifferenz = any();
            t.AuswaertsSiege = games(), t.AuswaertsNiederlagen = games(), t.AuswaertsUnentschieden = games();
            t.AuswaertsVerlauf = text(), t.HeimPlatz = num(0, 18), t.HeimVorplatz = num(0, 18);
            t.HeimPunkte = points(), t.HeimTore = goals(), t.HeimGegentore = goals(), t.HeimTordifferenz = any();
            t.HeimSiege = games(), t.HeimNiederlagen = games(), t.HeimUnentschieden = games();
            t.HeimVerlauf = text(), t.Saisonmarke = text();
        }
        g.Saisonname = text(), g.LigaAktiv = yes(), g.PokalAktiv = yes(), g.EPokalAktiv = yes();
        g.CPokalAktiv = yes(), g.CPokalQualifiziert = yes();
        g.AnzahlTeams = static_cast<Int16>(2 * num(2, 9)), g.AnzahlRunden = num(1, 2), g.AnzahlLigen = num(1, 2);
        g.AnzahlAufAbsteiger = num(1, 4), g.EPokalPlaetze = num(2, 3), g.CPokalPlaetze = 2;
        g.AnzahlSpieltage = static_cast<Int16>((g.AnzahlTeams - 1) * g.AnzahlRunden);
        // Each league holds the first AnzahlTeams of its 18 clubs (1..18,
        // 19..36); the rest play in neither, and clubs 37..74 abroad.
        for (int k = 1; k <= 36; ++k)
            g.Teams[k].Liga = static_cast<Int16>((k - 1) % 18 < g.AnzahlTeams ? (k - 1) / 18 + 1 : 0);
        calendar(g);
        g.LigaAbstand = num(1, 5), g.EigeneLiga = num(1, 2);
        // Key numbers: distinct clubs of the user's league, the user's club among them.
        for (auto& v : g.Ligateams) v = num(1, 74);
        std::vector<Int16> clubs;
        for (int c = 1; c <= g.AnzahlTeams; ++c) clubs.push_back(static_cast<Int16>(c + 18 * (g.EigeneLiga - 1)));
        std::shuffle(clubs.begin(), clubs.end(), rng_);
        for (int k = 1; k <= g.AnzahlTeams; ++k) g.Ligateams[k] = clubs[static_cast<std::size_t>(k - 1)];
        g.EigeneSchluesselzahl = num(1, g.AnzahlTeams), g.EigenesTeam = g.Ligateams[g.EigeneSchluesselzahl];
        // The matchday's pairings take every key number once.
        for (auto& row : g.LigaPaarungen) for (auto& v : row) v = num(0, 18);
        std::vector<Int16> keys;
        for (int k = 1; k <= g.AnzahlTeams; ++k) keys.push_back(static_cast<Int16>(k));
        std::shuffle(keys.begin(), keys.end(), rng_);
        for (int i = 1; i <= g.AnzahlTeams / 2; ++i)
            g.LigaPaarungen[i][1] = keys[static_cast<std::size_t>(2 * i - 2)], g.LigaPaarungen[i][2] = keys[static_cast<std::size_t>(2 * i - 1)];
        for (auto& a : g.Ligaergebnisse) for (auto& row : a) for (auto& v : row) v = num(0, 9);
        for (auto& row : g.Spieltagstore) for (auto& v : row) v = num(0, 9);
        // No further than the league days the calendar has passed.
        int passed = 0;
        for (int d = 1; d <= g.SaisonkalenderPosition; ++d) passed += g.Saisonkalender[d] == 1;
        g.LigaSpieltag = num(0, passed), g.Spielplanzeile = text();
        for (auto& v : g.MeldungGezeigt) v = yes();
        g.StaerkeAngepasst = yes();
        // An unset round counts as 0.
        g.PokalRundeGesetzt = num(0, 3) != 0;
        g.PokalRunde = g.PokalRundeGesetzt ? num(0, 6) : 0;
        fillCup(g.PokalPaarungen, g.PokalHeimteams, g.PokalGastteams, g.PokalHeimtore, g.PokalGasttore, 36);
        fillCup(g.EPokalPaarungen, g.EPokalHeimteams, g.EPokalGastteams, g.EPokalHeimtore, g.EPokalGasttore, 74);
        fillCup(g.CPokalPaarungen, g.CPokalHeimteams, g.CPokalGastteams, g.CPokalHeimtore, g.CPokalGasttore, 74);
        g.PokalAusgelost = yes(), g.PokalErsteHaelfte = yes(), g.PokalBeendet = yes();
        g.PokalTermin = any(), g.PokalAbstand = any(), g.PokalErreicht = text();
        g.EPokalRunde = num(0, 10), g.EPokalAusgelost = yes(), g.EPokalErsteHaelfte = yes();
        g.EPokalBeendet = yes(), g.EPokalTermin = any(), g.EPokalAbstand = any(), g.EPokalErreicht = text();
        g.CPokalRunde = num(0, 14), g.CTabelleGruppe = num(1, 8), g.CPokalAusgelost = yes();
        g.CPokalRundeAktiv = yes(), g.CSpielplanRunde = num(1, 13), g.CPokalErsteHaelfte = yes();
        g.CPokalBeendet = yes(), g.CPokalErreicht = text();
        tables(g);
        for (auto& row : g.CPokalGruppen) for (auto& v : row) v = num(1, 74);
        // 32 distinct clubs in the groups, each knowing its group and position.
        const std::vector<Int16> grouped = distinctClubs(74);
        for (int gr = 1; gr <= 8; ++gr)
            for (int p = 1; p <= 4; ++p) {
                const Int16 c = grouped[static_cast<std::size_t>(4 * gr + p - 5)];
                g.CPokalGruppen[gr][p] = c, g.Teams[c].Gruppe = static_cast<Int16>(gr);
                g.Teams[c].Gruppenposition = static_cast<Int16>(p);
            }
        g.KarriereModus = yes(), g.KarriereSpielername = text(), g.KarriereStuermerNr = num(1, 3);
        g.Saisonzaehler = num(0, 32767);
        for (auto& c : g.Chronik) {
            c.Jahr = num(1, 51), c.Verein = text(), c.Vereinsnummer = num(1, 74), c.Stuermerplatz = num(1, 3);
            c.Vereinsliga = num(1, 2), c.Endplatz = num(1, 18), c.Karrieretore = any();
            c.Karrierechancen = any(), c.Meistertitel = yes(), c.Pokaltitel = yes(), c.EPokaltitel = yes();
            c.CPokaltitel = yes(), c.Ligatorschuetzenkoenig = yes(), c.Pokaltorschuetzenkoenig = yes();
            c.EPokaltorschuetzenkoenig = yes(), c.CPokaltorschuetzenkoenig = yes();
            c.Pokalabschneiden = text(), c.EPokalabschneiden = text(), c.CPokalabschneiden = text();
        }
        std::vector<int> clubOfStriker;
        for (int j = 1; j <= kStrikerCount; ++j) clubOfStriker.push_back((j - 1) / 3 + 1);
        std::shuffle(clubOfStriker.begin(), clubOfStriker.end(), rng_);
        for (int j = 0; j <= kStrikerCount + 1; ++j) {
            Spieler& s = g.Spielerliste[j];
            s.Name = text(), s.Zusatzwert = any(), s.Teamnummer = num(1, 74), s.Gesamttore = num(0, 60);
            // Three strikers a club, in a mixed order.
            if (j >= 1 && j <= kStrikerCount) s.Teamnummer = static_cast<Int16>(clubOfStriker[static_cast<std::size_t>(j - 1)]);
            s.Ligatore = goals(), s.Pokaltore = goals(), s.EPokaltore = goals(), s.CPokaltore = goals();
            s.Reservezaehler = any(), s.Chancen = num(0, 3) == 0 ? 0 : num(1, 200), s.Rang = num(0, 222);
            s.Bewertung = any(), s.Stuermernummer = num(1, 3);
            s.Trefferquote = s.Chancen > 0 ? static_cast<double>(s.Gesamttore) / s.Chancen : frac();
        }
        // The career striker is one of the user's club, in his own place.
        for (int j = 1; j <= kStrikerCount; ++j)
            if (g.Spielerliste[j].Teamnummer == g.EigenesTeam) g.KarriereSpieler = static_cast<Int16>(j);
        g.KarriereStuermerNr = g.Spielerliste[g.KarriereSpieler].Stuermernummer;
        g.PflichtspielGespielt = yes(), g.ReserveMerker1 = yes(), g.ReserveMerker2 = yes();
        g.PokalReserveZahl = num(0, 36), g.PokalReserveText = text(), g.EPokalReserveText = text();
        for (auto& row : g.PokalReserveA) for (auto& v : row) v = any();
        for (auto& row : g.EPokalReserveA) for (auto& v : row) v = any();
        for (auto& a : g.PokalReserveB) for (auto& row : a) for (auto& v : row) v = any();
        for (auto& a : g.EPokalReserveB) for (auto& row : a) for (auto& v : row) v = any();
        // A few values the save game does not hold.
        g.AlphaBlending = static_cast<std::uint8_t>(num(1, 250)), g.Level = num(1, 4), g.TeaminfoTeam = num(1, 74);
        g.LigaSpieltagAktiv = yes(), g.SpielplanSpieltag = num(1, 34);
        g.PokalNeueAuslosung = yes(), g.PokalplanRunde = num(1, 5), g.WechselBeendet = yes();
        g.AktuellesSpiel[1].Name = text(), g.HeimNr = num(1, 18), g.MessageText = text();
    }

private:
    // A table row after m matches: its results, three points a win and one a
    // draw, and a few goals a match.
    void row(int m, Int16& siege, Int16& niederlagen, Int16& unentschieden, Int16& punkte, Int16& tore,
             Int16& gegentore) {
        siege = num(0, m);
        niederlagen = num(0, m - siege);
        unentschieden = num(0, m - siege - niederlagen);
        punkte = static_cast<Int16>(3 * siege + unentschieden);
        tore = num(0, 4 * m), gegentore = num(0, 4 * m);
    }
    // Ties of distinct clubs 1..lastClub: a drawn round of any size holds.
    template <int R, int T>
    void fillCup(Int16 (&pairs)[17][3], std::string (&home)[R][T], std::string (&away)[R][T],
                 Int16 (&hg)[R][T], Int16 (&ag)[R][T], int lastClub) {
        for (auto& row : pairs) for (auto& v : row) v = num(0, 74);
        const std::vector<Int16> clubs = distinctClubs(lastClub);
        for (int t = 1; t <= 16; ++t)
            pairs[t][1] = clubs[static_cast<std::size_t>(2 * t - 2)], pairs[t][2] = clubs[static_cast<std::size_t>(2 * t - 1)];
        for (int r = 0; r < R; ++r)
            for (int t = 0; t < T; ++t) home[r][t] = text(), away[r][t] = text(), hg[r][t] = num(0, 9), ag[r][t] = num(0, 9);
    }
    std::mt19937 rng_;
};

class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        file_ = (dir_ / "spiel.frb").string();
    }
    void TearDown() override { testhooks::setWriteFailAfter(-1); }
    static std::unique_ptr<GameState> filled(unsigned seed) {
        auto g = std::make_unique<GameState>();
        Filler(seed).fill(*g);
        return g;
    }
    test::TempFolder folder_;
    fs::path dir_;
    std::string file_;
};

// The league's days leave the calendar, as a season set up without the
// league has none; the position keeps to the days already played.
void dropLeagueDays(GameState& g) {
    int n = 0, position = 0;
    for (int d = 1; d <= g.SaisonkalenderLaenge; ++d) {
        if (g.Saisonkalender[d] == 1) continue;
        g.Saisonkalender[++n] = g.Saisonkalender[d];
        if (d <= g.SaisonkalenderPosition) position = n;
    }
    for (int d = n + 1; d <= 61; ++d) g.Saisonkalender[d] = 0;
    g.SaisonkalenderLaenge = static_cast<Int16>(n);
    g.SaisonkalenderPosition = static_cast<Int16>(position);
}

// First line (1-based) of each section of the file, from the section sizes.
int sectionStart(const std::string& name) {
    static const std::pair<const char*, int> sizes[] = {
        {"A", 74 * 67},  {"B", 12},          {"C", 19 * 2 * 2}, {"D", 34 * 18 * 2}, {"E", 2},
        {"F", 37 * 34 * 2}, {"G", 8},        {"H", 17 * 2},     {"I", 19 * 2},      {"J", 34 * 18 * 2},
        {"K", 5 * 16 * 4}, {"L", 8},         {"M", 17 * 2},     {"N", 19 * 2},      {"O", 34 * 18 * 2},
        {"P", 9 * 16 * 4}, {"Q", 4},         {"R", 62},         {"S", 18},          {"T", 8 * 4},
        {"U", 13 * 16 * 4}, {"V", 17 * 2},   {"W", 10},         {"X", 223 * 13},    {"Y", 11},
        {"Z", 51 * 19},  {"AA", 7},          {"AB", 36},        {"end", 0}};
    int line = 1;
    for (auto& [n, size] : sizes) {
        if (name == n) return line;
        line += size;
    }
    return -1;
}

}  // namespace

TEST(SaveGameLayout, SectionsSitWhereTheFormatPutsThem) {
    ASSERT_EQ(sectionStart("end"), 17207);
    auto g = std::make_unique<GameState>();
    Filler(1).fill(*g);
    g->Teams[1].Name = "Erster";
    g->Teams[74].Name = "Letzter";
    g->Teams[2].Absteiger = kTrue, g->Teams[2].Aufsteiger = kFalse;
    g->Teams[36].Ergebniszeilen[34] = "2:1 Ende";
    g->Teams[36].Platzverlauf[34] = 17;
    g->Saisonname = "Saison 2031";
    g->Spielplanzeile = "0102";
    g->PokalRundeGesetzt = false;
    g->CPokalHeimtore[1][1] = 7, g->CPokalHeimteams[1][1] = "Gruppensieger";
    g->EPokalHeimteams[9][16] = "Endspielheim", g->EPokalGasttore[9][16] = 5;
    g->Spielerliste[0].Name = "Puffer";
    g->Spielerliste[222].Name = "Letzter St\u00fcrmer";
    g->Spielerliste[222].Chancen = 4, g->Spielerliste[222].Gesamttore = 1, g->Spielerliste[222].Trefferquote = 0.25;
    g->Chronik[50].Verein = "Chronikverein";
    g->MeldungGezeigt[6] = kTrue;
    g->Teams[36].Saisonmarke = "(M)";
    auto lines = saveGameLines(*g);
    ASSERT_EQ(lines.size(), 17206u);
    auto at = [&](int line) { return lines[line - 1]; };
    EXPECT_EQ(at(1), "Erster");
    EXPECT_EQ(at(67 * 74 - 66), "Letzter");
    EXPECT_EQ(at(67 * 2 - 66 + 9), "True");   // relegated comes before promoted
    EXPECT_EQ(at(67 * 2 - 66 + 10), "False");
    EXPECT_EQ(at(sectionStart("B")), "Saison 2031");
    EXPECT_EQ(at(sectionStart("E") + 1), "0102");
    EXPECT_EQ(at(sectionStart("F") + (36 * 34 + 33) * 2), "2:1 Ende");
    EXPECT_EQ(at(sectionStart("F") + (36 * 34 + 33) * 2 + 1), " 17 ");
    EXPECT_EQ(at(sectionStart("G")), "") << "an unset cup round is an empty line";
    EXPECT_EQ(at(sectionStart("P") + (8 * 16 + 15) * 4), "Endspielheim");
    EXPECT_EQ(at(sectionStart("P") + (8 * 16 + 15) * 4 + 3), " 5 ");
    EXPECT_EQ(at(sectionStart("U")), " 7 ");  // goals before names here
    EXPECT_EQ(at(sectionStart("U") + 2), "Gruppensieger");
    EXPECT_EQ(at(sectionStart("X") + 2), "Puffer");
    EXPECT_EQ(at(sectionStart("X") + 13 * 222), " 4 ");
    EXPECT_EQ(at(sectionStart("X") + 13 * 222 + 2), "Letzter St\u00fcrmer");
    EXPECT_EQ(at(sectionStart("X") + 13 * 222 + 12), " .25 ");
    EXPECT_EQ(at(sectionStart("Z") + 19 * 50 + 14), "Chronikverein");
    EXPECT_EQ(at(sectionStart("AA") + 6), "True");
    EXPECT_EQ(at(17206), "(M)");
}

TEST_F(SaveGameTest, SaveThenLoadGivesBackEverySavedValueAndKeepsTheRest) {
    for (unsigned seed : {11u, 12u, 13u}) {
        auto src = filled(seed);
        std::string err;
        ASSERT_TRUE(SpielstandSchreiben(*src, file_, &err)) << err;
        auto onDisk = readTextLines(file_);
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk->size(), 17206u);

        auto dst = filled(seed + 100);  // different values everywhere, unsaved ones included
        dst->LigaSpieltagAktiv = dst->PokalRundeAktiv = dst->EPokalRundeAktiv = kTrue;
        dst->PokalNeueAuslosung = dst->EPokalNeueAuslosung = dst->CPokalNeueAuslosung = kTrue;
        const auto before = std::make_unique<GameState>(*dst);
        dst->SpieldatenGeaendert = kTrue;
        ASSERT_TRUE(SpielstandLesen(*dst, file_, &err)) << err;
        EXPECT_EQ(saveGameLines(*dst), saveGameLines(*src));
        EXPECT_EQ(dst->Dateiname, file_);
        EXPECT_EQ(dst->SpieldatenGeaendert, kFalse);

        // Spot checks straight on the fields.
        EXPECT_EQ(dst->Teams[17].Offensive, src->Teams[17].Offensive);
        EXPECT_EQ(dst->Teams[60].HeimVerlauf, src->Teams[60].HeimVerlauf);
        EXPECT_EQ(dst->Spielerliste[100].Trefferquote, src->Spielerliste[100].Trefferquote);
        EXPECT_EQ(dst->Chronik[33].Vereinsnummer, src->Chronik[33].Vereinsnummer);
        EXPECT_EQ(dst->PokalReserveB[34][18][2], src->PokalReserveB[34][18][2]);
        EXPECT_EQ(dst->CPokalGruppen[8][4], src->CPokalGruppen[8][4]);

        // What the file does not hold stays as it was.
        for (int k : {0, 1, 36, 37, 74}) EXPECT_EQ(dst->Teams[k].PokalLosnummer, before->Teams[k].PokalLosnummer);
        EXPECT_EQ(dst->Teams[5].Platzverlauf[0], before->Teams[5].Platzverlauf[0]);
        EXPECT_EQ(dst->Teams[40].Ergebniszeilen[3], before->Teams[40].Ergebniszeilen[3]);
        EXPECT_EQ(dst->Teams[40].Platzverlauf[3], before->Teams[40].Platzverlauf[3]);
        EXPECT_EQ(dst->Teams[40].Saisonmarke, before->Teams[40].Saisonmarke);
        EXPECT_EQ(dst->Teams[0].Saisonmarke, before->Teams[0].Saisonmarke);
        EXPECT_EQ(dst->Teams[0].Name, before->Teams[0].Name) << "element 0 has no club block";
        EXPECT_EQ(dst->Teams[0].Ergebniszeilen[5], src->Teams[0].Ergebniszeilen[5]) << "...but its result lines are saved";
        EXPECT_EQ(dst->Spielerliste[9].Bewertung, before->Spielerliste[9].Bewertung);
        EXPECT_EQ(dst->Spielerliste[223].Name, before->Spielerliste[223].Name);
        EXPECT_EQ(dst->Ligateams[0], before->Ligateams[0]);
        EXPECT_EQ(dst->Ligateams[30], before->Ligateams[30]);
        EXPECT_EQ(dst->CPokalGruppen[0][2], before->CPokalGruppen[0][2]);
        EXPECT_EQ(dst->CPokalGruppen[3][0], before->CPokalGruppen[3][0]);
        EXPECT_EQ(dst->AlphaBlending, before->AlphaBlending);
        EXPECT_EQ(dst->Level, before->Level);
        EXPECT_EQ(dst->TeaminfoTeam, before->TeaminfoTeam);
        // ...except the days being played and the new-draw marks of the
        // game before: a loaded game starts at the hub.
        EXPECT_EQ(dst->LigaSpieltagAktiv, kFalse);
        EXPECT_EQ(dst->PokalRundeAktiv, kFalse);
        EXPECT_EQ(dst->EPokalRundeAktiv, kFalse);
        EXPECT_EQ(dst->CPokalRundeAktiv, src->CPokalRundeAktiv) << "saved, so read as it is";
        EXPECT_EQ(dst->PokalNeueAuslosung, kFalse);
        EXPECT_EQ(dst->EPokalNeueAuslosung, kFalse);
        EXPECT_EQ(dst->CPokalNeueAuslosung, kFalse);
        EXPECT_EQ(dst->SpielplanSpieltag, before->SpielplanSpieltag);
        EXPECT_EQ(dst->WechselBeendet, before->WechselBeendet);
        EXPECT_EQ(dst->AktuellesSpiel[1].Name, before->AktuellesSpiel[1].Name);
        EXPECT_EQ(dst->MessageText, before->MessageText);
    }
}

// The fuzz target starts from real saves of running seasons; a reader made
// stricter since they were written would refuse them, and the fuzzer would
// start from nothing without a word. Each loads and saves back unchanged.
TEST_F(SaveGameTest, TheFuzzSeedsFromRealSeasonsLoadAndSaveBackUnchanged) {
    const std::filesystem::path corpus = std::filesystem::path(FRB_TEST_DATA) / "../../fuzz/corpus/savegame_fuzz";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        if (entry.path().extension() != ".frb") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++seeds;
        auto g = std::make_unique<GameState>();
        std::string err;
        ASSERT_TRUE(SpielstandLesen(*g, entry.path().string(), &err)) << err;
        ASSERT_TRUE(SpielstandSchreiben(*g, file_, &err)) << err;
        std::ifstream a(entry.path(), std::ios::binary), b(file_, std::ios::binary);
        const std::string seed((std::istreambuf_iterator<char>(a)), {}), again((std::istreambuf_iterator<char>(b)), {});
        EXPECT_TRUE(seed == again);
    }
    EXPECT_GT(seeds, 0) << "no seed found in " << corpus;
}

// A loaded game saved again gives the same file, byte for byte: nothing the
// reader does (an unset cup round above all) changes a line on the way.
TEST_F(SaveGameTest, SaveLoadSaveGivesTheSameBytes) {
    const std::string second = (dir_ / "wieder.frb").string();
    int unset = 0;
    auto g = std::make_unique<GameState>();
    for (unsigned seed = 1000; seed < 1100; ++seed) {
        SCOPED_TRACE(seed);
        auto src = filled(seed);
        unset += !src->PokalRundeGesetzt;
        std::string err;
        ASSERT_TRUE(SpielstandSchreiben(*src, file_, &err)) << err;
        Filler(seed + 7).fill(*g);
        ASSERT_TRUE(SpielstandLesen(*g, file_, &err)) << err;
        ASSERT_TRUE(SpielstandSchreiben(*g, second, &err)) << err;
        std::ifstream a(file_, std::ios::binary), b(second, std::ios::binary);
        const std::string first((std::istreambuf_iterator<char>(a)), {}), again((std::istreambuf_iterator<char>(b)), {});
        ASSERT_EQ(first.size(), again.size());
        EXPECT_TRUE(first == again);
    }
    EXPECT_GT(unset, 10) << "the states must include unset cup rounds";
}

TEST_F(SaveGameTest, LoadingRecomputesHitRatesAndReadsLooseForms) {
    auto src = filled(5);
    src->Spielerliste[10].Chancen = 3, src->Spielerliste[10].Gesamttore = 2;
    src->Spielerliste[10].Trefferquote = 0.9;  // stale
    src->Spielerliste[11].Chancen = 0, src->Spielerliste[11].Trefferquote = 0.75;
    src->PokalRundeGesetzt = false;
    src->PokalRunde = 0;
    auto lines = saveGameLines(*src);
    // yes/no lines may hold numbers: anything but 0 is true.
    const int ligaAktiv = sectionStart("B") + 1;
    const int pokalAktiv = ligaAktiv + 1;
    lines[ligaAktiv - 1] = " 1 ";
    lines[pokalAktiv - 1] = " 0 ";
    ASSERT_TRUE(writeTextLines(file_, lines));

    auto dst = filled(6);
    dst->PokalRunde = 4;
    std::string err;
    ASSERT_TRUE(SpielstandLesen(*dst, file_, &err)) << err;
    EXPECT_DOUBLE_EQ(dst->Spielerliste[10].Trefferquote, 2.0 / 3.0);
    EXPECT_EQ(dst->Spielerliste[11].Trefferquote, 0.75);
    EXPECT_EQ(dst->PokalRunde, 0);
    EXPECT_FALSE(dst->PokalRundeGesetzt) << "an empty line stays an unset round";
    EXPECT_EQ(dst->LigaAktiv, kTrue);
    EXPECT_EQ(dst->PokalAktiv, kFalse);
}

TEST_F(SaveGameTest, AnUnsoundSaveIsRefusedAndTheStateStaysAsItWas) {
    const int clubPlatz = 12;  // line 12 of club 1's block
    const int saisonB = sectionStart("B");
    struct Case {
        const char* what;
        int line;  // 1-based; 0 = drop the last line, -1 = add one, -2 = empty file
        const char* value;
        const char* messagePart;
    };
    const Case cases[] = {
        {"truncated", 0, "", "unvollst\u00e4ndig"},
        {"one line too many", -1, "", "mehr als 17206"},
        {"empty file", -2, "", "nur 0 von 17206"},
        {"text in a number line", clubPlatz, "SV Nordhafen", "(Zeile 12)"},
        {"number with trailing text", clubPlatz, " 3 Punkte", "Zahl erwartet"},
        {"garbled yes/no", 10, "Vielleicht", "\"True\" oder \"False\""},
        {"16-bit overflow", 13, " 40000 ", "(Zeile 13)"},
        {"attack rating 17", 2, " 17 ", "(Zeile 2)"},
        {"kit code 17", 4, " 17 ", "Trikotfarben"},
        {"kit code 70", 4, " 70 ", "11 bis 66"},
        {"league of 7", saisonB + 4, " 7 ", "Ligagr\u00f6\u00dfe"},
        {"league of 20", saisonB + 4, " 20 ", "0 bis 18"},
        {"matchdays 35", saisonB + 6, " 35 ", "außerhalb"},
        {"calendar 60 days", saisonB + 8, " 60 ", "0 bis 59"},
        {"calendar position past its end", saisonB + 9, " 59 ", "Saisonkalender"},
        {"own club 75", saisonB + 10, " 75 ", "0 bis 74"},
        {"own club -1", saisonB + 10, "-1 ", "0 bis 74"},
        {"matchday 35", sectionStart("E"), " 35 ", "0 bis 34"},
        {"cup round 7", sectionStart("G"), " 7 ", "Pokalrunde"},
        {"cup tie club 75", sectionStart("H") + 2, " 75 ", "0 bis 74"},
        {"European leg 11", sectionStart("L"), " 11 ", "0 bis 10"},
        {"calendar code 5", sectionStart("R") + 3, " 5 ", "0 bis 4"},
        {"calendar day of no kind", sectionStart("R") + 3, " 0 ", "des Saisonkalenders hat keine"},
        {"league key club 80", sectionStart("S"), " 80 ", "0 bis 74"},
        {"group club 99", sectionStart("T"), " 99 ", "0 bis 74"},
        {"champions round 15", sectionStart("W") + 4, " 15 ", "0 bis 14"},
        {"striker without club", sectionStart("X") + 13 + 5, " 0 ", "1 bis 74"},
        {"striker slot 4", sectionStart("X") + 13 + 11, " 4 ", "0 bis 3"},
        {"negative chances", sectionStart("X") + 13, "-1 ", "außerhalb"},
        {"career striker 223", sectionStart("Y") + 3, " 223 ", "0 bis 222"},
        {"season counter -1", sectionStart("Y") + 6, "-1 ", "0 bis 32767"},
        {"history club 75", sectionStart("Z") + 15, " 75 ", "0 bis 74"},
        {"text in a fraction line", sectionStart("X") + 12, "viel", "Zahl erwartet"},
    };
    auto src = filled(21);
    src->SaisonkalenderPosition = 10;  // the filler's calendars have 10 to 58 days
    const auto good = saveGameLines(*src);
    for (const auto& c : cases) {
        auto lines = good;
        if (c.line == 0) lines.pop_back();
        else if (c.line == -1) lines.push_back("");
        else if (c.line == -2) lines.clear();
        else lines[c.line - 1] = c.value;
        ASSERT_TRUE(writeTextLines(file_, lines));

        auto g = filled(22);
        g->Dateiname = "vorher";
        g->SpieldatenGeaendert = kTrue;
        const auto expected = saveGameLines(*g);
        std::string err;
        EXPECT_FALSE(SpielstandLesen(*g, file_, &err)) << c.what;
        EXPECT_NE(err.find("Der Spielstand spiel.frb"), std::string::npos) << err;
        EXPECT_NE(err.find(c.messagePart), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(saveGameLines(*g), expected) << c.what;
        EXPECT_EQ(g->Dateiname, "vorher");
        EXPECT_EQ(g->SpieldatenGeaendert, kTrue);
    }
    std::string err;
    auto g = filled(22);
    EXPECT_FALSE(SpielstandLesen(*g, (dir_ / "fehlt.frb").string(), &err));
    EXPECT_EQ(err, "Der Spielstand fehlt.frb kann nicht ge\u00f6ffnet werden.");
}

// States a running game can never reach, which would misbehave later (a
// conversion out of range, a club playing twice, a match without the user's
// club, a fourth striker, a cup round past its final, a season that stops
// or rolls over without a match, a table row that runs out of its range):
// refused whole, with the file's name and the reason.
TEST_F(SaveGameTest, StatesTheGameCannotUseAreRefused) {
    auto base = filled(71);
    // The career needs a club: "own club 0" would contradict it.
    base->KarriereModus = kFalse;
    base->LigaAktiv = kTrue;
    // Every cup in a drawn round, the champions league in its quarter-finals.
    base->PokalAktiv = base->PokalAusgelost = kTrue, base->PokalRunde = 2, base->PokalRundeGesetzt = true;
    base->EPokalAktiv = base->EPokalAusgelost = kTrue, base->EPokalRunde = 5;
    base->CPokalAktiv = base->CPokalAusgelost = kTrue, base->CPokalRunde = 9;
    Filler(71).calendar(*base);
    Filler(71).atMatchday(*base, 3);
    const GameState& b = *base;
    const int n = b.AnzahlTeams;
    const Int16 otherLeagueClub = static_cast<Int16>(b.EigeneLiga == 1 ? 20 : 2);
    const int ownKey = b.EigeneSchluesselzahl, otherKey = ownKey == 1 ? 2 : 1;
    const int strikerX = sectionStart("X"), club1 = 1;
    const int ownLeague = b.EigeneLiga, otherLeague = 3 - b.EigeneLiga, keyClub1 = b.Ligateams[1];
    const auto leagueOf = [](int liga, int clubs, int places) {
        return "Feld Team.Liga: Die Liga " + std::to_string(liga) + " hat " + std::to_string(clubs) + " statt " +
               std::to_string(places) + " Vereine.";
    };
    const std::string otherShort = leagueOf(otherLeague, n - 1, n), ownLong = leagueOf(ownLeague, n + 1, n);
    const std::string oneLeg = "Feld AnzahlSpieltage: Die Saison hat " + std::to_string(2 * (n - 1)) +
                               " Spieltage, die Liga von " + std::to_string(n) + " Vereinen in 1 Runde nur " +
                               std::to_string(n - 1) + ".";
    const std::string points =
        "Feld Team.Punkte: Der Verein " + std::to_string(keyClub1) + " hat 10 Punkte aus 3 Spieltagen.";
    const int groupClub = b.CPokalGruppen[1][1];
    const std::string groupPoints =
        "Feld Team.GruppenPunkte: Der Verein " + std::to_string(groupClub) + " hat 7 Punkte aus 2 Spieltagen.";
    struct Case {
        const char* what;
        std::function<void(GameState&)> state;                // changes the game before it is written
        std::function<void(std::vector<std::string>&)> line;  // or the written lines
        const char* messagePart;
        bool loadsWithoutLeague;  // the rule holds only while the league is played
        const char* withoutLeague = nullptr;  // refused without the league too, in these words
    };
    const Case cases[] = {
        {"hit rate 1E+300 without chances", nullptr,
         [&](auto& l) { l[strikerX + 13 * 5 - 1] = " 0 ", l[strikerX + 13 * 5 + 12 - 1] = " 1E+300 "; },
         "außerhalb", false},
        {"negative hit rate", nullptr,
         [&](auto& l) { l[strikerX + 13 * 6 - 1] = " 0 ", l[strikerX + 13 * 6 + 12 - 1] = "-.5 "; }, "außerhalb", false},
        {"fraction in a place line", nullptr, [&](auto& l) { l[club1 + 11 - 1] = " 3.5 "; }, "ganze Zahl", false},
        {"fraction as cup round", nullptr, [&](auto& l) { l[sectionStart("G") - 1] = " 2.5 "; }, "ganze Zahl", false},
        {"club with four strikers", [](GameState& g) { g.Spielerliste[100].Teamnummer = 1; }, nullptr,
         "statt drei St\u00fcrmer", false},
        {"same club twice in the league", [&](GameState& g) { g.Ligateams[otherKey] = g.Ligateams[ownKey]; }, nullptr,
         "zweimal", true},
        {"club of the other league", [&](GameState& g) { g.Ligateams[otherKey] = otherLeagueClub; }, nullptr,
         "keinen Verein der eigenen Liga", true},
        {"foreign club as key number", [&](GameState& g) { g.Ligateams[n] = 50; }, nullptr,
         "keinen Verein der eigenen Liga", true},
        // The club choice offers the clubs of the two leagues alone, with the league or without.
        {"own club 0", [](GameState& g) { g.EigenesTeam = 0; }, nullptr, "spielt nicht in der Liga", false,
         "Feld EigenesTeam: Der eigene Verein fehlt."},
        {"own club abroad", [](GameState& g) { g.EigenesTeam = 60; }, nullptr, "spielt nicht in der Liga", false,
         "Feld EigenesTeam: Der Verein 60 ist der eigene Verein, spielt aber im Ausland."},
        {"own key number names another club", [&](GameState& g) { g.EigeneSchluesselzahl = static_cast<Int16>(otherKey); },
         nullptr, "Schl\u00fcsselzahl des eigenen Vereins", true},
        // Without matchdays the calendar holds none either.
        {"league without clubs",
         [](GameState& g) {
             g.AnzahlTeams = 0, g.AnzahlSpieltage = 0, g.EigeneSchluesselzahl = 0;
             dropLeagueDays(g);
         },
         nullptr, "keine Vereine", true},
        // Promotion swaps clubs one for one, and the next season's key
        // numbers come from the leagues: a league short of its places
        // leaves the user's league a club short after the rollover.
        {"a second league short of a club",
         [&](GameState& g) {
             g.AnzahlLigen = 2;
             for (int c = 36; c >= 1; --c)
                 if (g.Teams[c].Liga == otherLeague) {
                     g.Teams[c].Liga = 0;
                     break;
                 }
         },
         nullptr, otherShort.c_str(), true},
        {"the user's league a club over its places",
         [&](GameState& g) {
             g.AnzahlLigen = 1;
             for (int c = 36; c >= 1; --c)
                 if (g.Teams[c].Liga == otherLeague) {
                     g.Teams[c].Liga = static_cast<Int16>(ownLeague);
                     break;
                 }
         },
         nullptr, ownLong.c_str(), true},
        // The fixture screen refuses a league of no legs ("ungültige
        // Anzahl von Runden") and a matchday past the fixture list.
        {"no legs", [](GameState& g) { g.AnzahlRunden = 0; }, nullptr, "Feld AnzahlRunden: Die Liga spielt in 0 Runden",
         true},
        {"one leg with the matchdays of two",
         [&](GameState& g) { g.AnzahlRunden = 1, g.AnzahlSpieltage = static_cast<Int16>(2 * (n - 1)); }, nullptr,
         oneLeg.c_str(), true},
        // "spielen" moves matchday and calendar on together: a matchday
        // ahead runs out of fixtures before the calendar's league days.
        {"the matchday ahead of the calendar's league days", [](GameState& g) { g.LigaSpieltag = 4; }, nullptr,
         "Feld LigaSpieltag: Der 4. Spieltag ist gespielt, der Saisonkalender erst bei 3 Spieltagen.", true},
        // Every "weiter" would roll over into another empty season.
        {"an empty calendar while competitions are on",
         [](GameState& g) { g.SaisonkalenderLaenge = g.SaisonkalenderPosition = 0; }, nullptr,
         "Feld SaisonkalenderLaenge: Der Saisonkalender hat keinen Tag", false},
        // The matchday is reset only with the league: the next season stops at its first league day.
        {"league days with the league off",
         [](GameState& g) { g.LigaAktiv = kFalse, g.Saisonkalender[g.SaisonkalenderLaenge] = 1; }, nullptr,
         "Spieltage, die Liga wird aber nicht gespielt.", false},
        // Rows ahead of their matches add on to the last matchday and run
        // past the table's range: no later save would load.
        {"more points than three a matchday", [&](GameState& g) { g.Teams[keyClub1].Punkte = 10; }, nullptr,
         points.c_str(), true},
        {"more home results than matchdays",
         [&](GameState& g) {
             Team& t = g.Teams[keyClub1];
             t.HeimSiege = 4, t.HeimNiederlagen = t.HeimUnentschieden = 0;
         },
         nullptr, "Feld Team.HeimSiege: ", true},
        {"away goals beyond any three matches", [&](GameState& g) { g.Teams[keyClub1].AuswaertsTore = 301; }, nullptr,
         "Feld Team.AuswaertsTore: ", true},
        {"group points ahead of the group matchdays",
         [&](GameState& g) {
             g.CPokalRunde = 3, g.CPokalAusgelost = kFalse;
             for (int c = 1; c <= kClubCount; ++c) {
                 Team& t = g.Teams[c];
                 t.GruppenSiege = t.GruppenNiederlagen = t.GruppenUnentschieden = t.GruppenPunkte = 0;
                 t.GruppenTore = t.GruppenGegentore = 0;
             }
             g.Teams[groupClub].GruppenSiege = 2, g.Teams[groupClub].GruppenPunkte = 7;
         },
         nullptr, groupPoints.c_str(), false},
        {"pairing twice on the matchday", [](GameState& g) { g.LigaPaarungen[2][1] = g.LigaPaarungen[1][1]; }, nullptr,
         "Paarungen des 3. Spieltags", true},
        {"pairing of a key number beyond the league", [&](GameState& g) { g.LigaPaarungen[1][2] = static_cast<Int16>(n + 1); },
         nullptr, "Paarungen des 3. Spieltags", true},
        // Each of these names the field that does not fit.
        {"the same cup tie twice",
         [](GameState& g) { g.PokalPaarungen[3][1] = g.PokalPaarungen[1][1], g.PokalPaarungen[3][2] = g.PokalPaarungen[1][2]; },
         nullptr, "Feld PokalPaarungen: Der Verein", false},
        {"a club drawn against itself", [](GameState& g) { g.EPokalPaarungen[2][2] = g.EPokalPaarungen[2][1]; }, nullptr,
         "Feld EPokalPaarungen: Der Verein", false},
        {"club 0 in a tie", [](GameState& g) { g.CPokalPaarungen[4][1] = 0; }, nullptr, "Feld CPokalPaarungen: Die Paarung 4",
         false},
        {"one club four times in a group",
         [](GameState& g) {
             for (int p = 2; p <= 4; ++p) g.CPokalGruppen[3][p] = g.CPokalGruppen[3][1];
         },
         nullptr, "Feld CPokalGruppen", false},
        {"a club listed under the wrong group", [](GameState& g) { g.Teams[g.CPokalGruppen[2][3]].Gruppe = 5; }, nullptr,
         "Feld Team.Gruppe", false},
        {"points of -32768", [](GameState& g) { g.Teams[7].Punkte = -32768; }, nullptr, "Feld Team.Punkte", false},
        {"motivation 101", [](GameState& g) { g.Teams[9].Motivation = 101; }, nullptr, "Feld Team.Motivation", false},
        {"career mode with career striker 0", [](GameState& g) { g.KarriereModus = kTrue, g.KarriereSpieler = 0; }, nullptr,
         "Feld KarriereSpieler", false},
        // A club change would move the strikers of another club.
        {"career striker in another place than his own",
         [](GameState& g) {
             g.KarriereModus = kTrue;
             for (int j = 1; j <= kStrikerCount; ++j)
                 if (g.Spielerliste[j].Teamnummer == g.EigenesTeam) g.KarriereSpieler = static_cast<Int16>(j);
             g.KarriereStuermerNr = static_cast<Int16>(g.Spielerliste[g.KarriereSpieler].Stuermernummer % 3 + 1);
         },
         nullptr, "Feld KarriereStuermerNr: Der Karrierespieler", false},
        {"career striker of another club",
         [](GameState& g) {
             g.KarriereModus = kTrue;
             for (int j = kStrikerCount; j >= 1; --j)
                 if (g.Spielerliste[j].Teamnummer != g.EigenesTeam) g.KarriereSpieler = static_cast<Int16>(j);
         },
         nullptr, "Feld KarriereSpieler", false},
        {"a calendar of champions league days only",
         [](GameState& g) {
             g.SaisonkalenderLaenge = 59, g.SaisonkalenderPosition = 0;
             for (int d = 1; d <= 61; ++d) g.Saisonkalender[d] = 4;
         },
         nullptr, "Feld Saisonkalender", false},
    };
    std::string err;
    auto g = filled(72);
    ASSERT_TRUE(applySaveGameLines(*g, saveGameLines(b), "spiel.frb") == std::nullopt) << "the sound state loads";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool league : {true, false}) {
            auto changed = std::make_unique<GameState>(b);
            if (!league) changed->LigaAktiv = kFalse, dropLeagueDays(*changed);
            if (c.state) c.state(*changed);
            auto lines = saveGameLines(*changed);
            if (c.line) c.line(lines);
            ASSERT_TRUE(writeTextLines(file_, lines));
            g = filled(72);
            const auto before = saveGameLines(*g);
            const bool loaded = SpielstandLesen(*g, file_, &err);
            if (!league && c.loadsWithoutLeague) {
                EXPECT_TRUE(loaded) << err;
                continue;
            }
            EXPECT_FALSE(loaded) << (league ? "league" : "no league");
            EXPECT_NE(err.find("Der Spielstand spiel.frb ist besch\u00e4digt"), std::string::npos) << err;
            EXPECT_NE(err.find(league || !c.withoutLeague ? c.messagePart : c.withoutLeague), std::string::npos) << err;
            EXPECT_EQ(saveGameLines(*g), before) << "the state stays as it was";
        }
    }
}

// Each competition has as many calendar days as it plays rounds: the
// European cup two fewer beside the champions league, whose group thirds
// join it at its third leg. One day more would play past the final.
TEST_F(SaveGameTest, ACalendarHoldsNoMoreDaysOfACupThanItsRounds) {
    struct Case {
        Int16 kind;
        bool champions;
        int days;
        const char* words;
    };
    const Case cases[] = {
        {2, false, 5, "Pokaltage"},  {2, true, 5, "Pokaltage"},
        {3, false, 9, "Euro-Pokaltage"}, {3, true, 7, "Euro-Pokaltage"},
        {4, true, 13, "Champions-League-Tage"},
    };
    for (const Case& c : cases) {
        for (int extra : {0, 1}) {
            SCOPED_TRACE(std::string(c.words) + (c.champions ? " beside" : " without") +
                         " the champions league, " + std::to_string(c.days + extra) + " days");
            auto g = filled(91);
            g->CPokalAktiv = c.champions ? kTrue : kFalse;
            const int n = c.days + extra;
            for (int d = 1; d <= 61; ++d) g->Saisonkalender[d] = d <= n ? c.kind : 0;
            g->SaisonkalenderLaenge = static_cast<Int16>(n);
            g->SaisonkalenderPosition = 0;
            auto into = filled(92);
            const auto err = applySaveGameLines(*into, saveGameLines(*g), "spiel.frb");
            if (extra == 0) {
                EXPECT_EQ(err, std::nullopt);
                continue;
            }
            ASSERT_TRUE(err.has_value());
            EXPECT_NE(err->find("Feld Saisonkalender: Der Kalender hat " + std::to_string(n) + " " + c.words +
                                ", die Saison nur " + std::to_string(c.days) + "."),
                      std::string::npos)
                << *err;
        }
    }
}

// A draw marked as made must have its ties, with two exceptions the rules
// leave in the state: a group matchday of the champions league, which the
// groups pair, and the European cup held at its first leg beside the
// champions league until the group stage is settled.
TEST_F(SaveGameTest, ADrawMarkedWithoutTiesLoadsOnlyWhereTheRulesLeaveOne) {
    const auto noTies = [](Int16 (&pairs)[17][3]) {
        for (int t = 1; t <= 16; ++t) pairs[t][1] = pairs[t][2] = 0;
    };
    struct Case {
        const char* what;
        bool champions;
        int championsRound;
        int euroLeg;
        bool loads;
    };
    const Case cases[] = {
        {"held through the group stage", true, 4, 3, true},
        {"held in the first knock-out round before the groups are settled", true, 7, 3, true},
        {"a knock-out round later", true, 8, 3, false},
        {"held at a later leg", true, 4, 4, false},
        {"at the first leg without the champions league", false, 4, 1, false},
        {"at the third leg without the champions league", false, 4, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = filled(93);
        g->CPokalAktiv = c.champions ? kTrue : kFalse;
        g->CPokalAusgelost = kFalse;
        g->CPokalRunde = static_cast<Int16>(c.championsRound);
        g->EPokalAktiv = g->EPokalAusgelost = kTrue;
        g->EPokalRunde = static_cast<Int16>(c.euroLeg);
        noTies(g->EPokalPaarungen);
        Filler(93).tables(*g);  // group rows within the round's group matchdays
        auto into = filled(94);
        const auto err = applySaveGameLines(*into, saveGameLines(*g), "spiel.frb");
        if (c.loads) {
            EXPECT_EQ(err, std::nullopt);
        } else {
            ASSERT_TRUE(err.has_value());
            EXPECT_NE(err->find("Feld EPokalPaarungen: Die Paarung 1"), std::string::npos) << *err;
        }
    }
    for (int round : {1, 6, 7}) {
        SCOPED_TRACE("champions league round " + std::to_string(round));
        auto g = filled(95);
        g->CPokalAktiv = g->CPokalAusgelost = kTrue;
        g->CPokalRunde = static_cast<Int16>(round);
        noTies(g->CPokalPaarungen);
        Filler(95).tables(*g);
        auto into = filled(96);
        const auto err = applySaveGameLines(*into, saveGameLines(*g), "spiel.frb");
        if (round <= 6) {
            EXPECT_EQ(err, std::nullopt) << "a group matchday has no drawn ties";
        } else {
            ASSERT_TRUE(err.has_value());
            EXPECT_NE(err->find("Feld CPokalPaarungen: Die Paarung 1"), std::string::npos) << *err;
        }
    }
}

// A file far larger than any save, or of far more lines, is refused before
// it is split into lines (junk of 100 MB once took seconds and gigabytes);
// the state stays as it was.
TEST_F(SaveGameTest, AFileFarLargerThanASaveIsRefusedUnread) {
    struct Case {
        const char* what;
        std::size_t bytes;
        char fill;  // 0: a sparse file of zero bytes
        const char* messagePart;
    };
    const Case cases[] = {
        {"junk one byte over the limit", kMaxSaveGameBytes + 1, 'x', "gr\u00f6\u00dfer als 4 MB"},
        {"100 MB", std::size_t{100} << 20, 0, "gr\u00f6\u00dfer als 4 MB"},
        {"empty lines up to the limit", kMaxSaveGameBytes, '\n', "mehr als 17206 Zeilen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file_);
        if (c.fill == 0) {
            std::ofstream(file_, std::ios::binary).close();
            fs::resize_file(file_, c.bytes);
        } else {
            std::ofstream(file_, std::ios::binary) << std::string(c.bytes, c.fill);
        }
        ASSERT_EQ(fs::file_size(file_), c.bytes);
        auto g = filled(75);
        const auto before = saveGameLines(*g);
        std::string err;
        EXPECT_FALSE(SpielstandLesen(*g, file_, &err));
        EXPECT_NE(err.find("Der Spielstand spiel.frb ist besch\u00e4digt: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.messagePart), std::string::npos) << err;
        EXPECT_EQ(saveGameLines(*g), before);
    }
}

// The writer keeps to the reader's limit: a save of exactly the limit is
// written and loads, one byte more is refused and leaves the old file.
TEST_F(SaveGameTest, TheWriterKeepsToTheReadersSizeLimit) {
    auto g = filled(81);
    g->KarriereSpielername.clear();
    std::size_t bytes = 0;
    for (const std::string& line : saveGameLines(*g)) bytes += toCp1252(line).size() + 2;
    // A name of millions of characters, as a text box would take it.
    g->KarriereSpielername.assign(kMaxSaveGameBytes - bytes, 'x');
    std::string err;
    ASSERT_TRUE(SpielstandSchreiben(*g, file_, &err)) << err;
    EXPECT_EQ(fs::file_size(file_), kMaxSaveGameBytes);
    auto back = filled(82);
    ASSERT_TRUE(SpielstandLesen(*back, file_, &err)) << err;
    EXPECT_EQ(back->KarriereSpielername, g->KarriereSpielername);

    const auto written = saveGameLines(*g);
    g->KarriereSpielername += 'x';
    EXPECT_FALSE(SpielstandSchreiben(*g, file_, &err));
    EXPECT_EQ(err, "Der Spielstand spiel.frb w\u00e4re zu gro\u00df zum Laden.");
    ASSERT_TRUE(SpielstandLesen(*back, file_, &err)) << err;
    EXPECT_EQ(saveGameLines(*back), written) << "the old file stays";
}

// A state whose file the reader would refuse is never written: the save
// routine fails, names the field as the reader does, and the old file (a
// good autosave above all) stays byte for byte. The guard judges the lines
// as the reader reads them, not the state in memory: a flag held as 1
// reads as "True" and switches on the checks of its competition.
TEST_F(SaveGameTest, AStateTheReaderWouldRefuseLeavesTheOldSave) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> damage;
        const char* field;
    };
    const Case cases[] = {
        {"a club with four strikers", [](GameState& g) { g.Spielerliste[100].Teamnummer = 1; },
         "Feld Spieler.Teamnummer: "},
        {"motivation 101", [](GameState& g) { g.Teams[9].Motivation = 101; },
         "Feld Team.Motivation: Die Zahl 101 liegt au\u00dferhalb von 0 bis 100."},
        {"the champions league on as 1, its groups empty",
         [](GameState& g) {
             g.CPokalAktiv = 1;
             for (auto& group : g.CPokalGruppen)
                 for (Int16& c : group) c = 0;
         },
         "Feld CPokalGruppen: Platz 1 der Gruppe 1 ist leer."},
    };
    const fs::path oldCwd = fs::current_path();
    fs::current_path(dir_);
    auto good = filled(44);
    good->Spielstandname = "autosave";
    ASSERT_TRUE(SpielstandSpeichern(*good));
    const auto bytes = [] {
        std::ifstream in("autosave.frb", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    const std::string saved = bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = filled(45);
        c.damage(*g);
        g->Spielstandname = "autosave";
        g->SpeichernFertig = kFalse;
        std::string err;
        EXPECT_FALSE(SpielstandSpeichern(*g, &err));
        EXPECT_EQ(g->SpeichernFehler, kTrue);
        EXPECT_EQ(g->SpeichernFertig, kTrue);
        EXPECT_EQ(err.rfind("Der Spielstand autosave.frb w\u00e4re nicht zu laden, ", 0), 0u) << err;
        EXPECT_NE(err.find(c.field), std::string::npos) << err;
        EXPECT_TRUE(bytes() == saved) << "the old autosave stays";
        std::vector<std::string> files;
        for (const auto& e : fs::directory_iterator(dir_)) files.push_back(e.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>{"autosave.frb"});
    }
    fs::current_path(oldCwd);
}

TEST_F(SaveGameTest, AWriteThatFailsPartWayKeepsTheOldSave) {
    auto first = filled(31);
    auto second = filled(32);
    std::string err;
    ASSERT_TRUE(SpielstandSchreiben(*first, file_, &err));
    testhooks::setWriteFailAfter(100000);  // well inside the file
    EXPECT_FALSE(SpielstandSchreiben(*second, file_, &err));
    EXPECT_FALSE(err.empty());
    testhooks::setWriteFailAfter(-1);
    // Nothing of the failed attempt is left lying beside the save.
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir_)) files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"spiel.frb"});
    auto g = filled(33);
    ASSERT_TRUE(SpielstandLesen(*g, file_, &err)) << err;
    EXPECT_EQ(saveGameLines(*g), saveGameLines(*first));
    // And saving twice under one name leaves the second state.
    ASSERT_TRUE(SpielstandSchreiben(*second, file_, &err));
    ASSERT_TRUE(SpielstandLesen(*g, file_, &err)) << err;
    EXPECT_EQ(saveGameLines(*g), saveGameLines(*second));
}

TEST_F(SaveGameTest, TheSaveRoutineWritesIntoTheCurrentFolderAndReportsItsOutcome) {
    const fs::path oldCwd = fs::current_path();
    fs::current_path(dir_);
    auto g = filled(41);

    struct Case {
        const char* name;
        bool ok;
    };
    const Case cases[] = {{"autosave", true}, {"Meine Saison \u00e4", true}, {"a/b", false}, {"", false}};
    for (const auto& c : cases) {
        g->SpeichernFehler = c.ok ? kTrue : kFalse;  // the routine must set it either way
        g->SpeichernFertig = kFalse;
        g->Spielstandname = c.name;
        EXPECT_EQ(SpielstandSpeichern(*g), c.ok) << c.name;
        EXPECT_EQ(g->SpeichernFehler, c.ok ? kFalse : kTrue) << c.name;
        EXPECT_EQ(g->SpeichernFertig, kTrue) << c.name;
        EXPECT_EQ(g->Dateiname, std::string(c.name) + ".frb");
        EXPECT_EQ(fs::exists(dir_ / (std::string(c.name) + ".frb")), c.ok) << c.name;
    }
    fs::current_path(oldCwd);
}

TEST(SaveNames, OnlyPlainNamesAreAccepted) {
    for (const char* ok : {"autosave", "Saison 1", "a.b", "M\u00fcller*?", "Ende."}) EXPECT_TRUE(isValidSaveName(ok)) << ok;
    for (const char* bad : {"", "a/b", "a\\b", "..", "x..y", "tab\there", "nl\n", "del\x7f", ".versteckt", "."})
        EXPECT_FALSE(isValidSaveName(bad)) << bad;
}

// The file and its temporary twin (name, ".frb", ".tmpXXXXXX") must fit the
// 255 bytes a file name may have: every accepted name really saves.
TEST_F(SaveGameTest, EveryNameOfAcceptedLengthSavesAndLongerOnesAreRefused) {
    const fs::path oldCwd = fs::current_path();
    fs::current_path(dir_);
    auto g = filled(42);
    // 120 umlauts are 240 bytes in UTF-8: one more byte fits, two do not.
    std::string umlaute;
    for (int i = 0; i < 120; ++i) umlaute += "\u00fc";
    struct Case {
        std::string name;
        bool ok;
    };
    const Case cases[] = {
        {std::string(241, 'a'), true},  {std::string(242, 'a'), false}, {std::string(251, 'a'), false},
        {umlaute + "a", true},          {umlaute + "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(isValidSaveName(c.name), c.ok);
        g->Spielstandname = c.name;
        EXPECT_EQ(SpielstandSpeichern(*g), c.ok);
        EXPECT_EQ(g->SpeichernFehler, c.ok ? kFalse : kTrue);
        EXPECT_EQ(fs::exists(dir_ / (c.name + ".frb")), c.ok);
        if (c.ok) {
            std::string err;
            auto back = filled(43);
            EXPECT_TRUE(SpielstandLesen(*back, c.name + ".frb", &err)) << err;
        }
    }
    fs::current_path(oldCwd);
}

// Every line of the file is read into a field of its own and written back
// from it: a line that changes alone changes exactly that line of the next
// save. A field read twice (and another never) fails here, which a plain
// round trip cannot show. The hand-written blocks are tried whole, the
// repeated ones by their first unit.
TEST_F(SaveGameTest, EveryLineLandsInItsOwnField) {
    auto src = filled(51);
    src->PokalRunde = 3, src->PokalRundeGesetzt = true;
    src->EigeneSchluesselzahl = 1;  // fits a league two clubs smaller
    src->EigenesTeam = src->Ligateams[1];
    for (int j = 1; j <= kStrikerCount; ++j)
        if (src->Spielerliste[j].Teamnummer == src->EigenesTeam) src->KarriereSpieler = static_cast<Int16>(j);
    src->KarriereStuermerNr = src->Spielerliste[src->KarriereSpieler].Stuermernummer;
    // With the league off, a changed league line is no contradiction.
    src->LigaAktiv = kFalse;
    // Nor is a changed group, tie or career line one while the champions
    // league is off, no round is drawn and the career mode is off; and a
    // calendar of three days leaves every competition room for one more.
    src->CPokalAktiv = src->PokalAusgelost = src->EPokalAusgelost = src->CPokalAusgelost = kFalse;
    src->KarriereModus = kFalse;
    src->SaisonkalenderLaenge = 3, src->SaisonkalenderPosition = 1;
    // Striker 0 without chances: his hit rate is kept as read, not recomputed.
    src->Spielerliste[0].Chancen = 0, src->Spielerliste[0].Gesamttore = 0, src->Spielerliste[0].Trefferquote = 0;
    const std::vector<std::string> good = saveGameLines(*src);
    const std::pair<const char*, int> units[] = {
        {"A", 67}, {"B", 12}, {"C", 4},  {"D", 2},  {"E", 2},  {"F", 2},  {"G", 8},  {"H", 2},  {"I", 2},  {"J", 2},
        {"K", 4},  {"L", 8},  {"M", 2},  {"N", 2},  {"O", 2},  {"P", 4},  {"Q", 4},  {"R", 2},  {"S", 2},  {"T", 2},
        {"U", 4},  {"V", 2},  {"W", 10}, {"X", 13}, {"Y", 11}, {"Z", 19}, {"AA", 2}, {"AB", 2},
    };
    // Another value of the same kind that the reader accepts.
    auto changed = [](const std::string& line) {
        if (line == "True") return std::vector<std::string>{"False"};
        if (line == "False") return std::vector<std::string>{"True"};
        // Steps of two keep a league size even.
        if (auto v = strictNumber(line))
            return std::vector<std::string>{fractionLine(*v + 1), fractionLine(*v - 1), fractionLine(*v + 2),
                                            fractionLine(*v - 2)};
        return std::vector<std::string>{line + "x"};
    };
    auto g = std::make_unique<GameState>();
    for (const auto& [section, unit] : units) {
        for (int k = 0; k < unit; ++k) {
            const int line = sectionStart(section) + k;
            bool loaded = false;
            for (const std::string& value : changed(good[line - 1])) {
                std::vector<std::string> lines = good;
                lines[line - 1] = value;
                *g = *src;
                if (applySaveGameLines(*g, lines, "x.frb")) continue;  // out of range: try the next value
                loaded = true;
                EXPECT_EQ(saveGameLines(*g), lines) << "section " << section << ", line " << line;
                break;
            }
            EXPECT_TRUE(loaded) << "no other value loads at line " << line;
        }
    }
}

TEST_F(SaveGameTest, ALineBreakInsideATextKeepsTheFileWhole) {
    auto src = filled(61);
    src->KarriereSpielername = "Max\r\nMuster";
    src->Teams[3].Name = "Nord\nSüd";
    std::string err;
    ASSERT_TRUE(SpielstandSchreiben(*src, file_, &err)) << err;
    EXPECT_EQ(readTextLines(file_)->size(), 17206u);
    auto g = filled(62);
    ASSERT_TRUE(SpielstandLesen(*g, file_, &err)) << err;
    EXPECT_EQ(g->KarriereSpielername, "Max  Muster");
    EXPECT_EQ(g->Teams[3].Name, "Nord Süd");
    EXPECT_EQ(g->Teams[4].Name, src->Teams[4].Name);
}
