#include "shell/screens/Programm.h"

#include <QEvent>

#include "platform/InputWatch.h"
#include "platform/Media.h"
#include "platform/ScreenStack.h"
#include "platform/Tray.h"
#include "shell/screens/Form1.h"
#include "shell/screens/Form2.h"
#include "shell/screens/Hilfe.h"
#include "shell/screens/Startbildschirm.h"
#include "state/GameState.h"

namespace frb {

namespace {
Programm* gInstance = nullptr;
}  // namespace

Programm::Programm() {
    gInstance = this;
    ScreenStack::instance().setHost(client());
    Screen::setPanelStyleProvider([] {
        const GameState& g = game();
        return Screen::PanelStyle{static_cast<std::uint32_t>(g.AlphaFarbCode), g.AlphaBlending};
    });
    InputWatch::instance().install();
    InputWatch::instance().setPressHook([this] { startTimer1IfNeeded(); });
    timer1_.setParent(this);
    timer1_.setObjectName("Timer1");
    connect(&timer1_, &QTimer::timeout, this, &Programm::timer1Tick);
}

Programm::~Programm() {
    ScreenStack& stack = ScreenStack::instance();
    stack.closeAll();
    // Screens shown later must not be made children of a window that is gone.
    if (stack.host() == client()) stack.setHost(nullptr);
    if (gInstance == this) {
        gInstance = nullptr;
        InputWatch::instance().setPressHook(nullptr);
    }
}

Programm* Programm::instance() { return gInstance; }

void Programm::setTimer1Interval(int ms) {
    timer1Interval_ = ms > 0 ? ms : 0;
    timer1_.stop();
    startTimer1IfNeeded();
}

void Programm::startTimer1IfNeeded() {
    if (timer1Interval_ == 0 || !InputWatch::instance().active()) return;
    if (!timer1_.isActive() || timer1_.interval() != timer1Interval_) timer1_.start(timer1Interval_);
}

void Programm::timer1Tick() {
    // Both are looked at on every tick, also while minimised: a press made
    // then is used up here and never acted on later.
    InputWatch& keys = InputWatch::instance();
    constexpr int kPressedNow = AsyncKey::kDown | AsyncKey::kPressedSinceQuery;
    // A hidden window (in the tray) does not count as minimised.
    if (keys.query(InputWatch::F1) == kPressedNow && !isMinimized()) ScreenStack::instance().show<Hilfe>();
    if (keys.query(InputWatch::RightButton) == kPressedNow && !isMinimized()) bossKey();
    if (!keys.active()) timer1_.stop();
}

void Programm::bossKey() {
    const bool tray = Tray::available();
    if (tray) {
        hide();
    } else {
        bossMinimised_ = true;
        showMinimized();
    }
    // The button that hid the window is let go somewhere else; without this
    // the look at the keys would go on for as long as the game stays hidden.
    InputWatch::instance().forgetHeld();
    Media& m = Media::players();
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3, Media::MediaPlayer10}) m.stop(p);
    if (tray) Form1::load();
}

void Programm::comeBack() {
    bossMinimised_ = false;
    showNormal();
    activateWindow();
}

void Programm::changeEvent(QEvent* e) {
    MainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !bossMinimised_ || isMinimized()) return;
    bossMinimised_ = false;
    if (game().Music == 1) Media::players().play(Media::MediaPlayer10);
}

void Programm::firstActivate() {
    Form2::load();
    ScreenStack::instance().show<Startbildschirm>();
}

}  // namespace frb
