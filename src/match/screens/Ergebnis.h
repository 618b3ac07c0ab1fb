#pragma once
// Stand-in for the result screen until the real one is built: the score,
// and "weiter" on to the competition's results.
#include "platform/Screen.h"

namespace frb {

class Ergebnis : public Screen {
    Q_OBJECT
public:
    explicit Ergebnis(QWidget* parent);

protected:
    void Load() override;
    void buttonReleased(int index) override;
};

}  // namespace frb
