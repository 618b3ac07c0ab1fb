#include "league/screens/Ergebnisse.h"

#include "platform/ScreenStack.h"

namespace frb {

Ergebnisse::Ergebnisse(QWidget* parent) : Screen("Ergebnisse", parent) {
    setTitle(QString::fromUtf8("Ergebnisse"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Ergebnisse::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
