// Start-up, the start screen, the message box with the quit routine, and
// the main menu, driven through their buttons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QWindow>

#include <functional>
#include <optional>

#include "ScreenTestSupport.h"
#include "base/FolderLock.h"
#include "base/TextFile.h"
#include "editor/screens/Internetupdate.h"
#include "platform/Clock.h"
#include "platform/Media.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Form2.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/Programm.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Startbildschirm.h"
#include "state/SettingsFile.h"

namespace frb {
namespace {

using test::click;
using test::settle;
using test::WhenOnTop;

// Fixture for every test here: each test begins with a freshly built program window that shows the
// start screen, and the end handler only counts in ended_, so a test can check whether a path
// asked the program to end while the process carries on.
class ShellTest : public ::testing::Test {
protected:
    // The shared state is reset and the scripted answers are cleared before the window is built,
    // because building and showing Programm already runs the start screen, and no answer scripted
    // by an earlier test may still be pending then.
    void SetUp() override {
        test::freshStart();
        Message::clearNextAnswers();
        ended_ = 0;
        // The handler captures this fixture, so tests compare ended_ with 0 or 1 instead of seeing
        // the process end.
        setEndHandler([this] { ++ended_; });
        // The program as it starts in a process of its own: players not yet
        // set up, then its window up with the start screen in it, so that
        // clicks reach the screens as they reach a player's.
        Form2::unload();
        Media::reset();
        // Form2 is unloaded and the players are reset first, so the window's start-up runs as it
        // would on a first start.
        window_ = std::make_unique<Programm>();
        window_->show();
        // Lets pending events run, so the start screen is on the stack before the test body runs.
        settle();
    }
    // The window goes first, then the shared state, then the handler that points at this fixture;
    // players are stopped last so no sound carries into the next test.
    void TearDown() override {
        window_.reset();
        test::freshStart();
        setEndHandler(nullptr);
        Media::players().stopAll();
    }
    // One stack shared by every screen; tests read its top to see which screen is showing.
    static ScreenStack& stack() { return ScreenStack::instance(); }
    // Showing the start screen again reruns its start-up work with whatever game() holds at that
    // moment, which is how several tests change a setting and then look at the result.
    Startbildschirm* startScreen() {
        auto* s = stack().show<Startbildschirm>();
        settle();
        return s;
    }
    // A missing label gives a readable placeholder instead of a null dereference, so the EXPECT
    // that uses it fails with the name in its message.
    static QString text(QWidget* screen, const char* name) {
        auto* l = screen->findChild<QLabel*>(name);
        return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
    }

    std::unique_ptr<Programm> window_;
    int ended_ = 0;
};

TEST_F(ShellTest, StartUpShowsTheStartScreenWithVersionAndButtons) {
    auto* s = dynamic_cast<Startbildschirm*>(stack().top());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Form2::loaded());
    // Player 1 is checked against a fixed value, while player 10 follows the volume held in the
    // settings.
    EXPECT_EQ(Media::players().volume(Media::MediaPlayer1), -600);
    // The music player takes the stored volume as soon as the settings are read.
    EXPECT_EQ(Media::players().volume(Media::MediaPlayer10), game().Volume);
    // The same fixed form is checked against every resize request in the next test.
    EXPECT_EQ(window_->size(), QSize(708, 508));
    EXPECT_TRUE(window_->windowFlags() & Qt::FramelessWindowHint);
    // No settings file here: the game runs with the delivered ones, a
    // translucent panel under the black texts.
    EXPECT_EQ(game().AlphaBlending, 120);
    // Saves a picture of the window under this name, for looking at by eye.
    test::grab(window_.get(), "Programm ohne FRBgame.ini");

