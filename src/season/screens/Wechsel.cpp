/*
 * Shows up to three contract offers and a stay row, each with a tick box, a crest and a caption,
 * and keeps exactly one of the four boxes ticked. Load rates and ranks the clubs, fetches the
 * offers with yields in between and fills the offer rows; Activate then names the own club in the
 * stay row. Clicking a caption opens Teaminfo for that club. "weiter" passes the ticked offer row,
 * or -1 for staying, to angebotAnnehmen and closes. The destructor marks the change as finished
 * and wakes whatever waits for it.
 */
#include "season/screens/Wechsel.h"

#include <QMouseEvent>
#include <QPointer>

#include "editor/screens/Teaminfo.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
// Rows from the top: offer rows 2, 1, 0 and the stay row; each with its
// choice box (picEndButton), crest (Picture5) and caption.
constexpr int kZeilenTop[4] = {1320, 2400, 3480, 4800};
// Each crest sits 240 twips above its row's top, e.g. 1320 against 1080.
constexpr int kWappenTop[4] = {1080, 2160, 3240, 4560};
// Row index of the stay row for zeile(), kept apart from offer rows 0..2.
constexpr int kBleiben = 7;
// Boxes 1..3 belong to offer rows 0..2, so the stay row takes box 4.
constexpr int kStayBox = 4;
// The box of offer row k is k + 1.
int boxOf(int zeile) { return zeile + 1; }

// Only a non-empty bare name without path separators or ".." is loaded from the crest folder; any
// other name gives an empty picture.
bool wappenNameSauber(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
}  // namespace

Wechsel::Wechsel(QWidget* parent) : Screen("Wechsel", parent) {
    setTitle(QStringLiteral("Neue Vertragsangebote"))->setFont(verdana(14.25));
    setPanelRect(480, 960, 9495, 5535);
    const QFont caption = verdana(11.25, true, false);
    for (int r = 0; r < 4; ++r) {
        // Screen rows run top down: r = 0 is offer row 2 with box 3, r = 2 is offer row 0 with box
        // 1, and r = 3 is the stay row with box 4 and crest 3.
        const int zeile = r < 3 ? 2 - r : kBleiben;
        const int box = r < 3 ? boxOf(zeile) : kStayBox;
        addCheckBox(box, 840, kZeilenTop[r], false);
        QLabel* wappen = addLabel(QString(), twRect(1320, kWappenTop[r], 780, 780), caption);
        wappen->setScaledContents(true);
        wappen->hide();
        const int bild = r < 3 ? zeile : 3;
        wappen->setObjectName(QStringLiteral("Picture5_%1").arg(bild));
        picture5_[bild] = wappen;
        QLabel* l = addLabel(QString(), twRect(2280, kZeilenTop[r], r < 3 ? 7155 : 7575, 375), caption,
                             Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("labListe_%1").arg(zeile));
        l->setCursor(Qt::WhatsThisCursor);
        // The filter turns a release on any caption into a Teaminfo opening; see eventFilter.
        l->installEventFilter(this);
        if (r < 3)
            labListe_[zeile] = l;
        else
            labBleiben_ = l;
    }
    QLabel* label2 = addLabel(QString::fromUtf8("Entscheiden Sie sich für eins der oben genannten Angebote, oder "
                                                "bleiben Sie bei Ihrem jetzigen Verein unter Vertrag. Um die "
                                                "Leistungen der Vereine in der Saison zu vergleichen, klicken Sie "
                                                "auf die Angebote."),
                              twRect(840, 5520, 8895, 855), verdana(9.75, true, false));
    label2->setObjectName("Label2");
    label2->setWordWrap(true);
    addButton(0, 8400, 6960, "weiter");
    addEndButton(5, kMinimiseX, kTitleY, "_");
    addEndButton(0, kCloseX, kTitleY, "X");
}

