/*
 * The league-table screen: a header row and one label row per club, filled from tabellenZeilen for
 * the total, home or away view, plus zone lines and colour bands from tabellenZonen. Load builds
 * the rows, ranks the league with LigaTabelleBerechnen, sets the season-end flags and shows the
 * total view. Activate copies the drawn surface and blends the bands into that copy, which
 * paintEvent draws from then on. It then sets the title, shows "weiter" and announces due
 * milestones. While TabelleOffen is set, both back paths only close this screen, and the
 * destructor clears the flag.
 */
#include "league/screens/Tabelle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>
#include <functional>

#include "editor/screens/Teaminfo.h"
#include "league/AufAbstieg.h"
#include "league/LigaText.h"
#include "league/Meldungen.h"
#include "league/Spielplan.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "platform/TailLabel.h"
#include "season/screens/Saisonmenu.h"
#include "season/screens/Sieger5.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {

// Layout of one column: object-name stem, header text, left edge and width in twips, and
// alignment. Data rows copy the header label's geometry and alignment.
struct SpaltenArt {
    const char* name;
    const char* kopf;
    int left, width;
    Qt::Alignment align;
};
// Indexed by column number, so kListe, kString and kT pick entries of this array.
const SpaltenArt kSpaltenArt[kSpalten] = {
    {"labPlatz", "Pl.", 240, 375, Qt::AlignRight},
    {"labPlatzOld", "", 720, 495, Qt::AlignRight},
    {"labListe", "Mannschaft", 1320, 2880, Qt::AlignLeft},
    {"labLastSeason", "", 4200, 495, Qt::AlignHCenter},
    {"labString", "Verlauf", 4800, 1095, Qt::AlignRight},
    {"labGew", "g", 6000, 375, Qt::AlignRight},
    {"labUn", "u", 6480, 375, Qt::AlignRight},
    {"labVer", "v", 6960, 375, Qt::AlignRight},
    {"labPkt", "Pkt", 7680, 375, Qt::AlignRight},
    {"labTor1", "To", 8400, 375, Qt::AlignRight},
    {"labT", "r", 8760, 135, Qt::AlignHCenter},
    {"labTor2", "e", 8880, 375, Qt::AlignLeft},
    {"labDif", "Diff.", 9600, 495, Qt::AlignRight},
};

// Yellow, green and red: the champions league, European or promotion, and
// relegation zones.
const QColor kZonenFarbe[3] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0)};
// The bands are laid over the table with a constant alpha of 75 of 255.
constexpr std::int32_t kBandBlend = 0x4B0000;

// A release over the label its press began on.
class Klick : public QObject {
public:
    // Parented to the label, so it is deleted together with it.
    Klick(QLabel* label, std::function<void()> action) : QObject(label), label_(label), action_(std::move(action)) {}

protected:
    // A press must come first. A release inside the label's rect then runs the action and consumes
    // the event, while a release outside only clears the press. All other events pass through
    // unhandled.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            gedrueckt_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease && gedrueckt_) {
            gedrueckt_ = false;
            if (label_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                action_();
                return true;
            }
        }
        return false;
    }

private:
    QLabel* label_;
    std::function<void()> action_;
    bool gedrueckt_ = false;
};

// Opened by "Saisonergebnis" over the winner screens: leaving only uncovers
// them one by one, so none is left beneath the hub when the season rolls over.
bool nurSchliessen(Tabelle* t) {
    // Returns false, leaving the caller to go to the hub, unless the flag is set. Otherwise it
    // clears the flag and only closes the table.
    if (game().TabelleOffen != kTrue) return false;
    game().TabelleOffen = kFalse;
    ScreenStack::instance().close(t);
    return true;
}

}  // namespace

