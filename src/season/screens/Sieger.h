#pragma once
// The season's winner screens: the league's champion, top scorer and moving
// clubs (Sieger), and one screen per cup with its winner and top scorer
// (Sieger2 national cup, Sieger3 European cup, Sieger4 champions league).
#include <QLabel>

#include "platform/Screen.h"
#include "season/SiegerWahl.h"
#include "state/Records.h"

namespace frb {

class Sieger : public Screen {
    Q_OBJECT
public:
    explicit Sieger(QWidget* parent);
    ~Sieger() override;
    QLabel* labListe(int i) const { return labListe_[i]; }
    QLabel* picture1() const { return picture1_; }
    QLabel* picture2() const { return picture2_; }

protected:
    void Load() override;
    void Activate() override;
    void endButtonReleased(int index) override;

private:
    QLabel* labListe_[18] = {};
    QLabel* picture1_;
    QLabel* picture2_;
};

// The three cup screens differ only in their competition and a few places.
class PokalSiegerScreen : public Screen {
    Q_OBJECT
public:
    QLabel* siegerLabel() const { return sieger_; }
    QLabel* torschuetzeLabel() const { return torschuetze_; }
    QLabel* vereinLabel() const { return verein_; }
    QLabel* pokalBild() const { return pokalBild_; }
    QLabel* torschuetzenBild() const { return torschuetzenBild_; }
    ~PokalSiegerScreen() override;

protected:
    struct Art {
        const char* name;
        saison::Pokal pokal;
        Bool16 GameState::*offen;
        const char* ueberschrift;
        const char* bild;
        int siegerLeft;
    };
    PokalSiegerScreen(const Art& art, QWidget* parent);
    void Activate() override;
    void endButtonReleased(int index) override;

private:
    Art art_;
    QLabel* kopfSieger_;
    QLabel* kopfTorschuetze_;
    QLabel* sieger_;
    QLabel* torschuetze_;
    QLabel* verein_;
    QLabel* pokalBild_;
    QLabel* torschuetzenBild_;
};

class Sieger2 : public PokalSiegerScreen {
    Q_OBJECT
public:
    explicit Sieger2(QWidget* parent);
};

class Sieger3 : public PokalSiegerScreen {
    Q_OBJECT
public:
    explicit Sieger3(QWidget* parent);
};

class Sieger4 : public PokalSiegerScreen {
    Q_OBJECT
public:
    explicit Sieger4(QWidget* parent);
};

}  // namespace frb
