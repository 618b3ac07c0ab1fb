// F1 and the help screen, the boss key with the tray icon and its menu,
// driven through real key and mouse events and the ticks of Timer1.
#include <gtest/gtest.h>


#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSystemTrayIcon>

#include "ScreenTestSupport.h"
#include "platform/Media.h"
#include "platform/ScreenStack.h"
#include "platform/Tray.h"
#include "shell/screens/Form1.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Hilfe.h"
#include "shell/screens/Message.h"
#include "shell/screens/Programm.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Startbildschirm.h"
#include "state/SettingsFile.h"

namespace frb {
namespace {

using test::click;
using test::clickItem;
using test::grab;
using test::settle;

// Real time passing with the event loop running, so real timers tick.
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void sendKey(QWidget* w, QEvent::Type type, bool autoRepeat = false) {
    QKeyEvent e(type, Qt::Key_F1, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &e);
}

class HelpTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshStart();
        Message::clearNextAnswers();
        Tray::forceAvailable(true);
        setEndHandler([this] { ++ended_; });
        // Settings with the boss key off: Timer1 stays stopped, so only the
        // ticks a test runs can look at the keys.
        {
            auto settings = std::make_unique<GameState>();
            applySettingsLines(*settings, deliveredSettingsLines());
            settings->Bosstaste = 0;
            ASSERT_TRUE(EinstellungenSpeichern(*settings, "FRBgame.ini"));
        }
        window_ = std::make_unique<Programm>();
        window_->show();
        settle();
        start_ = dynamic_cast<Startbildschirm*>(stack().top());
        ASSERT_NE(start_, nullptr);
        ASSERT_EQ(window_->timer1Interval(), 0);
        // Whatever an earlier test left pressed is let go and used up.
        sendKey(start_, QEvent::KeyRelease);
        test::sendMouse(start_, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
        window_->timer1Tick();
    }
    void TearDown() override {
        Form1::unload();
        window_.reset();
        test::freshStart();
        Tray::forceAvailable(std::nullopt);
        setEndHandler(nullptr);
        Media::players().stopAll();
        QFile::remove("tone.mp3");
        QFile::remove("FRBgame.ini");
    }
    static ScreenStack& stack() { return ScreenStack::instance(); }

    // F1 pressed over the given widget, the tick run while it is held.
    void f1Tick(QWidget* over) {
        sendKey(over, QEvent::KeyPress);
        window_->timer1Tick();
        sendKey(over, QEvent::KeyRelease);
        settle();
    }
    void rightPress(QWidget* over) { test::sendMouse(over, QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton); }
    void rightRelease(QWidget* over) {
        test::sendMouse(over, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::RightButton);
    }
    Hilfe* help() { return stack().find<Hilfe>(); }

    // Every player with a file and running, as during a match with music.
    void playEverything() {
        QFile f("tone.mp3");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        const std::string tone = QDir::current().filePath("tone.mp3").toStdString();
        Media& m = Media::players();
        for (int p : kPlayers) {
            ASSERT_TRUE(m.setFile(p, tone));
            ASSERT_TRUE(m.play(p));
        }
    }
    static QAction* menuEntry(const char* name) { return Form1::mnBar()->findChild<QAction*>(name); }

