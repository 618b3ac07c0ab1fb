/*
 * Declares the league team choice screen: two CheckLists with a count label each, both mirroring
 * the tick table in a LeagueTicks. In list and countLabel, index 0 is the first league and any
 * other index is the second.
 */
#pragma once
// The league team choice: which clubs play the first and the second league.
#include "platform/CheckList.h"
#include "platform/Screen.h"
#include "season/LeagueChoice.h"

namespace frb {

class Teamauswahl : public Screen {
    Q_OBJECT
public:
    explicit Teamauswahl(QWidget* parent);

    CheckList* list(int liste) const { return liste == 0 ? list1_ : list2_; }
    QLabel* countLabel(int liste) const { return liste == 0 ? label1_ : label2_; }

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    void readTicks();
    void writeTicks(int liste);
    void listReleased(int liste);
    void afterFill();

    LeagueTicks ticks_;
    QLabel* labMainTitel_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    CheckList* list1_;
    CheckList* list2_;
};

}  // namespace frb
