/*
 * The match screen. On load it runs the match set-up, shows both crests and places the speed and
 * level sliders. On its first activation it either runs the quick simulation and goes straight to
 * the result screen, or plays the watched match. For the watched match, a loading panel fills a
 * progress bar while the frame pictures load; Spielverlauf then drives a MatchFlow, where Timer4
 * ticks the clock and each chance runs a ChanceScene through ChanceTeam, aim and shoot. Every wait
 * yields to the event loop, so gone() is checked after each one: meanwhile the screen may have
 * been closed or the program may be stopping. Dragging a slider shows a new value, and releasing
 * it writes Performance or Level.
 */
#include "match/screens/Game.h"

#include <QMouseEvent>
#include <QPainter>

#include <functional>

#include "match/Match.h"
#include "match/screens/Ergebnis.h"
#include "platform/Media.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Twip coordinates of the layout to a widget position, 15 twips a pixel.
QPoint pixels(double x, double y) { return {twipsToPixels(x), twipsToPixels(y)}; }

// A shape of the layout: an outline with a transparent inside.
class Outline : public QWidget {
public:
    Outline(const QRect& r, const QColor& colour, int width, QWidget* parent)
        : QWidget(parent), colour_(colour), width_(width) {
        setGeometry(r);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The pen is inset by half its width so the whole stroke stays inside the widget; the
        // extra -1 keeps the right and bottom edges on the widget's last pixel column and row.
        const int in = width_ / 2;
        p.drawRect(rect().adjusted(in, in, -in - 1, -in - 1));
    }

private:
    QColor colour_;
    int width_;
};

// A slider knob: press, drag and release, with the pointer's place within
// the knob in twips.
class Knob : public QLabel {
public:
    Knob(QWidget* parent, std::function<void(double)> down, std::function<void(double)> drag,
         std::function<void()> up)
        : QLabel(parent), down_(std::move(down)), drag_(std::move(drag)), up_(std::move(up)) {}

protected:
    // Qt reports pixels within the knob; times 15 gives twips, the unit the slider rules work in.
    void mousePressEvent(QMouseEvent* e) override { down_(e->position().x() * 15.0); }
    void mouseMoveEvent(QMouseEvent* e) override { drag_(e->position().x() * 15.0); }
    void mouseReleaseEvent(QMouseEvent*) override { up_(); }

private:
    std::function<void(double)> down_, drag_;
    std::function<void()> up_;
};

// When the picture cannot be loaded, a plain filled pixmap of the given size keeps the layout's
// size and look.
QPixmap pictureOr(const char* file, const QSize& size, const QColor& fill) {
    QPixmap pm = loadPicture(QString::fromLatin1(file));
    if (!pm.isNull()) return pm;
    pm = QPixmap(size);
    pm.fill(fill);
    return pm;
}

QLabel* crestBox(const QRect& r, QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("background: transparent;");
    return l;
}

constexpr int kBarStepTwips = 64;  // progress per loaded picture

}  // namespace

