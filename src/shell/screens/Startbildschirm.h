#pragma once
// The start screen: reads the settings once and the team file on every
// activation, shows the version, starts the music, and leads on.
#include <string>

#include "platform/Screen.h"
#include "state/GameState.h"

namespace frb {

class Startbildschirm : public Screen {
    Q_OBJECT
public:
    static constexpr int kMajor = 2, kMinor = 0, kBuild = 134;
    static QString versionLine();
    // The address the home page link opens.
    static const char* homePage();

    explicit Startbildschirm(QWidget* parent);

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void startMusic();
    // False (after the message, ending the program) when another copy of
    // the game runs on this data folder.
    bool onlyCopy();
    // Reads teams.txt, or the delivered teamsorg.txt in its place, telling
    // the user; false (after the message, ending the program) when neither can be used.
    bool teamsLesen(GameState& g);
    QLabel* label1_;
    QLabel* label7_;
    // The team-file complaint last shown: closing the box activates this
    // screen again, which must not ask the same thing over and over.
    std::string shownError_;
    // This copy was refused: the box's closing must not ask again.
    bool refused_ = false;
};

}  // namespace frb