    EXPECT_EQ(text(s, "Label1"), "Version: 2.0 Build: 134");
    EXPECT_EQ(text(s, "labTitel"), "Ferrobal V2");
    EXPECT_EQ(text(s, "Label3"), QString::fromUtf8("Über die Taste \"F1\" gelangen Sie jederzeit zum Hilfemenü."));
    // One row per start-screen button with its expected caption and position; endButton(1) has an
    // empty caption, and a later test uses it as the minimise button.
    struct Want {
        ImageButton* button;
        const char* caption;
        QPoint at;
    } wants[] = {
        {s->button(0), "weiter", {560, 464}},
        {s->button(1), "Update-Check", {288, 464}},
        {s->endButton(0), "X", {664, 8}},
        {s->endButton(1), "", {632, 8}},
    };
    // ASSERT stops the test at the first null button, since the lines after it dereference the
    // button.
    for (const Want& w : wants) {
        ASSERT_NE(w.button, nullptr) << w.caption;
        EXPECT_TRUE(w.button->isVisibleTo(s)) << w.caption;
        EXPECT_EQ(w.button->caption()->text(), w.caption);
        EXPECT_EQ(w.button->pos(), w.at) << w.caption;
    }
}

// Whatever the window manager is asked for or does, the window comes back
// to its normal state and its one size; only minimising sticks.
TEST_F(ShellTest, TheMainWindowKeepsItsFixedForm) {
    // Every request below must leave both this size and a normal, visible window.
    const QSize form(708, 508);
    struct Case {
        const char* name;
        // Each request acts either on the widget or directly on its native window handle, which is
        // where a window manager's own resize arrives.
        std::function<void(QWidget*)> request;
    } cases[] = {
        {"maximise", [](QWidget* w) { w->showMaximized(); }},
        {"full screen", [](QWidget* w) { w->showFullScreen(); }},
        {"full screen as a state", [](QWidget* w) { w->setWindowState(Qt::WindowFullScreen); }},
        {"resized by the window manager", [](QWidget* w) { w->windowHandle()->resize(1024, 768); }},
        {"geometry set by the window manager", [](QWidget* w) { w->windowHandle()->setGeometry(0, 0, 1024, 768); }},
    };
    for (const Case& c : cases) {
        // Names the case in any failure message, since all cases share the same EXPECT lines.
        SCOPED_TRACE(c.name);
        c.request(window_.get());
        settle();
        EXPECT_EQ(window_->size(), form);
        // The native handle's geometry is checked as well, because a resize through the handle
        // could leave the widget's size and the handle's size apart.
        EXPECT_EQ(window_->windowHandle()->geometry().size(), form);
        EXPECT_FALSE(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        EXPECT_TRUE(window_->isVisible());
    }
    // Minimising is the one state expected to stick; showNormal afterwards must bring back the
    // fixed form.
    window_->showMinimized();
    settle();
    EXPECT_TRUE(window_->windowState() & Qt::WindowMinimized) << "minimising is allowed";
    window_->showNormal();
    settle();
    EXPECT_EQ(window_->size(), form);
}

TEST_F(ShellTest, StartScreenButtonsKeepTheirOwnReleasePictures) {
    Startbildschirm* s = startScreen();
    // "_" minimises and comes back unchanged, showing its normal picture again.
    ImageButton* minimise = s->endButton(1);
    // The move goes to the caption child and not to the button, so this checks that hovering the
    // caption counts as hovering the button.
    test::sendMouse(minimise->caption(), QEvent::MouseMove, QPoint(1, 1));
    EXPECT_EQ(minimise->shownPicture(), 8) << "a move over the caption counts as over the button";
    click(minimise);
    EXPECT_EQ(minimise->shownPicture(), 7);
    // Minimising leaves the start screen on top; it does not move on to another screen.
    EXPECT_EQ(stack().top(), s);
}

// Each row is the Bosstaste value, the timer interval before, and the interval expected after: 1
// switches the timer to 10, 0 switches it to 0, and 2 leaves whatever was there, for example {2,
// 10, 10}, where 10 stays 10.
TEST_F(ShellTest, StartScreenSwitchesTheBossKeyTimerByTheSetting) {
    struct Case {
        int bosstaste;
        int before;
        int after;
    } cases[] = {{1, 0, 10}, {0, 10, 0}, {2, 0, 0}, {2, 10, 10}};
    // Shown once before the loop, so that in every case the showing that is checked is a repeat
    // showing.
    startScreen();
    for (const Case& c : cases) {
        window_->setTimer1Interval(c.before);
        game().Bosstaste = static_cast<Int16>(c.bosstaste);
        // Showing the screen again applies the Bosstaste value just set.
        startScreen();
        EXPECT_EQ(window_->timer1Interval(), c.after) << "Bosstaste " << c.bosstaste << " from " << c.before;
    }
}

// Starting the audio stack costs more than the rest of the start: with the
// music off, coming up to the start screen sets volumes and loops but makes
// no player, and the first sound wanted makes them.
TEST_F(ShellTest, AudioStartsOnlyWhenTheFirstSoundIsWanted) {
    // Runs once with music off, as in the delivered settings, and once with music on.
    for (int music : {0, 1}) {
        SCOPED_TRACE(music ? "music on" : "music off, as delivered");
        {
            // Writes a settings file from the delivered lines with only Music changed; the block
            // drops the settings object before the program restarts and reads the file.
            auto settings = std::make_unique<GameState>();
            applySettingsLines(*settings, deliveredSettingsLines());
            settings->Music = static_cast<Int16>(music);
            ASSERT_TRUE(EinstellungenSpeichern(*settings, "FRBgame.ini"));
        }
        // Restarts as in SetUp, but now with FRBgame.ini present in the working folder.
        window_.reset();
        test::freshStart();
        Media::reset();
        window_ = std::make_unique<Programm>();
        window_->show();
        settle();
        ASSERT_TRUE(stack().find<Startbildschirm>());
        // -1500 is the volume the delivered settings lines carry, and the restart keeps it.
        EXPECT_EQ(Media::players().volume(Media::MediaPlayer10), -1500) << "the settings' volume is kept";
        EXPECT_EQ(Media::players().audioStarted(), music == 1);
        EXPECT_EQ(Media::players().isPlaying(Media::MediaPlayer10), music == 1);

        window_->close();  // Alt+F4: stops every player
        // After close, audioStarted still matches the music setting, which shows that stopping the
        // players creates none.
        EXPECT_EQ(Media::players().audioStarted(), music == 1) << "stopping makes no player";
        // The first sound asked for starts the audio even when the music is off.
        ASSERT_TRUE(Form2::startMusic(-1500));
        EXPECT_TRUE(Media::players().audioStarted());
    }
    // The file is removed so later tests start without settings, as the start-up test expects.
    QFile::remove("FRBgame.ini");
    Media::players().stopAll();
    Media::reset();
}

// Rows: whether the music file exists, the volume, whether sound output is forced off, and whether
// the music should play; in every row that cannot play, both Music and Sound must end up 0.
TEST_F(ShellTest, BackgroundMusicThatCannotStartSilencesTheGame) {
    struct Case {
        const char* name;
        bool fileThere;
        int volume;
        bool noOutput;
        bool playing;
    } cases[] = {
        {"missing file", false, -1500, false, false},
        {"volume the player refuses", true, -20000, false, false},
        {"no sound output", true, -1500, true, false},
        {"plays", true, -1500, false, true},
    };
    startScreen();
    for (const Case& c : cases) {
        // An empty file is enough here; the rows differ only in whether the file exists.
        QDir().mkpath("sounds");
        if (c.fileThere) {
            QFile f("sounds/background.mp3");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            QFile::remove("sounds/background.mp3");
        }
        game().Music = 1;
        game().Sound = 1;
        game().Volume = c.volume;
        // Output is forced off only around this one start, and switched back right after, so the
        // next case and stopAll see normal output.
        Media::forceNoOutput(c.noOutput);
        // Fresh players for each case, so a player from the previous case cannot make this one
        // play.
        Media::reset();
        startScreen();
        Media::forceNoOutput(false);
        EXPECT_EQ(Media::players().isPlaying(Media::MediaPlayer10), c.playing) << c.name;
        EXPECT_EQ(game().Music, c.playing ? 1 : 0) << c.name;
        EXPECT_EQ(game().Sound, c.playing ? 1 : 0) << c.name;
        if (c.playing) {
            EXPECT_EQ(Media::players().volume(Media::MediaPlayer10), c.volume);
        }
        Media::players().stopAll();
        Media::reset();
    }
    QFile::remove("sounds/background.mp3");
}

TEST_F(ShellTest, StartScreenLeadsOnAndIsGone) {
    struct Case {
        const char* name;
        // The Autoupdate row clicks nothing: it sets game().Autoupdate and shows the start screen
        // again.
        int button;  // -1: no button, Autoupdate = 1
        const char* next;
    } cases[] = {{"weiter", 0, "Hauptmenu"}, {"Update-Check", 1, "Internetupdate"}, {"Autoupdate", -1, "Internetupdate"}};
    for (const Case& c : cases) {
        test::freshStart();
        // QPointer turns null when the screen is deleted, so the isNull check below shows it is
        // gone, not just hidden.
        QPointer<Startbildschirm> s = startScreen();
        if (c.button >= 0) {
            click(s->button(c.button));
        } else {
            game().Autoupdate = 1;
            startScreen();
        }
        settle();
        EXPECT_TRUE(s.isNull()) << c.name;
        ASSERT_NE(stack().top(), nullptr) << c.name;
        EXPECT_EQ(stack().top()->objectName(), c.next) << c.name;
        // Exactly one screen is left: the next screen took the start screen's place instead of
        // being stacked on it.
        EXPECT_EQ(stack().screens().size(), 1u) << c.name;
    }
}

TEST_F(ShellTest, MissingTeamFileIsToldThroughTheMessageBoxOnce) {
    // teams.txt is moved aside so the start screen has to report it; the file is renamed back
    // after the wait.
    ASSERT_TRUE(QFile::rename("teams.txt", "teams.away"));
    bool okOnly = false;
    WhenOnTop<Message> answer([&](Message* m) {
        okOnly = m->button(0)->isVisibleTo(m) && !m->button(1)->isVisibleTo(m);
        click(m->button(0));
    });
    Startbildschirm* s = startScreen();
    settle();
    // Rearmed so that a second box, if one appeared, would be answered and counted in times().
    answer.rearm();
    // The box's closing activates the start screen again: no second box.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        Clock::sleepMs(10);
    }
    // Restored before the checks, so the team file is back even when one of them fails.
    QFile::rename("teams.away", "teams.txt");
    EXPECT_EQ(answer.times(), 1);
    EXPECT_TRUE(okOnly);
    EXPECT_FALSE(game().MessageText.empty());
    // The answer is not left in MessageAntwort once the box is closed.
    EXPECT_TRUE(game().MessageAntwort.empty());
    EXPECT_EQ(stack().top(), s);
    EXPECT_EQ(text(s, "Label1"), "Version: 2.0 Build: 134") << "the screen carries on after the notice";
}

// A team file the game cannot use gives way to the delivered one, and is
// left on disk as it was; without either the game cannot start.
TEST_F(ShellTest, RefusedTeamFileFallsBackToTheDeliveredClubs) {
    // The delivered club file is read in full, so the fallback and the oversized case can be
    // compared with it.
    QFile org("teamsorg.txt");
    ASSERT_TRUE(org.open(QIODevice::ReadOnly));
    const QByteArray delivered = org.readAll();
    org.close();
    const QByteArray damaged = "Nur ein Verein\r\n 5 \r\n";
    // Sound clubs, but a file far larger than a team file is refused unread.
    const QByteArray oversized = delivered + QByteArray(static_cast<qsizetype>(kMaxTextFileBytes), '\n');
    // Compared by address, not by content: pointing at this array marks the case that needs a
    // folder named teams.txt.
    const QByteArray folder = "<a folder>";
    struct Case {
        const char* name;
        // The row holds the teams.txt content to write, whether teamsorg.txt is present, the text
        // fragments expected in the notice, and how often the end handler should run.
        const QByteArray* teams;  // nullptr: no teams.txt; &folder: a folder in its place
        bool orgThere;
        const char* reason;
        const char* says;
        int ended;
    } cases[] = {
        {"damaged", &damaged, true, "teams.txt ist besch\u00e4digt",
         "stattdessen die mitgelieferten Vereine aus teamsorg.txt", 0},
        {"missing", nullptr, true, "teams.txt fehlt", "stattdessen die mitgelieferten Vereine aus teamsorg.txt", 0},
        {"folder", &folder, true, "teams.txt kann nicht gelesen werden",
         "stattdessen die mitgelieferten Vereine aus teamsorg.txt", 0},
        {"oversized", &oversized, true, "teams.txt ist besch\u00e4digt: Sie ist gr\u00f6\u00dfer als 4 MB",
         "stattdessen die mitgelieferten Vereine aus teamsorg.txt", 0},
        {"both refused", &damaged, false, "teams.txt ist besch\u00e4digt",
         "Ohne Vereine kann das Spiel nicht gestartet werden.", 1},
    };
    // Both originals are kept under other names; each case then builds its own files and the end
    // of the test puts them back.
    ASSERT_TRUE(QFile::rename("teams.txt", "teams.keep"));
    ASSERT_TRUE(QFile::rename("teamsorg.txt", "teamsorg.keep"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::freshStart();
        ended_ = 0;
        // Clears whatever the previous case left, whether that was a file or a folder named
        // teams.txt.
        QFile::remove("teams.txt");
        QDir().rmdir("teams.txt");
        QFile::remove("teamsorg.txt");
        if (c.teams == &folder) {
            ASSERT_TRUE(QDir().mkdir("teams.txt"));
        } else if (c.teams) {
            QFile f("teams.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*c.teams);
        }
        if (c.orgThere) {
            ASSERT_TRUE(QFile::copy("teamsorg.keep", "teamsorg.txt"));
        }
        bool okOnly = false;
        WhenOnTop<Message> answer([&](Message* m) {
            okOnly = m->button(0)->isVisibleTo(m) && !m->button(1)->isVisibleTo(m);
            // The whole notice fits its label, set smaller if need be.
            const QLabel* l = m->findChild<QLabel*>("labMainTitel");
            // A label-wide rectangle with practically unlimited height measures the wrapped
            // notice; its height must not exceed the label's height.
            const QRect room(0, 0, l->width(), 100000);
            EXPECT_LE(QFontMetrics(l->font()).boundingRect(room, Qt::TextWordWrap, l->text()).height(), l->height());
            test::grab(m, (std::string("Teamdatei ") + c.name).c_str());
            click(m->button(0));
        });
        startScreen();
        settle();
        EXPECT_EQ(answer.times(), 1);
        EXPECT_TRUE(okOnly);
        EXPECT_EQ(game().MessageTitel, "Fehler beim Laden!");
        EXPECT_NE(game().MessageText.find(c.reason), std::string::npos) << game().MessageText;
        EXPECT_NE(game().MessageText.find(c.says), std::string::npos) << game().MessageText;
        // Only the both-refused row sets ended to 1; in every other row OK just closes the notice.
        EXPECT_EQ(ended_, c.ended) << "OK ends the program only when no clubs could be read";
        if (c.ended == 0) {
            // The club at index 1 must be the delivered file's text up to its first carriage
            // return, which shows the fallback was loaded.
            EXPECT_EQ(QString::fromStdString(game().Teams[1].Name), QString::fromUtf8(delivered.split('\r').front()));
            EXPECT_GT(game().Teams[1].Offensive, 0);
        }
        // teams.txt is only read here, never written.
        if (c.teams == &folder) {
            EXPECT_TRUE(QFileInfo("teams.txt").isDir());
        } else if (c.teams) {
            QFile f("teams.txt");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), *c.teams);
        } else {
            EXPECT_FALSE(QFile::exists("teams.txt"));
        }
    }
    // Puts the kept originals back in place for later tests.
    QFile::remove("teams.txt");
    QDir().rmdir("teams.txt");
    QFile::remove("teamsorg.txt");
    QFile::rename("teams.keep", "teams.txt");
    QFile::rename("teamsorg.keep", "teamsorg.txt");
}

// A second copy started on the same data folder says so and ends before it
// reads the clubs; once the first copy has ended, the next start goes on.
TEST_F(ShellTest, ASecondCopyOnTheSameFolderSaysSoAndEnds) {
    // This process starts again, as the second copy, while another holds the folder.
    window_.reset();
    // Shared state, the players and this process's own hold on the data folder are all released,
    // so the lock taken just below stands for another copy.
    test::freshStart();
    Form2::unload();
    Media::reset();
    testhooks::releaseDataFolder();
    // Held in an optional so the first copy can end partway through the test with reset().
    std::optional<FolderLock> firstCopy(std::in_place, ".");
    ASSERT_EQ(firstCopy->state(), FolderLock::State::Held);
    bool okOnly = false;
    WhenOnTop<Message> answer([&](Message* m) {
        okOnly = m->button(0)->isVisibleTo(m) && !m->button(1)->isVisibleTo(m);
        test::grab(m, "Zweites Spiel");
        click(m->button(0));
    });
    // Built after the lock is taken, so this start is the second copy's.
    window_ = std::make_unique<Programm>();
    window_->show();
    settle();
    Startbildschirm* s = startScreen();
    // The box's closing activates the start screen again: no second box.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        Clock::sleepMs(10);
    }
    EXPECT_EQ(answer.times(), 1);
    EXPECT_TRUE(okOnly);
    // The title must match exactly; rfind from position 0 checks only that the text begins with
    // the notice.
    EXPECT_EQ(game().MessageTitel, "Spiel l\u00e4uft bereits!");
    EXPECT_EQ(game().MessageText.rfind("Das Spiel l\u00e4uft bereits.", 0), 0u) << game().MessageText;
    EXPECT_EQ(ended_, 1);
    // An empty club name and an empty version label show that start-up stopped before either was
    // filled.
    EXPECT_EQ(game().Teams[1].Name, "") << "the clubs are not read";
    EXPECT_EQ(text(s, "Label1"), "");

