// The game and the system settings pages and the update check, driven with
// real mouse events; the check reads a web server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTcpServer>

#include "PageServer.h"
#include "ScreenTestSupport.h"
#include "base/TextFile.h"
#include "editor/screens/Einstellungen.h"
#include "editor/screens/Einstellungen1.h"
#include "editor/screens/Internetupdate.h"
#include "editor/screens/SettingsWidgets.h"
#include "match/screens/Testspielstart.h"
#include "platform/Clock.h"
#include "platform/ColourChooser.h"
#include "platform/Media.h"
#include "platform/Tray.h"
#include "platform/UrlOpener.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Form1.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/Programm.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Startbildschirm.h"
#include "state/SettingsFile.h"

// Readable failures for the log lines.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace frb {
namespace {

using test::click;
using test::clickItem;
using test::darkestOnWhite;
using test::grab;
using test::PageServer;
using test::sendMouse;
using test::settle;
using test::WhenOnTop;

// Looks a label up by object name and returns its text, or "<missing NAME>" when no such label
// exists, so a failing comparison names the absent label instead of dereferencing null.
QString text(QWidget* screen, const char* name) {
    auto* l = screen->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
}

// An address where nothing listens: a port bound for a moment and let go.
std::string deadAddress() {
    // Listening on port 0 lets the system pick a free port; closing the server at once leaves an
    // address where a connection is refused, which drives the "no server" path of the update
    // check.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return "http://127.0.0.1:" + std::to_string(port) + "/frb/download.php";
}

// Picks the club of side k on the friendly set-up through its "v" and list.
void chooseFriendlyClub(Screen* s, int k, int club) {
    // Button k + 1 is the "v" that opens side k's club list, so side 0 uses button 1; the list row
    // is zero-based, so club 9 is row 8.
    auto* f = static_cast<Testspielstart*>(s);
    click(f->endButton(k + 1));
    test::clickRow(f->clubList(k), club - 1);
}

// Collects every line of the update screen's log, top to bottom, so whole logs can be compared
// with one expectation.
QStringList logLines(Internetupdate* u) {
    QStringList l;
    for (int i = 0; i < u->log()->count(); ++i) l << u->log()->item(i)->text();
    return l;
}

// Each test runs with the main window shown and with the end handler, URL opener and colour
// chooser replaced by recorders, so nothing leaves the process or ends it.
class SettingsScreens : public ::testing::Test {
protected:
    // freshStart runs twice: once before the window exists and again after showing it, because the
    // window's first activation opens a start screen that the tests do not want on the stack.
    void SetUp() override {
        test::freshStart();
        Message::clearNextAnswers();
        Tray::forceAvailable(true);
        // Counts requests to end the program instead of ending it; tests check ended_ to see
        // whether a button or answer would have quit.
        setEndHandler([this] { ++ended_; });
        setUrlOpener([this](const std::string& u) {
            opened_.push_back(u);
            return true;
        });
        // The chooser returns whatever chosen_ holds; an empty optional behaves as a cancelled
        // dialog.
        setColourChooser([this] { return chosen_; });
        // The window up, so that clicks reach the screens as they reach a
        // player's; the start screen its first activation opens is closed
        // again and every test starts from a fresh game.
        window_ = std::make_unique<Programm>();
        // settle lets the first activation and its start screen run before the second freshStart
        // clears them away.
        window_->show();
        settle();
        test::freshStart();
    }
    // Restores every static hook and setting changed by SetUp or by a test: tray availability,
    // handlers, update address and time limit, music, and the settings file.
    void TearDown() override {
        // Form1 is unloaded before the window is destroyed, and the state is reset only after both
        // are gone.
        Form1::unload();
        window_.reset();
        test::freshStart();
        Tray::forceAvailable(std::nullopt);
        setEndHandler(nullptr);
        setUrlOpener(nullptr);
        setColourChooser(nullptr);
        // The time limit goes back to 10000 ms because one update test shortens it to 1500 ms.
        Internetupdate::setAddress("");
        Internetupdate::setTimeoutMs(10000);
        Media::players().stopAll();
        QFile::remove("FRBgame.ini");
    }
    // One stack shared by all screens; show, close and top on it are how the tests open pages and
    // see which one is active.
    static ScreenStack& stack() { return ScreenStack::instance(); }
    template <class T>
    T* top() {
        // Pending events run first so a screen opened by the last click is already on top; the
        // cast gives null when the top screen is of another type, which the tests assert against.
        settle();
        return dynamic_cast<T*>(stack().top());
    }
    // Lets Timer1 run whichever clock it is on: some virtual and some real time.
    static void letTimer1Run() {
        // The virtual clock is advanced first, then real events are pumped for about 60 ms in
        // slices of at most 10 ms, so Timer1 fires whichever clock drives it.
        Clock::sleepMs(50);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Press on the knob, moves to the given x positions (pixels, measured from
    // the knob as it was pressed, also far outside it), release.
    static void drag(KnobSlider* s, int pressX, std::initializer_list<int> moves) {
        // Every event goes to the knob widget itself, as a real press and drag on it would.
        QWidget* knob = s->knob();
        sendMouse(knob, QEvent::MouseButtonPress, QPoint(pressX, 5));
        // The knob's position at press time is the origin for all later moves; the knob itself
        // moves while it is dragged.
        const int knobStart = knob->x();
        for (int x : moves) {
            // Positions arrive relative to where the knob is now, as the mouse's would.
            const QPointF at(x - (knob->x() - knobStart), 40);
            // The left button is reported as held during each move, as it is for a real drag.
            QMouseEvent e(QEvent::MouseMove, at, knob->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(knob, &e);
        }
        // With moves the release happens at the knob's own left edge; with none it happens where
        // the press was, so the knob does not move.
        sendMouse(knob, QEvent::MouseButtonRelease, QPoint(moves.size() ? 0 : pressX, 5));
    }

    std::unique_ptr<Programm> window_;
    // Incremented by the end handler; any value above zero means the program asked to end.
    int ended_ = 0;
    // Every address passed to the URL opener, in order.
    std::vector<std::string> opened_;
    // What the colour chooser returns on its next use; reset it to simulate a cancel.
    std::optional<QColor> chosen_;
};

// Opens the game settings page from the season hub, checks that it shows the stored values,
// changes settings through clicks and drags, and checks that "übernehmen" writes a file that reads
// back to the same values.
TEST_F(SettingsScreens, GamePageFromTheHubSetsEverySettingAndWritesTheFile) {
    GameState& g = game();
    g.Level = 2;
    g.SpielZeitDelay = 2;
    g.Performance = 10;
    g.HomeAd = 1;
    g.SpielTaktik = 1;
    g.Volume = -1500;
    // The panel of the shipped settings, so the grabs look as the game does.
    g.AlphaBlending = 120;
    g.AlphaFarbCode = 6301712;
    // The music player is set to the same volume as the state, so the page finds the two in
    // agreement.
    Media::players().setVolume(Media::MediaPlayer10, -1500);
    auto* hub = stack().show<Saisonmenu>();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->button(6)->isVisible());
    click(hub->button(6));  // "Einstellungen"
    auto* s = top<Einstellungen>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s, "labTitel"), "Einstellungen: Spiel");
    EXPECT_EQ(text(s, "Label27"), "2");
    EXPECT_EQ(text(s, "Label11"), "2");
    EXPECT_EQ(text(s, "Label2"), "10");
    EXPECT_EQ(text(s, "Label23"), QString::fromUtf8(" nach Teamstärke"));
    // The message names the knob's stored position: 725 twips is 48 pixels at 15 twips per pixel,
    // with the fraction dropped.
    EXPECT_EQ(s->levelSlider()->knob()->x(), 48) << "725 twips";
    EXPECT_TRUE(s->endButton(8)->ticked());
    EXPECT_EQ(s->endButton(3)->caption()->text(), "X");
    grab(s, "Einstellungen");

