#pragma once
// The champions league group tables: one group's table with form string,
// its six fixtures in two halves with the results so far, and the group
// buttons "A" to "H". Left through the hub.
#include <QLabel>

#include <string>
#include <vector>

#include "platform/Screen.h"

namespace frb {

class CTabelle : public Screen {
    Q_OBJECT
public:
    explicit CTabelle(QWidget* parent);

    // Table row i (1..4): the twelve labels, column by column.
    static constexpr int kSpalten = 12;
    QLabel* zelle(int reihe, int spalte) const { return tabelle_[reihe][spalte]; }
    // Fixture row i (1..6): home, "-", away, "=", home goals, ":", away goals.
    static constexpr int kSpielSpalten = 7;
    QLabel* spielZelle(int reihe, int spalte) const { return spiele_[reihe][spalte]; }
    void TabelleAnzeigen();

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    void zumHub();
    QLabel* tabelle_[5][kSpalten] = {};
    QLabel* spiele_[7][kSpielSpalten] = {};
    std::vector<std::string> zeilen_;
};

}  // namespace frb
