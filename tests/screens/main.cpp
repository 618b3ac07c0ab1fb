// Runs the screen tests headless: offscreen windows, a clock that never
// really sleeps, silent players, and for every test a scratch copy of the
// data folder of its own as the current directory, so that no test sees
// what another one wrote (a settings file, a save) whatever their order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "platform/Clock.h"
#include "platform/Media.h"
#include "platform/Pictures.h"

namespace {

// Fills a fresh folder with what the game reads from its data folder.
bool fillScratch(const QDir& scratch) {
    const QDir data(QStringLiteral(FRB_DATA_DIR));
    bool ok = true;
    if (data.exists("teams.txt"))
        ok &= QFile::copy(data.filePath("teams.txt"), scratch.filePath("teams.txt"));
    else
        ok &= QFile(scratch.filePath("teams.txt")).open(QIODevice::WriteOnly);
    ok &= QFile::copy(data.filePath("teamsorg.txt"), scratch.filePath("teamsorg.txt"));
    // Pictures are only read: the real ones when there are any.
    if (data.exists("images")) ok &= QFile::link(data.filePath("images"), scratch.filePath("images"));
    // Help pages and sounds are copied, never linked: tests take files away
    // and write dummies there, which must not reach the real data folder.
    for (const char* folder : {"hilfe", "sounds"}) {
        const QDir from(data.filePath(folder));
        ok &= scratch.mkdir(folder);
        for (const QString& f : from.entryList(QDir::Files))
            ok &= QFile::copy(from.filePath(f), scratch.filePath(QString::fromLatin1(folder) + "/" + f));
    }
    return ok;
}

class ScratchPerTest : public ::testing::EmptyTestEventListener {
public:
    // Runs before the fixture is built, so its SetUp already works in the folder.
    void OnTestStart(const ::testing::TestInfo&) override {
        home_ = QDir::currentPath();
        scratch_ = std::make_unique<QTemporaryDir>();
        if (!scratch_->isValid() || !fillScratch(QDir(scratch_->path())) || !QDir::setCurrent(scratch_->path()))
            ADD_FAILURE() << "no scratch data folder in " << QDir::tempPath().toStdString();
    }
    // Runs after the fixture is gone; the folder goes with everything in it.
    void OnTestEnd(const ::testing::TestInfo&) override {
        QDir::setCurrent(home_);
        scratch_.reset();
    }

private:
    QString home_;
    std::unique_ptr<QTemporaryDir> scratch_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    frb::installFontSubstitutes();
    frb::Clock::setInstant(true);
    frb::Media::forceSilent(true);

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchPerTest);
    return RUN_ALL_TESTS();
}