    // "Spiele simulieren" through the box, its tick and its caption.
    ImageButton* sim = s->endButton(5);
    QWidget* simCaption = s->findChild<QWidget*>("Label5_5");
    ASSERT_NE(simCaption, nullptr);
    // The tick is whatever child sits at (10, 10) inside the box; clicking it must act like a
    // click on the box.
    auto tick = [sim] { return sim->childAt(10, 10); };
    // Each step clicks one part of the simulation control; the expected value alternates 1, 0, 1,
    // 0, so every click toggles the setting whichever part receives it.
    struct Step {
        const char* how;
        std::function<void()> act;
        int simulation;
    } steps[] = {
        {"box", [&] { click(sim); }, 1},
        {"tick", [&] { click(tick()); }, 0},
        {"caption", [&] { click(simCaption); }, 1},
        {"caption again", [&] { click(simCaption); }, 0},
    };
    for (const Step& st : steps) {
        st.act();
        EXPECT_EQ(g.Simulation, st.simulation) << st.how;
        EXPECT_EQ(sim->ticked(), st.simulation == 1) << st.how;
        // While simulation is on, all three sliders and their labels are disabled, because those
        // settings do not apply to simulated matches.
        for (KnobSlider* b : {s->levelSlider(), s->matchTimeSlider(), s->speedSlider()})
            EXPECT_EQ(b->isEnabled(), st.simulation == 0) << st.how;
        for (const char* l : {"Label24", "Label27", "Label25", "Label26", "Label10", "Label11", "Label12", "Label13",
                              "Label14", "Label1", "Label2", "Label3", "Label4"}) {
            // Each of these labels belongs to one of the disabled sliders; both its enabled state
            // and its drawn colour are checked.
            QLabel* label = s->findChild<QLabel*>(l);
            EXPECT_EQ(label->isEnabled(), st.simulation == 0) << st.how << " " << l;
            // The panel's light grey: a middle grey would vanish on its middle tone.
            EXPECT_EQ(darkestOnWhite(label), st.simulation == 0 ? QColor(Qt::black) : kGreyOnPanel)
                << st.how << " " << l;
        }
    }

    // The level knob, pressed 5 pixels in, dragged right, through moves far
    // outside it, to level 3; the setting changes on the release.
    drag(s->levelSlider(), 5, {12, 30, 400, 18});
    // The moves to 30 and 400 go far outside the knob, but only the final position counts: the
    // last move, 18, minus the press point, 5, leaves the knob 13 pixels right, which is enough
    // for level 3.
    EXPECT_EQ(text(s, "Label27"), "3");
    EXPECT_EQ(g.Level, 3);
    // The knob keeps the unrounded position, not the level's step: 13 pixels at 15 twips each are
    // added to the 725 twips of level 2, giving 920.
    EXPECT_EQ(s->levelSlider()->knobLeft(), 725 + 13 * 15);

    // A fixed chance count locks the two boxes.
    click(s->endButton(9));
    // Button 9 opens the chance list; picking an entry closes it again.
    ASSERT_FALSE(s->chanceList()->isHidden());
    clickItem(s->chanceList(), " 2 Chancen pro Team");
    // A fixed chance count clears home advantage and tactics and disables their boxes 8 and 10
    // together with their captions.
    EXPECT_TRUE(s->chanceList()->isHidden());
    EXPECT_EQ(text(s, "Label23"), " 2 Chancen pro Team");
    EXPECT_EQ(g.ChanceNum, 2);
    EXPECT_EQ(g.HomeAd, 0);
    EXPECT_EQ(g.SpielTaktik, 0);
    // Each of the two locked boxes is checked for three things: it is disabled, it is unticked,
    // and its "Label5_<n>" caption is disabled.
    for (int i : {8, 10}) {
        EXPECT_FALSE(s->endButton(i)->isEnabled()) << i;
        EXPECT_FALSE(s->endButton(i)->ticked()) << i;
        EXPECT_FALSE(s->findChild<QWidget*>(QStringLiteral("Label5_%1").arg(i))->isEnabled()) << i;
    }
    // The click goes to a disabled widget, so HomeAd must stay 0.
    click(s->endButton(8));
    EXPECT_EQ(g.HomeAd, 0) << "a disabled box does not react";