Game::Game(QWidget* parent)
    : Screen("Game", parent),
      vars_(matchScreenVars()),
      self_(this),
      Timer4([this] {
          // A tick the flow refuses (clock standing, or the last minute not yet taken by next())
          // changes nothing on screen.
          if (!flow_ || !flow_->tick()) return;
          Label1_->setText(qs(flow_->minuteCaption()));
          minuteTicked_ = true;
          // Ends the waitUntil in Spielverlauf, which waits for minuteTicked_.
          wakeWaiters();
      }),
      Timer6([this] {
          if (game().Sound == 1) play(MatchSound::Crowd);
          // An interval of 0 is how this screen stands a timer, so the crowd plays once for each
          // arming in Spielstart.
          Timer6.setInterval(0);
      }) {
    // The match screen draws no panel: its activation starts the match.
    setHasPanel(false);
    // Lets mouseMoveEvent fire without a pressed button, so hovering back over the screen resets
    // the button pictures.
    setMouseTracking(true);

    QLabel* t = setTitle(QString());
    t->setGeometry(twRect(765, 240, 9000, 255));
    t->setFont(verdana(9, true, false));
    Label1_ = addLabel(QString(), twRect(120, 240, 615, 255), verdana(9, true, false), Qt::AlignRight | Qt::AlignTop);
    Label1_->setObjectName("Label1");
    Label11_ = addLabel(QString::fromUtf8("(Verlängerung)"), twRect(720, 440, 2400, 225), verdana(8.25, false, false));
    Label11_->setObjectName("Label11");
    Label11_->hide();

    // The career striker's frame lies under the pitch; only its rim shows.
    Shape2_ = new Outline(twRect(675, 780, 9225, 5265), Qt::yellow, 5, this);
    Shape2_->setObjectName("Shape2");
    Shape2_->hide();
    picFeld_ = new Pitch(twRect(720, 840, 9135, 5175), this);
    picFeld_->setObjectName("picFeld");
    Picture5_[0] = crestBox(twRect(240, 240, 750, 750), picFeld_, "Picture5_0");
    Picture5_[1] = crestBox(twRect(8145, 240, 750, 750), picFeld_, "Picture5_1");

    Picture11_ = new QWidget(picFeld_);
    Picture11_->setObjectName("Picture11");
    Picture11_->setGeometry(twRect(0, 4920, 9060, 315));
    Picture11_->setAutoFillBackground(true);
    Picture11_->setStyleSheet("background: rgb(0, 64, 0);");
    const QFont statusFont = verdana(9.75);
    Label10_ = new QLabel(Picture11_);
    Label10_->setObjectName("Label10");
    // Label10_ sits one pixel right and down of labStatus_ and gets the same text in setStatus,
    // drawing a black shadow under the yellow status text.
    Label10_->setGeometry(QRect(QPoint(tw(120) + 1, 1), QSize(Picture11_->width() - tw(120), Picture11_->height())));
    Label10_->setFont(statusFont);
    Label10_->setStyleSheet("color: black; background: transparent;");
    labStatus_ = new QLabel(Picture11_);
    labStatus_->setObjectName("labStatus");
    labStatus_->setGeometry(QRect(QPoint(tw(120), 0), Label10_->size()));
    labStatus_->setFont(statusFont);
    labStatus_->setStyleSheet("color: yellow; background: transparent;");

    buildLoadingPanel();

    Picture6_ = new QLabel(this);
    Picture6_->setObjectName("Picture6");
    Picture6_->setGeometry(twRect(4320, 6000, 1980, 180));
    Picture6_->setStyleSheet("background: red;");
    Picture6_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture6_->setPixmap(pictureOr("_gif/kraftbalken.gif", QSize(132, 12), Qt::red));
    Picture6_->hide();

    new Outline(twRect(4320, 6240, 1935, 375), Qt::black, 1, this);
    // Buttons 0 and 2 share one place. ChanceTeam hides "Schiessen" before Spielverlauf shows
    // "weiter", so the two never show together.
    for (int i : {0, 2}) addButton(i, 4320, 6240, i == 0 ? "weiter" : "Schiessen")->hide();
    // The end-of-match "weiter" that leads to the result screen.
    addButton(1, 8400, 6960, "weiter")->hide();
    // "Schiessen" shows only while a scene runs. Its press fixes the aim;
    // the release, which follows, stops the power bar.
    button(2)->setPressAction([this](int) {
        if (scene_) scene_->pressShoot();
    });
    // The "X" end button stays hidden; "_" minimises the main window.
    addEndButton(3, 9480, kTitleY, "X")->hide();
    addEndButton(4, 9960, kTitleY, "_");

    buildSlider(kLevel, 3120, "Spiellevel:", 4080);
    buildSlider(kSpeed, 5520, "Spielgeschw.:", 6840);
    sliders_[kSpeed].track->setMouseTracking(true);
    // Mouse moves over the speed track reach eventFilter, which resets the button pictures as
    // moves over the screen do.
    sliders_[kSpeed].track->installEventFilter(this);
}

Game::~Game() = default;

