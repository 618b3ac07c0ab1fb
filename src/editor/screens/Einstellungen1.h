#pragma once
// "Einstellungen: System": the panel's translucency and colour, sounds,
// music and its volume, the boss key, the quit question and the update
// check at start. Every control acts at once.
#include "platform/Screen.h"

namespace frb {

class KnobSlider;

class Einstellungen1 : public Screen {
    Q_OBJECT
public:
    explicit Einstellungen1(QWidget* parent);

    KnobSlider* alphaSlider() const { return picLeiste1_; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    // The panel drawn again in the current colour and translucency.
    void repaintPanel();
    void writeVolumeFigure();
    void showTicks();
    // Volume := the music player's volume, then the settings file.
    void leave();

    KnobSlider* picLeiste1_;
    QLabel* label1_;
    QLabel* label11_;
};

}  // namespace frb
