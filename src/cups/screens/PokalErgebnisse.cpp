#include "cups/screens/PokalErgebnisse.h"

#include "platform/ScreenStack.h"

namespace frb {

PokalErgebnisse::PokalErgebnisse(QWidget* parent) : Screen("PokalErgebnisse", parent) {
    setTitle(QString::fromUtf8("Pokal: Ergebnisse"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void PokalErgebnisse::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
