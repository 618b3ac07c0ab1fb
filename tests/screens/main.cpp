// Runs the screen tests headless: offscreen windows, a clock that never
// really sleeps, silent players, and a scratch copy of the data folder as
// the current directory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/Media.h"
#include "platform/Pictures.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    frb::installFontSubstitutes();
    frb::Clock::setInstant(true);
    frb::Media::forceSilent(true);

    QTemporaryDir scratch;
    const QDir data(QStringLiteral(FRB_DATA_DIR));
    if (data.exists("teams.txt"))
        QFile::copy(data.filePath("teams.txt"), scratch.filePath("teams.txt"));
    else
        QFile(scratch.filePath("teams.txt")).open(QIODevice::WriteOnly);
    QFile::copy(data.filePath("teamsorg.txt"), scratch.filePath("teamsorg.txt"));
    // Pictures are only read: the real ones when there are any.
    if (data.exists("images")) QFile::link(data.filePath("images"), scratch.filePath("images"));
    // Help pages and sounds are copied, never linked: tests take files away
    // and write dummies there, which must not reach the real data folder.
    for (const char* folder : {"hilfe", "sounds"}) {
        const QDir from(data.filePath(folder));
        QDir(scratch.path()).mkdir(folder);
        for (const QString& f : from.entryList(QDir::Files))
            QFile::copy(from.filePath(f), scratch.filePath(QString::fromLatin1(folder) + "/" + f));
    }
    QDir::setCurrent(scratch.path());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
