#include "match/Match.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace frb {

MatchScreenVars& matchScreenVars() {
    static MatchScreenVars vars;
    return vars;
}

double roundHalfEvenAnywhere(double x) {
    double f = std::floor(x);
    double d = x - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int twipsToPixels(double twips) { return static_cast<int>(roundHalfEven(twips / 15.0)); }

std::string blankLed(int n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

namespace {

char* putBlankLed(char* out, int n) {
    if (n >= 0) *out++ = ' ';
    return std::to_chars(out, out + 11, n).ptr;
}

char* putText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// A goal line's figures go into one small buffer and from there into the
// string in two appends; a line in the table keeps the room a match before
// has left it, so a goal costs no allocation.
void putGoalLine(std::string& out, const int* minute, int goals1, int goals2, const std::string& name) {
    char head[64];  // the longest head: three numbers of 11 places and 21 letters
    char* end = head;
    if (minute) end = putText(putBlankLed(end, *minute), ". Minute  ");
    end = putText(putBlankLed(end, goals1), " :");
    end = putText(putBlankLed(end, goals2), "   durch ");
    const auto headSize = static_cast<std::size_t>(end - head);
    out.clear();
    out.reserve(headSize + name.size());
    out.append(head, headSize).append(name);
}

}  // namespace

std::string goalLine(int minute, int goals1, int goals2, const std::string& name) {
    std::string line;
    putGoalLine(line, &minute, goals1, goals2, name);
    return line;
}

std::string deciderGoalLine(int goals1, int goals2, const std::string& name) {
    std::string line;
    putGoalLine(line, nullptr, goals1, goals2, name);
    return line;
}

std::string sidesCaption(const GameState& g) {
    return g.AktuellesSpiel[1].Name + " - " + g.AktuellesSpiel[2].Name;
}

std::string resultTitle(const GameState& g) {
    return sidesCaption(g) + " =" + blankLed(g.ToreTeam1) + " :" + blankLed(g.ToreTeam2);
}

std::string matchTitle(const GameState& g) { return ". Spielminute   " + resultTitle(g); }

// ---- hand-over ----

Spielteam spielteamFromClub(const GameState& g, int club) {
    Spielteam s;
    if (club < 1 || club > kClubCount) return s;
    const Team& t = g.Teams[club];
    s.Name = t.Name;
    s.Offensive = t.Offensive;
    s.Defensive = t.Defensive;
    s.Heimtrikot = t.Heimtrikot;
    s.Auswaertstrikot = t.Auswaertstrikot;
    s.Wappen = t.Wappen;
    s.Motivation = t.Motivation;
    int k = 1;
    for (int j = 1; j <= kStrikerCount && k <= 3; ++j)
        if (g.Spielerliste[j].Teamnummer == club) s.Stuermer[k++] = static_cast<Int16>(j);
    return s;
}

void handOver(GameState& g, int homeClub, int awayClub, int eigeneSeite, int wettbewerb) {
    g.AktuellesSpiel[1] = spielteamFromClub(g, homeClub);
    g.AktuellesSpiel[2] = spielteamFromClub(g, awayClub);
    g.EigeneSeite = static_cast<Int16>(eigeneSeite);
    g.Wettbewerb = static_cast<Int16>(wettbewerb);
}

// ---- tactic ----

std::string taktikName(int taktik) {
    static const char* const names[] = {"Sehr Defensiv", "Defensiv", "Ausgewogen", "Offensiv",
                                        "Sehr Offensiv"};
    return taktik >= 1 && taktik <= 5 ? names[taktik - 1] : "";
}

void ensureTaktikChosen(GameState& g) {
    if (g.GewaehlteTaktik == 0) g.GewaehlteTaktik = 3;
}

// ---- set-up ----

namespace {

// The settings offer 1..5 fixed chances; a larger value from an edited file
// is still a fixed count (and is cut to the schedule's places later).
bool fixedChances(const GameState& g) { return g.ChanceNum != 0; }

bool ownSideValid(const GameState& g) { return g.EigeneSeite == 1 || g.EigeneSeite == 2; }

}  // namespace

void drawChanceCounts(GameState& g) {
    if (fixedChances(g)) {
        g.ChancenAnzahl[1] = g.ChancenAnzahl[2] = g.ChanceNum;
        return;
    }
    for (int t = 1; t <= 2; ++t)
        g.ChancenAnzahl[t] =
            static_cast<Int16>(std::floor(rnd32() * g.AktuellesSpiel[t].Offensive) + 1);
    if (g.HomeAd == 1) ++g.ChancenAnzahl[1];
}

void applyTaktik(GameState& g) {
    if (g.SpielTaktik != 1 || !ownSideValid(g)) return;
    static const int chances[] = {-2, -1, 0, 1, 2};
    int t = g.GewaehlteTaktik;
    if (t < 1 || t > 5) return;
    int own = g.EigeneSeite;
    g.ChancenAnzahl[own] = static_cast<Int16>(g.ChancenAnzahl[own] + chances[t - 1]);
    g.AktuellesSpiel[own].Defensive -= chances[t - 1];
    // Only the user's side can be pushed below zero by its own tactic.
    if (g.ChancenAnzahl[own] < 0) g.ChancenAnzahl[own] = 0;
}

void applyMotivation(GameState& g) {
    if (g.ChanceNum != 0) return;
    int m1 = g.AktuellesSpiel[1].Motivation, m2 = g.AktuellesSpiel[2].Motivation;
    if (m1 > m2 + 10) ++g.ChancenAnzahl[1];
    if (m2 > m1 + 10) ++g.ChancenAnzahl[2];
}

void clearScore(GameState& g) {
    g.ToreTeam1 = g.ToreTeam2 = 0;
    g.TorZeilenAnzahl = 0;
    for (auto& line : g.TorZeilen) line.clear();
}

void drawMatchLength(GameState& g) {
    g.Spielende = static_cast<Int16>(std::floor(rnd32() * 5.0f) + 90);
    g.Spielminute = 1;
}

void scheduleChances(GameState& g) {
    // Edited ratings or settings could ask for more chances than the
    // schedule has places; the surplus is dropped rather than overrun.
    for (int t = 1; t <= 2; ++t)
        g.ChancenAnzahl[t] = static_cast<Int16>(std::clamp<int>(g.ChancenAnzahl[t], 0, kMaxChances));
    bool fixed = fixedChances(g);
    // Read once: for all the compiler knows, the stores below could change it.
    const int spielende = g.Spielende;
    for (int t = 1; t <= 2; ++t) {
        const int count = g.ChancenAnzahl[t];
        if (count == 0) continue;
        const double spacing = double(spielende - 10) / count;
        for (int n = 1; n <= count; ++n) {
            double minute;
            if (fixed) {
                // Side 2's chances fall one minute after side 1's.
                minute = roundHalfEven(spacing * n + (t == 2 ? 1 : 0));
            } else {
                float product = static_cast<float>(spielende) * rnd32();
                minute = std::floor(product);
            }
            g.ChancenMinuten[t][n] = static_cast<Int16>(minute);
        }
    }
}

void setPauseAndClock(const GameState& g, MatchScreenVars& v) {
    switch (g.SpielZeitDelay) {
        case 1: v.ChancePause = 1000; v.MinutenIntervall = 100; break;
        case 2: v.ChancePause = 2000; v.MinutenIntervall = 1000; break;
        case 3: v.ChancePause = 3000; v.MinutenIntervall = 2000; break;
        default:
            // Without a valid setting the last match's values stay; before
            // any match that would be a stopped clock, so take the fastest.
            if (v.MinutenIntervall <= 0) {
                v.ChancePause = 1000;
                v.MinutenIntervall = 100;
            }
    }
}

void setUpMatch(GameState& g, MatchScreenVars& v) {
    v.Wartefaktor = 500;
    Randomize();
    g.Bogenmass = 4.0 * std::atan(1.0) / 180.0;
    // The sliders only produce levels 1..4; a missing or edited settings
    // file must not freeze the aim or break the computer's rolls.
    g.Level = static_cast<Int16>(std::clamp<int>(g.Level, 1, 4));
    drawChanceCounts(g);
    applyTaktik(g);
    applyMotivation(g);
    clearScore(g);
    drawMatchLength(g);
    scheduleChances(g);
    setPauseAndClock(g, v);
}

// ---- sliders ----

double speedKnobLeft(int performance) { return (performance - 1) * 34.5 + 67; }
double levelKnobLeft(int level) { return level * 450.0 - 175; }
int speedFromKnob(double left) { return static_cast<int>(std::floor(left / 34.5)); }
int levelFromKnob(double left) { return static_cast<int>(std::floor(left / 450.0)) + 1; }
bool knobDragAllowed(double left) { return left > 50 && left < 1950 - 50 - 150; }

// ---- strikers and booking ----

namespace {

// The next free place of TorZeilen, counted; none past the table's end.
std::string* nextGoalLine(GameState& g) {
    if (g.TorZeilenAnzahl < 0) g.TorZeilenAnzahl = 0;
    if (g.TorZeilenAnzahl >= kMaxGoalLines) return nullptr;
    ++g.TorZeilenAnzahl;
    return &g.TorZeilen[g.TorZeilenAnzahl];
}

}  // namespace

void addGoalLine(GameState& g, const std::string& line) {
    if (std::string* place = nextGoalLine(g)) *place = line;
}

void addGoalLine(GameState& g, int minute, int goals1, int goals2, const std::string& name) {
    if (std::string* place = nextGoalLine(g)) putGoalLine(*place, &minute, goals1, goals2, name);
}

void addDeciderGoalLine(GameState& g, int goals1, int goals2, const std::string& name) {
    if (std::string* place = nextGoalLine(g)) putGoalLine(*place, nullptr, goals1, goals2, name);
}

// ---- level cup ties ----

TieRule openTieRule(const GameState& g) {
    bool level = g.ToreTeam1 == g.ToreTeam2;
    // A second leg stays open when it ends with the first leg's figures
    // (home : away): level on aggregate and on away goals.
    auto repeatsFirstLeg = [&](const Int16 (&home)[17], const Int16 (&away)[17]) {
        return g.ToreTeam1 == home[1] && g.ToreTeam2 == away[1];
    };
    switch (g.Wettbewerb) {
        case 2:
            return level ? TieRule::Pokal : TieRule::None;
        case 3: {
            int leg = g.EPokalRunde;
            if (leg == 9) return level ? TieRule::EPokalFinale : TieRule::None;
            if (leg >= 2 && leg <= 8 && leg % 2 == 0 &&
                repeatsFirstLeg(g.EPokalHeimtore[leg - 1], g.EPokalGasttore[leg - 1]))
                return TieRule::EPokalRueckspiel;
            return TieRule::None;
        }
        case 4: {
            int round = g.CPokalRunde;
            if (round == 13) return level ? TieRule::CPokalFinale : TieRule::None;
            if ((round == 8 || round == 10 || round == 12) &&
                repeatsFirstLeg(g.CPokalHeimtore[round - 1], g.CPokalGasttore[round - 1]))
                return TieRule::CPokalRueckspiel;
            return TieRule::None;
        }
        default:
            return TieRule::None;
    }
}

// ---- result screen ----

ErgebnisRoute ergebnisRoute(GameState& g) {
    if (g.Wettbewerb < 1 || g.Wettbewerb > 4) return ErgebnisRoute::Close;
    g.PflichtspielGespielt = kTrue;
    g.SpieldatenGeaendert = kTrue;
    if (g.Wettbewerb == 1) return ErgebnisRoute::Ergebnisse;
    g.ErgebnisTore1 = g.ToreTeam1;
    g.ErgebnisTore2 = g.ToreTeam2;
    if (g.Wettbewerb == 2) return ErgebnisRoute::PokalErgebnisse;
    if (g.Wettbewerb == 3) return ErgebnisRoute::EPokalErgebnisse;
    return ErgebnisRoute::CPokalErgebnisse;
}

}  // namespace frb
