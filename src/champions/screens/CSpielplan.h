#pragma once
// The champions league plan screen: a group matchday's sixteen matches in
// two halves, the current knock-out round's ties with ratings and mood,
// earlier rounds with their results, and "spielen" on a champions league day.
#include <string>
#include <vector>

#include "cups/screens/CupScreens.h"

namespace frb {

class CSpielplan : public CupPlanScreen {
    Q_OBJECT
public:
    explicit CSpielplan(QWidget* parent);

protected:
    void laden(GameState& g) override;
    cup::View anzeige(GameState& g) override;
    void blaettern(GameState& g, int richtung) override;
    void haelfte(GameState& g) override;
    bool spielen(GameState& g) override;
    void showResults() override;
    void Load() override;
    void Activate() override;

private:
    void SpielplanLaden();
    std::vector<std::string> zeilen_;  // the template's three lines, empty when faulty
    std::string fehler_;               // told once on the next activation
};

}  // namespace frb
