/*
 * Shows the fixture list of the user's league: one row per pairing with both clubs and, when the
 * matchday provides them, the scores or an info line with mood pictures. Load builds the rows,
 * opens the fixture with league::spielplanOeffnen and loads it. Each load keeps its error text in
 * fehler_ and records in zeileGelesen_ whether it succeeded, and NeuAnzeigen fills every row from
 * league::spielplanAnzeige. Errors are told once, either on activation or right after paging.
 * "spielen" plays the matchday through SpielplanSpielen and, on success, replaces this screen with
 * the tactics or match screen.
 */
#include "league/screens/Spielplan.h"

#include "league/Spielplan.h"
#include "league/screens/Vereinsname.h"
#include "match/screens/Game.h"
#include "match/screens/Taktik.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
// The game's folder: the templates lie below the current directory.
const std::string kOrdner = ".";
const char* const kFehlerTitel = "Fehler im Spielplan!";
}  // namespace

QPixmap Spielplan::motivationsBild(int nummer) {
    // The mood arrows the cup screens and the club information show too.
    if (nummer < 1 || nummer > 5) return {};
    return loadPicture(QStringLiteral("images/mood%1.png").arg(nummer));
}

Spielplan::Spielplan(QWidget* parent) : Screen("Spielplan", parent) {
    setTitle(QString());
    auto* spielen = addButton(0, 8400, 6960, "spielen");
    // Shown only by NeuAnzeigen or Activate, when there is a matchday to play.
    spielen->hide();
    // End buttons 1 and 2 page through matchdays, 5 goes back, 4 minimises and 3 closes;
    // endButtonReleased dispatches them.
    addEndButton(1, 4680, 6960, "<");
    addEndButton(2, 5400, 6960, ">");
    addEndButton(5, kBackX, kTitleY, "<");
    addEndButton(4, kMinimiseX, kTitleY, "_");
    addEndButton(3, kCloseX, kTitleY, "X");
}

void Spielplan::Load() {
    GameState& g = game();
    // A league of 4..18 clubs has half as many pairings. Any other count builds no rows.
    const int paare = g.AnzahlTeams >= 4 && g.AnzahlTeams <= 18 ? g.AnzahlTeams / 2 : 0;
    const QFont name = verdana(9.75, true, false);
    const QFont info = verdana(8.25, false, false);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignTop, links = Qt::AlignLeft | Qt::AlignTop,
                        mitte = Qt::AlignHCenter | Qt::AlignTop;
    for (int i = 1; i <= paare; ++i) {
        const int top = 1080 + 600 * (i - 1), unten = top + 255;
        // The lambda's own top parameter lets the info labels be placed at unten instead of the
        // row's top.
        auto label = [&](const char* art, const QString& text, int left, int top, int width, const QFont& f,
                         Qt::Alignment a) {
            QLabel* l = addLabel(text, twRect(left, top, width, 255), f, a);
            l->setObjectName(QStringLiteral("%1_%2").arg(art).arg(i));
            return l;
        };
        Reihe r;
        r.labListe1 = label("labListe1", {}, 1920, top, 3000, name, rechts);
        r.labT = label("labT", "-", 5040, top, 135, name, mitte);
        r.labListe2 = label("labListe2", {}, 5280, top, 3000, name, links);
        r.labGleich = label("labGleich", "=", 8520, top, 135, name, mitte);
        r.labTor1 = label("labTor1", {}, 8760, top, 375, name, rechts);
        r.labTS = label("labTS", ":", 9120, top, 135, name, mitte);
        r.labTor2 = label("labTor2", {}, 9240, top, 375, name, links);
        r.labListe11 = label("labListe11", {}, 1560, unten, 3000, info, rechts);
        r.labListe12 = label("labListe12", {}, 5640, unten, 3000, info, links);
        r.image1 = label("Image1", {}, 4680, unten, 300, info, links);
        r.image2 = label("Image2", {}, 5280, unten, 300, info, links);
        // The two mood pictures are scaled to fit 300 by 150 twips.
        for (QLabel* img : {r.image1, r.image2}) {
            img->resize(tw(300), tw(150));
            img->setScaledContents(true);
        }
        // The score labels start hidden. NeuAnzeigen shows them only for rows whose score is
        // visible.
        for (QLabel* l : {r.labGleich, r.labTor1, r.labTS, r.labTor2}) l->hide();
        vereinsnameKlickbar(r.labListe1);
        vereinsnameKlickbar(r.labListe2);
        reihen_.push_back(r);
    }
    // The fixture is opened before the first load, so the load works on the opened state.
    league::spielplanOeffnen(g);
    SpielplanLaden();
}

