#include "editor/screens/Einstellungen.h"

#include "platform/ScreenStack.h"

namespace frb {

Einstellungen::Einstellungen(QWidget* parent) : Screen("Einstellungen", parent) {
    setTitle(QString::fromUtf8("Einstellungen: Spiel"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Einstellungen::endButtonReleased(int index) {
    if (index != 0) return;
    ScreenStack::instance().close(this);
}

}  // namespace frb
