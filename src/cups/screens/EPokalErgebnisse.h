#pragma once
// The Euro cup results screen: decides the leg once, shows it with the
// first leg's score under every second-leg row and the clubs out in plain
// type, and "weiter" moves the cup on and writes the autosave.
#include "cups/screens/CupScreens.h"

namespace frb {

class EPokalErgebnisse : public CupResultsScreen {
    Q_OBJECT
public:
    explicit EPokalErgebnisse(QWidget* parent);

protected:
    void laden(GameState& g) override;
    void aktivieren(GameState& g) override;
    cup::View anzeige(const GameState& g) override;
    void haelfte(GameState& g) override;
    void weiter(GameState& g) override;
};

}  // namespace frb
