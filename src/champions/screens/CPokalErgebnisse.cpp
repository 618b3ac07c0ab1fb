#include "champions/screens/CPokalErgebnisse.h"

#include "platform/ScreenStack.h"

namespace frb {

CPokalErgebnisse::CPokalErgebnisse(QWidget* parent) : Screen("CPokalErgebnisse", parent) {
    setTitle(QString::fromUtf8("Champions League: Ergebnisse"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void CPokalErgebnisse::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
