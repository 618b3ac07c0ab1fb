#include "match/screens/Ergebnis.h"

#include <QPointer>

#include "champions/screens/CPokalErgebnisse.h"
#include "cups/screens/EPokalErgebnisse.h"
#include "cups/screens/PokalErgebnisse.h"
#include "league/screens/Ergebnisse.h"
#include "match/Match.h"
#include "match/MatchScreens.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

Ergebnis::Ergebnis(QWidget* parent) : Screen("Ergebnis", parent) {
    setTitle(QString::fromUtf8("Spielergebnis"));
    setPanelRect(480, 840, 9495, 5655);
    labMainTitel_ = addLabel(QString(), twRect(720, 1080, 9135, 255), verdana(9.75, true, false), Qt::AlignCenter);
    labMainTitel_->setObjectName("labMainTitel");
    for (int i = 1; i <= kGoalLabels; ++i) {
        labListe_[i] = addLabel(QString(), twRect(3285, 1920 + 360 * (i - 1), 6000, 255), verdana(9.75, false, false));
        labListe_[i]->setObjectName(QStringLiteral("labListe%1").arg(i));
        labListe_[i]->hide();
    }
    ImageButton* weiter = addButton(0, 8400, 6960, "weiter");
    weiter->hide();
    // The screen is left only with "weiter": its "<" is never shown.
    addEndButton(0, 9120, kTitleY, "<")->hide();
}

void Ergebnis::Load() {
    const GameState& g = game();
    const int lines = shownGoalLines(g, kGoalLabels);
    for (int i = 1; i <= lines; ++i) {
        labListe_[i]->setText(QString::fromStdString(g.TorZeilen[i]));
        labListe_[i]->show();
    }
    labMainTitel_->setText(QString::fromStdString(resultTitle(g)));
}

void Ergebnis::Activate() { button(0)->show(); }

void Ergebnis::buttonReleased(int index) {
    if (index != 0) return;
    ImageButton* weiter = button(0);
    QPointer<Ergebnis> self(this);
    weiter->showPicture(weiter->hoverPicture());
    Clock::yield();
    if (!self) return;
    weiter->hide();
    Clock::yield();
    if (!self) return;
    // The way on follows the competition the match was handed over for, so
    // a friendly never books itself into a competition whose flag was left
    // set, and every match has exactly one way on.
    ScreenStack& stack = ScreenStack::instance();
    const ErgebnisRoute route = ergebnisRoute(game());
    stack.close(this);
    switch (route) {
    case ErgebnisRoute::Ergebnisse: stack.show<Ergebnisse>(); break;
    case ErgebnisRoute::PokalErgebnisse: stack.show<PokalErgebnisse>(); break;
    case ErgebnisRoute::EPokalErgebnisse: stack.show<EPokalErgebnisse>(); break;
    case ErgebnisRoute::CPokalErgebnisse: stack.show<CPokalErgebnisse>(); break;
    case ErgebnisRoute::Close: break;
    }
}

}  // namespace frb
