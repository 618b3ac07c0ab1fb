#pragma once
// The save screen: takes a name and has the whole game written under it.
#include <QLineEdit>

#include "platform/Screen.h"

namespace frb {

class Save : public Screen {
    Q_OBJECT
public:
    explicit Save(QWidget* parent);
    QLineEdit* nameBox() const { return text1_; }

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    QLineEdit* text1_;
};

}  // namespace frb
