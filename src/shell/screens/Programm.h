#pragma once
// The main window of the game.
#include <QTimer>

#include "platform/MainWindow.h"

namespace frb {

class Programm : public MainWindow {
    Q_OBJECT
public:
    Programm();
    ~Programm() override;
    static Programm* instance();

    // Timer1: 10 ms while the boss key is on, 0 = stopped. A tick with no
    // key down and no press waiting sees nothing, so the timer really runs
    // only from a press until every key is up again: a program waiting for
    // its player wakes for nothing.
    void setTimer1Interval(int ms);
    int timer1Interval() const { return timer1Interval_; }
    // One tick of Timer1: F1 opens the help, the right mouse button is the boss key.
    void timer1Tick();

    // Hides the program with all its screens, silences it and leaves the
    // tray icon. Without a notification area the window is minimised
    // instead, so that the task bar still leads back to it.
    void bossKey();
    // Shows the window again, its screens as they were (the tray's "FRB anzeigen").
    void comeBack();

protected:
    void firstActivate() override;
    void changeEvent(QEvent*) override;

private:
    QTimer timer1_;
    int timer1Interval_ = 0;
    void startTimer1IfNeeded();
    // The boss key minimised the window for want of a tray: restoring it
    // brings the music back as the tray's "FRB anzeigen" would.
    bool bossMinimised_ = false;
};

}  // namespace frb