    // Accepting writes the file and brings back the page that opened this one, the hub.
    click(s->button(0));  // "übernehmen"
    EXPECT_EQ(top<Saisonmenu>(), hub);
    // The file holds one setting per line, 17 lines in all.
    const auto lines = readTextLines("FRBgame.ini");
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 17u);
    // Reading the file into a brand-new state proves the values came from disk and not from the
    // running game's memory.
    auto GameState_fresh = std::make_unique<GameState>();
    applySettingsLines(*GameState_fresh, *lines);
    EXPECT_EQ(GameState_fresh->Level, 3);
    EXPECT_EQ(GameState_fresh->Simulation, 0);
    EXPECT_EQ(GameState_fresh->ChanceNum, 2);
    EXPECT_EQ(GameState_fresh->HomeAd, 0);
    EXPECT_EQ(GameState_fresh->SpielTaktik, 0);
    EXPECT_EQ(GameState_fresh->SpielZeitDelay, 2);
    EXPECT_EQ(GameState_fresh->Performance, 10);
    EXPECT_EQ(GameState_fresh->Volume, -1500);
}

// On the system page every control acts at once, with no accept step: translucency, panel colour
// and the boss key are each checked right after the click that changes them.
TEST_F(SettingsScreens, SystemPageActsAtOnce) {
    GameState& g = game();
    g.AlphaBlending = 120;
    g.AlphaFarbCode = 0x603010;
    g.Level = 2;
    g.Bosstaste = 0;
    // Timer1 starts stopped, so the first boss-key click must be what starts it.
    window_->setTimer1Interval(0);
    Hauptmenu* menu = stack().show<Hauptmenu>();
    click(menu->bigButton(3));
    // QPointer becomes null once the game page is destroyed, which is how the switch to the system
    // page is detected.
    QPointer<Einstellungen> game1 = top<Einstellungen>();
    ASSERT_FALSE(game1.isNull());
    click(game1->button(1));  // "Systemeinst."
    auto* s = top<Einstellungen1>();
    ASSERT_NE(s, nullptr);
    // Switching pages also saves the settings; the file's existence proves that.
    EXPECT_TRUE(game1.isNull()) << "the system page takes the game page's place";
    EXPECT_TRUE(QFile::exists("FRBgame.ini"));
    EXPECT_EQ(text(s, "labTitel"), "Einstellungen: System");
    EXPECT_EQ(text(s, "Label1"), "120");
    EXPECT_EQ(text(s, "Label5_6"), "Bosstaste aktiv          (rechte Maustaste)");
    EXPECT_EQ(text(s, "Label5_8"), "Nachfrage bei Beenden durch \"X\"");
    EXPECT_EQ(text(s, "Label5_5"), QString::fromUtf8("Automatisch beim Start auf Update prüfen"));
    grab(s, "Einstellungen1");

    // The translucency knob dragged to the right: a clearer panel at once.
    const QPoint inPanel = s->panelRect().center();
    // One pixel inside the panel, read before the drag, shows whether the redraw changed the
    // panel.
    const QRgb before = s->surface().pixel(inPanel);
    // Pressed 3 pixels into the knob and moved to 20 and then 60, so the knob ends 57 pixels to
    // the right, raising the translucency.
    drag(s->alphaSlider(), 3, {20, 60});
    EXPECT_GT(g.AlphaBlending, 120);
    EXPECT_EQ(text(s, "Label1"), QString::number(g.AlphaBlending));
    EXPECT_NE(s->surface().pixel(inPanel), before);

    // "C": a cancelled chooser keeps the colour and the panel.
    const QImage drawn = s->surface().copy();
    // The chooser will cancel: both the stored colour and the drawn panel must stay exactly as
    // before.
    chosen_.reset();
    click(s->endButton(11));
    EXPECT_EQ(g.AlphaFarbCode, 0x603010);
    EXPECT_EQ(s->surface(), drawn);
    // The chooser returns red 0, green 0x80, blue 0xFF.
    chosen_ = QColor(0, 0x80, 0xFF);
    click(s->endButton(11));
    // The stored code puts blue in the high byte and red in the low one, so the colour (0, 0x80,
    // 0xFF) becomes 0xFF8000.
    EXPECT_EQ(g.AlphaFarbCode, 0xFF8000);
    EXPECT_NE(s->surface().pixel(inPanel), drawn.pixel(inPanel));

    // "Bosstaste" switches the watch at once; a right click hides the
    // program only while it is on.
    struct Case {
        // The first click turns the boss key on and starts Timer1 every 10 ms; the second turns it
        // off and stops the timer, so the same right click hides the window only in the first
        // case.
        int bosstaste, interval;
        bool hides;
    } cases[] = {{1, 10, true}, {0, 0, false}};
    // The button is clicked once per case, so the cases must run in this order: on first, then
    // off.
    for (const Case& c : cases) {
        click(s->endButton(6));
        EXPECT_EQ(g.Bosstaste, c.bosstaste);
        EXPECT_EQ(window_->timer1Interval(), c.interval);
        EXPECT_EQ(s->endButton(6)->ticked(), c.bosstaste == 1);
        // The right button is held across the timer tick, so the watch finds it down while it
        // runs.
        sendMouse(s, QEvent::MouseButtonPress, QPoint(300, 200), Qt::RightButton);
        letTimer1Run();
        sendMouse(s, QEvent::MouseButtonRelease, QPoint(300, 200), Qt::RightButton);
        EXPECT_EQ(window_->isVisible(), !c.hides) << c.bosstaste;
        // The window is brought back after each case, so the next case starts visible.
        window_->comeBack();
        settle();
    }

    // "Spieleinst." brings the game page back, loaded afresh.
    g.Level = 4;
    // Level 4 is set behind the page's back; the game page must read it again when it opens.
    click(s->button(1));
    auto* game2 = top<Einstellungen>();
    ASSERT_NE(game2, nullptr);
    EXPECT_EQ(text(game2, "Label27"), "4");
    // 1625 twips at 15 twips per pixel is 108 pixels, with the fraction dropped.
    EXPECT_EQ(game2->levelSlider()->knob()->x(), 108) << "1625 twips";
    click(game2->button(0));
    EXPECT_EQ(top<Hauptmenu>(), menu) << "the page's opener comes back";
}