Tabelle::Tabelle(QWidget* parent) : Screen("Tabelle", parent) {
    setTitle(QStringLiteral("Tabelle"));
    setPanelRect(120, 840, 10215, 5655);

    // The strip behind the lower-left buttons.
    QLabel* strip = addLabel(QString(), twRect(90, 6730, 3045, 690), verdana(9.75));
    strip->setObjectName("Picture4");
    strip->setPixmap(loadPicture(QStringLiteral("images/picture4.gif")));

    // The header labels form row 0, and zeileErstellen later copies their x, width, height and
    // alignment.
    for (int s = 0; s < kSpalten; ++s) {
        const SpaltenArt& a = kSpaltenArt[s];
        QLabel* l = addLabel(QString::fromUtf8(a.kopf), twRect(a.left, zeilenTop(0), a.width, kZeilenHoehe),
                             verdana(9.75), a.align | Qt::AlignTop);
        l->setObjectName(QStringLiteral("%1_0").arg(a.name));
        zellen_[0][s] = l;
    }
    zellen_[0][kListe]->setCursor(Qt::WhatsThisCursor);
    // The header's click opens nothing.
    zellen_[0][kListe]->installEventFilter(new Klick(zellen_[0][kListe], [] {}));

    auto linie = [this](const char* name, const QColor& farbe) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(farbe.name()));
        return f;
    };
    QFrame* line1 = linie("Line1", Qt::black);
    // Spans 240 to 10200 twips inclusive, one pixel high.
    line1->setGeometry(tw(240), tw(1200), tw(10200) - tw(240) + 1, 1);
    line1->show();
    // The names follow the kZonenFarbe order: Line4 is yellow, Line2 green, Line3 red. Each stays
    // hidden until anzeigen places a zone that has a line.
    const char* namen[3] = {"Line4", "Line2", "Line3"};
    for (int z = 0; z < 3; ++z) {
        linie_[z] = linie(namen[z], kZonenFarbe[z]);
        linie_[z]->hide();
    }

    addButton(1, 120, 6960, QStringLiteral("Gesamt"));
    addButton(2, 2160, 6960, QStringLiteral("Heim"));
    addButton(3, 4200, 6960, QString::fromUtf8("Auswärts"));
    // Shown only at the end of Activate.
    addButton(0, 8400, 6960, QStringLiteral("weiter"))->hide();
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(4, kMinimiseX, kTitleY, "_");
    addEndButton(3, kCloseX, kTitleY, "X");
}

// Clearing here covers every way the table is destroyed, not only the back paths.
Tabelle::~Tabelle() { game().TabelleOffen = kFalse; }

QLabel* Tabelle::zelle(int zeile, int spalte) const {
    // The row bound is zeilen_, so rows not built return nullptr. Row 0 is the header; the array
    // holds it plus up to 18 clubs.
    if (zeile < 0 || zeile > zeilen_ || spalte < 0 || spalte >= kSpalten) return nullptr;
    return zellen_[zeile][spalte];
}

void Tabelle::zeileErstellen(int r) {
    for (int s = 0; s < kSpalten; ++s) {
        const QLabel* kopf = zellen_[0][s];
        const QRect rect(kopf->x(), tw(zeilenTop(r)), kopf->width(), kopf->height());
        // The Verlauf column uses a TailLabel in Courier New. Column kT holds a fixed ":" that
        // anzeigen never overwrites.
        QLabel* l = s == kString ? addTailLabel(QString(), rect, courierNew(9.75), kopf->alignment())
                                 : addLabel(s == kT ? QStringLiteral(":") : QString(), rect, verdana(9.75, false, false),
                                            kopf->alignment());
        l->setObjectName(QStringLiteral("%1_%2").arg(kSpaltenArt[s].name).arg(r));
        zellen_[r][s] = l;
    }
    QLabel* name = zellen_[r][kListe];
    name->setCursor(Qt::WhatsThisCursor);
    // Clicking a row's club name opens that club's info through vereinGeklickt.
    name->installEventFilter(new Klick(name, [this, r] { vereinGeklickt(r); }));
}

void Tabelle::Load() {
    GameState& g = game();
    // A league size rejected by ligaGroesseGueltig builds no rows.
    zeilen_ = league::ligaGroesseGueltig(g.AnzahlTeams) ? g.AnzahlTeams : 0;
    for (int r = 1; r <= zeilen_; ++r) zeileErstellen(r);
    LigaTabelleBerechnen(g);
    saisonendeFlaggen(g);
    GesamtAnzeigen();
}

