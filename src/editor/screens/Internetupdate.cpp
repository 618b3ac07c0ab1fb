#include "editor/screens/Internetupdate.h"

#include "platform/ScreenStack.h"
#include "shell/screens/Hauptmenu.h"

namespace frb {

Internetupdate::Internetupdate(QWidget* parent) : Screen("Internetupdate", parent) {
    setTitle(QString::fromUtf8("Internetupdate"));
    addEndButton(0, kBackX, kTitleY, "<");
}

void Internetupdate::endButtonReleased(int index) {
    if (index != 0) return;
    ScreenStack::instance().close(this);
    ScreenStack::instance().show<Hauptmenu>();
}

}  // namespace frb
