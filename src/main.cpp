#include <QApplication>
#include <QDir>

#include <cstdio>

#include "base/DataFolder.h"
#include "platform/FrameProbe.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Programm.h"

#ifndef FRB_DATA_DIR
#define FRB_DATA_DIR ""
#endif

int main(int argc, char** argv) {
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
    // the start screen seen on the screen.
    frb::FrameProbe firstPaint("start screen");
    if (qEnvironmentVariableIsSet("FRB_QUIT_WHEN_PAINTED")) {
        frb::ScreenStack::instance().setShownHook([&](frb::Screen* s) {
            if (s->objectName() == "Startbildschirm") firstPaint.watch(s);
        });
    }

    frb::Programm w;
    w.show();
    return app.exec();
}
