#pragma once
// The tactic of the user's side for the coming match. It stands between a
// hand-over and the match screen and has no way back: only "weiter".
#include <QListWidget>

#include "platform/Screen.h"

namespace frb {

class Taktik : public Screen {
    Q_OBJECT
public:
    explicit Taktik(QWidget* parent);

    QListWidget* list() const { return list1_; }

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    QListWidget* list1_ = nullptr;
};

}  // namespace frb
