#pragma once
// The league fixture screen: one matchday of the user's league at a time,
// paged round the season; in play mode it starts the user's match.
#include <QPixmap>
#include <string>
#include <vector>

#include "platform/Screen.h"

namespace frb {

class Spielplan : public Screen {
    Q_OBJECT
public:
    explicit Spielplan(QWidget* parent);

    // The controls of one row, members i of the screen's control arrays.
    struct Reihe {
        QLabel *labListe1, *labT, *labListe2, *labGleich, *labTor1, *labTS, *labTor2;
        QLabel *labListe11, *labListe12, *image1, *image2;
    };
    const std::vector<Reihe>& reihen() const { return reihen_; }
    // The mood arrows 1..5 (red down .. green up); none outside 1..5.
    static QPixmap motivationsBild(int nummer);

    void SpielplanLaden();
    void NeuAnzeigen();

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    std::vector<Reihe> reihen_;
    std::string fehler_;  // told on the next activation
    bool zeileGelesen_ = true;  // the matchday shown has its own line
};

}  // namespace frb
