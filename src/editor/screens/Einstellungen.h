#pragma once
// "Einstellungen: Spiel": how matches are played. Every control writes its
// setting at once; leaving the page writes the settings file.
#include <vector>

#include "platform/Screen.h"
#include "shell/screens/SettingsSave.h"

namespace frb {

class KnobSlider;

class Einstellungen : public Screen {
    Q_OBJECT
public:
    explicit Einstellungen(QWidget* parent);

    KnobSlider* speedSlider() const { return picture1_; }
    KnobSlider* matchTimeSlider() const { return picture3_; }
    KnobSlider* levelSlider() const { return picture5_; }
    QListWidget* chanceList() const { return list1_; }

protected:
    void Load() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    // Ticks and enabled states from the settings.
    void redraw();
    void chanceChosen(int position);

    KnobSlider* picture1_;
    KnobSlider* picture3_;
    KnobSlider* picture5_;
    QLabel* label2_;
    QLabel* label11_;
    QLabel* label27_;
    QLabel* label23_;
    QListWidget* list1_;
    // The three bars' labels, greyed with them.
    std::vector<QLabel*> sliderLabels_;
    std::vector<QWidget*> boxCaptions_;
    SettingsPageLeave leave_;
};

}  // namespace frb