    // The first copy ends; the shared state is cleared and the handler rearmed, so any new box
    // would be counted.
    firstCopy.reset();
    test::freshStart();
    answer.rearm();
    s = startScreen();
    // Still 1 from the first round, so this start raised no box.
    EXPECT_EQ(answer.times(), 1) << "no box once the first copy has ended";
    EXPECT_EQ(ended_, 1);
    EXPECT_NE(game().Teams[1].Name, "");
    EXPECT_EQ(text(s, "Label1"), "Version: 2.0 Build: 134");
    // A new lock on the same folder reports Busy, so this process now holds the folder.
    EXPECT_EQ(FolderLock(".").state(), FolderLock::State::Busy) << "this copy now holds the folder";
}

// "X" on the start screen and on the main menu, answered on the box itself.
TEST_F(ShellTest, QuitAsksOnlyWithTWSteuerungAndNEINKeepsTheScreen) {
    // Rows: the TWSteuerung value, the box button to press, and whether the program should end;
    // only the value 1 brings up the box.
    struct Case {
        const char* name;
        int tw;
        int boxButton;  // 0 OK, 1 NEIN, 3 the box's "X"; -1 no box expected
        bool ends;
    } cases[] = {
        {"TWSteuerung 0 ends at once", 0, -1, true},
        {"TWSteuerung 2 ends at once", 2, -1, true},
        {"NEIN", 1, 1, false},
        {"box X answers Abbruch", 1, 3, false},
        {"OK ends", 1, 0, true},
    };
    // Each row runs twice, once on the start screen and once on the main menu.
    for (bool onMenu : {false, true}) {
        for (const Case& c : cases) {
            test::freshStart();
            ended_ = 0;
            Screen* screen = onMenu ? static_cast<Screen*>(stack().show<Hauptmenu>()) : startScreen();
            // After the start screen has read the settings file.
            game().TWSteuerung = static_cast<Int16>(c.tw);
            WhenOnTop<Message> answer([&](Message* m) {
                EXPECT_EQ(text(m, "labTitel"), "Spiel beenden?");
                EXPECT_EQ(text(m, "labMainTitel"), "Wollen Sie das Spiel wirklich beenden?");
                // Button 3 stands for the box's own "X", which is endButton(3) and not one of its
                // buttons.
                click(c.boxButton == 3 ? m->endButton(3) : m->button(c.boxButton));
            });
            click(screen->endButton(0));
            settle();
            const std::string where = std::string(c.name) + (onMenu ? " on the main menu" : " on the start screen");
            EXPECT_EQ(ended_, c.ends ? 1 : 0) << where;
            // No box may appear when the row expects none.
            EXPECT_EQ(answer.times(), c.boxButton < 0 ? 0 : 1) << where;
            EXPECT_TRUE(game().MessageAntwort.empty()) << where;
            // The screen stays on top even when the program ends, since the end handler here only
            // counts.
            EXPECT_EQ(stack().top(), screen) << where;
        }
    }
}