    static constexpr int kPlayers[] = {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3,
                                       Media::MediaPlayer10};
    std::unique_ptr<Programm> window_;
    Startbildschirm* start_ = nullptr;
    int ended_ = 0;
};

TEST_F(HelpTrayTest, F1OpensTheHelpOverTheCurrentScreenWithItsFirstTopicAndNoSelection) {
    f1Tick(start_);
    Hilfe* h = help();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(stack().top(), h);
    EXPECT_EQ(stack().screens().front(), start_) << "the start screen stays below";
    EXPECT_EQ(h->title()->text(), "Ferrobal - Hilfe");
    EXPECT_EQ(h->findChild<QLabel*>("labListe12")->text(), "Themen");
    EXPECT_EQ(h->findChild<QLabel*>("labListe0")->text(), "Hilfetext");
    QStringList topics;
    for (int i = 0; i < h->list1()->count(); ++i) topics << h->list1()->item(i)->text();
    EXPECT_EQ(topics, QString::fromUtf8("Allgemeine Infos|Startbildschirm|Internetupdate|Hauptmenü|Testspiel|"
                                        "Spieldarstellung|Neue Saison|Editor|Einstellungen|Stürmer-Karriere|Team-Info")
                          .split('|'));
    EXPECT_TRUE(h->list1()->selectedItems().isEmpty());
    EXPECT_TRUE(h->rtb1()->toPlainText().startsWith("Allgemeine Infos\n")) << h->rtb1()->toPlainText().left(80).toStdString();
    EXPECT_TRUE(h->rtb1()->isReadOnly());
    struct Want {
        int index;
        const char* caption;
        QPoint at;
    } wants[] = {{6, "<", {600, 8}}, {0, "", {632, 8}}, {5, "X", {664, 8}}};
    for (const Want& w : wants) {
        ASSERT_NE(h->endButton(w.index), nullptr) << w.caption;
        EXPECT_EQ(h->endButton(w.index)->pos(), w.at) << w.caption;
        EXPECT_EQ(h->endButton(w.index)->caption()->text(), w.caption);
    }
}

TEST_F(HelpTrayTest, EveryTopicShowsItsOwnPageFromTheTop) {
    f1Tick(start_);
    Hilfe* h = help();
    ASSERT_NE(h, nullptr);
    QSet<QString> seen;
    for (const char* topic : Hilfe::kThemen) {
        const QString name = QString::fromUtf8(topic);
        // Scrolled down on the page before: the next page starts at its top.
        h->rtb1()->verticalScrollBar()->setValue(h->rtb1()->verticalScrollBar()->maximum());
        clickItem(h->list1(), name);
        const QString text = h->rtb1()->toPlainText();
        EXPECT_TRUE(text.startsWith(name + "\n")) << topic << ": " << text.left(80).toStdString();
        EXPECT_GT(text.size(), 1200) << topic << " is a real page, not a stub";
        EXPECT_FALSE(text.contains('\\') || text.contains('{')) << topic << ": RTF markup shows";
        EXPECT_EQ(h->rtb1()->verticalScrollBar()->value(), 0) << topic;
        seen.insert(text);
        grab(h, (std::string("Hilfe ") + topic).c_str());
    }
    EXPECT_EQ(seen.size(), 11) << "each topic has a page of its own";
}

// The page follows the current entry, whether a click, an arrow key or
// Enter made it current; Enter on a page scrolled down shows it from the top.
TEST_F(HelpTrayTest, ThePageFollowsTheCurrentEntryByKeysAsByClicks) {
    f1Tick(start_);
    Hilfe* h = help();
    ASSERT_NE(h, nullptr);
    QListWidget* list = h->list1();
    QScrollBar* scroll = h->rtb1()->verticalScrollBar();
    struct Step {
        const char* what;
        int key;            // 0: a click on the topic named
        const char* topic;  // the entry current after the step, and its page
        bool scrolledDown;  // the page scrolled to its end before the step
    } steps[] = {
        {"click", 0, "Editor", false},
        {"down", Qt::Key_Down, "Einstellungen", false},
        {"down again", Qt::Key_Down, "Stürmer-Karriere", false},
        {"up", Qt::Key_Up, "Einstellungen", true},
        {"enter on the page scrolled down", Qt::Key_Return, "Einstellungen", true},
        {"home", Qt::Key_Home, "Allgemeine Infos", false},
        {"end", Qt::Key_End, "Team-Info", false},
        {"click on the current entry scrolled down", 0, "Team-Info", true},
    };
    for (const Step& st : steps) {
        const QString topic = QString::fromUtf8(st.topic);
        if (st.scrolledDown) scroll->setValue(scroll->maximum());
        ASSERT_TRUE(!st.scrolledDown || scroll->value() > 0) << st.what << ": the page is long enough to scroll";
        if (st.key == 0) {
            test::clickItem(list, topic);
        } else {
            QKeyEvent press(QEvent::KeyPress, st.key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, st.key, Qt::NoModifier);
            QApplication::sendEvent(list, &press);
            QApplication::sendEvent(list, &release);
        }
        settle();
        ASSERT_NE(list->currentItem(), nullptr) << st.what;
        EXPECT_EQ(list->currentItem()->text(), topic) << st.what;
        EXPECT_TRUE(h->rtb1()->toPlainText().startsWith(topic + "\n"))
            << st.what << ": " << h->rtb1()->toPlainText().left(40).toStdString();
        EXPECT_EQ(scroll->value(), 0) << st.what;
    }
}

TEST_F(HelpTrayTest, F1AgainKeepsTheTopicAndBackUncoversTheScreenBelowWhichActivatesAgain) {
    f1Tick(start_);
    Hilfe* h = help();
    ASSERT_NE(h, nullptr);
    clickItem(h->list1(), QString::fromUtf8("Hauptmenü"));
    const QString page = h->rtb1()->toPlainText();
    EXPECT_TRUE(page.startsWith(QString::fromUtf8("Hauptmenü\n")));

    f1Tick(h->list1());
    EXPECT_EQ(help(), h) << "no second help screen";
    EXPECT_EQ(h->rtb1()->toPlainText(), page);
    EXPECT_EQ(h->list1()->currentItem()->text(), QString::fromUtf8("Hauptmenü"));

    // The start screen's activation reads the team file again: a name
    // changed in memory comes back from the file.
    const std::string club = game().Teams[1].Name;
    game().Teams[1].Name = "Geändert";
    click(h->endButton(6));
    settle();
    EXPECT_EQ(help(), nullptr);
    EXPECT_EQ(stack().top(), start_);
    EXPECT_EQ(game().Teams[1].Name, club);
}

TEST_F(HelpTrayTest, MissingOrDamagedPageShowsANoticeOrItsReadableText) {
    ASSERT_TRUE(QFile::rename("hilfe/Editor.rtf", "hilfe/Editor.weg"));
    {
        QFile broken("hilfe/Team-Info.rtf");
        ASSERT_TRUE(QFile::copy("hilfe/Team-Info.rtf", "hilfe/Team-Info.alt"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("{\\rtf1{\\fonttbl{\\f0 Verdana;}}\\b Kaputt\\b0\\par \\zzunbekannt7 Text \xff\\'4{{{{");
    }
    f1Tick(start_);
    Hilfe* h = help();
    ASSERT_NE(h, nullptr);
    clickItem(h->list1(), "Editor");
    const QString missing = h->rtb1()->toPlainText();
    clickItem(h->list1(), "Team-Info");
    const QString damaged = h->rtb1()->toPlainText();
    QFile::rename("hilfe/Editor.weg", "hilfe/Editor.rtf");
    QFile::remove("hilfe/Team-Info.rtf");
    QFile::rename("hilfe/Team-Info.alt", "hilfe/Team-Info.rtf");
    EXPECT_TRUE(missing.contains("hilfe/Editor.rtf")) << missing.toStdString();
    EXPECT_TRUE(damaged.startsWith(QString::fromUtf8("Kaputt\nText ÿ"))) << damaged.toStdString();
}

// Steps: p press, a the key's repeated press while held, r release, t tick,
// m minimise, n restore, c close the help again.
TEST_F(HelpTrayTest, KeysActOnlyWhenPressedSinceTheLastTickAndNotMinimised) {
    struct Case {
        const char* name;
        const char* steps;
        bool acts;
    } cases[] = {
        {"pressed and held at the tick", "pt", true},
        {"pressed and released between two ticks", "prt", false},
        {"held over many ticks acts once", "ptcatt", false},
        {"pressed while minimised is used up, not acted on later", "mptnt", false},
    };
    for (bool f1 : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f1 ? "F1, " : "right button, ") + c.name);
            for (const char* s = c.steps; *s; ++s) {
                switch (*s) {
                case 'p':
                case 'a':
                    if (f1) sendKey(start_, QEvent::KeyPress, *s == 'a');
                    else if (*s == 'p') rightPress(start_);
                    break;
                case 'r':
                    if (f1) sendKey(start_, QEvent::KeyRelease);
                    else rightRelease(start_);
                    break;
                case 't': window_->timer1Tick(); break;
                case 'm': window_->showMinimized(); break;
                case 'n': window_->showNormal(); break;
                case 'c':
                    if (f1) stack().close(help());
                    else Form1::mnMsgShowClick();
                    settle();
                    break;
                }
            }
            const bool acted = f1 ? help() != nullptr : !window_->isVisible();
            EXPECT_EQ(acted, c.acts);
            // Back to the start screen, shown, nothing held.
            if (f1) sendKey(start_, QEvent::KeyRelease);
            else rightRelease(start_);
            if (help()) stack().close(help());
            if (Form1::loaded()) Form1::mnMsgShowClick();
            window_->showNormal();
            window_->timer1Tick();
            settle();
        }
    }
}

