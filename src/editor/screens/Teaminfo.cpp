#include "editor/screens/Teaminfo.h"

#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"

namespace frb {

Teaminfo::Teaminfo(QWidget* parent) : Screen("Teaminfo", parent) {
    setTitle(QString());
    werte_ = addLabel(QString(), twRect(960, 1080, 8535, 255), verdana(9.75, true, false));
    werte_->setObjectName("labWerte");
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(4, kMinimiseX, kTitleY, "_");
    addEndButton(3, kCloseX, kTitleY, "X");
}

void Teaminfo::Load() {
    const GameState& g = game();
    // TeaminfoTeam is whatever the caller set; a value outside the table shows nothing.
    if (g.TeaminfoTeam < 1 || g.TeaminfoTeam > kClubCount) return;
    const Team& t = g.Teams[g.TeaminfoTeam];
    title()->setText(QString::fromStdString(t.Name));
    werte_->setText(QString::fromStdString("Off:" + blankLed(t.Offensive) + "  Def:" + blankLed(t.Defensive)));
}

void Teaminfo::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
