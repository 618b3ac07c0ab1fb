#pragma once
// Stand-in until the season history is built: its title and "<", so that
// the hub's "Erfolge / Historie" has a screen to open and closing it
// uncovers the hub again.
#include "platform/Screen.h"

namespace frb {

class Historie : public Screen {
    Q_OBJECT
public:
    explicit Historie(QWidget* parent);

protected:
    void endButtonReleased(int index) override;
};

}  // namespace frb
