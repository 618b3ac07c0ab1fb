#pragma once
// The load screen: lists the saved games of the game's folder and has the
// chosen one read back.
#include <QListWidget>

#include "platform/Screen.h"

namespace frb {

class Laden : public Screen {
    Q_OBJECT
public:
    explicit Laden(QWidget* parent);
    QListWidget* fileList() const { return file1_; }

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    void file1Click(QListWidgetItem* item);
    void readList();
    void setLadenEnabled(bool on);
    QListWidget* file1_;
};

}  // namespace frb
