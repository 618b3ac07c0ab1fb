#pragma once
// "Einstellungen: System": the panel's translucency and colour, sounds,
// music and its volume, the boss key, the quit question and the update
// check at start. Every control acts at once.
#include "platform/Screen.h"
#include "shell/screens/SettingsSave.h"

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
    // Volume := the music player's volume, then the settings file; true
    // when the page may close.
    bool leave();

    KnobSlider* picLeiste1_;
    QLabel* label1_;
    QLabel* label11_;
    SettingsPageLeave leave_;
};

}  // namespace frb
