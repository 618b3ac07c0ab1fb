#include "shell/screens/Laden.h"

#include "platform/ScreenStack.h"
#include "shell/screens/Hauptmenu.h"

namespace frb {

Laden::Laden(QWidget* parent) : Screen("Laden", parent) {
    setTitle(QString::fromUtf8("Spiel laden"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Laden::endButtonReleased(int index) {
    if (index != 0) return;
    ScreenStack::instance().close(this);
    ScreenStack::instance().show<Hauptmenu>();
}

}  // namespace frb