TEST_F(HelpTrayTest, TimerOneTicksTheKeys) {
    auto* timer1 = window_->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer1, nullptr);
    window_->setTimer1Interval(10);
    sendKey(start_, QEvent::KeyPress);
    // What the timer gets when its 10 ms are up, without waiting for them.
    QTimerEvent due(timer1->timerId());
    QApplication::sendEvent(timer1, &due);
    window_->setTimer1Interval(0);
    sendKey(start_, QEvent::KeyRelease);
    settle();
    EXPECT_NE(help(), nullptr);
}

// With the boss key on, Timer1 sleeps until a key goes down and stops once
// every key is up and every press has been looked at; in between it ticks
// as always, so a held key still acts once.
TEST_F(HelpTrayTest, TimerOneRunsOnlyFromAPressUntilTheKeysAreUp) {
    auto* timer1 = window_->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer1, nullptr);
    // On, as the start screen sets it again when the help closes.
    game().Bosstaste = 1;
    window_->setTimer1Interval(10);
    EXPECT_EQ(window_->timer1Interval(), 10);
    EXPECT_FALSE(timer1->isActive()) << "nothing to look at yet";

    sendKey(start_, QEvent::KeyPress);
    EXPECT_TRUE(timer1->isActive());
    runFor(60);  // several real ticks while F1 is held
    EXPECT_NE(help(), nullptr);
    EXPECT_TRUE(timer1->isActive()) << "still held";
    stack().close(help());
    sendKey(start_, QEvent::KeyPress, true);
    runFor(40);
    settle();
    EXPECT_EQ(help(), nullptr) << "a held key acts once";
    sendKey(start_, QEvent::KeyRelease);
    runFor(40);
    EXPECT_FALSE(timer1->isActive()) << "every key up: the ticks stop";

    // A quick press and release between two ticks is still looked at once.
    sendKey(start_, QEvent::KeyPress);
    sendKey(start_, QEvent::KeyRelease);
    EXPECT_TRUE(timer1->isActive());
    runFor(40);
    EXPECT_FALSE(timer1->isActive());
    EXPECT_EQ(help(), nullptr);

    // The boss key hides the window under the pointer, so the button's
    // release never comes: the ticks stop all the same.
    rightPress(start_);
    EXPECT_TRUE(timer1->isActive());
    runFor(40);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(timer1->isActive());
    Form1::mnMsgShowClick();
    settle();

    game().Bosstaste = 0;
    window_->setTimer1Interval(0);
    rightPress(start_);
    EXPECT_FALSE(timer1->isActive()) << "the boss key is off";
    rightRelease(start_);
    window_->timer1Tick();
}

