// An empty window of the game's size, quitting as soon as it is shown:
// the baseline for the start-up measurement.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(708, 508);
    w.show();
    QTimer::singleShot(0, &app, [&] {
        std::printf("empty window shown after %lld ms\n", static_cast<long long>(started.elapsed()));
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
