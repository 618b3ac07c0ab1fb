#pragma once
// The result of the match just played: both clubs with the score and one
// line per goal. Its one button, "weiter", leads on to the competition's
// results, or after a friendly back to the friendly set-up beneath.
#include <array>

#include "platform/Screen.h"

namespace frb {

class Ergebnis : public Screen {
    Q_OBJECT
public:
    static constexpr int kGoalLabels = 12;

    explicit Ergebnis(QWidget* parent);

    QLabel* goalLabel(int i) const { return labListe_[i]; }  // 1..12

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;

private:
    QLabel* labMainTitel_ = nullptr;
    std::array<QLabel*, kGoalLabels + 1> labListe_{};
};

}  // namespace frb
