#pragma once
// The Euro cup plan screen: the clubs qualified during the champions
// league's group stage, the current leg's ties with ratings and mood,
// earlier legs with their results, and "spielen" on a Euro cup day.
#include "cups/screens/CupScreens.h"

namespace frb {

class EPokalplan : public CupPlanScreen {
    Q_OBJECT
public:
    explicit EPokalplan(QWidget* parent);

protected:
    void laden(GameState& g) override;
    cup::View anzeige(GameState& g) override;
    void blaettern(GameState& g, int richtung) override;
    void haelfte(GameState& g) override;
    bool spielen(GameState& g) override;
    void showResults() override;
};

}  // namespace frb
