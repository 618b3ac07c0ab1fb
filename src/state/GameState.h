#pragma once
// The one shared game state. Every global keeps the name the screens and
// the save game know it by. Arrays are sized so the 1-based indices used
// throughout the game can be used directly (element 0 is scratch).
#include <cstdint>
#include <string>

#include "state/Records.h"

namespace frb {

struct GameState {
    // --- settings (FRBgame.ini, one per line) ---
    std::uint8_t AlphaBlending = 0;
    std::int32_t AlphaFarbCode = 0;  // 0x00BBGGRR colour value
    Int16 Performance = 0;
    Int16 SpielZeitDelay = 0;
    Int16 Sound = 0;
    Int16 Music = 0;
    std::int32_t Volume = 0;  // hundredths of a dB, -9000..0
    Int16 Simulation = 0;
    Int16 Bosstaste = 0;
    Int16 TWSteuerung = 0;
    Int16 HomeAd = 0;
    Int16 ChanceNum = 0;
    Int16 TestDefault1 = 0;
    Int16 TestDefault2 = 0;
    Int16 Level = 0;
    Int16 SpielTaktik = 0;
    Int16 Autoupdate = 0;
    std::int32_t BlendFunktion = 0;

    // --- club and striker tables ---
    Team Teams[kClubCount + 1];
    Spieler Spielerliste[kStrikerCount + 2];

    // --- season options and calendar ---
    std::string Saisonname;
    Bool16 LigaAktiv = 0;
    Bool16 PokalAktiv = 0;
    Bool16 EPokalAktiv = 0;
    Bool16 CPokalAktiv = 0;
    Bool16 CPokalQualifiziert = 0;
    Int16 AnzahlTeams = 0;
    Int16 AnzahlRunden = 0;
    Int16 AnzahlLigen = 0;
    Int16 AnzahlAufAbsteiger = 0;
    Int16 EPokalPlaetze = 0;
    Int16 CPokalPlaetze = 0;
    Int16 AnzahlSpieltage = 0;
    Int16 Saisonkalender[62] = {};
    Int16 SaisonkalenderLaenge = 0;
    Int16 SaisonkalenderPosition = 0;
    Int16 LigaAbstand = 0;

    // --- the user's club ---
    Int16 EigenesTeam = 0;
    Int16 EigeneSchluesselzahl = 0;
    Int16 EigeneLiga = 0;
    Int16 TeaminfoTeam = 0;

    // --- league ---
    Int16 Ligateams[37] = {};
    Int16 LigaPaarungen[19][3] = {};
    Int16 Ligaergebnisse[35][19][3] = {};
    Int16 Spieltagstore[19][3] = {};
    Int16 LigaSpieltag = 0;
    Int16 SpielplanSpieltag = 0;
    std::string Spielplanzeile;
    Bool16 LigaSpieltagAktiv = 0;
    Int16 EigenesSpielHeim = 0;
    Int16 EigenesSpielGast = 0;
    Bool16 AufAbstiegBerechnet = 0;
    Bool16 MeldungGezeigt[7] = {};
    Bool16 StaerkeAngepasst = 0;

    // --- national cup ---
    Int16 PokalRunde = 0;
    bool PokalRundeGesetzt = false;  // unset until first given a value; unset counts as 0
    Int16 PokalPaarungen[17][3] = {};
    std::string PokalHeimteams[6][17];
    std::string PokalGastteams[6][17];
    Int16 PokalHeimtore[6][17] = {};
    Int16 PokalGasttore[6][17] = {};
    Bool16 PokalAusgelost = 0;
    Bool16 PokalNeueAuslosung = 0;
    Bool16 PokalRundeAktiv = 0;
    Int16 PokalplanRunde = 0;
    Bool16 PokalErsteHaelfte = 0;
    Bool16 PokalBeendet = 0;
    Int16 PokalTermin = 0;
    Int16 PokalAbstand = 0;
    std::string PokalErreicht;
    bool cupAbortNotice = false;  // a draw ended the cup; the hub tells it once (not saved)
    bool championsAbortNotice = false;  // the same for the champions league (not saved)