Wechsel::~Wechsel() {
    // However the screen goes, the rollover waiting for it must go on.
    game().WechselBeendet = kTrue;
    // The flag is set before waking, so each woken waiter finds it set.
    wakeWaiters();
}

QLabel* Wechsel::zeile(int index) const { return index == kBleiben ? labBleiben_ : labListe_[index]; }

void Wechsel::wappenZeigen(int picture, Int16 team) {
    const GameState& g = game();
    QPixmap pic;
    // An out-of-range team or a rejected crest name leaves pic null, so the crest box is still
    // shown, only empty.
    if (team >= 1 && team <= kClubCount && wappenNameSauber(g.Teams[team].Wappen))
        pic = loadPicture(QStringLiteral("wappen/") + QString::fromStdString(g.Teams[team].Wappen));
    picture5_[picture]->setPixmap(pic);
    picture5_[picture]->show();
}

void Wechsel::ankreuzen(int box) {
    // Boxes 1 to 4 form one choice: only the given box stays ticked.
    for (int b = 1; b <= 4; ++b) endButton(b)->setTicked(b == box);
}

void Wechsel::Load() {
    QPointer<Wechsel> self(this);
    GameState& g = game();
    // Staying is ticked before any offer is known, so it is the default.
    ankreuzen(kStayBox);
    wappenZeigen(3, g.EigenesTeam);
    karriere::bewerten(g);
    const std::vector<Int16> liste = karriere::rangliste(g);
    // Any yield, here and inside angebote, may delete the screen, so each one is followed by the
    // QPointer check.
    Clock::yield();
    if (!self) return;
    angebote_ = karriere::angebote(g, liste, [] { Clock::yield(); });
    if (!self) return;
    for (int z = 0; z < 3; ++z) {
        const karriere::Wechselzeile& a = angebote_.zeile[z];
        const bool da = a.team != 0;
        labListe_[z]->setText(QString::fromStdString(a.text));
        // A row whose team is 0 hides its caption and box, so it can never be ticked.
        labListe_[z]->setVisible(da);
        endButton(boxOf(z))->setVisible(da);
        if (da) wappenZeigen(z, a.team);
    }
}

void Wechsel::Activate() {
    const GameState& g = game();
    // An out-of-range own team falls back to Teams[0] for the name.
    const Int16 eigen = g.EigenesTeam >= 0 && g.EigenesTeam <= kClubCount ? g.EigenesTeam : 0;
    labBleiben_->setText(QString::fromStdString("nicht wechseln (bei " + g.Teams[eigen].Name + " bleiben)"));
    button(0)->moveRule(QPoint(0, 0));
}

bool Wechsel::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* w = qobject_cast<QLabel*>(o);
    // Only a release inside the label counts, so a press dragged off it opens nothing.
    if (!w || !w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) return false;
    GameState& g = game();
    if (w == labBleiben_) {
        g.TeaminfoTeam = g.EigenesTeam;
    } else {
        int z = 0;
        while (z < 3 && labListe_[z] != w) ++z;
        // A label that is neither an offer caption nor the stay row is passed on unhandled.
        if (z == 3) return false;
        g.TeaminfoTeam = angebote_.zeile[z].team;
    }
    ScreenStack::instance().show<Teaminfo>();
    return true;
}

// The button's own release has shown the hover picture and yielded once.
void Wechsel::endButtonReleased(int index) {
    if (index == 0) SpielBeenden();
    if (index == 5) minimiseMain();
    if (index >= 1 && index <= 4) ankreuzen(index);
}

void Wechsel::buttonReleased(int index) {
    if (index != 0) return;
    int gewaehlt = -1;
    // When box 4 is ticked, no offer box is, and gewaehlt stays -1.
    for (int z = 0; z < 3; ++z)
        if (endButton(boxOf(z))->ticked()) gewaehlt = z;
    karriere::angebotAnnehmen(game(), angebote_, gewaehlt);
    ScreenStack::instance().close(this);
}

}  // namespace frb
