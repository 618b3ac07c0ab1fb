/*
 * Lets the user pick one of five tactics for the coming match and stores the pick in the game
 * state as a number from 1 to 5. On "weiter" it opens the match screen and then closes itself.
 */
#include "match/screens/Taktik.h"

#include <QPointer>

#include "match/Match.h"
#include "match/screens/Game.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

Taktik::Taktik(QWidget* parent) : Screen("Taktik", parent) {
    setTitle(QStringLiteral("Taktik einstellen"));
    setPanelRect(3720, 2160, 4215, 2895);
    addLabel(QString::fromUtf8("Bitte wählen Sie eine Spieltaktik aus:"), twRect(3360, 2280, 4815, 255),
             verdana(9.75, true, false), Qt::AlignCenter)
        ->setObjectName("labMainTitel");
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setGeometry(twRect(3840, 2880, 3975, 1470));
    list1_->setFont(verdana(9.75, false, false));
    list1_->setStyleSheet("QListWidget { background: white; color: black; border: 1px solid black; }");
    list1_->show();
    addButton(0, 8400, 6960, "weiter");
    addEndButton(1, kMinimiseX, kTitleY, "_");
    addEndButton(0, kCloseX, kTitleY, "X");
}

void Taktik::Load() {
    GameState& g = game();
    for (int t = 1; t <= 5; ++t) list1_->addItem(QString::fromStdString(taktikName(t)));
    // The choice of the last match, or "Ausgewogen" the first time.
    ensureTaktikChosen(g);
    // Tactic t sits in row t - 1.
    list1_->setCurrentRow(g.GewaehlteTaktik - 1);
    // Connected only after the starting row is set, so setting that row does not pass through
    // here. Row -1, sent when no row is current, is ignored.
    connect(list1_, &QListWidget::currentRowChanged, this, [](int row) {
        if (row >= 0) game().GewaehlteTaktik = static_cast<Int16>(row + 1);
    });
}

void Taktik::buttonReleased(int index) {
    if (index != 0) return;
    QPointer<Taktik> self(this);
    // A watched match is played to its end inside this call.
    ScreenStack::instance().show<Game>();
    // The match may close this screen while it runs, so it is closed here only if it still exists.
    if (self) ScreenStack::instance().close(self);
}

void Taktik::endButtonReleased(int index) {
    if (index == 0) SpielBeenden();
    if (index == 1) minimiseMain();
}

}  // namespace frb
