/*
 * Builds the game-settings page: three knob sliders for level, real match time and speed, tick
 * boxes for simulation, home advantage and tactics, and a drop-down for the chance count. Each
 * control writes its GameState field as soon as it is used, either through a pointer-to-member or
 * through an einstellungen rule. Afterwards redraw reads every tick and enabled state back from
 * gamePageView. Load places the knobs and the chance field from the stored values. Leaving goes
 * through SettingsPageLeave before the page closes or hands over to the system page.
 */
#include "editor/screens/Einstellungen.h"

#include <QListWidget>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "editor/SettingsRules.h"
#include "editor/screens/Einstellungen1.h"
#include "editor/screens/SettingsWidgets.h"
#include "platform/Media.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

using einstellungen::SliderKind;

namespace {
// Tick boxes are reached through endButton() and report through endButtonReleased, so they share
// this index space with the end buttons, and a new value must not clash with either.
enum EndButtons { kX = 3, kMinimise = 4, kSimulation = 5, kHomeAd = 8, kList = 9, kTaktik = 10 };
enum Buttons { kUebernehmen = 0, kSystem = 1 };

QFont labelFont() { return verdana(8.25, true, false); }
// Right-aligned marks end at the bar's right end and grow to the left.
constexpr int kBarRight = 1440 + 1950;
}  // namespace

Einstellungen::Einstellungen(QWidget* parent) : Screen("Einstellungen", parent) {
    setTitle(QString::fromUtf8("Einstellungen: Spiel"));
    addEndButton(kMinimise, kMinimiseX, kTitleY, "_");
    addEndButton(kX, kCloseX, kTitleY, "X");

    // Labels made here grey out when disabled, so redraw only has to switch their enabled flag.
    auto label = [this](const char* text, int left, int top, int width, const char* name,
                        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        QLabel* l = addLabel(QString::fromUtf8(text), twRect(left, top, width, 255), labelFont(), align);
        if (name) l->setObjectName(name);
        setGreyWhenDisabled(l);
        return l;
    };
    // With kBarRight at 3390, the 1200-twip "schwer" label starts at 2190, so with this alignment
    // its text ends exactly at 3390.
    const auto right = Qt::AlignRight | Qt::AlignTop;

    // The three sliders, each with its caption, value label and marks.
    sliderLabels_ = {
        label("Spiellevel:", 1080, 1920, 1400, "Label24"),
        label27_ = label("", 2520, 1920, 800, "Label27"),
        label("leicht", 1200, 2280, 900, "Label25"),
        label("schwer", kBarRight - 1200, 2280, 1200, "Label26", right),
        label("Spielzeit (real):", 1080, 3480, 2000, "Label10"),
        label11_ = label("", 3120, 3480, 800, "Label11"),
        label("15 Sec", 1200, 3840, 800, "Label12"),
        label("1:30 Min", 2040, 3840, 900, "Label13"),
        label("3 Min", kBarRight - 700, 3840, 700, "Label14", right),
        label("Spielgeschwindigkeit:", 1080, 5040, 2700, "Label1"),
        label2_ = label("", 3840, 5040, 800, "Label2"),
        label("schnell", 1080, 5400, 1000, "Label3"),
        label("langsam", kBarRight - 1200, 5400, 1200, "Label4", right),
    };
    // Each knob is a child widget of its own, so it gets its own object name besides the bar's.
    picture5_ = new KnobSlider(SliderKind::Level, 1440, 2520, this);
    picture5_->setObjectName("Picture5");
    picture5_->knob()->setObjectName("Picture6");
    picture3_ = new KnobSlider(SliderKind::MatchTime, 1440, 4080, this);
    picture3_->setObjectName("Picture3");
    picture3_->knob()->setObjectName("Picture4");
    picture1_ = new KnobSlider(SliderKind::Speed, 1440, 5640, this);
    picture1_->setObjectName("Picture1");
    picture1_->knob()->setObjectName("Picture2");
    struct Wire {
        KnobSlider* slider;
        QLabel* value;
        Int16 GameState::*setting;
    };
    // Through the pointer-to-member, one loop wires all three sliders, and each release writes
    // only the field paired with that slider.
    for (Wire w : {Wire{picture5_, label27_, &GameState::Level}, Wire{picture3_, label11_, &GameState::SpielZeitDelay},
                   Wire{picture1_, label2_, &GameState::Performance}}) {
        KnobSlider* s = w.slider;
        QLabel* value = w.value;
        // While dragging, only the figure changes; GameState is written on release, from this
        // label's text.
        s->onMoved = [s, value] { value->setText(QString::number(s->value())); };
        // The setting takes the number the label shows: an unmoved knob
        // writes back what it was placed for.
        s->onReleased = [value, setting = w.setting] {
            game().*setting = static_cast<Int16>(std::lround(value->text().toDouble()));
        };
    }

    // Tick boxes with their captions beside them.
    auto box = [this](int index, int left, int top, const char* caption, int captionLeft, int width) {
        // The box is registered under the end-button index it is given, so its clicks arrive in
        // endButtonReleased. The caption passes its own clicks on to the box while the box is
        // enabled.
        ImageButton* b = addCheckBox(index, left, top, false);
        auto* c = new TickCaption(QString::fromUtf8(caption), b, twRect(captionLeft, top + 60, width, 255), this);
        c->setObjectName(QStringLiteral("Label5_%1").arg(index));
        return c;
    };
    // This caption stays out of boxCaptions_ because redraw never disables the simulation box,
    // only the other two.
    box(kSimulation, 960, 1200, "Spiele simulieren", 1440, 3500);
    boxCaptions_ = {box(kHomeAd, 5400, 1200, "Vorteil für Heimmannschaft", 5880, 4000),
                    box(kTaktik, 5400, 1920, "Spieltaktik auswählbar", 5880, 4000)};

    label("Chancenanzahl:", 5400, 3480, 2500, "Label22")->setFont(verdana(9.75, true, false));
    // The field spans 5400 to 9015 twips, so the arrow button is moved just past it to 9120, and
    // the list opens below at 4560.
    const DropDown d = addDropDown(kList, QRect(5400, 4080, 3615, 375), QRect(5400, 4560, 3615, 1470));
    d.button->move(tw(9120), tw(4080));
    label23_ = d.field;
    label23_->setObjectName("Label23");
    list1_ = d.list;
    list1_->setObjectName("List1");
    for (const std::string& e : einstellungen::chanceEntries()) list1_->addItem(QString::fromStdString(e));
    // chanceChosen discards any row outside 0..5.
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chanceChosen(list1_->row(item)); });

    addButton(kSystem, 4320, 6960, "Systemeinst.");
    addButton(kUebernehmen, 8400, 6960, QString::fromUtf8("übernehmen"));
}

