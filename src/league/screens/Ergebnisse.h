#pragma once
// The league results screen: decides and books the matchday once, shows its
// results with the user's pairing first, and moves on to the table.
#include <string>
#include <vector>

#include "platform/Screen.h"

namespace frb {

class Ergebnisse : public Screen {
    Q_OBJECT
public:
    explicit Ergebnisse(QWidget* parent);

    struct Zeile {
        QLabel *labListe1, *labT, *labListe2, *labGleich, *labTor1, *labTS, *labTor2;
    };
    const std::vector<Zeile>& zeilen() const { return zeilen_; }

    void NeuAnzeigen();

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    std::vector<Zeile> zeilen_;
};

}  // namespace frb
