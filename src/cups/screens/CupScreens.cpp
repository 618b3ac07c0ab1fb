/*
 * Builds the shared cup screens and drives them. CupRowsScreen lays out eight rows of labels and
 * fills them from a cup::View, while CupPlanScreen and CupResultsScreen wire their buttons to the
 * competition's virtual rules. On Load a screen builds its rows before anything reads reihen_,
 * then calls laden. The plan's "spielen" either hands the user's tie to Taktik or Game or opens
 * the results screen. The results screen calls aktivieren on every activation, and "weiter"
 * advances the cup, names the save "autosave" and saves before closing.
 */
#include "cups/screens/CupScreens.h"

#include <QPointer>

#include "league/screens/Spielplan.h"
#include "league/screens/Vereinsname.h"
#include "match/screens/Game.h"
#include "match/screens/Taktik.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Spielstand.h"

namespace frb {

namespace {
// Each screen has this many rows; showView blanks any row the view does not fill.
constexpr int kRows = 8;
// Home names align right towards the dash and away names align left; score digits follow the same
// sides around ":".
const Qt::Alignment kRechts = Qt::AlignRight | Qt::AlignTop, kLinks = Qt::AlignLeft | Qt::AlignTop,
                    kMitte = Qt::AlignHCenter | Qt::AlignTop;
}  // namespace

// The title stays empty until showView writes the view's title.
CupRowsScreen::CupRowsScreen(const QString& name, QWidget* parent) : Screen(name, parent) {
    setTitle(QString());
}

// showView also asks for picture 0 on rows without a tie.
QPixmap CupRowsScreen::moodPicture(int number) {
    return Spielplan::motivationsBild(number);
}

// Positions are in twips. Row i starts at 1080 + 600 * (i - 1), so row 3 starts at 2280 and its
// second line at 2535. The score columns hang off scoreLeft_ and the fonts depend on largeSign_,
// so setScoreLeft and setLargeSign take effect only if called before this, as the Euro cup
// constructors do.
void CupRowsScreen::buildRows(Layout layout) {
    const QFont name = verdana(9.75, true, false);
    const QFont info = verdana(8.25, false, false);
    const QFont large = arial(11.25, true, false);
    const bool plan = layout == Layout::Plan;
    // Only plan screens enlarge one sign, chosen by largeSign_; results screens keep both signs in
    // the name font.
    const QFont strich = plan && largeSign_ == LargeSign::Dash ? large : name;
    const QFont gleich = plan && largeSign_ == LargeSign::Equals ? large : name;
    for (int i = 1; i <= kRows; ++i) {
        const int top = 1080 + 600 * (i - 1), unten = top + 255;
        // Names each label "<art>_<row>", for example "labListe1_3", so a control can be found by
        // its name.
        auto label = [&](const char* art, const QString& text, int left, int y, int width, const QFont& f,
                         Qt::Alignment a) {
            QLabel* l = addLabel(text, twRect(left, y, width, 255), f, a);
            l->setObjectName(QStringLiteral("%1_%2").arg(art).arg(i));
            return l;
        };
        Reihe r;
        r.labListe1 = label("labListe1", {}, 1920, top, 3000, name, kRechts);
        r.labT = label("labT", "-", 5040, top, 135, strich, kMitte);
        r.labListe2 = label("labListe2", {}, 5280, top, 3000, name, kLinks);
        r.labGleich = label("labGleich", {}, scoreLeft_, top, 135, gleich, kMitte);
        r.labTor1 = label("labTor1", {}, scoreLeft_ + 240, top, 375, name, kRechts);
        r.labTS = label("labTS", {}, scoreLeft_ + 600, top, 135, name, kMitte);
        r.labTor2 = label("labTor2", {}, scoreLeft_ + 720, top, 375, name, kLinks);
        // The plan layout adds a second line with the info texts and two mood pictures, scaled
        // into 300 x 150 twips.
        if (layout == Layout::Plan) {
            r.labListe11 = label("labListe11", {}, 1560, unten, 3000, info, kRechts);
            r.labListe12 = label("labListe12", {}, 5640, unten, 3000, info, kLinks);
            r.image1 = label("Image1", {}, 4680, unten, 300, info, kLinks);
            r.image2 = label("Image2", {}, 5280, unten, 300, info, kLinks);
            for (QLabel* img : {r.image1, r.image2}) {
                img->resize(tw(300), tw(150));
                img->setScaledContents(true);
            }
        } else {
            // The bracket line sits 240 twips below the row's top, not on the second-line offset
            // of 255.
            r.labTor3 = label("labTor3", {}, 8710, 1320 + 600 * (i - 1), 975, info, kMitte);
        }
        vereinsnameKlickbar(r.labListe1);
        vereinsnameKlickbar(r.labListe2);
        reihen_.push_back(r);
    }
}

// Labels missing from this layout are null and are skipped by text(). Rows past the end of the
// view get empty texts, bold type and mood picture 0.
void CupRowsScreen::showView(const cup::View& v) {
    title()->setText(QString::fromStdString(v.title));
    auto bold = [](QLabel* l, bool b) {
        QFont f = l->font();
        f.setBold(b);
        l->setFont(f);
    };
    for (std::size_t i = 0; i < reihen_.size(); ++i) {
        const Reihe& r = reihen_[i];
        const cup::Row* z = i < v.rows.size() ? &v.rows[i] : nullptr;
        auto text = [](QLabel* l, const std::string& s) {
            if (l) l->setText(QString::fromStdString(s));
        };
        text(r.labListe1, z ? z->home : "");
        text(r.labListe2, z ? z->away : "");
        bold(r.labListe1, !z || z->homeBold);
        bold(r.labListe2, !z || z->awayBold);
        text(r.labT, z && z->dash ? "-" : "");
        // "=", ":" and both goal figures appear together or not at all.
        const bool score = z && z->showScore;
        text(r.labGleich, score ? "=" : "");
        text(r.labTS, score ? ":" : "");
        text(r.labTor1, score ? z->goals1 : "");
        text(r.labTor2, score ? z->goals2 : "");
        text(r.labTor3, z ? z->bracket : "");
        text(r.labListe11, z ? z->info1 : "");
        text(r.labListe12, z ? z->info2 : "");
        if (r.image1) r.image1->setPixmap(moodPicture(z ? z->mood1 : 0));
        if (r.image2) r.image2->setPixmap(moodPicture(z ? z->mood2 : 0));
    }
    // Both screen kinds add "..." as end button 2.
    endButton(2)->setVisible(v.halfButton);
}

// ---- plan screen ----

CupPlanScreen::CupPlanScreen(const QString& name, QWidget* parent, int backIndex, int minimiseIndex, int closeIndex)
    : CupRowsScreen(name, parent), titleButtons_{backIndex, minimiseIndex, closeIndex} {
    // The title buttons take indices from the constructor; the defaults 5, 4 and 0 keep them apart
    // from 1..3 used below.
    const TitleButtons& t = titleButtons_;
    // Hidden at first; NeuAnzeigen shows it only when the view allows play.
    addButton(0, 8400, 6960, "spielen")->hide();
    addEndButton(1, 4440, 6960, "<");
    addEndButton(2, 5040, 6960, "...");
    addEndButton(3, 5640, 6960, ">");
    addEndButton(t.back, kBackX, kTitleY, "<");
    addEndButton(t.minimise, kMinimiseX, kTitleY, "_");
    addEndButton(t.close, kCloseX, kTitleY, "X");
}

// The rows must exist before NeuAnzeigen fills them.
void CupPlanScreen::Load() {
    buildRows(Layout::Plan);
    laden(game());
    NeuAnzeigen();
}

void CupPlanScreen::NeuAnzeigen() {
    const cup::View v = anzeige(game());
    showView(v);
    endButton(1)->setVisible(v.back);
    endButton(3)->setVisible(v.forward);
    button(0)->setVisible(v.play);
}

void CupPlanScreen::Activate() {
    // The frame's hover step: "spielen" shows its hover picture until the pointer moves off it.
    if (button(0)->isVisible()) button(0)->moveRule(QPoint(0, 0));
}

// "spielen" is hidden first so that a second press cannot start another day. The plan closes in
// both branches before the next screen opens. SpielTaktik == 1 chooses Taktik, and any other value
// goes to Game.
void CupPlanScreen::buttonReleased(int index) {
    if (index != 0) return;
    button(0)->hide();
    Clock::yield();
    GameState& g = game();
    ScreenStack& s = ScreenStack::instance();
    if (spielen(g)) {
        s.close(this);
        if (g.SpielTaktik == 1)
            s.show<Taktik>();
        else
            s.show<Game>();
    } else {
        s.close(this);
        showResults();
    }
}

void CupPlanScreen::endButtonReleased(int index) {
    // The title indices are tested before the switch, so an index shared with 1..3 acts as a title
    // button.
    if (index == titleButtons_.close) {
        SpielBeenden();
        return;
    }
    if (index == titleButtons_.minimise) {
        minimiseMain();
        return;
    }
    if (index == titleButtons_.back) {
        ScreenStack::instance().close(this);
        return;
    }
    switch (index) {
        case 1:
        case 3:
            blaettern(game(), index == 1 ? -1 : +1);
            NeuAnzeigen();
            break;
        case 2:
            haelfte(game());
            NeuAnzeigen();
            break;
        default: break;
    }
}

// ---- results screen ----

CupResultsScreen::CupResultsScreen(const QString& name, QWidget* parent, int closeIndex, int minimiseIndex)
    : CupRowsScreen(name, parent), closeIndex_(closeIndex), minimiseIndex_(minimiseIndex) {
    // Stays hidden until Activate has computed and shown the round.
    addButton(0, 8400, 6960, "weiter")->hide();
    addEndButton(closeIndex, kCloseX, kTitleY, "X");
    addEndButton(minimiseIndex, kMinimiseX, kTitleY, "_");
    addEndButton(2, 5040, 6960, "...");
}

// Nothing is shown here; Activate draws after aktivieren, so the rows reflect the computed round.
void CupResultsScreen::Load() {
    buildRows(Layout::Results);
    laden(game());
}

void CupResultsScreen::Activate() {
    aktivieren(game());
    NeuAnzeigen();
    button(0)->show();
}

void CupResultsScreen::NeuAnzeigen() { showView(anzeige(game())); }

void CupResultsScreen::buttonReleased(int index) {
    if (index != 0) return;
    // Hidden at once, so a second press cannot advance the round twice.
    button(0)->hide();
    Clock::yield();
    GameState& g = game();
    weiter(g);
    g.Spielstandname = "autosave";
    // If the screen no longer exists after the save, leave is skipped.
    QPointer<CupResultsScreen> self(this);
    // A failure has been told by the save itself; the cup goes on all the same.
    SpielstandSpeichern();
    if (self) leave();
}

// Subclasses may override this to go somewhere other than the uncovered hub.
void CupResultsScreen::leave() { ScreenStack::instance().close(this); }

// The close index wins over the minimise index, and both win over 2.
void CupResultsScreen::endButtonReleased(int index) {
    if (index == closeIndex_) {
        SpielBeenden();
    } else if (index == minimiseIndex_) {
        minimiseMain();
    } else if (index == 2) {
        haelfte(game());
        NeuAnzeigen();
    }
}

}  // namespace frb