// The start screen reads the settings; a page opened and left keeps the
// stored volume, whatever the player was set to before.
TEST_F(SettingsScreens, LeavingAPageKeepsTheStoredVolumeUnlessStepped) {
    // Each case leaves a page in a different way and expects the volume kept in the state and in
    // the file; each "-" press lowers the volume by 300, so two presses take -1500 to -2100.
    struct Case {
        const char* name;
        bool systemPage;
        int steps;  // "-" presses
        int volume;
    } cases[] = {
        {"game page", false, 0, -1500},
        {"system page", true, 0, -1500},
        {"system page, two steps down", true, 2, -2100},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh game, with the stored file rewritten below.
        test::freshStart();
        {
            // A separate state with volume -1500 is saved to disk, so the start screen has a file
            // to read that differs from the player's current volume.
            auto stored = std::make_unique<GameState>();
            stored->Volume = -1500;
            ASSERT_TRUE(EinstellungenSpeichern(*stored));
        }
        // The player starts at its own start volume, not the stored one; leaving a page must not
        // copy this value into the settings.
        Media::players().setVolume(Media::MediaPlayer10, Media::kStartVolume);
        auto* start = stack().show<Startbildschirm>();
        ASSERT_NE(start, nullptr);
        click(start->button(0));
        auto* menu = top<Hauptmenu>();
        ASSERT_NE(menu, nullptr);
        click(menu->bigButton(3));
        auto* page = top<Einstellungen>();
        ASSERT_NE(page, nullptr);
        if (c.systemPage) {
            click(page->button(1));
            auto* sys = top<Einstellungen1>();
            ASSERT_NE(sys, nullptr) << c.name;
            // The displayed value is 30 plus the volume in steps of 300: -1500 shows 25.
            EXPECT_EQ(text(sys, "Label11"), " 25") << c.name;
            // Button 3 is "-"; each press moves the volume one step down.
            for (int i = 0; i < c.steps; ++i) click(sys->endButton(3));
            click(sys->button(0));
        } else {
            click(page->button(0));
        }
        EXPECT_EQ(top<Hauptmenu>(), menu) << c.name;
        EXPECT_EQ(game().Volume, c.volume) << c.name;
        const auto lines = readTextLines("FRBgame.ini");
        ASSERT_TRUE(lines && lines->size() == 17u) << c.name;
        // The volume is the seventh line of the file, index 6, followed by its " // Volume" note.
        EXPECT_EQ((*lines)[6], std::to_string(c.volume) + " // Volume") << c.name;
    }
}

