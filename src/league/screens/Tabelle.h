#pragma once
// The league table: ranks the user's league when it opens and shows every
// club with its previous place beside the new one.
#include <vector>

#include "platform/Screen.h"

namespace frb {

class Tabelle : public Screen {
    Q_OBJECT
public:
    explicit Tabelle(QWidget* parent);

    static constexpr int kSpalten = 10;
    // Row 0 is the header; rows 1..18 the clubs.
    QLabel* zelle(int zeile, int spalte) const { return zellen_[zeile][spalte]; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* zellen_[19][kSpalten] = {};
};

}  // namespace frb
