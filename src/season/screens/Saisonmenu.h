#pragma once
// The season hub: the user's club and its standing, the calendar days still
// to come, and the roads to the next day, the fixtures, the scorers and saving.
#include <QListWidget>

#include "platform/Screen.h"

namespace frb {

class Saisonmenu : public Screen {
    Q_OBJECT
public:
    explicit Saisonmenu(QWidget* parent);
    QListWidget* calendarList() const { return list1_; }

protected:
    void Load() override;
    void Activate() override;
    void bigButtonReleased(int index) override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    QLabel* imgWappen_;
    QLabel* label2_[8] = {};
    QListWidget* list1_;
};

}  // namespace frb