TEST_F(HelpTrayTest, RightButtonHidesTheProgramSilencedWithTheIconAndAnzeigenBringsItBack) {
    game().Music = 1;
    playEverything();
    rightPress(start_);
    window_->timer1Tick();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(window_->isMinimized());
    for (int p : kPlayers) EXPECT_FALSE(Media::players().isPlaying(p)) << p;
    EXPECT_TRUE(Form1::loaded());
    EXPECT_TRUE(Form1::tray()->iconShown());
    EXPECT_EQ(Form1::tray()->icon()->toolTip(), "Ferrobal");
    EXPECT_EQ(stack().top(), start_) << "the screens stay as they were";

    // Still held: one boss key, not one per tick; a further press adds no second icon.
    window_->timer1Tick();
    rightRelease(start_);
    rightPress(Form1::mnBar());
    window_->timer1Tick();
    rightRelease(Form1::mnBar());
    EXPECT_TRUE(Form1::loaded());

    ASSERT_NE(menuEntry("mnMsgShow"), nullptr);
    EXPECT_EQ(menuEntry("mnMsgShow")->text(), "FRB anzeigen");
    EXPECT_EQ(menuEntry("mnExit")->text(), "FRB beenden");
    menuEntry("mnMsgShow")->trigger();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(Form1::loaded());
    EXPECT_FALSE(Form1::tray()->iconShown());
    EXPECT_TRUE(Media::players().isPlaying(Media::MediaPlayer10)) << "the music goes on";
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3})
        EXPECT_FALSE(Media::players().isPlaying(p)) << "match sounds stay off: " << p;
    EXPECT_EQ(stack().top(), start_);
    EXPECT_EQ(ended_, 0);
}