// A settings file that cannot be written (here a folder stands in its place)
// is told. A settings page stays open the first time, so the player sees the
// change was not kept, and may be left the second; the friendly set-up
// closes after the notice. The changes hold for this run either way.
TEST_F(SettingsScreens, AFailedSaveIsToldAndTheChangesHoldForThisRun) {
    // Each case opens a screen over the main menu, changes one setting, and leaves in a way that
    // saves; changed() checks the setting in memory afterwards.
    struct Case {
        const char* name;
        std::function<Screen*()> open;  // over the main menu
        std::function<void(Screen*)> change;
        std::function<bool()> changed;
        std::function<void(Screen*)> leave;
        bool staysOnce;
        const char* next;  // on top once left
    } cases[] = {
        {"game page, übernehmen", [] { return stack().show<Einstellungen>(); },
         [](Screen* s) { click(s->endButton(5)); }, [] { return game().Simulation == 1; },
         [](Screen* s) { click(s->button(0)); }, true, "Hauptmenu"},
        {"game page, Systemeinst.", [] { return stack().show<Einstellungen>(); },
         [](Screen* s) { click(s->endButton(5)); }, [] { return game().Simulation == 1; },
         [](Screen* s) { click(s->button(1)); }, true, "Einstellungen1"},
        {"system page, übernehmen", [] { return stack().show<Einstellungen1>(); },
         [](Screen* s) { click(s->endButton(1)); }, [] { return game().Sound == 1; },
         [](Screen* s) { click(s->button(0)); }, true, "Hauptmenu"},
        {"system page, Spieleinst.", [] { return stack().show<Einstellungen1>(); },
         [](Screen* s) { click(s->endButton(1)); }, [] { return game().Sound == 1; },
         [](Screen* s) { click(s->button(1)); }, true, "Einstellungen"},
        {"friendly set-up, <", [] { return stack().show<Testspielstart>(); },
         [](Screen* s) { chooseFriendlyClub(s, 0, 9); }, [] { return game().TestDefault1 == 9; },
         [](Screen* s) { click(s->endButton(0)); }, false, "Hauptmenu"},
    };
    // SCOPED_TRACE names the case in every failure inside the loop, including the lambdas'
    // expectations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::freshStart();
        Message::clearNextAnswers();
        GameState& g = game();
        g.Simulation = 0;
        g.Sound = 0;
        g.TestDefault1 = 1;
        g.TestDefault2 = 2;
        // A directory named like the settings file makes every attempt to write it fail.
        QFile::remove("FRBgame.ini");
        // This directory is removed again at the end of each case, so the next case can create it
        // anew.
        ASSERT_TRUE(QDir().mkdir("FRBgame.ini"));
        stack().show<Hauptmenu>();
        QPointer<Screen> page = c.open();
        ASSERT_FALSE(page.isNull());
        settle();
        c.change(page);

        // Returns true only for the save-failure notice with its exact title, text and button
        // setup; clearing the title afterwards means the next call sees only a notice shown after
        // it.
        auto asked = [&g] {
            const bool told = g.MessageTitel == "Fehler beim Speichern!" &&
                              g.MessageText == "Die Einstellungen konnten nicht gespeichert werden; sie gelten "
                                               "nur bis zum Ende dieses Spiels." &&
                              g.MessageOkKnopf == -1 && g.MessageNeinKnopf == 0;
            g.MessageTitel.clear();
            return told;
        };
        // Cleared before leaving, so a notice shown earlier cannot be mistaken for this one.
        g.MessageTitel.clear();
        // One queued "OK" answers the notice; the check at the end shows whether it was used.
        Message::setNextAnswer("OK");
        c.leave(page);
        EXPECT_TRUE(asked());
        // Settings pages stay open after the first failed save and need a second attempt; the
        // friendly set-up closes after one notice.
        if (c.staysOnce) {
            EXPECT_EQ(top<Screen>(), page.data()) << "the page stays after the first failure";
            Message::setNextAnswer("OK");
            c.leave(page);
            EXPECT_TRUE(asked()) << "told again";
        }
        ASSERT_NE(top<Screen>(), nullptr);
        EXPECT_EQ(top<Screen>()->objectName(), c.next);
        // The page was either destroyed or at least is no longer the active screen.
        EXPECT_TRUE(page.isNull() || page != stack().top());
        EXPECT_TRUE(c.changed()) << "the change holds for this run";
        EXPECT_TRUE(QFileInfo("FRBgame.ini").isDir()) << "nothing replaced what stands there";
        // Any answer still queued means a notice that was expected never appeared.
        std::string unused;
        EXPECT_FALSE(Message::takeNextAnswer(unused)) << "every answer was asked for";
        // Removing the directory must succeed, or the next case's mkdir would fail.
        ASSERT_TRUE(QDir().rmdir("FRBgame.ini"));
    }
}

// Music, volume buttons and the three plain ticks on the system page, starting from volume -300,
// which shows 29.
TEST_F(SettingsScreens, MusicTickStartsAndStopsTheMusicAndVolumeStepsStayInRange) {
    GameState& g = game();
    g.Volume = -300;
    Media& m = Media::players();
    m.setVolume(Media::MediaPlayer10, -300);
    auto* s = stack().show<Einstellungen1>();
    ASSERT_NE(s, nullptr);
    settle();
    // -300 is one step of 300 below 0, so 30 minus 1 gives 29.
    EXPECT_EQ(text(s, "Label11"), " 29");
    click(s->endButton(4));
    EXPECT_EQ(text(s, "Label11"), " 30");
    // Button 4 is "+"; at 30 the volume is 0, and a further press leaves it at 0.
    click(s->endButton(4));
    EXPECT_EQ(m.volume(Media::MediaPlayer10), 0) << "\"+\" at 30 does nothing";

    // On: from the stored volume, the stepped one is lost.
    click(s->endButton(2));
    EXPECT_EQ(g.Music, 1);
    EXPECT_TRUE(s->endButton(2)->ticked());
    EXPECT_TRUE(m.isPlaying(Media::MediaPlayer10));
    // Turning the music on uses the stored -300 again, not the 0 that the "+" presses set on the
    // player.
    EXPECT_EQ(m.volume(Media::MediaPlayer10), -300);
    click(s->endButton(2));
    EXPECT_EQ(g.Music, 0);
    EXPECT_FALSE(m.isPlaying(Media::MediaPlayer10));

    // A music file that cannot play: the tick goes off again.
    ASSERT_TRUE(QFile::rename("sounds/background.mp3", "sounds/background.away"));
    // The music file is moved away only for this click and is put back right after, so later tests
    // still find it.
    click(s->endButton(2));
    QFile::rename("sounds/background.away", "sounds/background.mp3");
    EXPECT_EQ(g.Music, 0);
    EXPECT_FALSE(s->endButton(2)->ticked());
    EXPECT_FALSE(m.isPlaying(Media::MediaPlayer10));

    // The other ticks, through box and caption.
    for (int i : {1, 5, 8}) {
        // A box click and then a caption click toggle each setting twice, so all three end where
        // they began.
        click(s->endButton(i));
        click(s->findChild<QWidget*>(QStringLiteral("Label5_%1").arg(i)));
    }
    // Sound is still 0 after the double toggles; single box clicks then turn all three settings
    // on.
    EXPECT_EQ(g.Sound, 0);
    click(s->endButton(1));
    click(s->endButton(5));
    click(s->endButton(8));
    EXPECT_EQ(g.Sound, 1);
    EXPECT_EQ(g.Autoupdate, 1);
    EXPECT_EQ(g.TWSteuerung, 1);
}

