/*
 * Shows the season's winners. Sieger covers the league: the champion, the top scorer and the
 * relegated and promoted clubs. PokalSiegerScreen covers a cup's winner and top scorer. Sieger2,
 * Sieger3 and Sieger4 differ only in the Art they pass: screen name, cup, GameState flag, heading,
 * picture and the winner label's left edge. Every screen clears its flag both when its ">" button
 * is released and in its destructor.
 */
#include "season/screens/Sieger.h"

#include <QPointer>

#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Creates a picture label scaled to its rectangle and hidden; the caller decides when it shows.
QLabel* bild(Screen* s, const char* name, const char* datei, int left, int top, int width, int height) {
    QLabel* l = s->addLabel(QString(), twRect(left, top, width, height), verdana(9.75));
    l->setObjectName(name);
    l->setPixmap(loadPicture(QString::fromUtf8(datei)));
    l->setScaledContents(true);
    l->hide();
    return l;
}
}  // namespace

// ---- league ----

Sieger::Sieger(QWidget* parent) : Screen("Sieger", parent) {
    setTitle(QString());
    setPanelRect(480, 840, 9495, 5655);
    // index is the slot in labListe_; rows whose sichtbar is false start hidden until Load
    // decides.
    struct Feld {
        int index, left, top, width;
        bool bold, italic, centred, sichtbar;
    };
    const Feld felder[] = {
        {15, 1920, 1080, 3255, true, false, true, true}, {17, 5400, 1080, 3255, true, false, true, true},
        {0, 1920, 3960, 3255, true, false, true, true},  {1, 5520, 3960, 2775, true, false, true, true},
        {14, 8760, 3960, 1095, true, false, false, false}, {12, 5520, 4200, 2895, true, false, true, true},
        {2, 600, 4800, 4095, true, true, false, false},  {7, 5400, 4800, 4095, true, true, false, false},
    };
    for (const Feld& f : felder) {
        QLabel* l = addLabel(QString(), twRect(f.left, f.top, f.width, 255), verdana(9.75, f.bold, f.italic),
                             f.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        l->setVisible(f.sichtbar);
        labListe_[f.index] = l;
    }
    // Four rows 360 twips apart, at tops 5160, 5520, 5880 and 6240: slots 3 to 6 are relegated
    // clubs on the left, 8 to 11 promoted clubs on the right.
    for (int i = 0; i < 4; ++i) {
        const int top = 5160 + 360 * i;
        labListe_[3 + i] = addLabel(QString(), twRect(720, top, 4095, 255), verdana(9.75, false, false));
        labListe_[8 + i] = addLabel(QString(), twRect(5520, top, 4095, 255), verdana(9.75, false, false));
        labListe_[3 + i]->hide();
        labListe_[8 + i]->hide();
    }
    // The check skips slots 13 and 16, which no row creates.
    for (int i = 0; i < 18; ++i)
        if (labListe_[i]) labListe_[i]->setObjectName(QStringLiteral("labListe_%1").arg(i));
    picture1_ = bild(this, "Picture1", "images/meister.gif", 2280, 1440, 2280, 2280);
    picture2_ = bild(this, "Picture2", "images/torschuetzenkoenig.gif", 5760, 1680, 2280, 1830);
    addEndButton(0, kCloseX, 6960, ">");
}

Sieger::~Sieger() { game().SiegerOffen = kFalse; }

// Fixed texts first, then the results. Each picture shows only when its name is not empty, and the
// lists only when s.listen is set.
void Sieger::Load() {
    GameState& g = game();
    labListe_[0]->clear();
    labListe_[1]->clear();
    title()->setText(qs(g.Saisonname));
    labListe_[15]->setText(QStringLiteral("Meister"));
    labListe_[17]->setText(QString::fromUtf8("Torschützenkönig"));
    labListe_[2]->setText(QStringLiteral("Absteiger aus der 1. Liga:"));
    labListe_[7]->setText(QStringLiteral("Aufsteiger aus der 2. Liga:"));
    labListe_[14]->setText(QStringLiteral("(2.Liga)"));

    const saison::LigaSieger s = saison::ligaSiegerErmitteln(g);
    labListe_[0]->setText(qs(s.meister));
    picture1_->setVisible(!s.meister.empty());
    labListe_[1]->setText(qs(s.torschuetze));
    labListe_[12]->setText(qs(s.torschuetzenVerein));
    picture2_->setVisible(!s.torschuetze.empty());
    labListe_[14]->setVisible(s.zweiteLiga);
    labListe_[2]->setVisible(s.listen);
    labListe_[7]->setVisible(s.listen);
    // Up to four names per list; for example, three relegated clubs fill slots 3 to 5 and leave
    // slot 6 empty and hidden.
    for (std::size_t i = 0; i < 4; ++i) {
        const bool ab = s.listen && i < s.absteiger.size(), auf = s.listen && i < s.aufsteiger.size();
        labListe_[3 + i]->setText(ab ? qs(s.absteiger[i]) : QString());
        labListe_[3 + i]->setVisible(ab);
        labListe_[8 + i]->setText(auf ? qs(s.aufsteiger[i]) : QString());
        labListe_[8 + i]->setVisible(auf);
    }
}

// Puts the pointer on the close button.
void Sieger::Activate() { endButton(0)->moveRule(QPoint(0, 0)); }

void Sieger::endButtonReleased(int index) {
    if (index != 0) return;
    QPointer<Sieger> self(this);
    // After the yield the screen may be gone, so the flag and the close run only if it still
    // exists.
    Clock::yield();
    if (!self) return;
    game().SiegerOffen = kFalse;
    ScreenStack::instance().close(this);
}

// ---- cups ----

PokalSiegerScreen::PokalSiegerScreen(const Art& art, QWidget* parent) : Screen(art.name, parent), art_(art) {
    setTitle(QString());
    setPanelRect(480, 840, 9495, 5655);
    auto label = [this](const char* name, int left, int top) {
        QLabel* l = addLabel(QString(), twRect(left, top, 3105, 255), verdana(9.75, true, false),
                             Qt::AlignHCenter | Qt::AlignTop);
        l->setObjectName(name);
        return l;
    };
    kopfSieger_ = label("kopfSieger", 1920, 1320);
    kopfTorschuetze_ = label("kopfTorschuetze", 5280, 1320);
    // The winner label's left edge comes from the Art: 2040 for the national cup, 2160 for the
    // other two.
    sieger_ = label("sieger", art.siegerLeft, 5040);
    torschuetze_ = label("torschuetze", 5280, 5040);
    verein_ = label("verein", 5280, 5280);
    pokalBild_ = bild(this, "pokalBild", art.bild, 2400, 1800, 2280, 3000);
    torschuetzenBild_ = bild(this, "Picture1", "images/pokal_torjaeger.gif", 5760, 1800, 2280, 3000);
    addEndButton(0, kCloseX, 6960, ">");
}

// The Art's member pointer picks which open flag this screen clears.
PokalSiegerScreen::~PokalSiegerScreen() { game().*art_.offen = kFalse; }

// The results are read on each activation rather than in Load. The cup picture always shows, the
// scorer's only with a name.
void PokalSiegerScreen::Activate() {
    GameState& g = game();
    sieger_->clear();
    torschuetze_->clear();
    kopfSieger_->setText(QString::fromUtf8(art_.ueberschrift));
    kopfTorschuetze_->setText(QString::fromUtf8("Torschützenkönig"));
    title()->setText(qs(g.Saisonname));
    const saison::PokalSieger s = saison::pokalSiegerErmitteln(g, art_.pokal);
    sieger_->setText(qs(s.sieger));
    pokalBild_->show();
    torschuetze_->setText(qs(s.torschuetze));
    verein_->setText(qs(s.torschuetzenVerein));
    torschuetzenBild_->setVisible(!s.torschuetze.empty());
    endButton(0)->moveRule(QPoint(0, 0));
}

void PokalSiegerScreen::endButtonReleased(int index) {
    if (index != 0) return;
    QPointer<PokalSiegerScreen> self(this);
    Clock::yield();
    if (!self) return;
    game().*art_.offen = kFalse;
    ScreenStack::instance().close(this);
}

// Each type passes its own Art: screen name, cup, open flag, heading, picture and the winner's
// left edge.
Sieger2::Sieger2(QWidget* parent)
    : PokalSiegerScreen({"Sieger2", saison::Pokal::National, &GameState::Sieger2Offen, "Pokalsieger",
                         "images/pokal_national.gif", 2040},
                        parent) {}

Sieger3::Sieger3(QWidget* parent)
    : PokalSiegerScreen({"Sieger3", saison::Pokal::Euro, &GameState::Sieger3Offen, "E-Pokalsieger",
                         "images/pokal_europa.gif", 2160},
                        parent) {}

Sieger4::Sieger4(QWidget* parent)
    : PokalSiegerScreen({"Sieger4", saison::Pokal::Champions, &GameState::Sieger4Offen, "CL-Sieger",
                         "images/pokal_champions.gif", 2160},
                        parent) {}

}  // namespace frb
