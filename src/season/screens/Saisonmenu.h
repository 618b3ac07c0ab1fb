#pragma once
// The season hub: the user's club with its crest and its standing in every
// competition, the calendar days still to come, and the roads to the next
// day, the season's views, the editor, the settings and saving. Its
// activation carries the season on: the draws that fall due, the markers of
// new pairings, the half-season ratings and the offer of the season's result.
#include <QLineEdit>
#include <QListWidget>

#include "platform/Screen.h"

namespace frb {

class Saisonmenu : public Screen {
    Q_OBJECT
public:
    explicit Saisonmenu(QWidget* parent);

    // The three buttons of the calendar share one place.
    static constexpr int kWeiter = 0, kSaisonergebnis = 1, kNeueSaison = 2;

    QListWidget* calendarList() const { return list1_; }
    QLabel* wappen() const { return imgWappen_; }
    QLabel* status(int index) const { return index >= 0 && index < 8 ? label2_[index] : nullptr; }
    // The red "!" on "Nationaler Pokal" (0), "Europa-Pokal" (1), "Champions League" (2).
    QLabel* neueAuslosung(int i) const { return i >= 0 && i < 3 ? label6_[i] : nullptr; }
    QLabel* versionsZeile() const { return label1_; }
    QLineEdit* namensFeld() const { return text1_; }

    // For the season's close: it runs the set-up and the activation in place,
    // and while it works an activation only repaints.
    void Einrichten() { Load(); }
    void Aktivieren() { runActivate(); }
    void setAbschlussLaeuft(bool laeuft) { abschlussLaeuft_ = laeuft; }
    bool abschlussLaeuft() const { return abschlussLaeuft_; }

protected:
    void Load() override;
    void Activate() override;
    void bigButtonReleased(int index) override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wappenLaden();
    void statusZeigen();
    void verlassen();

    QLabel* imgWappen_ = nullptr;
    QLabel* label2_[8] = {};
    QLabel* label6_[3] = {};
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
    bool abschlussLaeuft_ = false;
};

}  // namespace frb
