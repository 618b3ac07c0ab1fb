#pragma once
// The main window of the game.
#include <QTimer>

#include <functional>

#include "platform/MainWindow.h"

namespace frb {

class Programm : public MainWindow {
    Q_OBJECT
public:
    Programm();
    ~Programm() override;
    static Programm* instance();

    // Timer1: 10 ms while the boss key is on, 0 = stopped.
    void setTimer1Interval(int ms);
    int timer1Interval() const;
    // What each tick of Timer1 does (F1 and the boss key).
    static void setTimer1Tick(std::function<void()> tick);

protected:
    void firstActivate() override;

private:
    QTimer timer1_;
};

}  // namespace frb