void Game::buildLoadingPanel() {
    // Same geometry as the pitch; Spielstart moves it onto the pitch and raises it while the
    // frames load.
    Picture1_ = new Pitch(picFeld_->geometry(), this);
    Picture1_->setObjectName("Picture1");
    Picture1_->hide();
    const QFont f = arial(14.25);
    Label3_ = new QLabel(Picture1_);
    Label6_ = new QLabel(Picture1_);
    const struct {
        QLabel* l;
        int left, top;
        const char* name;
        const char* colour;
    } captions[] = {{Label3_, 1460, 3500, "Label3", "black"}, {Label6_, 1440, 3480, "Label6", "white"}};
    for (const auto& c : captions) {
        c.l->setObjectName(c.name);
        c.l->setGeometry(twRect(c.left, c.top, 7200, 375));
        c.l->setFont(f);
        c.l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.colour));
    }
    auto* shape3 = new QWidget(Picture1_);
    shape3->setGeometry(twRect(1540, 3990, 6060, 185));
    shape3->setStyleSheet("background: rgb(0, 40, 0); border: 1px solid black;");
    Picture2_ = new QWidget(Picture1_);
    Picture2_->setObjectName("Picture2_0");
    // Starts at width 0; Spielstart widens it by kBarStepTwips for each loaded frame file.
    Picture2_->setGeometry(twRect(1560, 4000, 0, 165));
    Picture2_->setAutoFillBackground(true);
    Picture2_->setStyleSheet("background: rgb(255, 210, 0);");
    // Crests 2 and 3 mirror 0 and 1 on the loading panel; Load gives even indices side 1's crest
    // and odd ones side 2's.
    Picture5_[2] = crestBox(twRect(1080, 2400, 750, 750), Picture1_, "Picture5_2");
    Picture5_[3] = crestBox(twRect(7320, 2400, 750, 750), Picture1_, "Picture5_3");
}

void Game::buildSlider(int which, int left, const QString& caption, int valueLeft) {
    Slider& s = sliders_[which];
    addLabel(caption, twRect(left, 6750, 1500, 225), verdana(8.25, false, false))
        ->setObjectName(which == kLevel ? "Label9" : "Label2");
    s.value = addLabel(QString(), twRect(valueLeft, 6750, 600, 225), verdana(8.25, false, false));
    s.value->setObjectName(which == kLevel ? "Label7" : "Label8");
    s.track = addLabel(QString(), twRect(left, 6960, 1950, 375), verdana(8.25));
    s.track->setObjectName(which == kLevel ? "Picture9" : "Picture7");
    s.track->setPixmap(pictureOr("_gif/regler_bahn.gif", QSize(130, 25), QColor(0x90, 0x90, 0x90)));
    // Each knob's callbacks carry its slider's index, so one set of handlers serves both sliders.
    s.knob = new Knob(
        s.track, [this, which](double x) { knobPressed(which, x); }, [this, which](double x) { knobMoved(which, x); },
        [this, which] { knobReleased(which); });
    s.knob->setObjectName(which == kLevel ? "Picture10" : "Picture8");
    s.knob->setPixmap(pictureOr("_gif/regler_knopf.gif", QSize(10, 19), QColor(0x30, 0x30, 0x30)));
    s.knob->resize(tw(150), tw(285));
}

// ---- load and activation ----

void Game::Load() {
    GameState& g = game();
    // Must run first: the crests, the slider values and the match read what it decides.
    setUpMatch(g, vars_);
    for (int i = 0; i < 4; ++i) {
        const Spielteam& side = g.AktuellesSpiel[i % 2 == 0 ? 1 : 2];
        Picture5_[i]->setPixmap(loadPicture(qs(crestFile(side.Wappen))));
    }
    // The knobs show the current settings; the value labels are what knobReleased writes back.
    placeKnob(kSpeed, speedKnobLeft(g.Performance));
    sliders_[kSpeed].value->setText(QString::number(g.Performance));
    placeKnob(kLevel, levelKnobLeft(g.Level));
    sliders_[kLevel].value->setText(QString::number(g.Level));
    pictures_.loadPitch();
    pictures_.clear(picFeld_->canvas());
}