TEST_F(ShellTest, MessageBoxShowsOnlyTheButtonsSetToMinusOne) {
    struct Case {
        // Only -1 shows a button; the rows with 0 and 1 both hide theirs.
        Bool16 ok, nein;
        bool okShown, neinShown;
    } cases[] = {{-1, -1, true, true}, {1, 0, false, false}, {0, -1, false, true}, {-1, 1, true, false}};
    for (const Case& c : cases) {
        test::freshStart();
        game().MessageTitel = "Titel";
        game().MessageText = "Text";
        game().MessageOkKnopf = c.ok;
        game().MessageNeinKnopf = c.nein;
        Message* m = stack().show<Message>();
        EXPECT_EQ(m->button(0)->isVisibleTo(m), c.okShown) << c.ok;
        EXPECT_EQ(m->button(1)->isVisibleTo(m), c.neinShown) << c.nein;
        // Whatever the row sets, the box's "X" stays visible.
        EXPECT_TRUE(m->endButton(3)->isVisibleTo(m)) << "a box can always be answered with X";
    }
}

TEST_F(ShellTest, QuestionAskedWhileTheBoxIsOpenIsAnsweredAbbruchAndTheFirstStays) {
    startScreen();
    std::string second;
    std::string titleAfterSecond;
    WhenOnTop<Message> answer([&](Message* m) {
        // A second question asked from inside the handler, while the first box is still on top.
        second = frage("Spiel beenden?", "Wollen Sie das Spiel wirklich beenden?", true, true);
        titleAfterSecond = text(m, "labTitel").toStdString();
        EXPECT_EQ(stack().top(), m) << "the first question is still on screen";
        click(m->button(0));
    });
    const std::string first = frage("Daten speichern?", "Sollen die geänderten Daten gespeichert werden?", true, true);
    EXPECT_EQ(second, "Abbruch");
    // The second question did not replace the first box's title.
    EXPECT_EQ(titleAfterSecond, "Daten speichern?");
    // The first call returns only once the handler has clicked OK, and it returns that answer.
    EXPECT_EQ(first, "OK");
    EXPECT_TRUE(game().MessageAntwort.empty());
}