void Spielplan::SpielplanLaden() {
    // The qualified name calls the free function, not this member. It returns an error text, which
    // is empty on success.
    fehler_ = frb::SpielplanLaden(game(), kOrdner);
    // Passed on to league::spielplanAnzeige as whether the matchday shown was read.
    zeileGelesen_ = fehler_.empty();
    NeuAnzeigen();
}

void Spielplan::NeuAnzeigen() {
    const league::SpielplanAnzeige a = league::spielplanAnzeige(game(), zeileGelesen_);
    title()->setText(QString::fromStdString(a.titel));
    for (std::size_t i = 0; i < reihen_.size(); ++i) {
        const Reihe& r = reihen_[i];
        // Rows past the display's pairing count get no data: they are blanked and their "-" is
        // hidden.
        const league::SpielplanReihe* z = i < a.reihen.size() ? &a.reihen[i] : nullptr;
        r.labListe1->setText(z ? QString::fromStdString(z->heimName) : QString());
        r.labListe2->setText(z ? QString::fromStdString(z->gastName) : QString());
        r.labT->setVisible(z != nullptr);
        const bool tore = z && z->torSichtbar;
        r.labTor1->setText(tore ? QString::fromStdString(z->tor1) : QString());
        r.labTor2->setText(tore ? QString::fromStdString(z->tor2) : QString());
        for (QLabel* l : {r.labGleich, r.labTor1, r.labTS, r.labTor2}) l->setVisible(tore);
        const bool info = z && z->infoSichtbar;
        r.labListe11->setText(info ? QString::fromStdString(z->info1) : QString());
        r.labListe12->setText(info ? QString::fromStdString(z->info2) : QString());
        // A picture number of 0 skips the lookup, and the label gets an empty pixmap.
        r.image1->setPixmap(info && z->bild1 ? motivationsBild(z->bild1) : QPixmap());
        r.image2->setPixmap(info && z->bild2 ? motivationsBild(z->bild2) : QPixmap());
        for (QLabel* l : {r.labListe11, r.labListe12, r.image1, r.image2}) l->setVisible(info);
    }
    // The display alone decides whether "spielen" may be pressed now.
    button(0)->setVisible(a.spielen);
}

void Spielplan::Activate() {
    GameState& g = game();
    if (!fehler_.empty()) {
        // Told once: closing the box activates this screen again.
        const std::string f = std::move(fehler_);
        fehler_.clear();
        frage(kFehlerTitel, f, true, false);
        return;
    }
    // Only while a league matchday is active is "spielen" shown and its moveRule reset to the
    // origin.
    if (g.LigaSpieltagAktiv == kTrue) {
        button(0)->show();
        button(0)->moveRule(QPoint(0, 0));
    }
}

void Spielplan::buttonReleased(int index) {
    if (index != 0) return;
    button(0)->hide();
    Clock::yield();
    GameState& g = game();
    const std::string fehler = SpielplanSpielen(g, kOrdner);
    if (!fehler.empty()) {
        // Nothing has advanced: the matchday can be tried again.
        frage(kFehlerTitel, fehler, true, false);
        return;
    }
    ScreenStack& s = ScreenStack::instance();
    s.close(this);
    // This screen is closed before the next opens. With SpielTaktik 1 the tactics screen comes
    // first; otherwise the match starts at once.
    if (g.SpielTaktik == 1)
        s.show<Taktik>();
    else
        s.show<Game>();
}

void Spielplan::endButtonReleased(int index) {
    switch (index) {
        case 1:
        case 2:
            // Button 1 pages one matchday back and 2 one forward. The new matchday is loaded, and
            // a load error is told at once rather than on the next activation.
            league::spielplanBlaettern(game(), index == 1 ? -1 : +1);
            SpielplanLaden();
            if (!fehler_.empty()) {
                const std::string f = std::move(fehler_);
                fehler_.clear();
                frage(kFehlerTitel, f, true, false);
            }
            break;
        case 3: SpielBeenden(); break;
        case 4: minimiseMain(); break;
        case 5: ScreenStack::instance().close(this); break;
        default: break;
    }
}

}  // namespace frb
