#pragma once
// Stand-in until the real screen is built: its title and "<".
#include "platform/Screen.h"

namespace frb {

class Ergebnisse : public Screen {
    Q_OBJECT
public:
    explicit Ergebnisse(QWidget* parent);

protected:
    void endButtonReleased(int index) override;
};

}  // namespace frb