// Each page's title buttons: "X" ends the program, the other minimises the window; the button
// numbers differ between pages.
TEST_F(SettingsScreens, TitleButtonsEndAndMinimiseTheProgram) {
    // With TWSteuerung 0 the "X" ends at once, without asking for confirmation.
    game().TWSteuerung = 0;
    struct Case {
        const char* name;
        std::function<Screen*()> open;
        int x, minimise;
    } cases[] = {
        {"Einstellungen", [] { return stack().show<Einstellungen>(); }, 3, 4},
        {"Einstellungen1", [] { return stack().show<Einstellungen1>(); }, 0, 7},
        {"Internetupdate", [] { return stack().show<Internetupdate>(); }, 0, 2},
    };
    for (const Case& c : cases) {
        // The counter is reset per page, so each page must end exactly once.
        ended_ = 0;
        Screen* s = c.open();
        ASSERT_NE(s, nullptr) << c.name;
        settle();
        click(s->endButton(c.x));
        EXPECT_EQ(ended_, 1) << c.name;
        click(s->endButton(c.minimise));
        EXPECT_TRUE(window_->isMinimized()) << c.name;
        // The window is restored and the page closed, so the next page opens in a normal window on
        // a clean stack.
        window_->showNormal();
        stack().close(s);
        settle();
    }
}

// Adds a helper that runs the update check from the start screen's button, the way a player starts
// it.
class UpdateCheck : public SettingsScreens {
protected:
    // The start screen's "Update-Check"; returns the update screen after its check.
    Internetupdate* checkFromStartScreen() {
        // A start screen already on top is reused; otherwise one is shown.
        auto* start = dynamic_cast<Startbildschirm*>(stack().top());
        if (!start) start = stack().show<Startbildschirm>();
        if (!start) return nullptr;
        click(start->button(1));
        // Runs after settle, so the check has already finished when the screen is returned.
        return top<Internetupdate>();
    }
};

// The first log lines of every check, written before the request is sent.
const QStringList kStart = {"Suche nach Update gestartet...", "Internetverbindung gestartet..."};
// The lines that follow a page that loaded; the result lines come after them.
const QStringList kLoaded = {"Seite geladen...", "Internetverbindung getrennt...", " "};

// Each case serves one response, or none, and checks the whole log, the button states, the request
// that was sent and the way back to the main menu.
TEST_F(UpdateCheck, EachPageEndsWithItsLinesAndButtons) {
    enum Server { Answers, None };
    const QStringList offered = kLoaded + QStringList{"Build-Version im Internet: 135", "Build-Version lokal: 134", " ",
                                                      "Es ist ein Update vorhanden!"};
    // 20 million spaces push "404 Not Found" far past the 5 million bytes that are read, so only
    // the version marker is seen.
    const QByteArray longPage = "FRB.exe Version 2.0.135" + QByteArray(20'000'000, ' ') + "404 Not Found";
    const test::GzipFlood flood = test::gzipFlood("FRB.exe Version 2.0.135 ");
    // One start followed by 1024 copies of a block, roughly a megabyte on the wire that unpacks to
    // far more than the read limit.
    const QByteArray bomb =
        QByteArray::fromStdString(flood.start) + QByteArray::fromStdString(flood.block).repeated(1024);
    // promised sets a length header larger than the body, and fields adds raw header lines such as
    // a gzip encoding.
    struct Case {
        const char* name;
        Server server;
        int status;
        QByteArray body;
        QStringList tail;
        bool offered;
        int promised = -1;  // the length the header gives, when not the body's
        QByteArray fields = {};  // more header lines
    } cases[] = {
        {"newer build", Answers, 200, "<p>Neu: FRB.exe Version 2.0.135</p>",
         kLoaded + QStringList{"Build-Version im Internet: 135", "Build-Version lokal: 134", " ",
                               "Es ist ein Update vorhanden!"},
         true},
        {"same build", Answers, 200, "FRB.exe Version 2.0.134",
         kLoaded + QStringList{"Build-Version im Internet: 134", "Build-Version lokal: 134", " ",
                               "Die lokale Version ist aktuell."},
         false},
        {"no marker", Answers, 200, "Willkommen auf 1.2.3.4", kLoaded + QStringList{"Fehler!"}, false},
        {"empty page", Answers, 200, "", kLoaded + QStringList{"Fehler!"}, false},
        {"server error", Answers, 500, "FRB.exe Version 2.0.134", {"Fehler!"}, false},
        {"404 page", Answers, 404, "<h1>404 Not Found</h1>",
         {"Seite konnte nicht gefunden werden!", "Bitte versuchen Sie es manuell unter",
          QString::fromLatin1(Startbildschirm::homePage()), "Internetverbindung getrennt..."},
         false},
        {"no server", None, 0, "", {"Fehler!"}, false},
        // The server closes after the marker although it promised more.
        {"page cut off", Answers, 200, "<p>FRB.exe Version 2.0.100</p>", {"Fehler!"}, false, 1000},
        // Only the first five million bytes are read: the text after them is never seen.
        {"page past the read limit", Answers, 200,
         "FRB.exe Version 2.0.135" + QByteArray(5'000'000, ' ') + "404 Not Found",
         kLoaded + QStringList{"Build-Version im Internet: 135", "Build-Version lokal: 134", " ",
                               "Es ist ein Update vorhanden!"},
         true},
        // One long page plain and packed: the cap counts the unpacked text,
        // so both are cut alike and judged alike.
        {"long page, plain", Answers, 200, longPage, offered, true},
        {"long page, packed", Answers, 200, test::packed(longPage), offered, true, -1, "Content-Encoding: gzip\r\n"},
        // About a megabyte that would unpack to a gigabyte.
        {"gzip bomb", Answers, 200, bomb, offered, true, -1, "Content-Encoding: gzip\r\n"},
    };
    // Each case begins from a fresh game, so screens left by the previous case do not remain on
    // the stack.
    for (const Case& c : cases) {
        test::freshStart();
        // The server is built for every case; for "no server" the screen is pointed at a dead
        // address instead.
        PageServer server(c.status, c.body, PageServer::Mode::Answers, c.promised, c.fields);
        // The address is set before the start screen's button is clicked, so the check reads it.
        Internetupdate::setAddress(c.server == Answers ? server.url() : deadAddress());
        Internetupdate* u = checkFromStartScreen();
        ASSERT_NE(u, nullptr) << c.name;
        // Every case starts with the same two lines; what follows tells the outcomes apart.
        EXPECT_EQ(logLines(u), kStart + c.tail) << c.name;
        // An offer shows "Updateseite" and "nicht updaten" and disables "weiter"; otherwise only
        // "weiter" is usable.
        EXPECT_EQ(u->button(1)->isVisible(), c.offered) << c.name;
        EXPECT_EQ(u->button(2)->isVisible(), c.offered) << c.name;
        EXPECT_EQ(u->button(0)->isEnabled(), !c.offered) << c.name;
        EXPECT_EQ(u->cursor().shape(), Qt::ArrowCursor) << c.name;
        EXPECT_EQ(text(u, "Label1"), "Version: 2.0 Build: 134");
        // One GET to the configured path with the fixed user agent; no retry, and for a gzip body
        // no second request.
        if (c.server == Answers) {
            EXPECT_EQ(server.requests(), 1) << c.name;
            EXPECT_TRUE(server.request().startsWith("GET /frb/download.php ")) << c.name;
            EXPECT_TRUE(server.request().contains("User-Agent: Wininet Test\r\n")) << c.name;
        }
        if (c.offered) {
            // The panel is set to fixed values and redrawn before the grab, so the image does not
            // depend on earlier cases.
            game().AlphaBlending = 120;
            game().AlphaFarbCode = 6301712;
            u->drawPanel();
            grab(u, "Internetupdate");
            click(u->button(2));  // "nicht updaten"
        } else {
            click(u->button(0));  // "weiter"
        }
        // Whichever button leaves the screen, the main menu ends up alone on the stack.
        EXPECT_NE(top<Hauptmenu>(), nullptr) << c.name;
        EXPECT_EQ(stack().screens().size(), 1u) << c.name;
    }
}

