#pragma once
// The match screens under test: a host window for them, the picture and
// sound folders they read from the data folder, the team file read, and
// the random generator held fixed for the test to seed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <memory>

#include "ScreenTestSupport.h"
#include "base/Random.h"
#include "platform/Screen.h"
#include "state/TeamFile.h"

namespace frb::test {

class MatchScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        freshStart();
        QFile::remove("FRBgame.ini");
        const QDir data(QStringLiteral(FRB_DATA_DIR));
        // Pictures are only read, so the real folders serve; the sounds
        // are a copy of the scratch folder's own (see main.cpp).
        for (const char* dir : {"wappen", "_gif"})
            if (!QFileInfo::exists(dir) && data.exists(dir)) QFile::link(data.filePath(dir), dir);
        QDir().mkpath("sounds");
        for (const QString& f : QDir(data.filePath("sounds")).entryList(QDir::Files))
            if (!QFileInfo::exists("sounds/" + f)) QFile::copy(data.filePath("sounds/" + f), "sounds/" + f);
        ASSERT_FALSE(Variablen(game()).has_value()) << "the team file of the data folder reads";
        previousHost_ = stack().host();
        host_ = std::make_unique<QWidget>();
        host_->resize(Screen::kWidth, Screen::kHeight);
        host_->show();
        stack().setHost(host_.get());
        rng().setFixed(true);
    }
    void TearDown() override {
        freshStart();
        stack().setHost(previousHost_);
        host_.reset();
        rng().setFixed(false);
        QFile::remove("FRBgame.ini");
    }
    static ScreenStack& stack() { return ScreenStack::instance(); }

private:
    std::unique_ptr<QWidget> host_;
    QPointer<QWidget> previousHost_;
};

}  // namespace frb::test
