#pragma once
// The friendly match set-up: any two clubs, each shown with its ratings,
// crest and the kit it will wear; "weiter" hands the match over.
#include <QListWidget>

#include <array>

#include "platform/Screen.h"

namespace frb {

class Testspielstart : public Screen {
    Q_OBJECT
public:
    explicit Testspielstart(QWidget* parent);

    // Side 1 (the user's club) is k = 0, side 2 is k = 1.
    QListWidget* clubList(int k) const { return list1_[k]; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void Anzeige();
    void chooseClub(int k, int row);
    void hideLists();
    // The remembered choices go back to the settings file when the screen is left.
    void unload();

    int TestTeam1 = 0;
    int TestTeam2 = 0;

    std::array<QListWidget*, 2> list1_{};
    std::array<QLabel*, 4> labListe_{};
    QLabel* lblMOff_ = nullptr;
    QLabel* lblMDef_ = nullptr;
    QLabel* lblMOff2_ = nullptr;
    QLabel* lblMDef2_ = nullptr;
    std::array<QLabel*, 17> picTic1_{};  // attack ticks, 1..8 side 1, 9..16 side 2
    std::array<QLabel*, 17> picTic2_{};  // defence ticks
    std::array<QLabel*, 2> imgWappen_{};
    std::array<QLabel*, 2> picture3_{};  // 1 side 1, 0 side 2
};

}  // namespace frb
