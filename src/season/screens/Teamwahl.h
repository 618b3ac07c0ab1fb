#pragma once
// The club choice: the user picks his club, and "weiter" sets the season up.
#include <vector>

#include "platform/Screen.h"
#include "season/Karriere.h"
#include "season/SeasonSetup.h"

namespace frb {

class Teamwahl : public Screen {
    Q_OBJECT
public:
    explicit Teamwahl(QWidget* parent);

    QListWidget* clubList() const { return drop_.list; }
    QLabel* choice() const { return drop_.field; }
    QListWidget* offerList() const { return list3_; }
    QLabel* prompt() const { return labMainTitel_; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The career's offers, listed in List3.
    void Karriere();
    void offerClicked(int row);

    std::vector<ClubEntry> entries_;
    std::vector<karriere::Startangebot> offers_;
    // The names an accepted offer moved, put back by "<".
    karriere::Namensstand moved_;
    QListWidget* list3_;
    DropDown drop_;
    QLabel* labMainTitel_;
    // The chosen list position, 1-based, as the hidden text box holds it.
    QString text1_ = QStringLiteral("1");
};

}  // namespace frb
