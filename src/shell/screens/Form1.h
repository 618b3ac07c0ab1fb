#pragma once
// The tray form: never shown, it holds the program's icon in the desktop's
// notification area while the boss key has hidden the program, and the
// icon's menu "FRB anzeigen" / "FRB beenden".
#include <QMenu>

namespace frb {

class Tray;

struct Form1 {
    // Puts the icon into the notification area; loading it again adds no second icon.
    static void load();
    static bool loaded();
    // Takes the icon away again.
    static void unload();

    // The popup menu mnBar and the tray it belongs to (tests pick entries from them).
    static QMenu* mnBar();
    static Tray* tray();

    // "FRB anzeigen" and a left click on the icon: the program comes back as it was.
    static void mnMsgShowClick();
    // "FRB beenden": ends the program at once, without a question and without saving.
    static void mnExitClick();
};

}  // namespace frb
