#pragma once
// The champions league results screen: decides the round once, shows a
// group matchday in two halves or a knock-out round with the clubs that are
// out plain, and "weiter" moves the league on, writes the autosave and, after
// a group matchday, opens the group tables.
#include <string>
#include <vector>

#include "cups/screens/CupScreens.h"

namespace frb {

class CPokalErgebnisse : public CupResultsScreen {
    Q_OBJECT
public:
    explicit CPokalErgebnisse(QWidget* parent);

protected:
    void laden(GameState& g) override;
    void aktivieren(GameState& g) override;
    cup::View anzeige(const GameState& g) override;
    void haelfte(GameState& g) override;
    void weiter(GameState& g) override;
    void leave() override;

private:
    std::vector<std::string> zeilen_;
};

}  // namespace frb