void Game::Activate() {
    // The match starts once per opening of the screen. The screen is
    // activated again whenever a screen opened over it closes (help over a
    // running match, or the tactic screen closing beneath it once the match
    // is over); that must not start a second match inside the first.
    if (started_) return;
    // Set before anything can yield, so an activation arriving during a yield returns at once.
    started_ = true;
    if (game().Simulation == 1) {
        Simulieren(game(), vars_);
        toResult();
        return;
    }
    Spielstart();
}

void Game::toResult() {
    Media& m = Media::players();
    // Stops the three sound-effect players so no match sound carries over into the result screen.
    for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3}) m.stop(p);
    ScreenStack& stack = ScreenStack::instance();
    // The match screen closes before the result screen opens, so the result screen never stacks on
    // it.
    stack.close(this);
    stack.show<Ergebnis>();
}

// self_ goes null once the screen is destroyed, and Clock::stopping() reports the program ending;
// either way, every wait loop must stop touching the screen.
bool Game::gone() const { return !self_ || Clock::stopping(); }

// ---- the watched match ----

void Game::Spielstart() {
    GameState& g = game();
    Label1_->hide();
    // Qualified, because the member of the same name hides the free function.
    const MatchStart start = frb::Spielstart(g, vars_);
    Label3_->setText(qs(start.caption));
    Label6_->setText(qs(start.caption));
    stand_[0] = KeyedPicture::load(qs(standFile(start.kit1)), MatchPictures::kFigureKey);
    stand_[1] = KeyedPicture::load(qs(standFile(start.kit2)), MatchPictures::kFigureKey);
    // Empties the progress bar, which may still show a previous load.
    Picture2_->resize(0, Picture2_->height());
    Picture1_->move(picFeld_->pos());
    Picture1_->show();
    Picture1_->raise();
    Media::players().stop(Media::MediaPlayer10);
    setStatus(QString());
    title()->setText(qs(sidesCaption(g)));
    // Lets the loading panel draw before the pictures load; the screen may be gone after this.
    Clock::yield();
    if (gone()) return;

    // The loading panel: the pitch with both sides' figures on it.
    pictures_.clear(Picture1_->canvas());
    {
        QPainter p(&Picture1_->canvas());
        const QSize size = stand_[0].size();
        drawKeyed(p, pixels(1920, 1320), size, stand_[0]);
        drawKeyed(p, pixels(5760, 1320), size, stand_[1]);
    }
    Picture1_->update();
    if (start.playStartSound) play(MatchSound::Start);
    // The crowd sound follows kCrowdDelayMs after the start; Timer6 plays it once.
    Timer6.setInterval(MatchFlow::kCrowdDelayMs);

    for (int i = 0; i < MatchPictures::kFrameFiles; ++i) {
        pictures_.loadFrame(i, start.kit1, start.kit2);
        // After frame file i the bar is (i + 1) × 64 twips wide, e.g. 3 files give 192 twips.
        Picture2_->resize(tw((i + 1) * kBarStepTwips), Picture2_->height());
        Clock::yield();
        if (gone()) return;
    }
    Picture1_->hide();
    Label1_->setText(qs(blankLed(g.Spielminute)));
    Label1_->show();
    title()->setText(qs(start.title));
    Spielverlauf();
}