void Tabelle::anzeigen(Ansicht ansicht) {
    const GameState& g = game();
    const std::vector<TabellenZeile> rows = tabellenZeilen(g, ansicht);
    for (int r = 1; r <= zeilen_; ++r) {
        // Rows beyond the returned count keep their old text but lose bold.
        const TabellenZeile* z = r <= static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(r - 1)] : nullptr;
        for (int s = 0; s < kSpalten; ++s) {
            QLabel* l = zellen_[r][s];
            if (z && s != kT) l->setText(QString::fromStdString(z->zellen[s]));
            QFont f = l->font();
            f.setBold(z && z->fett);
            l->setFont(f);
        }
    }
    const TabellenZonen zonen = tabellenZonen(g);
    for (int i = 0; i < 3; ++i) {
        const TabellenZone& zone = zonen.zone[i];
        // The band rectangle is stored for every zone. Only the line is skipped for zones without
        // one.
        band_[i] = twRect(zone.bandLeft, zone.bandTop, zone.bandWidth, zone.bandHeight);
        if (!zone.linie) continue;
        const int left = tw(TabellenZonen::kLinieLeft);
        // The line spans kLinieLeft to kLinieRight inclusive and is raised above the row labels.
        linie_[i]->setGeometry(left, tw(zone.linieY), tw(TabellenZonen::kLinieRight) - left + 1, 1);
        linie_[i]->show();
        linie_[i]->raise();
    }
}

void Tabelle::Activate() {
    // The bands over the panel just drawn, where the view has put them.
    game().BlendFunktion = kBandBlend;
    // The alpha comes from bits 16..23 and is 75. Each band pixel becomes (75·colour + 180·old +
    // 127) / 255, so red 255 over black 0 gives 75.
    const int alpha = (kBandBlend >> 16) & 0xFF;
    // The copy is blended, not the live surface. Once it is set, paintEvent draws only the copy.
    flaeche_ = surface().copy();
    for (int i = 0; i < 3; ++i) {
        // Clipping to the image keeps every scanline and column inside it.
        const QRect r = band_[i].intersected(flaeche_.rect());
        const QColor c = kZonenFarbe[i];
        auto mix = [alpha](int quelle, int ziel) { return (quelle * alpha + ziel * (255 - alpha) + 127) / 255; };
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(flaeche_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                line[x] = qRgb(mix(c.red(), qRed(line[x])), mix(c.green(), qGreen(line[x])), mix(c.blue(), qBlue(line[x])));
        }
    }
    update();
    // Each yield may run events that close this screen, so the guard is checked after each. The
    // rest is skipped if the screen is gone or hidden.
    QPointer<Tabelle> self(this);
    Clock::yield();
    if (self) Clock::yield();
    if (!self || isHidden()) return;

    title()->setText(QString::fromStdString(tabellenTitel(game())));
    button(0)->show();
    meldungenZeigen();
}

void Tabelle::meldungenZeigen() {
    GameState& g = game();
    ScreenStack& stack = ScreenStack::instance();
    QPointer<Tabelle> self(this);
    // For each due milestone: a Sieger5 is shown unless one is already on top, it gets the picture
    // and text, and the milestone is marked shown before the yield. That way a closed table never
    // leaves it to be announced again.
    for (int k : league::faelligeMeldungen(g)) {
        Sieger5* s = stack.find<Sieger5>();
        // Already on top from a milestone a moment ago: it only gains a picture.
        if (!s || stack.top() != s) s = stack.show<Sieger5>();
        if (s) s->zeigen(k, QString::fromUtf8(league::meldungText(k)));
        g.MeldungGezeigt[k] = kTrue;
        Clock::yield();
        if (!self) return;
    }
}

void Tabelle::vereinGeklickt(int r) {
    // Looks the club up by its displayed name. Teaminfo opens only when the lookup succeeds.
    if (league::teaminfoNachName(game(), zellen_[r][kListe]->text().toStdString()))
        ScreenStack::instance().show<Teaminfo>();
}

void Tabelle::paintEvent(QPaintEvent* e) {
    // Before the first activation there is no blended copy, so the base class paints.
    if (flaeche_.isNull()) {
        Screen::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, flaeche_);
}

void Tabelle::buttonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    switch (index) {
        // If TabelleOffen was set, only this screen closes. Otherwise the hub opens before the
        // table closes.
        case 0:
            button(0)->hide();
            Clock::yield();
            if (nurSchliessen(this)) return;
            s.show<Saisonmenu>();
            s.close(this);
            break;
        case 1: GesamtAnzeigen(); break;
        case 2: HomeAnzeigen(); break;
        case 3: AwayAnzeigen(); break;
        default: break;
    }
}

void Tabelle::endButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    // The same flag check as "weiter"; without the flag the table closes and the hub opens.
    if (index == 0) {
        if (nurSchliessen(this)) return;
        s.close(this);
        s.show<Saisonmenu>();
    }
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
