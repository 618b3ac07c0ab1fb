// Takes pictures of the screens whose text lies on the translucent panel,
// filled from a played game: a whole default season with every competition,
// its end and rollover, then the next season played up to the middle.
// The delivered settings and pictures hold. Run under the locale to look at:
//   LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen panel_screenshots OUT_FOLDER [DAYS]
// DAYS (default 24) is how many calendar days of the second season are played.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "base/Random.h"
#include "champions/screens/CTabelle.h"
#include "editor/screens/Einstellungen.h"
#include "editor/screens/Einstellungen1.h"
#include "editor/screens/Teaminfo.h"
#include "platform/Pictures.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "season/SeasonDriver.h"
#include "season/SeasonOptions.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Saisonoptionen.h"
#include "state/GameState.h"
#include "state/SettingsFile.h"
#include "state/TeamFile.h"

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: panel_screenshots OUT_FOLDER [DAYS]\n");
        return 2;
    }
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    const int days = argc > 2 ? std::atoi(argv[2]) : 24;
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    frb::installFontSubstitutes();

    // A working folder of its own: the game writes autosaves and history.
    QTemporaryDir work;
    const QDir data(QStringLiteral(FRB_DATA_DIR));
    for (const char* sub : {"splan", "images", "wappen", "_gif"}) QFile::link(data.filePath(sub), work.filePath(sub));
    for (const char* file : {"teams.txt", "teamsorg.txt", "FRBgame.ini"}) QFile::copy(data.filePath(file), work.filePath(file));
    QDir::setCurrent(work.path());

    frb::GameState& g = frb::game();
    frb::EinstellungenLaden(g);
    if (frb::Variablen(g)) {
        std::fprintf(stderr, "no team file in %s\n", FRB_DATA_DIR);
        return 1;
    }
    frb::rng().setFixed(true);
    frb::rng().seed(2024);
    // The default season as the wizard leaves it with "qualifiziert" ticked:
    // two leagues of 18, every competition on, the first club of the first league.
    if (const std::string err = frb::saison::neuesSpiel(g, {.boxes = {frb::optionen::kQualifiziert},
                                                            .saisonname = "Saison 1"});
        !err.empty()) {
        std::fprintf(stderr, "the default season cannot be set up: %s\n", err.c_str());
        return 1;
    }
    g.Simulation = 1;
    // Day by day, each with the results screen's load, which clears the
    // mark of a computed matchday (the headless driver leaves it set, so
    // on its own it books only the first league matchday).
    auto tag = [&g] {
        g.ErgebnisseBerechnet = frb::kFalse;
        return frb::saison::tagSpielen(g, ".");
    };
    std::string fehler;
    while (fehler.empty() && g.SaisonkalenderPosition < g.SaisonkalenderLaenge) fehler = tag();
    if (fehler.empty()) {
        frb::saison::saisonergebnis(g);
        frb::saison::neueSaison(g);
        for (int d = 0; d < days && fehler.empty(); ++d) fehler = tag();
    }
    if (!fehler.empty()) {
        std::fprintf(stderr, "the season stopped: %s\n", fehler.c_str());
        return 1;
    }
    // No sounds and no questions while the pictures are taken.
    g.Sound = 0;
    g.Music = 0;

    QWidget host;
    host.setFixedSize(frb::Screen::kWidth, frb::Screen::kHeight);
    host.show();
    frb::ScreenStack& stack = frb::ScreenStack::instance();
    stack.setHost(&host);
    frb::Screen::setPanelStyle(static_cast<std::uint32_t>(g.AlphaFarbCode), g.AlphaBlending);

    int failed = 0;
    auto shoot = [&](const char* name, const std::function<void()>& open) {
        stack.closeAll();
        settle();
        open();
        settle();
        const frb::Screen* top = stack.top();
        const QString file = out.filePath(QString::fromLatin1(name) + ".png");
        const bool saved = host.grab().save(file);
        std::printf("%s %s (%s on top)\n", saved ? "wrote" : "could not write", qPrintable(file),
                    top ? qPrintable(top->objectName()) : "nothing");
        if (!saved) ++failed;
    };
    auto fromHub = [&](int big) {
        return [&stack, big] { stack.show<frb::Saisonmenu>()->bigButton(big)->releaseRule(); };
    };
    shoot("saisonmenu", [&] { stack.show<frb::Saisonmenu>(); });
    shoot("spielplan", fromHub(1));
    shoot("tabelle", fromHub(0));
    shoot("tortabelle", fromHub(3));
    shoot("pokalplan", fromHub(5));
    shoot("epokalplan", fromHub(6));
    shoot("champions", fromHub(2));
    shoot("ctabelle", [&] { stack.show<frb::CTabelle>(); });
    shoot("historie", fromHub(4));
    shoot("historie_vorjahr", [&] {
        fromHub(4)();
        // "<": the season before, the one played to its end.
        if (frb::Screen* h = stack.top()) h->endButton(1)->releaseRule();
    });
    shoot("teaminfo", [&] {
        g.TeaminfoTeam = g.EigenesTeam;
        stack.show<frb::Teaminfo>();
    });
    shoot("einstellungen", [&] { stack.show<frb::Einstellungen>(); });
    shoot("einstellungen1", [&] { stack.show<frb::Einstellungen1>(); });
    shoot("saisonoptionen", [&] { stack.show<frb::Saisonoptionen>(); });
    stack.closeAll();
    settle();
    return failed ? 1 : 0;
}
