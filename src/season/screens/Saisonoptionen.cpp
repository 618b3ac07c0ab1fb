#include "season/screens/Saisonoptionen.h"

#include "platform/ScreenStack.h"

namespace frb {

Saisonoptionen::Saisonoptionen(QWidget* parent) : Screen("Saisonoptionen", parent) {
    setTitle(QString::fromUtf8("Neue Saison"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Saisonoptionen::endButtonReleased(int index) {
    if (index != 0) return;
    ScreenStack::instance().close(this);
}

}  // namespace frb