// A click on the start screen's link passes the home page to the URL opener exactly once.
TEST_F(SettingsScreens, StartScreenLinkGoesThroughTheUrlOpener) {
    auto* start = stack().show<Startbildschirm>();
    ASSERT_NE(start, nullptr);
    auto* link = start->findChild<QLabel*>("Label7");
    ASSERT_NE(link, nullptr);
    click(link);
    EXPECT_EQ(opened_, std::vector<std::string>{Startbildschirm::homePage()});
}

TEST_F(UpdateCheck, UnconfiguredHostFailsAtOnce) {
    // Names under .invalid are reserved and never resolve, so without a configured address the
    // check fails without waiting for any server.
    ASSERT_NE(Internetupdate::address().find(".invalid/"), std::string::npos);
    QElapsedTimer t;
    t.start();
    Internetupdate* u = checkFromStartScreen();
    ASSERT_NE(u, nullptr);
    // Well under the 10000 ms time limit, so the failure comes from name lookup and not from the
    // timeout.
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_EQ(logLines(u), kStart + QStringList{"Fehler!"});
}

// A server that accepts the connection but never answers must fail at the 1500 ms limit, while the
// screen keeps repainting and handling clicks.
TEST_F(UpdateCheck, SilentServerEndsInErrorWithinTheTimeLimitWhileTheWindowRepaints) {
    PageServer server(200, "", PageServer::Mode::Silent);
    Internetupdate::setAddress(server.url());
    // Long enough that a busy machine still gets the question and a few
    // repaints in before the limit; short enough to keep the test quick.
    Internetupdate::setTimeoutMs(1500);
    // Paint events on the log's viewport, counted by the filter below while the check waits.
    int paints = 0;
    Qt::CursorShape during = Qt::ArrowCursor;
    QStringList linesDuring;
    // A watcher inside the check's wait: asks for repaints and counts them.
    struct PaintCounter : QObject {
        // Points at the counter owned by the test body, which outlives this filter.
        int* n;
        explicit PaintCounter(int* count) : n(count) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++*n;
            // Returning false lets every event through; the filter only counts.
            return false;
        }
    } counter(&paints);
    // "X" during the wait, answered "NEIN": the screen, active again, must
    // not start a second check inside the running one.
    QString quitAsked;
    // Answers the quit question with "NEIN" whenever it appears, and keeps its title for the
    // expectation further down.
    WhenOnTop<Message> answerNein([&](Message* m) {
        quitAsked = text(m, "labTitel");
        click(m->button(1));
    });
    // Ensures the "X" is clicked only once during the wait.
    bool quitTried = false;
    // A 20 ms timer runs inside the check's wait; it can fire only if the wait processes events.
    QTimer ask;
    ask.setInterval(20);
    // The first tick after the opening lines appear records the cursor and the log, the next one
    // clicks "X", and every tick asks the log to repaint.
    QObject::connect(&ask, &QTimer::timeout, [&] {
        auto* u = dynamic_cast<Internetupdate*>(stack().top());
        // Ticks do nothing until an update screen is on top and its check is running.
        if (!u || !u->checking()) return;
        // An empty linesDuring means the state during the wait has not been recorded yet.
        if (linesDuring.isEmpty()) {
            // Look only once the check has written its opening lines and waits for the page.
            if (logLines(u).size() < kStart.size()) return;
            // The filter goes on the viewport because that is the widget the repaint requests
            // below are made for.
            u->log()->viewport()->installEventFilter(&counter);
            during = u->cursor().shape();
            linesDuring = logLines(u);
        } else if (!quitTried) {
            // TWSteuerung 1 makes "X" ask first, so the answer "NEIN" keeps the program running.
            quitTried = true;
            game().TWSteuerung = 1;
            click(u->endButton(0));
        }
        // Requested on every tick; counted paints show that the wait lets them through.
        u->log()->viewport()->update();
    });
    ask.start();
    QElapsedTimer t;
    t.start();
    Internetupdate* u = checkFromStartScreen();
    // The time covers the whole check, from the click to its failure at the limit.
    const qint64 took = t.elapsed();
    ask.stop();
    ASSERT_NE(u, nullptr);
    // Removed before the counter goes out of scope.
    u->log()->viewport()->removeEventFilter(&counter);
    // At least the 1500 ms limit and clearly less than the default 10000 ms, so the shortened
    // limit is the one used.
    EXPECT_GE(took, 1500);
    EXPECT_LT(took, 10000);
    EXPECT_EQ(server.requests(), 1) << "one check only";
    EXPECT_EQ(linesDuring, kStart);
    EXPECT_EQ(during, Qt::WaitCursor);
    // Three or more paints, each needing a tick and a repaint to pass, show the wait kept the
    // event loop running.
    EXPECT_GE(paints, 3) << "the log repaints while the check waits";
    EXPECT_EQ(logLines(u), kStart + QStringList{"Fehler!"});
    EXPECT_TRUE(u->button(0)->isEnabled());
    EXPECT_EQ(u->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(quitAsked, "Spiel beenden?");
    EXPECT_EQ(ended_, 0);
    // One activation when the screen opened and one when the quit box closed; a single request
    // shows the second activation started no new check.
    EXPECT_EQ(u->activationCount(), 2) << "the screen came back during the check";
}

