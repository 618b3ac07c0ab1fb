#pragma once
// The contract offers of the season's end in the career mode: up to three
// clubs and the own club's higher slot offer the career striker a place;
// he takes one or stays. The rollover waits until the screen is gone.
#include "platform/Screen.h"
#include "season/Karriere.h"

namespace frb {

class Wechsel : public Screen {
    Q_OBJECT
public:
    explicit Wechsel(QWidget* parent);
    ~Wechsel() override;

    // Offer rows 0..2 and the stay row 7.
    QLabel* zeile(int index) const;
    QLabel* wappen(int index) const { return picture5_[index]; }
    const karriere::Wechselangebote& angebote() const { return angebote_; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wappenZeigen(int picture, Int16 team);
    void ankreuzen(int box);

    karriere::Wechselangebote angebote_;
    QLabel* labListe_[3] = {};
    QLabel* labBleiben_ = nullptr;  // labListe(7)
    QLabel* picture5_[4] = {};
};

}  // namespace frb
