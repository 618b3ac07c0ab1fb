#include "champions/screens/CSpielplan.h"

#include "platform/ScreenStack.h"

namespace frb {

CSpielplan::CSpielplan(QWidget* parent) : Screen("CSpielplan", parent) {
    setTitle(QString::fromUtf8("Champions League"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void CSpielplan::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
