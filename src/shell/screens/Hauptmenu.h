#pragma once
// The main menu: five big buttons, each opening one road of the game.
#include "platform/Screen.h"

namespace frb {

class Hauptmenu : public Screen {
    Q_OBJECT
public:
    explicit Hauptmenu(QWidget* parent);

protected:
    void bigButtonReleased(int index) override;
    void endButtonReleased(int index) override;
};

}  // namespace frb
