/*
 * Builds the system-settings page: an alpha slider and a colour button for the panel, tick boxes
 * for sounds, music, boss key, quit question and update check, and volume buttons for the music
 * player. Each control writes to GameState or to the media player at once. After each toggle,
 * showTicks redraws the ticks from the stored values, and the panel is repainted when its alpha or
 * colour changes. Load places the knob and the ticks, and Activate writes the volume figure. leave
 * stores the volume and asks SettingsPageLeave before the page closes or switches to the game
 * page.
 */
#include "editor/screens/Einstellungen1.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

#include "editor/SettingsRules.h"
#include "editor/screens/Einstellungen.h"
#include "editor/screens/SettingsWidgets.h"
#include "platform/Clock.h"
#include "platform/ColourChooser.h"
#include "platform/Media.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Form2.h"
#include "shell/screens/Programm.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

using einstellungen::SliderKind;

namespace {
// Tick boxes are ticked through endButton() and report through endButtonReleased, so they share
// this index space with the end buttons, and every value must stay distinct.
enum EndButtons {
    kX = 0,
    kSound = 1,
    kMusic = 2,
    kLeiser = 3,
    kLauter = 4,
    kAutoupdate = 5,
    kBosstaste = 6,
    kMinimise = 7,
    kTWSteuerung = 8,
    kFarbe = 11
};
enum Buttons { kUebernehmen = 0, kSpiel = 1 };

QFont labelFont() { return verdana(8.25, true, false); }
}  // namespace

Einstellungen1::Einstellungen1(QWidget* parent) : Screen("Einstellungen1", parent) {
    setTitle(QString::fromUtf8("Einstellungen: System"));
    addEndButton(kMinimise, kMinimiseX, kTitleY, "_");
    addEndButton(kX, kCloseX, kTitleY, "X");

    auto label = [this](const char* text, int left, int top, int width, const char* name,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        QLabel* l = addLabel(QString::fromUtf8(text), twRect(left, top, width, 255), labelFont(), align);
        l->setObjectName(name);
        return l;
    };
    label("Alpha-Blending:", 600, 1320, 1650, "Label2");
    label1_ = label("", 2280, 1320, 800, "Label1");
    label("dunkel", 840, 1680, 1000, "Label3");
    // Right-aligned: ends at the bar's right end.
    label("hell", 3150 - 1000, 1680, 1000, "Label4", Qt::AlignRight | Qt::AlignTop);
    picLeiste1_ = new KnobSlider(SliderKind::Alpha, 1200, 1920, this);
    picLeiste1_->setObjectName("picLeiste1");
    picLeiste1_->knob()->setObjectName("picSchieber1");
    KnobSlider* s = picLeiste1_;
    QLabel* value = label1_;
    // Dragging only updates the figure; AlphaBlending is written and the panel repainted on
    // release.
    s->onMoved = [s, value] { value->setText(QString::number(s->value())); };
    s->onReleased = [this, value] {
        // The figure is clamped into the byte's range; for example, 300 would store 255.
        // Repainting then shows the new translucency at once.
        game().AlphaBlending = static_cast<std::uint8_t>(std::clamp(std::lround(value->text().toDouble()), 0L, 255L));
        repaintPanel();
    };
    addEndButton(kFarbe, 3600, 1920, "C");

    struct Box {
        int index, left, top;
        const char* caption;
        int width, lines;
    };
    // lines sets the caption's height at 255 twips per line and turns on word wrap, so the
    // two-line captions get 510 twips and wrap inside their width.
    const Box boxes[] = {
        {kBosstaste, 720, 3240, "Bosstaste aktiv          (rechte Maustaste)", 2600, 2},
        {kAutoupdate, 720, 4560, "Automatisch beim Start auf Update prüfen", 3000, 2},
        {kTWSteuerung, 5400, 1920, "Nachfrage bei Beenden durch \"X\"", 4000, 1},
        {kSound, 5400, 3240, "Spielesounds", 3000, 1},
        {kMusic, 5400, 4560, "Musik", 3000, 1},
    };
    for (const Box& b : boxes) {
        ImageButton* box = addCheckBox(b.index, b.left, b.top, false);
        // The caption starts 480 twips right of its box and 60 lower, and clicking it acts on the
        // box while the box is enabled.
        auto* c = new TickCaption(QString::fromUtf8(b.caption), box,
                                  twRect(b.left + 480, b.top + 60, b.width, 255 * b.lines), this);
        c->setWordWrap(b.lines > 1);
        c->setObjectName(QStringLiteral("Label5_%1").arg(b.index));
    }

    label("Volume:", 6000, 5040, 950, "Label10")->setFont(verdana(9.75, true, false));
    label11_ = label("", 6960, 5040, 1800, "Label11");
    label11_->setFont(verdana(9.75, true, false));
    addEndButton(kLeiser, 6960, 5400, "-");
    addEndButton(kLauter, 7440, 5400, "+");

    addButton(kSpiel, 4320, 6960, "Spieleinst.");
    addButton(kUebernehmen, 8400, 6960, QString::fromUtf8("übernehmen"));
}

