// An empty window of the game's size, quitting once its first frame has
// been painted and handed to the display: the baseline for the start-up
// measurement (tools/startup_bench.sh), taken the same way as the game's.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Window : public QWidget {
public:
    explicit Window(const QElapsedTimer& started) : started_(started) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (done_) return;
        done_ = true;
        QTimer::singleShot(0, this, [this] {
            QGuiApplication::sync();
            std::printf("empty window painted after %lld ms\n", static_cast<long long>(started_.elapsed()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    const QElapsedTimer& started_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    Window w(started);
    w.setFixedSize(708, 508);
    w.show();
    return app.exec();
}
