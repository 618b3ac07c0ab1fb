#include "cups/screens/EPokalErgebnisse.h"

#include "platform/ScreenStack.h"

namespace frb {

EPokalErgebnisse::EPokalErgebnisse(QWidget* parent) : Screen("EPokalErgebnisse", parent) {
    setTitle(QString::fromUtf8("Europapokal: Ergebnisse"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void EPokalErgebnisse::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
