/*
 * Lets the user tick which domestic clubs play in the first and the second league. The ticks live
 * in ticks_, a LeagueTicks rebuilt from the game options on each load. Each release of a list
 * copies both lists into ticks_, lets listRule decide whether "weiter" is usable, and writes that
 * list back together with its count. "automatisch" and the preset button fill ticks_ and rewrite
 * both lists. "weiter" stores the leagues in the game state and moves on to the club choice, while
 * "<" leaves the career mode and closes the screen.
 */
#include "season/screens/Teamauswahl.h"

#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Teamwahl.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"

namespace frb {

Teamauswahl::Teamauswahl(QWidget* parent) : Screen("Teamauswahl", parent) {
    setTitle(QStringLiteral("Neue Saison"));
    setPanelRect(1320, 720, 8055, 5895);
    const QFont listTitle = verdana(9.75);
    labMainTitel_ = addLabel(QString::fromUtf8("Teams für die erste Liga:"), twRect(1560, 840, 2760, 255), listTitle);
    labMainTitel_->setObjectName("labMainTitel");
    label1_ = addLabel(QString(), twRect(4320, 840, 1080, 255), verdana(9.75, true, false));
    label1_->setObjectName("Label1");
    label3_ = addLabel(QString::fromUtf8("Teams für die zweite Liga:"), twRect(5520, 840, 2880, 255), listTitle);
    label3_->setObjectName("Label3");
    label2_ = addLabel(QString(), twRect(8400, 840, 1080, 255), verdana(9.75, true, false));
    label2_->setObjectName("Label2");
    // One lambda per list captures l, so the shared handler knows which list was released.
    for (int l = 0; l < 2; ++l) {
        CheckList* c = new CheckList(this);
        c->setObjectName(l == 0 ? "List1" : "List2");
        c->setGeometry(twRect(l == 0 ? 1560 : 5520, 1200, 3615, 4620));
        c->setFont(verdana(9.75, false, false));
        c->setStyleSheet("QListWidget { color: black; background: white; border: 1px solid black; }");
        connect(c, &CheckList::released, this, [this, l] { listReleased(l); });
        (l == 0 ? list1_ : list2_) = c;
    }
    // Button 2 starts hidden; Load shows it only with two leagues and only when the ticks offer a
    // preset.
    addButton(2, 3240, 6960, "1-18 / 19-36")->hide();
    addButton(1, 5640, 6960, "automatisch");
    // "weiter" stays disabled until listRule or a fill allows it.
    addButton(0, 8400, 6960, "weiter")->setEnabled(false);
    addEndButton(13, kBackX, kTitleY, "<");
    addEndButton(0, kMinimiseX, kTitleY, "_");
    addEndButton(12, kCloseX, kTitleY, "X");
}

void Teamauswahl::Load() {
    GameState& g = game();
    clearLeagues(g);
    ticks_ = LeagueTicks::forOptions(g);
    QStringList names;
    // Clubs 1..kDomesticClubs fill the rows, so row k stands for club k + 1, and both lists show
    // the same names in the same order.
    for (int c = 1; c <= kDomesticClubs; ++c) names << QString::fromStdString(g.Teams[c].Name);
    list1_->setEntries(names);
    if (ticks_.ligen == 2) {
        list2_->setEntries(names);
        button(2)->setVisible(ticks_.presetOffered());
    } else {
        // One league: the first list moves to the middle, the second is not used.
        list1_->move(tw(3480), list1_->y());
        labMainTitel_->move(tw(3480), labMainTitel_->y());
        label1_->move(tw(6240), label1_->y());
        for (QWidget* w : {static_cast<QWidget*>(list2_), static_cast<QWidget*>(label2_), static_cast<QWidget*>(label3_)})
            w->hide();
        button(2)->hide();
    }
    const QString start = QString::fromStdString(ticks_.loadText());
    label1_->setText(start);
    label2_->setText(start);
    button(0)->setEnabled(false);
}

void Teamauswahl::readTicks() {
    // Both lists are copied every time, so ticks_ matches the screen before any rule or fill runs
    // on it.
    for (int l = 0; l < 2; ++l)
        for (int k = 0; k < kDomesticClubs; ++k) ticks_.tick[l][k] = list(l)->isTicked(k);
}

void Teamauswahl::writeTicks(int l) {
    for (int k = 0; k < kDomesticClubs; ++k) list(l)->setTicked(k, ticks_.tick[l][k]);
    countLabel(l)->setText(QString::fromStdString(ticks_.countText(l)));
}

void Teamauswahl::listReleased(int l) {
    readTicks();
    // The list is rewritten from ticks_ after listRule, so whatever the rule leaves in ticks_ is
    // what the list then shows.
    button(0)->setEnabled(ticks_.listRule(l));
    writeTicks(l);
}

void Teamauswahl::afterFill() {
    for (int l = 0; l < 2; ++l) {
        writeTicks(l);
        // No row stays current after a fill has rewritten the ticks.
        list(l)->clearCurrent();
    }
    button(0)->setEnabled(ticks_.weiterEnabled());
}

void Teamauswahl::buttonReleased(int index) {
    GameState& g = game();
    // The ticks are read first, so a fill or the league write starts from what is on screen.
    readTicks();
    if (index == 1) {
        ticks_.randomFill();
        afterFill();
    } else if (index == 2) {
        ticks_.preset();
        afterFill();
    } else if (index == 0) {
        // erste is the number of first-league clubs written; for example, 17 against an
        // AnzahlTeams of 18 shows the count in a message and clears the leagues again.
        const int erste = writeLeagues(g, ticks_);
        if (erste < g.AnzahlTeams) {
            // Two full, disjoint lists make this impossible; should it happen,
            // the choice stays open rather than set up a league with gaps.
            systemMessage(this, QString::fromUtf8("Teamanzahl: ") + QString::fromStdString(blankLed(static_cast<long long>(erste))),
                          QString::fromUtf8("Fehler bei Teamanzahlen für 1. Liga"));
            clearLeagues(g);
            return;
        }
        ScreenStack& s = ScreenStack::instance();
        // This screen is closed before Teamwahl opens, so only the club choice remains.
        s.close(this);
        s.show<Teamwahl>();
    }
}

void Teamauswahl::endButtonReleased(int index) {
    if (index == 0) minimiseMain();
    if (index == 12) SpielBeenden();
    if (index == 13) {
        // "<" also clears the career mode, so the next choice starts outside it.
        game().KarriereModus = kFalse;
        ScreenStack::instance().close(this);
    }
}

}  // namespace frb
