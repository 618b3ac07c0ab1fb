// Brings the game into one of the states a player leaves it waiting in and
// then just sits there, so tools/idle_measure.sh can watch what the program
// costs while nothing happens:
//   idle_state start|hub|question|match|cuphub|cupresults|wechsel|tabelle|pokalplan|cgruppen [on|off]
// start     the start screen, as the game comes up
// hub       the season hub of a league season with the delivered clubs
// question  a question box waiting for its answer
// match     a watched friendly waiting at "weiter" after its first chance
// cuphub    the hub after the national cup's draw, its "!" shown
// cupresults the national cup's results screen waiting for "weiter"
// wechsel   a career season's end: the contract offers waiting inside the rollover
// tabelle   the league table of the default season (every competition on)
// pokalplan the national cup's plan of the default season, as the hub's button opens it
// cgruppen  the champions league's group tables of the default season
// The shipped settings hold, with the boss key on or off as the second
// argument says (on when not given). "ready" goes to stdout once the state
// is reached.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "DefaultSeason.h"
#include "champions/screens/CTabelle.h"
#include "cups/Pokal.h"
#include "cups/screens/PokalErgebnisse.h"
#include "cups/screens/Pokalplan.h"
#include "league/screens/Tabelle.h"
#include "match/MatchScreens.h"
#include "match/screens/Game.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "season/Karriere.h"
#include "season/screens/Saisonende.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/Programm.h"
#include "state/GameState.h"

namespace {

// Says which screen is on top, so a state that went wrong shows.
void ready() {
    const frb::Screen* top = frb::ScreenStack::instance().top();
    std::printf("ready: %s on top\n", top ? qPrintable(top->objectName()) : "nothing");
    std::fflush(stdout);
}

// A one-league season of the delivered first-division clubs, the first of them the user's.
void prepareSeason(frb::GameState& g) {
    int n = 0;
    for (int c = 1; c <= frb::kClubCount && n < 18; ++c)
        if (g.Teams[c].Liga == 1) g.Ligateams[++n] = static_cast<frb::Int16>(c);
    g.Saisonname = "Leerlauf";
    g.LigaAktiv = frb::kTrue;
    g.AnzahlTeams = static_cast<frb::Int16>(n);
    g.AnzahlRunden = 2;
    g.AnzahlSpieltage = static_cast<frb::Int16>(2 * (n - 1));
    g.AnzahlLigen = 1;
    g.EigenesTeam = g.Ligateams[1];
    g.EigeneSchluesselzahl = 1;
    g.EigeneLiga = 1;
    g.SaisonkalenderLaenge = g.AnzahlSpieltage;
    for (int d = 1; d <= g.SaisonkalenderLaenge; ++d) g.Saisonkalender[d] = 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString boss = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("on");
    const QStringList states = {"start",   "hub",     "question", "match",     "cuphub",
                                "cupresults", "wechsel", "tabelle",  "pokalplan", "cgruppen"};
    if (!states.contains(state) || (boss != "on" && boss != "off")) {
        std::fprintf(stderr, "usage: idle_state %s [on|off]\n", qPrintable(states.join('|')));
        return 2;
    }
    const bool bossOn = boss == "on";
    frb::installFontSubstitutes();
    QDir::setCurrent(QStringLiteral(FRB_DATA_DIR));

    frb::Programm w;
    w.show();
    frb::ScreenStack& stack = frb::ScreenStack::instance();
    frb::GameState& g = frb::game();

    // Waits for the start screen (it reads the settings and the clubs), then
    // builds the state on top of it.
    QTimer step;
    step.setInterval(50);
    int phase = 0;
    QObject::connect(&step, &QTimer::timeout, [&] {
        if (phase == 0) {
            if (!stack.top() || stack.top()->objectName() != "Startbildschirm") return;
            // As the start screen switches it for the settings' Bosstaste.
            g.Bosstaste = bossOn ? 1 : 0;
            w.setTimer1Interval(bossOn ? 10 : 0);
            phase = 1;
            if (state == "start") {
                step.stop();
                ready();
            } else if (state == "hub") {
                step.stop();
                prepareSeason(g);
                stack.show<frb::Saisonmenu>();
                ready();
            } else if (state == "wechsel") {
                step.stop();
                prepareSeason(g);
                g.KarriereModus = frb::kTrue;
                g.KarriereSpielername = "Leo Leerlauf";
                frb::karriere::startangebotAnnehmen(g, {g.EigenesTeam, 2, ""});
                g.SaisonkalenderPosition = g.SaisonkalenderLaenge;
                auto* hub = stack.show<frb::Saisonmenu>();
                // The rollover waits for the offers inside this handler.
                QTimer::singleShot(0, [hub] {
                    QTimer::singleShot(200, [] { ready(); });
                    frb::saisonabschluss(*hub);
                });
            } else if (state == "cuphub" || state == "cupresults") {
                // The hub after the national cup's draw ("!" on its button),
                // or the cup's results screen waiting for "weiter".
                step.stop();
                prepareSeason(g);
                g.PokalAktiv = frb::kTrue;
                frb::Pokalteams(g);
                stack.show<frb::Saisonmenu>();
                if (state == "cupresults") {
                    g.PokalRundeAktiv = frb::kTrue;
                    g.ErgebnisTore1 = 2;
                    g.ErgebnisTore2 = 1;
                    stack.show<frb::PokalErgebnisse>();
                }
                ready();
            } else if (state == "tabelle" || state == "pokalplan" || state == "cgruppen") {
                // The hub of the default season, the screen its button opens on top.
                step.stop();
                frb::bench::defaultSeasonSetUp(g);
                stack.show<frb::Saisonmenu>();
                if (state == "tabelle") stack.show<frb::Tabelle>();
                if (state == "pokalplan") stack.show<frb::Pokalplan>();
                if (state == "cgruppen") stack.show<frb::CTabelle>();
                ready();
            } else if (state == "question") {
                step.stop();
                QTimer::singleShot(0, [] {
                    QTimer::singleShot(200, [] { ready(); });
                    frb::frage("Spiel beenden?", "Wollen Sie das Spiel wirklich beenden?", true, true);
                });
            } else {
                g.Simulation = 0;
                g.SpielZeitDelay = 1;  // the first chance comes within seconds
                frb::friendlyHandOver(g, 3, 8);
                // Not inside this tick: the match runs in the handler that shows it.
                QTimer::singleShot(0, [&stack] { stack.show<frb::Game>(); });
            }
            return;
        }
        // The match: shoot when asked, and stop at the first "weiter".
        auto* game = stack.find<frb::Game>();
        if (!game) return;
        if (!game->button(2)->isHidden()) {
            game->button(2)->pressRule();
            game->button(2)->releaseRule();
        }
        if (!game->button(0)->isHidden()) {
            step.stop();
            ready();
        }
    });
    step.start();
    const int rc = app.exec();
    stack.closeAll();
    return rc;
}
