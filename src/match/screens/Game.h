#pragma once
// Stand-in for the match screen until the real one is built: on its first
// activation it sets the match up, computes it without display, opens the
// result screen and closes.
#include "platform/Screen.h"

namespace frb {

class Game : public Screen {
    Q_OBJECT
public:
    explicit Game(QWidget* parent);

protected:
    void Load() override;
    void Activate() override;

private:
    bool played_ = false;
};

}  // namespace frb
