#include "season/screens/Historie.h"

#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

Historie::Historie(QWidget* parent) : Screen("Historie", parent) {
    setTitle(QString::fromStdString(game().Saisonname));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Historie::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
