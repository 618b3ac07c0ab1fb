// Takes a picture of the match screen in the middle of a shot: a watched
// friendly with the shipped settings (shorter pauses), "Schiessen" and
// "weiter" pressed as they show, and the window grabbed from the display
// once the ball is in the air. With "aim" it is taken while the user aims,
// with "loading" while the frames load. Run through tools/match_screenshot.sh.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "match/MatchScreens.h"
#include "match/screens/Game.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"
#include "state/SettingsFile.h"
#include "state/TeamFile.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: match_screenshot OUT.png [shot|aim|loading]\n");
        return 2;
    }
    const QString out = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    const QString moment = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("shot");
    frb::installFontSubstitutes();
    QDir::setCurrent(QStringLiteral(FRB_DATA_DIR));

    frb::GameState& g = frb::game();
    frb::EinstellungenLaden(g);
    if (frb::Variablen(g)) {
        std::fprintf(stderr, "no team file in %s\n", FRB_DATA_DIR);
        return 1;
    }
    g.Simulation = 0;
    g.SpielZeitDelay = 1;  // the first chance comes within seconds
    g.Sound = 0;
    g.Music = 0;
    frb::friendlyHandOver(g, 3, 8);

    QWidget host;
    host.setFixedSize(frb::Screen::kWidth, frb::Screen::kHeight);
    host.show();
    frb::ScreenStack::instance().setHost(&host);

    bool taken = false;
    int aimedFor = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* game = frb::ScreenStack::instance().find<frb::Game>();
        if (!game || taken) return;
        const auto frame = game->shotFrame();
        bool now = false;
        if (moment == "loading")
            now = !game->findChild<QWidget*>("Picture1")->isHidden() && game->findChild<QWidget*>("Picture2_0")->width() > 200;
        if (moment == "aim") now = !game->button(2)->isHidden() && ++aimedFor > 60;
        if (moment == "shot") now = frame && frame->f >= 21;
        if (now) {
            taken = true;
            const bool saved = host.screen()->grabWindow(host.winId()).save(out);
            std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(out));
            QCoreApplication::exit(saved ? 0 : 1);
            return;
        }
        for (int b : {2, 0}) {
            frb::ImageButton* button = game->button(b);
            if (!button->isHidden() && moment != "aim") {
                button->pressRule();
                button->releaseRule();
                return;
            }
        }
        if (!game->button(0)->isHidden()) game->button(0)->releaseRule();
    });
    watch.start(5);
    QTimer::singleShot(0, [] { frb::ScreenStack::instance().show<frb::Game>(); });
    const int rc = app.exec();
    frb::ScreenStack::instance().closeAll();
    return rc;
}
