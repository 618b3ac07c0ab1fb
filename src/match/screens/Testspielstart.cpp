#include "match/screens/Testspielstart.h"

#include "platform/ScreenStack.h"

namespace frb {

Testspielstart::Testspielstart(QWidget* parent) : Screen("Testspielstart", parent) {
    setTitle(QString::fromUtf8("Freundschaftsspiel"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Testspielstart::endButtonReleased(int index) {
    if (index != 0) return;
    ScreenStack::instance().close(this);
}

}  // namespace frb
