/*
 * Builds the main menu: five large buttons open the friendly match, new season, team editor,
 * settings and load screens through the screen stack, while "X" ends the program and "_" minimises
 * it.
 */
#include "shell/screens/Hauptmenu.h"

#include "editor/screens/Editor.h"
#include "editor/screens/Einstellungen.h"
#include "match/screens/Testspielstart.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonoptionen.h"
#include "shell/screens/Laden.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {

Hauptmenu::Hauptmenu(QWidget* parent) : Screen("Hauptmenu", parent) {
    // No panel here and nothing to do on activation.
    setHasPanel(false);
    setTitle(QString::fromUtf8("Hauptmenü"));
    const char* captions[] = {"Freundschaftsspiel", "Neue Saison", "Team-Editor", "Einstellungen", "Spiel laden"};
    // Button i sits at 1560 + 840 * i, so the fifth is at 4920; each button returns to its normal
    // picture after release.
    for (int i = 0; i < 5; ++i) addBigButton(i, 3480, 1560 + 840 * i, captions[i])->setNormalAfterRelease(true);
    addEndButton(0, kCloseX, kTitleY, "X");
    addEndButton(1, kMinimiseX, kTitleY, "_");
}

void Hauptmenu::bigButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    switch (index) {
    case 0: s.show<Testspielstart>(); break;
    case 1: s.show<Saisonoptionen>(); break;
    case 2: s.show<Editor>(); break;
    case 3: s.show<Einstellungen>(); break;
    case 4: s.show<Laden>(); break;
    // Indices outside 0..4 do nothing.
    default: break;
    }
}

void Hauptmenu::endButtonReleased(int index) {
    if (index == 0) SpielBeenden();
    if (index == 1) minimiseMain();
}

}  // namespace frb
