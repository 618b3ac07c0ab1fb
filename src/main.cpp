#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "platform/base/DataFolder.h"
#include "shell/screens/Programm.h"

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
        std::fprintf(stderr, "Ferrobal: no data folder with teams.txt found; looked in:\n");
        for (const auto& c : candidates) std::fprintf(stderr, "  %s\n", c.c_str());
        for (const auto& c : candidates)
            if (QDir(QString::fromStdString(c)).exists()) {
                QDir::setCurrent(QString::fromStdString(c));
                break;
            }
    }

    // Start-up timing for tools/startup_bench.sh.
    if (qEnvironmentVariableIsSet("FRB_QUIT_WHEN_SHOWN")) {
        frb::ScreenStack::instance().setShownHook([&](frb::Screen* s) {
            if (s->objectName() != "Startbildschirm") return;
            std::printf("start screen shown after %lld ms\n", static_cast<long long>(started.elapsed()));
            std::fflush(stdout);
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        });
    }

    frb::Programm w;
    w.show();
    return app.exec();
}
