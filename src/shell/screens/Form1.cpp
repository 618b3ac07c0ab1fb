#include "shell/screens/Form1.h"

#include "platform/Media.h"
#include "platform/Tray.h"
#include "shell/screens/Programm.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
struct Parts {
    QMenu* mnBar = nullptr;
    Tray* tray = nullptr;
    bool loaded = false;
};

// Made on first use and kept for the whole run: the menu's own entries end
// and restore the program, so it must outlive every click on them.
Parts& parts() {
    static Parts p = [] {
        Parts made;
        made.mnBar = new QMenu(QStringLiteral("Menu"));
        made.mnBar->setObjectName("mnBar");
        QAction* show = made.mnBar->addAction(QStringLiteral("FRB anzeigen"));
        show->setObjectName("mnMsgShow");
        QAction* exit = made.mnBar->addAction(QStringLiteral("FRB beenden"));
        exit->setObjectName("mnExit");
        QObject::connect(show, &QAction::triggered, [] { Form1::mnMsgShowClick(); });
        QObject::connect(exit, &QAction::triggered, [] { Form1::mnExitClick(); });
        made.tray = new Tray(QStringLiteral("Ferrobal"), made.mnBar);
        QObject::connect(made.tray, &Tray::leftClicked, [] {
            // The rest of a double click finds the program shown already.
            if (Form1::loaded()) Form1::mnMsgShowClick();
        });
        return made;
    }();
    return p;
}
}  // namespace

void Form1::load() {
    Parts& p = parts();
    if (p.loaded) return;
    p.loaded = true;
    p.tray->showIcon();
}

bool Form1::loaded() { return parts().loaded; }

void Form1::unload() {
    Parts& p = parts();
    p.loaded = false;
    p.tray->removeIcon();
}

QMenu* Form1::mnBar() { return parts().mnBar; }
Tray* Form1::tray() { return parts().tray; }

void Form1::mnMsgShowClick() {
    unload();
    if (Programm* w = Programm::instance()) w->comeBack();
    // The match sounds stay off; only the music goes on.
    if (game().Music == 1) Media::players().play(Media::MediaPlayer10);
}

void Form1::mnExitClick() {
    parts().tray->removeIcon();
    // Closing the main window stops the four players.
    if (Programm* w = Programm::instance()) w->close();
    unload();
    endProgram();
}

}  // namespace frb
