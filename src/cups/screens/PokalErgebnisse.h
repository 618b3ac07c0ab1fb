#pragma once
// The national cup results screen: decides the round once, shows it with
// the winners bold, and "weiter" moves the cup on and writes the autosave.
#include "cups/screens/CupScreens.h"

namespace frb {

class PokalErgebnisse : public CupResultsScreen {
    Q_OBJECT
public:
    explicit PokalErgebnisse(QWidget* parent);

protected:
    void laden(GameState& g) override;
    void aktivieren(GameState& g) override;
    cup::View anzeige(const GameState& g) override;
    void haelfte(GameState& g) override;
    void weiter(GameState& g) override;
};

}  // namespace frb
