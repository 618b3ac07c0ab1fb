#pragma once
// The club information screen: ratings, place and season target, mood,
// crest, strikers, league results and the graph of table places of the club
// TeaminfoTeam. Filled once on load; it changes nothing in the game.
#include <QListWidget>

#include <array>

#include "editor/Teaminfo.h"
#include "platform/Screen.h"

namespace frb {

class Teaminfo : public Screen {
    Q_OBJECT
public:
    explicit Teaminfo(QWidget* parent);

    const teaminfo::Model& model() const { return model_; }

protected:
    void Load() override;
    void endButtonReleased(int index) override;

private:
    void Anzeige();

    teaminfo::Model model_;
    QLabel* imgWappen_ = nullptr;
    QLabel* lblMOff_ = nullptr;
    QLabel* lblMDef_ = nullptr;
    QLabel* platzText_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    std::array<QLabel*, 5> image1_{};
    std::array<QLabel*, 3> label1_{};
    std::array<QLabel*, 3> label4_{};
    QLabel* begegnungen_ = nullptr;
    QLabel* verlauf_ = nullptr;
    QListWidget* list1_ = nullptr;
    QWidget* graph_ = nullptr;
};

}  // namespace frb
