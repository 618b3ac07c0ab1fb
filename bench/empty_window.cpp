// An empty window of the game's size, quitting once its first frame can be
// seen on the screen: the baseline for the start-up measurement
// (tools/startup_bench.sh), stopped by the same probe as the game.
#include <QApplication>
#include <QWidget>

#include "platform/FrameProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(708, 508);
    frb::FrameProbe probe("empty window");
    probe.watch(&w);
    w.show();
    return app.exec();
}
