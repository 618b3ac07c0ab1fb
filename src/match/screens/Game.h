#pragma once
// Stand-in until the real match screen is built: sets the match up when it
// loads, simulates it on its first activation, then opens the result.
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