    // --- European cup ---
    Int16 EPokalRunde = 0;
    Int16 EPokalPaarungen[17][3] = {};
    std::string EPokalHeimteams[10][17];
    std::string EPokalGastteams[10][17];
    Int16 EPokalHeimtore[10][17] = {};
    Int16 EPokalGasttore[10][17] = {};
    Bool16 EPokalAusgelost = 0;
    Bool16 EPokalNeueAuslosung = 0;
    Bool16 EPokalRundeAktiv = 0;
    Int16 EPokalplanRunde = 0;
    Bool16 EPokalErsteHaelfte = 0;
    Bool16 EPokalBeendet = 0;
    Int16 EPokalTermin = 0;
    Int16 EPokalAbstand = 0;
    std::string EPokalErreicht;
    bool euroAbortNotice = false;  // a draw ended the Euro cup; the hub tells it once (not saved)

    // --- champions league ---
    Int16 CPokalRunde = 0;
    Int16 CPokalGruppen[9][5] = {};
    Int16 CTabelleGruppe = 0;
    Int16 CPokalPaarungen[17][3] = {};
    Int16 CPokalHeimtore[14][17] = {};
    Int16 CPokalGasttore[14][17] = {};
    std::string CPokalHeimteams[14][17];
    std::string CPokalGastteams[14][17];
    Bool16 CPokalAusgelost = 0;
    Bool16 CPokalNeueAuslosung = 0;
    Bool16 CPokalRundeAktiv = 0;
    Int16 CSpielplanRunde = 0;
    Bool16 CPokalErsteHaelfte = 0;
    Bool16 CPokalBeendet = 0;
    std::string CPokalErreicht;

    // --- career mode and history ---
    Bool16 KarriereModus = 0;
    std::string KarriereSpielername;
    Int16 KarriereStuermerNr = 0;
    Int16 KarriereSpieler = 0;
    Bool16 WechselBeendet = 0;
    Int16 Saisonzaehler = 0;
    Saisonhistorie Chronik[51];

    // --- match hand-over and match working state ---
    Spielteam AktuellesSpiel[3];  // 1 home, 2 away
    Int16 HeimNr = 0;
    Int16 GastNr = 0;
    Int16 EigeneSeite = 0;
    Int16 Wettbewerb = 0;
    Int16 GewaehlteTaktik = 0;
    Int16 ToreTeam1 = 0;
    Int16 ToreTeam2 = 0;
    Int16 ErgebnisTore1 = 0;
    Int16 ErgebnisTore2 = 0;
    std::string TorZeilen[21];
    Int16 TorZeilenAnzahl = 0;
    Int16 Spielminute = 0;
    Int16 Spielende = 0;
    Int16 ChancenAnzahl[3] = {};
    Int16 ChancenMinuten[3][21] = {};
    double Bogenmass = 0;
    double BallX = 0;
    double BallY = 0;
    Int16 Zielrichtung = 0;
    double Zielwinkel = 0;
    Int16 SimChancenHeim = 0;
    Int16 SimChancenGast = 0;
    double AngriffsWert = 0;
    double AbwehrWert = 0;
    Bool16 PflichtspielGespielt = 0;

    // --- message box ---
    std::string MessageTitel;
    std::string MessageText;
    Bool16 MessageOkKnopf = 0;
    Bool16 MessageNeinKnopf = 0;
    std::string MessageAntwort;

    // --- screen-flow flags ---
    Bool16 ErgebnisseBerechnet = 0;
    Bool16 SpieldatenGeaendert = 0;
    Bool16 SiegerOffen = 0;
    Bool16 Sieger2Offen = 0;
    Bool16 Sieger3Offen = 0;
    Bool16 Sieger4Offen = 0;
    Bool16 TabelleOffen = 0;  // the final table was opened over the winner screens

    // --- saving and loading ---
    std::string Spielstandname;
    std::string Dateiname;
    Bool16 SpeichernFehler = 0;
    Bool16 SpeichernFertig = 0;

    // --- values carried only by the save game ---
    Bool16 ReserveMerker1 = 0;
    Bool16 ReserveMerker2 = 0;
    Int16 PokalReserveZahl = 0;
    std::string PokalReserveText;
    std::string EPokalReserveText;
    Int16 PokalReserveA[19][3] = {};
    Int16 EPokalReserveA[19][3] = {};
    Int16 PokalReserveB[35][19][3] = {};
    Int16 EPokalReserveB[35][19][3] = {};
};

}  // namespace frb

namespace frb {

// The running program's one game state. Tests start from a fresh one with resetGame().
GameState& game();
void resetGame();

}  // namespace frb
