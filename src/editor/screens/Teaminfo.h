#pragma once
// Stand-in until the real screen is built: the chosen club's name and
// ratings, and the title buttons, so that a click on a club name has a
// screen to open and closing it uncovers the caller again.
#include "platform/Screen.h"

namespace frb {

class Teaminfo : public Screen {
    Q_OBJECT
public:
    explicit Teaminfo(QWidget* parent);

protected:
    void Load() override;
    void endButtonReleased(int index) override;

private:
    QLabel* werte_ = nullptr;
};

}  // namespace frb
