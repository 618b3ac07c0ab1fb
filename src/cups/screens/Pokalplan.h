#pragma once
// The national cup plan screen: the current round's ties with ratings and
// mood, earlier rounds with their results, and "spielen" on a cup day.
#include "cups/screens/CupScreens.h"

namespace frb {

class Pokalplan : public CupPlanScreen {
    Q_OBJECT
public:
    explicit Pokalplan(QWidget* parent);

protected:
    void laden(GameState& g) override;
    cup::View anzeige(GameState& g) override;
    void blaettern(GameState& g, int richtung) override;
    void haelfte(GameState& g) override;
    bool spielen(GameState& g) override;
    void showResults() override;
};

}  // namespace frb
