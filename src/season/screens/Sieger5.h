#pragma once
// The milestone screen: a settled milestone of the user's club (relegation,
// promotion, staying up, a European place, promotion out of reach, a
// champions league place, the championship) in a picture and a line of text.
// The league table decides what is due; several milestones of one opening
// share the screen, each adding its picture, the last text standing.
#include "platform/Screen.h"

namespace frb {

class Sieger5 : public Screen {
    Q_OBJECT
public:
    explicit Sieger5(QWidget* parent);

    static constexpr int kBilder = 7;
    // Makes picture k (0..6) visible and sets the text.
    void zeigen(int k, const QString& text);
    QLabel* bild(int k) const { return k >= 0 && k < kBilder ? picture1_[k] : nullptr; }
    QLabel* text() const { return labtext_; }

protected:
    void Load() override;
    void Activate() override;
    void endButtonReleased(int index) override;

private:
    QLabel* picture1_[kBilder] = {};
    QLabel* labtext_ = nullptr;
};

}  // namespace frb
