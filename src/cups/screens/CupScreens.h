#pragma once
// The screen bases of the three cup competitions: eight rows of ties drawn
// from a cup::View, a plan screen with halves, browsing and "spielen", and a
// results screen that computes its round once, shows winners bold and the
// bracket line, and ends the round with "weiter" and the autosave.
#include <QPixmap>

#include <vector>

#include "cups/CupCommon.h"
#include "platform/Screen.h"
#include "state/GameState.h"

namespace frb {

class CupRowsScreen : public Screen {
    Q_OBJECT
public:
    CupRowsScreen(const QString& name, QWidget* parent);

    // The controls of row i, members i of the screen's label arrays.
    struct Reihe {
        QLabel *labListe1 = nullptr, *labT = nullptr, *labListe2 = nullptr, *labGleich = nullptr,
               *labTor1 = nullptr, *labTS = nullptr, *labTor2 = nullptr;
        QLabel *labListe11 = nullptr, *labListe12 = nullptr, *image1 = nullptr, *image2 = nullptr;  // plan screens
        QLabel* labTor3 = nullptr;  // results screens: the bracket line
    };
    const std::vector<Reihe>& reihen() const { return reihen_; }

    // The mood arrows 1..5 (1 red down .. 5 green up) from data/images.
    static QPixmap moodPicture(int number);

protected:
    enum class Layout { Plan, Results };
    void buildRows(Layout layout);
    // Left edge of the "=" column; the goals and ":" keep their distance to it.
    void setScoreLeft(int left) { scoreLeft_ = left; }
    // The plan screens set one sign between the columns a little larger:
    // "=" on most, "-" on the European cup's.
    enum class LargeSign { Equals, Dash };
    void setLargeSign(LargeSign s) { largeSign_ = s; }
    // Fills the rows and the title from the view; "..." is end button 2 on both.
    void showView(const cup::View& v);

private:
    std::vector<Reihe> reihen_;
    int scoreLeft_ = 8520;
    LargeSign largeSign_ = LargeSign::Equals;
};

class CupPlanScreen : public CupRowsScreen {
    Q_OBJECT
public:
    // The title buttons "<", "_" and "X" carry the indices given.
    CupPlanScreen(const QString& name, QWidget* parent, int backIndex = 5, int minimiseIndex = 4, int closeIndex = 0);
    void NeuAnzeigen();

protected:
    // The competition's rules.
    virtual void laden(GameState& g) = 0;
    virtual cup::View anzeige(GameState& g) = 0;
    virtual void blaettern(GameState& g, int richtung) = 0;
    virtual void haelfte(GameState& g) = 0;
    // True when the user's match is handed over; false opens the results.
    virtual bool spielen(GameState& g) = 0;
    virtual void showResults() = 0;

    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    struct TitleButtons {
        int back, minimise, close;
    } titleButtons_;
};

class CupResultsScreen : public CupRowsScreen {
    Q_OBJECT
public:
    // The title buttons "X" and "_" carry the indices given.
    CupResultsScreen(const QString& name, QWidget* parent, int closeIndex = 0, int minimiseIndex = 4);
    void NeuAnzeigen();

protected:
    virtual void laden(GameState& g) = 0;
    virtual void aktivieren(GameState& g) = 0;  // computes once per showing
    virtual cup::View anzeige(const GameState& g) = 0;
    virtual void haelfte(GameState& g) = 0;
    virtual void weiter(GameState& g) = 0;  // before the autosave
    // After the autosave: closes, uncovering the hub (a competition may go on elsewhere).
    virtual void leave();

    void Load() override;
    void Activate() override;
    void buttonReleased(int index) override;
    void endButtonReleased(int index) override;

private:
    int closeIndex_, minimiseIndex_;
};

}  // namespace frb
