#pragma once
// Start-up timing (tools/startup_bench.sh): waits until a widget's first
// frame can be seen on the screen, prints the time since the process was
// launched and quits. The game and the bare window it is compared with both
// use this, so both stop their clocks at the same proof.
//
// A paint alone proves little: the frame may still sit in the backing store
// of a window the display has not mapped. So after the first paint the
// probe grabs the widget's rectangle from the screen, then again every
// millisecond, until it shows what the widget renders.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace frb {

class FrameProbe : public QObject {
public:
    // what names the frame in the printed line ("<what> painted after N ms").
    explicit FrameProbe(const char* what);
    // Starts watching w; its next paint starts the look at the screen.
    void watch(QWidget* w);

    // Milliseconds since the process was launched: from FRB_LAUNCHED_AT
    // (seconds since the epoch, as bash's EPOCHREALTIME gives it, taken by the
    // launcher just before it starts the program), else from the kernel's
    // start time of the process (only to 10 ms).
    static double msSinceLaunch();

    // True when the screen shows, in w's rectangle, what w renders (into
    // *reference, when that is still empty). *seenAtMs gets the time of
    // the look at the screen.
    static bool shownOnScreen(QWidget* w, QImage* reference, double* seenAtMs = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void poll();
    void report(const char* how, double ms, int rc);

    const char* what_;
    QPointer<QWidget> widget_;
    QImage reference_;
    bool painted_ = false;
    int polls_ = 0;
    double pollingSince_ = 0;
};

}  // namespace frb
