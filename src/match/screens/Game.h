#pragma once
// The match screen. Its first activation plays the match: computed at once
// when Simulation is 1, otherwise watched minute by minute, every chance a
// small scene on the pitch in which the user aims his side's shots. The
// rules come from Match.h, MatchFlow.h and ChanceScene.h; this screen only
// draws what they decide and passes the clicks on.
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include "match/ChanceScene.h"
#include "match/MatchFlow.h"
#include "match/screens/Pitch.h"
#include "platform/Clock.h"
#include "platform/Screen.h"

namespace frb {

class Game : public Screen {
    Q_OBJECT
public:
    // Real time that one counted yield of the aiming and of the shot frames
    // costs. At the shipped speed (Performance 10) a frame is 5001 yields,
    // 70 ms, so a shot needs about a second from the kick to its outcome,
    // and an aiming step is 1001 yields, 14 ms.
    static constexpr double kYieldMicros = 14;

    explicit Game(QWidget* parent);
    ~Game() override;

    // What a finished chance scene showed: its side, its shooter and the
    // last frame drawn on the pitch.
    struct SceneShown {
        int side = 0;
        int shooter = 0;
        ShotFrame last;
    };
    const std::vector<SceneShown>& scenesShown() const { return scenes_; }
    // The frame on the pitch now, while a shot is running.
    std::optional<ShotFrame> shotFrame() const { return shotFrame_; }
    Pitch* pitch() const { return picFeld_; }

protected:
    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;
    void mouseMoveEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Slider {
        QLabel* track = nullptr;
        QLabel* knob = nullptr;
        QLabel* value = nullptr;
        double left = 0;  // twips within the track
    };
    enum { kLevel = 0, kSpeed = 1 };

    void buildLoadingPanel();
    void buildSlider(int which, int left, const QString& title, int valueLeft);

    // The watched match.
    void Spielstart();
    void Spielverlauf();
    void ChanceTeam(int side);
    void DrawStart();
    void aim(ChanceScene& scene);
    void shoot(ChanceScene& scene);
    void showFrame(const ShotFrame& fr, int side);
    void setStatus(const QString& text);
    void repaintStatus();
    void play(MatchSound s);
    // Every wait of the match ends when the program stops or the screen goes.
    bool gone() const;

    void placeKnob(int which, double left);
    void knobPressed(int which, double xTwips);
    void knobMoved(int which, double xTwips);
    void knobReleased(int which);
    void normalButtonPictures();

    // Stops the match's players, closes the screen and shows the result.
    void toResult();

    MatchScreenVars& vars_;
    QPointer<Game> self_;
    bool started_ = false;
    bool minuteTicked_ = false;
    std::unique_ptr<MatchFlow> flow_;
    ChanceScene* scene_ = nullptr;
    std::optional<ShotFrame> shotFrame_;
    std::vector<SceneShown> scenes_;
    ClockTimer Timer4;
    ClockTimer Timer6;
    Pacer pacer_{kYieldMicros};

    MatchPictures pictures_;
    KeyedPicture stand_[2];  // Picture3(1) side 1, Picture3(0) side 2

    Pitch* picFeld_ = nullptr;
    Pitch* Picture1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLabel* Label11_ = nullptr;
    QLabel* labStatus_ = nullptr;
    QLabel* Label10_ = nullptr;
    QWidget* Picture11_ = nullptr;
    QWidget* Picture2_ = nullptr;
    QLabel* Picture5_[4] = {};
    QLabel* Picture6_ = nullptr;
    QWidget* Shape2_ = nullptr;
    Slider sliders_[2];
};

}  // namespace frb
