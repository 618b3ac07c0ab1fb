#pragma once
// The user's record season by season: the season being played with its
// values as they stand, every finished one from the history.
#include <QLabel>

#include "platform/Screen.h"

namespace frb {

class Historie : public Screen {
    Q_OBJECT
public:
    explicit Historie(QWidget* parent);
    int saison() const { return historieSaison_; }
    QLabel* label1(int i) const { return label1_[i]; }
    QLabel* label2(int i) const { return label2_[i]; }
    QLabel* labName(int i) const { return labName_[i]; }

    void Anzeige();

protected:
    void Load() override;
    void endButtonReleased(int index) override;

private:
    int historieSaison_ = 0;
    QLabel* label1_[12] = {};
    QLabel* label2_[13] = {};
    QLabel* labName_[2] = {};
};

}  // namespace frb
