#include "champions/screens/CTabelle.h"

#include "platform/ScreenStack.h"

namespace frb {

CTabelle::CTabelle(QWidget* parent) : Screen("CTabelle", parent) {
    setTitle(QStringLiteral("Champions League - Vorrunde"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void CTabelle::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
