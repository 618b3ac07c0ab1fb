#include "cups/screens/Pokalplan.h"

#include "platform/ScreenStack.h"

namespace frb {

Pokalplan::Pokalplan(QWidget* parent) : Screen("Pokalplan", parent) {
    setTitle(QString::fromUtf8("Nationaler Pokal"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Pokalplan::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
