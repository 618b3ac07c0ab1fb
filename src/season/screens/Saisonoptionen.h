#pragma once
// The first screen of a new season: its name, the league format, the
// competitions to play and the European places.
#include <QLineEdit>

#include "platform/Screen.h"
#include "season/SeasonOptions.h"

namespace frb {

class Saisonoptionen : public Screen {
    Q_OBJECT
public:
    explicit Saisonoptionen(QWidget* parent);

    QLineEdit* saisonname() const { return text1_; }
    QLineEdit* spielername() const { return text2_; }
    QListWidget* list(int k) const { return drop_[k].list; }
    QLabel* valueLabel(int k) const { return drop_[k].field; }
    QLabel* caption(int k) const { return label1_[k]; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void showForm();
    void hideLists(int except = 0);

    optionen::Form form_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLabel* label1_[13] = {};
    DropDown drop_[6];
};

}  // namespace frb
