#pragma once
// The rules of the two settings pages: slider arithmetic in twips, the ties
// between the chance count and the two boxes it locks, the music volume
// steps, and the panel colour as the settings file keeps it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "state/GameState.h"

namespace frb::einstellungen {

// ---- Sliders ----
// A bar 1950 x 375 twips holding a knob 150 twips wide; the knob's left edge
// within the bar encodes the value.
constexpr double kBarWidth = 1950;
constexpr double kKnobWidth = 150;
// Drag limits: a candidate left edge must lie strictly between the two.
constexpr double kDragMin = 50;
constexpr double kDragMax = kBarWidth - 50 - kKnobWidth;  // 1750

enum class SliderKind { Speed, Level, MatchTime, Alpha };

// The setting's range on its slider.
int sliderMin(SliderKind k);
int sliderMax(SliderKind k);
// Knob left edge for a value. Level and match time keep whole twips, speed
// and translucency carry their fractions (Performance 50 lies at 1757.5).
// The value is used as given; a screen brings it into range first, so that
// a knob never lands out of reach.
double knobLeft(SliderKind k, int value);
// The value a knob's left edge stands for (the value label's number).
int valueAt(SliderKind k, double left);
// The value a screen places its knob for: in range, so the knob is on its
// bar and can be grabbed. Translucency keeps 0, which still lies on the bar.
int placedValue(SliderKind k, int stored);

// The drag of one knob: press, moves, release.
class SliderDrag {
public:
    explicit SliderDrag(double left = 0) : left_(left) {}
    double left() const { return left_; }
    void place(double left) { left_ = left; }
    bool dragging() const { return dragging_; }

    // Pointer x within the knob, in twips, when the knob is pressed.
    void press(double xInKnob);
    // A move while dragging: the knob follows only while the candidate lies
    // inside the drag limits; past a limit it stays where it was. True when
    // the knob moved.
    bool move(double xInKnob);
    void release() { dragging_ = false; }

private:
    double left_;
    bool dragging_ = false;
    int grab_ = 0;
};

// ---- Game page ----
// The six entries of the chance-count list; an entry's position is ChanceNum.
const std::array<std::string, 6>& chanceEntries();

struct GamePageView {
    bool simulationTicked = false;
    bool slidersEnabled = true;
    bool homeAdTicked = false;
    bool taktikTicked = false;
    bool boxesEnabled = true;  // HomeAd and SpielTaktik with their captions
};
// What the game page shows for the current settings.
GamePageView gamePageView(const GameState& g);
// Loading the page: any non-zero Simulation becomes 1, and a fixed chance
// count turns both boxes off.
void loadGamePage(GameState& g);
void toggleSimulation(GameState& g);
// HomeAd and SpielTaktik: nothing happens while a fixed count locks them.
void toggleHomeAd(GameState& g);
void toggleSpielTaktik(GameState& g);
// A list entry chosen (0..5).
void chooseChanceCount(GameState& g, int position);

// ---- System page ----
constexpr int kVolumeStep = 300;
constexpr int kVolumeMin = -9000;
constexpr int kVolumeMax = 0;
// The player's volume after "-" (direction -1) or "+" (+1); nullopt when
// the step would leave -9000..0, and then nothing changes.
std::optional<int> volumeStep(int volume, int direction);
// The volume figure (v + 9000) / 300 in the sign-blank form.
std::string volumeFigure(int volume);

// A tick of the system page: 0 becomes 1, anything else 0.
void toggle(Int16& setting);

// The panel colour: a red, green, blue triple and AlphaFarbCode (0x00BBGGRR).
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
std::int32_t colourCode(const Rgb& c);
Rgb rgbOf(std::int32_t code);
// The chooser's answer: a colour becomes AlphaFarbCode; a cancelled chooser
// keeps the old one. True when the panel must be drawn again.
bool takeChosenColour(GameState& g, const std::optional<Rgb>& chosen);

}  // namespace frb::einstellungen