TEST_F(ShellTest, ScriptedAnswersRunAQuitFlowWithoutTheBox) {
    Startbildschirm* s = startScreen();
    game().TWSteuerung = 1;
    // A scripted answer replies to the next question without showing any box.
    Message::setNextAnswer("NEIN");
    click(s->endButton(0));
    EXPECT_EQ(ended_, 0);
    // Even with NEIN, the title shows that the quit question was asked.
    EXPECT_EQ(game().MessageTitel, "Spiel beenden?");
    Message::setNextAnswer("OK");
    click(s->endButton(0));
    EXPECT_EQ(ended_, 1);
    // No box is left on the stack after the scripted answers.
    EXPECT_EQ(stack().find<Message>(), nullptr);
}

TEST_F(ShellTest, MainMenuOpensEachRoadOverItself) {
    struct Case {
        int button;
        const char* screen;
        const char* title;
        // Index passed to endButton for the screen's "<"; the settings page uses button(0)
        // instead.
        int back;  // index of the screen's "<" (the settings page has none)
    } cases[] = {
        {0, "Testspielstart", "Freundschaftsspiel", 0},
        {1, "Saisonoptionen", "Neue Saison", 13},
        {2, "Editor", "Team-Editor", 6},
        {3, "Einstellungen", "Einstellungen: Spiel", 0},
        {4, "Laden", "Spiel laden", 0},
    };
    // Reached as the player reaches it: "weiter" on the start screen.
    click(startScreen()->button(0));
    settle();
    auto* menu = dynamic_cast<Hauptmenu*>(stack().top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(text(menu, "labTitel"), QString::fromUtf8("Hauptmenü"));
    for (const Case& c : cases) {
        // Each big button opens its screen on top of the menu; its picture must be back to 1 after
        // the click.
        click(menu->bigButton(c.button));
        EXPECT_EQ(menu->bigButton(c.button)->shownPicture(), 1) << "big buttons go back to normal";
        Screen* top = stack().top();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->objectName(), c.screen);
        EXPECT_EQ(text(top, "labTitel"), QString::fromUtf8(c.title));
        // The settings page has no "<": "übernehmen" leaves it; the editor
        // asks whether to save the team file.
        ImageButton* back = c.button == 3 ? top->button(0) : top->endButton(c.back);
        ASSERT_NE(back, nullptr) << c.screen;
        // Answering the editor's save question with a scripted NEIN leaves it without a box.
        if (c.screen == std::string("Editor")) Message::setNextAnswer("NEIN");
        click(back);
        settle();
        EXPECT_EQ(stack().top(), menu) << "leaving " << c.screen << " uncovers the menu";
        // Leaving the screen removes it and leaves only the menu on the stack.
        EXPECT_EQ(stack().screens().size(), 1u) << c.screen;
    }
}

TEST_F(ShellTest, ClosingTheWindowThroughTheSystemStopsThePlayersWithoutAsking) {
    // TWSteuerung 1 would bring up the quit question on the X button, but a close from the system
    // must not ask it.
    game().TWSteuerung = 1;
    QFile f("tone.mp3");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Media& m = Media::players();
    // An absolute path to an empty file, which is enough to let each of the four players start.
    const std::string tone = QDir::current().filePath("tone.mp3").toStdString();
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3, Media::MediaPlayer10}) {
        ASSERT_TRUE(m.setFile(p, tone));
        ASSERT_TRUE(m.play(p));
    }
    EXPECT_TRUE(window_->close());
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3, Media::MediaPlayer10})
        EXPECT_FALSE(m.isPlaying(p)) << p;
    EXPECT_EQ(stack().find<Message>(), nullptr);
    // A system close stops the players but does not call the end handler.
    EXPECT_EQ(ended_, 0);
    QFile::remove("tone.mp3");
}

}  // namespace
}  // namespace frb
