#include "platform/FrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace frb {

namespace {

// Looks for this long before it gives up on ever seeing the frame.
constexpr double kGiveUpAfterMs = 10000;
// Between two looks at the screen: short enough to keep the measurement to
// about a millisecond, long enough that the probe never spins on the CPU
// it is timing.
constexpr int kPollIntervalMs = 1;

double realtimeMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

double processAgeFromKernelMs() {
    std::ifstream f("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold blanks; the fields are counted after it.
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    // Field 22 (starttime) is the 20th after the name.
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    const double startTicks = std::strtod(field.c_str(), nullptr);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

FrameProbe::FrameProbe(const char* what) : what_(what) {}

double FrameProbe::msSinceLaunch() {
    if (const char* at = std::getenv("FRB_LAUNCHED_AT"); at && *at) {
        // EPOCHREALTIME is written with the locale's decimal mark.
        std::string s(at);
        for (char& c : s)
            if (c == ',') c = '.';
        return realtimeMs() - std::strtod(s.c_str(), nullptr) * 1000.0;
    }
    return processAgeFromKernelMs();
}

void FrameProbe::watch(QWidget* w) {
    widget_ = w;
    w->installEventFilter(this);
    w->update();
}

bool FrameProbe::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Paint && !painted_ && o == widget_) {
        painted_ = true;
        o->removeEventFilter(this);
        // The backing store goes out to the display once the paint returns.
        QTimer::singleShot(0, this, [this] { poll(); });
    }
    return false;
}

bool FrameProbe::shownOnScreen(QWidget* w, QImage* reference, double* seenAtMs) {
    QWidget* top = w->window();
    const QRect inTop(w->mapTo(top, QPoint(0, 0)), w->size());
    QScreen* screen = w->screen();
    if (!screen) return false;
    const QPoint global = w->mapToGlobal(QPoint(0, 0));
    // Window 0 is the whole screen: what the display really shows there. The
    // grab waits for the display's answer, so everything sent before it,
    // the frame included, has been handled by then.
    const QImage seen =
        screen->grabWindow(0, global.x(), global.y(), w->width(), w->height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (seenAtMs) *seenAtMs = msSinceLaunch();
    if (seen.size() != w->size()) return false;
    // Rendered after the look at the screen, so its cost is not counted
    // when the first look already finds the frame.
    if (reference->isNull()) *reference = top->grab(inTop).toImage().convertToFormat(QImage::Format_RGB32);
    if (reference->size() != seen.size()) return false;
    for (int y = 0; y < seen.height(); ++y)
        if (std::memcmp(seen.constScanLine(y), reference->constScanLine(y),
                        static_cast<std::size_t>(seen.width()) * 4) != 0)
            return false;
    return true;
}

void FrameProbe::poll() {
    if (!widget_) return report("lost its window", msSinceLaunch(), 1);
    double seenAt = 0;
    if (shownOnScreen(widget_, &reference_, &seenAt)) return report("painted", seenAt, 0);
    // The widget may have changed since the reference was rendered.
    if (++polls_ % 10 == 0) reference_ = QImage();
    if (polls_ == 1) pollingSince_ = seenAt;
    if (seenAt - pollingSince_ > kGiveUpAfterMs) return report("was never seen on the screen", seenAt, 1);
    QTimer::singleShot(kPollIntervalMs, Qt::PreciseTimer, this, [this] { poll(); });
}

void FrameProbe::report(const char* how, double ms, int rc) {
    std::printf("%s %s after %.1f ms\n", what_, how, ms);
    std::fflush(stdout);
    QCoreApplication::exit(rc);
}

}  // namespace frb