// "Updateseite" opens the page, asks whether to quit, and runs a full check again before the
// answer counts; "NEIN" then leads to the main menu and "OK" to the end of the program.
TEST_F(UpdateCheck, UpdateseiteOpensThePageAsksAndChecksAgainBeforeTheAnswer) {
    struct Case {
        const char* answer;
        int button;  // of the question box
        bool ends;
    } cases[] = {{"NEIN", 1, false}, {"OK", 0, true}};
    // Each case starts from a fresh game, cleared counters and its own server.
    for (const Case& c : cases) {
        test::freshStart();
        ended_ = 0;
        opened_.clear();
        // Build 140 against local 134, so the update is offered and "Updateseite" is visible.
        PageServer server(200, "FRB.exe Version 2.0.140");
        Internetupdate::setAddress(server.url());
        Internetupdate* u = checkFromStartScreen();
        ASSERT_NE(u, nullptr) << c.answer;
        // Detects whether the update screen survives the answer.
        QPointer<Internetupdate> watch(u);
        QString asked;
        int linesWhenAnswered = 0;
        // Records the question's two titles and the log length at the moment of answering, then
        // clicks the case's button.
        WhenOnTop<Message> answer([&](Message* m) {
            asked = text(m, "labTitel") + "|" + text(m, "labMainTitel");
            // 9 lines: the 2 opening lines, the 3 lines after loading and the 4 result lines of
            // the first check.
            linesWhenAnswered = u->log()->count();
            click(m->button(c.button));
        });
        // The URL opener receives the checked address itself, the server's URL.
        click(u->button(1));  // "Updateseite"
        settle();
        EXPECT_EQ(opened_, std::vector<std::string>{server.url()}) << c.answer;
        EXPECT_EQ(answer.times(), 1) << c.answer;
        EXPECT_EQ(asked, QString::fromUtf8("Programm beenden?|Soll das Programm beendet werden, damit Sie das Update "
                                           "einspielen können?"));
        // The second request comes from the new check that runs once the question box closes.
        EXPECT_EQ(server.requests(), 2) << "a second complete check when the box closes";
        EXPECT_EQ(linesWhenAnswered, 9);
        EXPECT_EQ(ended_, c.ends ? 1 : 0) << c.answer;
        EXPECT_FALSE(QFile::exists("FRBgame.ini")) << "nothing is written";
        if (c.ends) {
            ASSERT_FALSE(watch.isNull());
            const QStringList lines = logLines(u);
            // The second check appends its 9 lines to the first check's 9, giving 18, with the
            // opening line twice.
            EXPECT_EQ(lines.size(), 18) << "the log keeps the first check's lines";
            EXPECT_EQ(lines.count("Suche nach Update gestartet..."), 2);
        } else {
            EXPECT_NE(top<Hauptmenu>(), nullptr);
            EXPECT_EQ(stack().screens().size(), 1u);
        }
    }
}

TEST_F(UpdateCheck, UpdateseiteWithoutABrowserGivesTheAddressAndOffersNoQuit) {
    // A failing opener stands in for a machine without a browser.
    setUrlOpener([this](const std::string& u) {
        opened_.push_back(u);
        return false;
    });
    PageServer server(200, "FRB.exe Version 2.0.140");
    Internetupdate::setAddress(server.url());
    Internetupdate* u = checkFromStartScreen();
    ASSERT_NE(u, nullptr);
    const QStringList checked = logLines(u);
    // Counts any question box that appears; none is expected here.
    WhenOnTop<Message> answerOk([](Message* m) { click(m->button(0)); });
    click(u->button(1));  // "Updateseite"
    settle();
    EXPECT_EQ(opened_, std::vector<std::string>{server.url()});
    // Without an open page there is nothing to install, so no question to quit is asked.
    EXPECT_EQ(answerOk.times(), 0) << "no question to quit";
    EXPECT_EQ(ended_, 0);
    EXPECT_EQ(top<Internetupdate>(), u);
    const QStringList told = {QString::fromUtf8("Die Updateseite konnte nicht geöffnet werden!"),
                              "Bitte versuchen Sie es manuell unter", QString::fromStdString(server.url())};
    EXPECT_EQ(logLines(u), checked + told);
    // The log only gains the three lines with the address to visit by hand, and no second check is
    // started.
    EXPECT_EQ(server.requests(), 1) << "no second check";
    EXPECT_TRUE(u->button(1)->isVisible());
    EXPECT_TRUE(u->button(2)->isVisible());
    click(u->button(2));  // "nicht updaten"
    EXPECT_NE(top<Hauptmenu>(), nullptr);
}

}  // namespace
}  // namespace frb
