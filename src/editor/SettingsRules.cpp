/*
 * Implements the settings rules as free functions over GameState plus a drag helper. Slider values
 * map to knob left edges in twips and back. SliderDrag keeps the press offset and accepts moves
 * only strictly inside the drag limits. A fixed chance count locks HomeAd and SpielTaktik. Volume
 * moves in steps of 300, and the panel colour packs into one integer.
 */
#include "editor/SettingsRules.h"

#include <algorithm>
#include <cmath>

#include "state/NumberFormat.h"

namespace frb::einstellungen {

int sliderMin(SliderKind k) { return k == SliderKind::Alpha ? 0 : 1; }

int sliderMax(SliderKind k) {
    switch (k) {
    case SliderKind::Speed: return 50;
    case SliderKind::Level: return 4;
    case SliderKind::MatchTime: return 3;
    case SliderKind::Alpha: return 250;
    }
    return 1;
}

double knobLeft(SliderKind k, int v) {
    switch (k) {
    // Example: Speed 50 gives 50 + 17 + 49 * 34.5 = 1757.5, and Level 4 gives 50 + 225 + 3 * 450 =
    // 1625.
    case SliderKind::Speed: return 50 + 17 + (v - 1) * 34.5;
    case SliderKind::Level: return 50 + 225 + (v - 1) * 450;
    case SliderKind::MatchTime: return 50 + 300 + (v - 1) * 600;
    case SliderKind::Alpha: return 50 + 3 + (v - 1) * 6.8;
    }
    return 0;
}

int valueAt(SliderKind k, double left) {
    // Whole parts round down, also below zero: a translucency knob at 46.2
    // stands for 0.
    switch (k) {
    // Speed has no + 1: 1757.5 / 34.5 = 50.9 gives 50, and 67 gives 1. Alpha 250 at 1746.2 gives
    // floor(249.4) + 1 = 250.
    case SliderKind::Speed: return static_cast<int>(std::floor(left / 34.5));
    case SliderKind::Level: return static_cast<int>(std::floor(left / 450)) + 1;
    case SliderKind::MatchTime: return static_cast<int>(std::floor(left / 600)) + 1;
    case SliderKind::Alpha: return static_cast<int>(std::floor((left - 50) / 6.8)) + 1;
    }
    return 0;
}

// Alpha's minimum is 0, so a stored 0 stays 0; Speed 0 is placed as 1.
int placedValue(SliderKind k, int stored) { return std::clamp(stored, sliderMin(k), sliderMax(k)); }

void SliderDrag::press(double xInKnob) {
    dragging_ = true;
    // The offset is kept in whole twips.
    grab_ = static_cast<int>(std::nearbyint(xInKnob));
}

bool SliderDrag::move(double xInKnob) {
    if (!dragging_) return false;
    // For example, with left 500, grab 75 and the pointer now at 90, the candidate is 515. Exactly
    // 50 or 1750 is rejected.
    const double candidate = left_ + xInKnob - grab_;
    if (!(candidate > kDragMin && candidate < kDragMax)) return false;
    left_ = candidate;
    return true;
}

const std::array<std::string, 6>& chanceEntries() {
    static const std::array<std::string, 6> entries = {
        " nach Teamstärke", " 1 Chance pro Team",  " 2 Chancen pro Team",
        " 3 Chancen pro Team", " 4 Chancen pro Team", " 5 Chancen pro Team",
    };
    return entries;
}

GamePageView gamePageView(const GameState& g) {
    GamePageView v;
    v.simulationTicked = g.Simulation != 0;
    v.slidersEnabled = g.Simulation == 0;
    v.boxesEnabled = g.ChanceNum <= 0;
    v.homeAdTicked = g.HomeAd != 0;
    v.taktikTicked = g.SpielTaktik != 0;
    return v;
}

void loadGamePage(GameState& g) {
    // toggleSimulation tests for 1, so a stored 2 would otherwise turn into 1 on the first click
    // instead of 0.
    if (g.Simulation != 0) g.Simulation = 1;
    if (g.ChanceNum > 0) {
        g.HomeAd = 0;
        g.SpielTaktik = 0;
    }
}

void toggleSimulation(GameState& g) { g.Simulation = g.Simulation == 1 ? 0 : 1; }

void toggle(Int16& setting) { setting = setting == 0 ? 1 : 0; }

void toggleHomeAd(GameState& g) {
    if (g.ChanceNum <= 0) toggle(g.HomeAd);
}

void toggleSpielTaktik(GameState& g) {
    if (g.ChanceNum <= 0) toggle(g.SpielTaktik);
}

void chooseChanceCount(GameState& g, int position) {
    // Positions outside 0..5 change nothing; a fixed count 1..5 clears both boxes, as loadGamePage
    // does.
    if (position < 0 || position > 5) return;
    g.ChanceNum = static_cast<Int16>(position);
    if (position > 0) {
        g.HomeAd = 0;
        g.SpielTaktik = 0;
    }
}

std::optional<int> volumeStep(int volume, int direction) {
    // From -300, "+" gives 0; from 0, "+" would give 300 and is refused.
    const int next = volume + (direction < 0 ? -kVolumeStep : kVolumeStep);
    if (next < kVolumeMin || next > kVolumeMax) return std::nullopt;
    return next;
}

// The figure runs from 0 at -9000 to 30 at 0.
std::string volumeFigure(int volume) { return blankLed((volume + 9000) / 300.0); }

std::int32_t colourCode(const Rgb& c) {
    // Each channel is clamped to 0..255; red takes the low byte and blue bits 16..23, so (255,
    // 128, 0) packs to 0x0080FF.
    auto byte = [](int v) { return static_cast<std::int32_t>(std::clamp(v, 0, 255)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16);
}

// Bits above 23 are ignored.
Rgb rgbOf(std::int32_t code) { return Rgb{code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF}; }

bool takeChosenColour(GameState& g, const std::optional<Rgb>& chosen) {
    if (!chosen) return false;
    g.AlphaFarbCode = colourCode(*chosen);
    return true;
}

}  // namespace frb::einstellungen
