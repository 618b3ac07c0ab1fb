#pragma once
// Stand-in until the group tables are built: its title and "<", so that the
// hub's "Champions League" has a screen to open during the group stage.
#include "platform/Screen.h"

namespace frb {

class CTabelle : public Screen {
    Q_OBJECT
public:
    explicit CTabelle(QWidget* parent);

protected:
    void endButtonReleased(int index) override;
};

}  // namespace frb
