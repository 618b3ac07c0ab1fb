#pragma once
// Stand-in until the real screen is built: its title and "<".
#include "platform/Screen.h"

namespace frb {

class EPokalplan : public Screen {
    Q_OBJECT
public:
    explicit EPokalplan(QWidget* parent);

protected:
    void endButtonReleased(int index) override;
};

}  // namespace frb