TEST_F(HelpTrayTest, LeftClickOnTheIconRestoresAndTheRestOfADoubleClickFindsNothing) {
    for (bool music : {false, true}) {
        SCOPED_TRACE(music ? "with music" : "without music");
        game().Music = music ? 1 : 0;
        playEverything();
        rightPress(start_);
        window_->timer1Tick();
        rightRelease(start_);
        ASSERT_FALSE(window_->isVisible());
        emit Form1::tray()->icon()->activated(QSystemTrayIcon::Trigger);
        EXPECT_TRUE(window_->isVisible());
        EXPECT_FALSE(Form1::loaded());
        EXPECT_EQ(Media::players().isPlaying(Media::MediaPlayer10), music);
        window_->hide();
        emit Form1::tray()->icon()->activated(QSystemTrayIcon::DoubleClick);
        EXPECT_FALSE(window_->isVisible()) << "no icon any more, so nothing to click";
        window_->show();
        settle();
    }
}

TEST_F(HelpTrayTest, BeendenEndsAtOnceWithoutAskingEvenDuringASeason) {
    game().TWSteuerung = 1;
    game().SpieldatenGeaendert = kTrue;
    stack().show<Hauptmenu>();
    rightPress(stack().top());
    window_->timer1Tick();
    rightRelease(stack().top());
    ASSERT_TRUE(Form1::loaded());
    // The screens' timers go on in the tray: a match may have started a sound since.
    playEverything();
    menuEntry("mnExit")->trigger();
    EXPECT_EQ(ended_, 1);
    EXPECT_FALSE(Form1::loaded());
    EXPECT_FALSE(Form1::tray()->iconShown());
    for (int p : kPlayers) EXPECT_FALSE(Media::players().isPlaying(p)) << p;
    EXPECT_EQ(stack().find<Message>(), nullptr) << "no question";
    EXPECT_TRUE(game().MessageTitel.empty());
    EXPECT_TRUE(QDir().entryList({"*.frb"}, QDir::Files).isEmpty()) << "nothing saved";
}

TEST_F(HelpTrayTest, WithoutANotificationAreaTheBossKeyMinimisesAndRestoringBringsTheMusicBack) {
    Tray::forceAvailable(false);
    game().Music = 1;
    playEverything();
    rightPress(start_);
    window_->timer1Tick();
    rightRelease(start_);
    EXPECT_TRUE(window_->isMinimized()) << "the task bar still leads back";
    EXPECT_FALSE(Form1::loaded());
    for (int p : kPlayers) EXPECT_FALSE(Media::players().isPlaying(p)) << p;
    window_->showNormal();
    settle();
    EXPECT_TRUE(Media::players().isPlaying(Media::MediaPlayer10));
    // A minimise of the user's own ("_") brings nothing back on restore.
    Media::players().stop(Media::MediaPlayer10);
    window_->showMinimized();
    window_->showNormal();
    settle();
    EXPECT_FALSE(Media::players().isPlaying(Media::MediaPlayer10));
}

}  // namespace
}  // namespace frb