void Einstellungen1::Load() {
    const GameState& g = game();
    // The label shows the placed value rather than the stored byte, so a release without any move
    // writes that placed value.
    const int alpha = einstellungen::placedValue(SliderKind::Alpha, g.AlphaBlending);
    picLeiste1_->place(einstellungen::knobLeft(SliderKind::Alpha, alpha));
    label1_->setText(QString::number(alpha));
    showTicks();
}

void Einstellungen1::showTicks() {
    // 0 hides a tick; any other value shows it.
    const GameState& g = game();
    const std::pair<int, Int16> ticks[] = {{kSound, g.Sound},         {kTWSteuerung, g.TWSteuerung}, {kMusic, g.Music},
                                           {kBosstaste, g.Bosstaste}, {kAutoupdate, g.Autoupdate}};
    for (auto [index, value] : ticks) endButton(index)->setTicked(value != 0);
}

// The figure is read from the music player on every activation, not once in Load.
void Einstellungen1::Activate() { writeVolumeFigure(); }

void Einstellungen1::writeVolumeFigure() {
    label11_->setText(
        QString::fromStdString(einstellungen::volumeFigure(Media::players().volume(Media::MediaPlayer10))));
}

void Einstellungen1::repaintPanel() {
    drawPanel();
    // The knob and the ticks are widgets of their own and paint over the new panel.
    Clock::yield();
}

bool Einstellungen1::leave() {
    // The player's volume is copied first, so the settings that mayLeave writes carry the level
    // set with "-" and "+".
    game().Volume = Media::players().volume(Media::MediaPlayer10);
    return leave_.mayLeave();
}

void Einstellungen1::buttonReleased(int index) {
    if (index != kUebernehmen && index != kSpiel) return;
    // If the screen is deleted while leave runs, self reads null and nothing more is done to it.
    QPointer<Einstellungen1> self(this);
    const bool go = leave();
    if (!self || !go) return;
    ScreenStack& stack = ScreenStack::instance();
    // The game page is opened first, and only then is this page closed.
    if (index == kSpiel) stack.show<Einstellungen>();
    stack.close(this);
}

void Einstellungen1::endButtonReleased(int index) {
    GameState& g = game();
    Media& m = Media::players();
    switch (index) {
    case kX: SpielBeenden(); break;
    case kMinimise: minimiseMain(); break;
    case kSound: einstellungen::toggle(g.Sound); break;
    case kTWSteuerung: einstellungen::toggle(g.TWSteuerung); break;
    case kAutoupdate: einstellungen::toggle(g.Autoupdate); break;
    case kBosstaste:
        einstellungen::toggle(g.Bosstaste);
        // With a main window present, its timer gets an interval of 10 when Bosstaste is 1 and 0
        // otherwise.
        if (Programm* w = Programm::instance()) w->setTimer1Interval(g.Bosstaste == 1 ? 10 : 0);
        break;
    case kMusic:
        // Starting uses the stored Volume, not the player's current level.
        if (g.Music == 0) {
            g.Music = 1;
            // A file that cannot play turns the music off again at once.
            if (!Form2::startMusic(g.Volume)) g.Music = 0;
        } else {
            g.Music = 0;
            m.stop(Media::MediaPlayer10);
        }
        break;
    case kLeiser:
    case kLauter:
        // volumeStep gives the level one step down or up, or no value; only a value reaches the
        // player and the figure. The handler then returns, since no tick changed.
        if (auto v = einstellungen::volumeStep(m.volume(Media::MediaPlayer10), index == kLeiser ? -1 : +1)) {
            m.setVolume(Media::MediaPlayer10, *v);
            writeVolumeFigure();
        }
        return;
    case kFarbe: {
        // A cancelled chooser leaves rgb empty and is still passed on; the panel is repainted only
        // when takeChosenColour returns true.
        const std::optional<QColor> c = chooseColour(this);
        std::optional<einstellungen::Rgb> rgb;
        if (c) rgb = einstellungen::Rgb{c->red(), c->green(), c->blue()};
        if (einstellungen::takeChosenColour(g, rgb)) repaintPanel();
        return;
    }
    default: return;
    }
    // Reached only by the toggles, the music box, quit and minimise; the ticks are redrawn from
    // GameState.
    showTicks();
}

}  // namespace frb