void Game::Spielverlauf() {
    // A fresh flow for each match; its state must not carry over from an earlier opening.
    flow_ = std::make_unique<MatchFlow>(game(), vars_);
    flow_->kickOff();
    // Right after kickOff the flow is Running, so the interval is not 0 and the clock starts.
    Timer4.setInterval(flow_->clockIntervalMs());
    Picture5_[0]->hide();
    Picture5_[1]->hide();
    Clock::yield();
    if (gone()) return;
    // The fixed kick-off pause before the first minute is processed.
    Clock::sleepMs(MatchFlow::kKickOffPauseMs);
    if (gone()) return;

    for (;;) {
        const FlowEvent e = flow_->next();
        // Once shown, "(Verlängerung)" stays for the rest of the match.
        if (e.extraTimeBegan) Label11_->show();
        if (e.kind == FlowEvent::Kind::Ended) break;
        if (e.kind == FlowEvent::Kind::Wait) {
            // The clock stands after a chance; it starts afresh once the
            // minute's chances are all played.
            if (Timer4.interval() == 0) Timer4.setInterval(flow_->clockIntervalMs());
            // Cleared before waiting, so only a tick that comes after this point ends the wait.
            minuteTicked_ = false;
            waitUntil([this] { return gone() || minuteTicked_; });
            if (gone()) return;
            continue;
        }
        setStatus(qs(e.status));
        // The clock stands for the whole chance; the next Wait restarts it.
        Timer4.setInterval(0);
        ChanceTeam(e.side);
        if (gone()) return;
        ImageButton* weiter = button(0);
        weiter->show();
        weiter->moveRule(QPoint(0, 0));
        // buttonReleased hides button 0 and wakes the waiters, which ends this wait.
        waitUntil([this] { return gone() || button(0)->isHidden(); });
        if (gone()) return;
        // Clears the chance's drawing from the pitch before the clock goes on.
        DrawStart();
        Picture6_->hide();
        setStatus(QString());
    }
    // After the final whistle the clock stands for good, and only the end-of-match "weiter" is
    // left.
    Timer4.setInterval(0);
    button(1)->show();
}

void Game::ChanceTeam(int side) {
    ChanceScene scene(game(), vars_, side);
    // The buttons reach the scene only while it runs.
    scene_ = &scene;
    // The scene lives on this stack frame; the destructor clears scene_ on every return, early
    // ones included, so the buttons never reach a dead scene. The QPointer skips this when the
    // screen itself is already gone.
    struct Done {
        QPointer<Game> game;
        ~Done() {
            if (game) game->scene_ = nullptr;
        }
    } done{self_};
    scene.open();
    showFrame(scene.openingFrame(), side);
    Clock::yield();
    if (gone()) return;
    Shape2_->setVisible(scene.careerFrameShown());
    repaintStatus();
    if (gone()) return;
    Clock::sleepMs(scene.pauseMs());
    if (gone()) return;
    // The user aims and shoots; otherwise the computer's shot is set before the shot frames play.
    if (scene.userPlays()) {
        aim(scene);
        if (gone()) return;
    } else {
        scene.computerShot();
    }
    shoot(scene);
    if (gone()) return;
    // The last shown frame, or a default one if shoot produced none, is kept in scenes_ with the
    // side and shooter.
    const ShotFrame last = shotFrame_.value_or(ShotFrame{});
    shotFrame_.reset();
    button(2)->hide();
    Shape2_->hide();
    repaintStatus();
    if (gone()) return;
    scene.finish();
    title()->setText(qs(matchTitle(game())));
    scenes_.push_back({side, scene.shooter(), last});
}

void Game::aim(ChanceScene& scene) {
    scene.beginAim();
    ImageButton* schiessen = button(2);
    schiessen->showPicture(schiessen->normalPicture());
    schiessen->show();
    Clock::yield();
    if (gone()) return;
    auto crosshair = [&] { picFeld_->setCrosshair(&pictures_.crosshair(), pixels(scene.crosshairX(), scene.crosshairY())); };
    crosshair();
    pacer_.restart();
    // pacer_ spreads the aim steps out by aimStepYields yields each, counted from the restart just
    // above.
    while (scene.aiming()) {
        scene.aimStep();
        crosshair();
        pacer_.wait(scene.aimStepYields());
        if (gone()) return;
    }
    scene.fixAim();
    // The crosshair goes once the aim is fixed; the power bar starts empty and grows with the shot
    // frames.
    picFeld_->setCrosshair(nullptr);
    Picture6_->resize(0, Picture6_->height());
    Picture6_->show();
}

void Game::shoot(ChanceScene& scene) {
    pacer_.restart();
    while (!scene.shotOver()) {
        const ShotFrame fr = scene.nextFrame();
        showFrame(fr, scene.side());
        // Kept so ChanceTeam can record the frame the shot ended on.
        shotFrame_ = fr;
        play(fr.sound);
        // powerBarWidth is in twips, converted here to pixels.
        if (fr.powerBarVisible) Picture6_->resize(tw(static_cast<int>(fr.powerBarWidth)), Picture6_->height());
        pacer_.wait(fr.yieldUnits);
        if (gone()) return;
    }
}

