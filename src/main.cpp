#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "platform/base/DataFolder.h"
#include "shell/screens/Programm.h"

namespace {

// Waits for the next paint of one widget; once that frame has gone out to
// the display, prints the time since start-up and quits.
class FirstPaint : public QObject {
public:
    FirstPaint(const QElapsedTimer& started, const char* what) : started_(started), what_(what) {}
    void watch(QWidget* w) {
        w->installEventFilter(this);
        w->update();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !done_) {
            done_ = true;
            o->removeEventFilter(this);
            // The backing store is flushed once the paint returns.
            QTimer::singleShot(0, this, [this] {
                QGuiApplication::sync();
                std::printf("%s painted after %lld ms\n", what_, static_cast<long long>(started_.elapsed()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer& started_;
    const char* what_;
    bool done_ = false;
};

}  // namespace

#ifndef FRB_DATA_DIR
#define FRB_DATA_DIR ""
#endif

int main(int argc, char** argv) {
    QElapsedTimer started;
    started.start();
    QApplication app(argc, argv);
    frb::installFontSubstitutes();

    const auto candidates =
        frb::dataFolderCandidates(QCoreApplication::applicationDirPath().toStdString(), FRB_DATA_DIR);
    if (auto dir = frb::findDataFolder(candidates)) {
        QDir::setCurrent(QString::fromStdString(*dir));
    } else {
        // The start screen then finds no clubs and says so.
        std::fprintf(stderr, "Ferrobal: no data folder found; looked in:\n");
        for (const auto& c : candidates) std::fprintf(stderr, "  %s\n", c.c_str());
    }

    // Start-up timing for tools/startup_bench.sh: up to the first frame of
    // the start screen that has been painted and handed to the display.
    FirstPaint firstPaint(started, "start screen");
    if (qEnvironmentVariableIsSet("FRB_QUIT_WHEN_PAINTED")) {
        frb::ScreenStack::instance().setShownHook([&](frb::Screen* s) {
            if (s->objectName() == "Startbildschirm") firstPaint.watch(s);
        });
    }

    frb::Programm w;
    w.show();
    return app.exec();
}
