#include "shell/screens/Programm.h"

#include "platform/ScreenStack.h"
#include "shell/screens/Form2.h"
#include "shell/screens/Startbildschirm.h"
#include "state/GameState.h"

namespace frb {

namespace {
Programm* gInstance = nullptr;
std::function<void()> gTick;
}  // namespace

Programm::Programm() {
    gInstance = this;
    ScreenStack::instance().setHost(client());
    Screen::setPanelStyleProvider([] {
        const GameState& g = game();
        return Screen::PanelStyle{static_cast<std::uint32_t>(g.AlphaFarbCode), g.AlphaBlending};
    });
    timer1_.setObjectName("Timer1");
    connect(&timer1_, &QTimer::timeout, this, [] {
        if (gTick) gTick();
    });
}

Programm::~Programm() {
    ScreenStack::instance().closeAll();
    if (gInstance == this) gInstance = nullptr;
}

Programm* Programm::instance() { return gInstance; }

void Programm::setTimer1Interval(int ms) {
    if (ms <= 0) {
        timer1_.stop();
        return;
    }
    timer1_.start(ms);
}

int Programm::timer1Interval() const { return timer1_.isActive() ? timer1_.interval() : 0; }

void Programm::setTimer1Tick(std::function<void()> tick) { gTick = std::move(tick); }

void Programm::firstActivate() {
    Form2::load();
    ScreenStack::instance().show<Startbildschirm>();
}

}  // namespace frb