void Game::showFrame(const ShotFrame& fr, int side) {
    pictures_.drawFrame(picFeld_->canvas(), fr, side);
    picFeld_->update();
}

void Game::DrawStart() {
    pictures_.clear(picFeld_->canvas());
    picFeld_->update();
    Picture5_[0]->hide();
    Picture5_[1]->hide();
    Clock::yield();
}

void Game::setStatus(const QString& text) {
    labStatus_->setText(text);
    // Both labels get the same text; the black one lies under the yellow one as a shadow.
    Label10_->setText(labStatus_->text());
}

void Game::repaintStatus() {
    // Brings the status bar back over whatever the scene drew.
    Picture11_->hide();
    Clock::yield();
    if (gone()) return;
    Picture11_->show();
    Clock::yield();
}

void Game::play(MatchSound s) {
    if (s == MatchSound::None) return;
    Media& m = Media::players();
    // soundPlayer counts players from 1, Media's indices from 0.
    const int player = soundPlayer(s) - 1;  // players 1..3 are Media's first three
    m.setFile(player, soundFile(s));
    m.play(player);
}

// ---- buttons ----

void Game::buttonReleased(int index) {
    switch (index) {
    case 0:
        button(0)->hide();
        // The hidden button is what Spielverlauf's waitUntil waits for.
        wakeWaiters();
        break;
    case 1:
        // Restarts the music that Spielstart stopped, as the match screen is left.
        if (game().Music == 1) Media::players().play(Media::MediaPlayer10);
        toResult();
        break;
    case 2:
        // The release stops the power bar; "Schiessen" then hides for the rest of the shot.
        if (scene_) scene_->releaseShoot();
        button(2)->hide();
        break;
    default: break;
    }
}

void Game::endButtonReleased(int index) {
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

void Game::normalButtonPictures() {
    // Only buttons showing another picture are changed, as this runs on every mouse move.
    for (int i = 0; i <= 2; ++i)
        if (ImageButton* b = button(i); b->shownPicture() != b->normalPicture()) b->showPicture(b->normalPicture());
}

void Game::mouseMoveEvent(QMouseEvent*) { normalButtonPictures(); }

bool Game::eventFilter(QObject* watched, QEvent* e) {
    if (watched == sliders_[kSpeed].track && e->type() == QEvent::MouseMove) normalButtonPictures();
    return Screen::eventFilter(watched, e);
}

// ---- sliders ----

void Game::placeKnob(int which, double left) {
    Slider& s = sliders_[which];
    s.left = left;
    // Only the left edge moves; the knob always sits 50 twips below the track's top.
    s.knob->move(twipsToPixels(left), tw(50));
}

void Game::knobPressed(int, double xTwips) {
    vars_.ReglerZiehen = kTrue;
    // The press point within the knob, rounded to whole twips; knobMoved measures the drag from
    // it.
    vars_.ReglerStartX = static_cast<int>(roundHalfEven(xTwips));
}

void Game::knobMoved(int which, double xTwips) {
    if (vars_.ReglerZiehen == kFalse) return;
    Slider& s = sliders_[which];
    // The knob follows the pointer, so the pointer keeps its press point within the knob. Example:
    // left edge 600 twips, pressed at 75; a move reported at 120 gives a left edge of 645, and the
    // pointer sits at 75 within the moved knob again.
    const double left = s.left + xTwips - vars_.ReglerStartX;
    // A move that would leave the track is ignored, and the knob stays where it was.
    if (!knobDragAllowed(left)) return;
    placeKnob(which, left);
    s.value->setText(QString::number(which == kSpeed ? speedFromKnob(left) : levelFromKnob(left)));
}

void Game::knobReleased(int which) {
    vars_.ReglerZiehen = kFalse;
    // The setting is what the value label shows: a click without a drag
    // sets it again unchanged.
    const auto value = static_cast<Int16>(sliders_[which].value->text().toInt());
    if (which == kSpeed)
        game().Performance = value;
    else
        game().Level = value;
}

}  // namespace frb
