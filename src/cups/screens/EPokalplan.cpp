#include "cups/screens/EPokalplan.h"

#include "platform/ScreenStack.h"

namespace frb {

EPokalplan::EPokalplan(QWidget* parent) : Screen("EPokalplan", parent) {
    setTitle(QString::fromUtf8("Europa-Pokal"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void EPokalplan::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
