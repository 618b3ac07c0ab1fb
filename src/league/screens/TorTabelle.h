#pragma once
// The scorer tables: the best strikers of the season in six scopes.
#include "platform/Screen.h"

namespace frb {

class TorTabelle : public Screen {
    Q_OBJECT
public:
    explicit TorTabelle(QWidget* parent);

    static constexpr int kSpalten = 5;
    // Row 0 is the header; rows 1..15 the strikers.
    QLabel* zelle(int zeile, int spalte) const { return zellen_[zeile][spalte]; }
    int bereich() const { return bereich_; }

    void GesamtAnzeigen();

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    QLabel* zellen_[16][kSpalten] = {};
    int bereich_ = 1;
};

}  // namespace frb
