#pragma once
// The league table of the user's league in its total, home and away views:
// ranked afresh at every opening, the user's club in bold, the European,
// promotion and relegation zones as coloured lines and translucent bands,
// and the milestones of the user's club announced once each is settled.
#include <QFrame>

#include "league/Tabelle.h"
#include "platform/Screen.h"

namespace frb {

class Tabelle : public Screen {
    Q_OBJECT
public:
    explicit Tabelle(QWidget* parent);
    ~Tabelle() override;

    // Row 0 is the header; rows 1..AnzahlTeams exist once the screen is loaded.
    QLabel* zelle(int zeile, int spalte) const;
    int zeilen() const { return zeilen_; }
    // The zone lines: 0 yellow (Line4), 1 green (Line2), 2 red (Line3).
    QFrame* zonenLinie(int z) const { return linie_[z]; }
    // The band rectangles (pixels) painted at the last activation.
    QRect band(int z) const { return band_[z]; }
    // What the screen shows: the background, the panel and the bands.
    const QImage& flaeche() const { return flaeche_; }

    void GesamtAnzeigen() { anzeigen(Ansicht::Gesamt); }
    void HomeAnzeigen() { anzeigen(Ansicht::Heim); }
    void AwayAnzeigen() { anzeigen(Ansicht::Auswaerts); }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void anzeigen(Ansicht ansicht);
    void zeileErstellen(int r);
    void vereinGeklickt(int r);
    void meldungenZeigen();

    QLabel* zellen_[19][kSpalten] = {};
    int zeilen_ = 0;
    QFrame* linie_[3] = {};
    QRect band_[3];
    QImage flaeche_;
};

}  // namespace frb