void Einstellungen::Load() {
    GameState& g = game();
    // No old row is left marked; the field alone shows the current count.
    list1_->clearSelection();
    list1_->setCurrentRow(-1);
    // A stored count outside 0..5 is shown at its nearest end without changing ChanceNum; for
    // example, 9 shows row 5.
    const int chance = std::clamp<int>(g.ChanceNum, 0, 5);
    label23_->setText(list1_->item(chance)->text());
    struct Place {
        KnobSlider* slider;
        QLabel* value;
        int stored;
    };
    for (Place p : {Place{picture1_, label2_, g.Performance}, Place{picture5_, label27_, g.Level},
                    Place{picture3_, label11_, g.SpielZeitDelay}}) {
        // placedValue maps the stored setting to a value the knob can stand on, and knobLeft maps
        // that value to a left edge in twips. place also ends any drag under way.
        const int v = einstellungen::placedValue(p.slider->kind(), p.stored);
        p.slider->place(einstellungen::knobLeft(p.slider->kind(), v));
        p.value->setText(QString::number(v));
    }
    // This runs after the knobs are placed and before redraw, so the ticks drawn reflect whatever
    // loadGamePage leaves in the settings.
    einstellungen::loadGamePage(g);
    redraw();
}

void Einstellungen::redraw() {
    // All ticks and enabled states come from one view of the settings, so each handler can finish
    // by calling redraw instead of setting controls itself.
    const einstellungen::GamePageView v = einstellungen::gamePageView(game());
    endButton(kSimulation)->setTicked(v.simulationTicked);
    for (KnobSlider* s : {picture1_, picture3_, picture5_}) s->setEnabled(v.slidersEnabled);
    // The value labels are in sliderLabels_, so they grey along with their bars.
    for (QLabel* l : sliderLabels_) l->setEnabled(v.slidersEnabled);
    endButton(kHomeAd)->setTicked(v.homeAdTicked);
    endButton(kTaktik)->setTicked(v.taktikTicked);
    for (int i : {kHomeAd, kTaktik}) endButton(i)->setEnabled(v.boxesEnabled);
    for (QWidget* c : boxCaptions_) c->setEnabled(v.boxesEnabled);
}

void Einstellungen::chanceChosen(int position) {
    // Rows outside 0..5 are ignored, such as the -1 given for an item that is not in the list.
    if (position < 0 || position > 5) return;
    einstellungen::chooseChanceCount(game(), position);
    label23_->setText(list1_->item(position)->text());
    list1_->hide();
    redraw();
}

void Einstellungen::buttonReleased(int index) {
    GameState& g = game();
    ScreenStack& stack = ScreenStack::instance();
    if (index != kUebernehmen && index != kSystem) return;
    // Only "übernehmen" copies the music player's current volume into Volume before the save;
    // "Systemeinst." leaves the stored volume as it was.
    if (index == kUebernehmen) g.Volume = Media::players().volume(Media::MediaPlayer10);
    // If the screen is deleted while mayLeave runs, self reads null and the handler stops without
    // touching it.
    QPointer<Einstellungen> self(this);
    const bool go = leave_.mayLeave();
    if (!self || !go) return;
    // The system page is opened first, and only then is this page closed.
    if (index == kSystem) stack.show<Einstellungen1>();
    stack.close(this);
}

void Einstellungen::endButtonReleased(int index) {
    GameState& g = game();
    switch (index) {
    case kX: SpielBeenden(); break;
    case kMinimise: minimiseMain(); break;
    case kSimulation: einstellungen::toggleSimulation(g); break;
    case kHomeAd: einstellungen::toggleHomeAd(g); break;
    case kTaktik: einstellungen::toggleSpielTaktik(g); break;
    default: return;
    }
    // Every handled index ends here, quit and minimise included; unknown indices return above
    // without a redraw.
    redraw();
}

}  // namespace frb
