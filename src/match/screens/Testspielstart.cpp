/*
 * Sets up a friendly. The user picks the two clubs from drop-down lists, and the screen shows for
 * each club its name, its offensive and defensive ratings as numbers and as ticks in eight boxes,
 * its crest, and the kit figure it would wear. "weiter" hands the two clubs over and opens either
 * the tactic screen or the match screen directly. The back button stores the picks as defaults,
 * saves the settings and closes.
 */
#include "match/screens/Testspielstart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "editor/screens/Einstellungen.h"
#include "match/Match.h"
#include "match/MatchFlow.h"
#include "match/MatchScreens.h"
#include "match/screens/Game.h"
#include "match/screens/Taktik.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SettingsSave.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"

namespace frb {

namespace {

// Figures stand on the key green of their pictures.
const char* const kFigureGround = "background: rgb(0, 126, 0);";

// Loads a picture from its file. If it cannot be loaded, the callback draws a substitute on a
// white pixmap of the given size, so the rating boxes always have something to show.
QPixmap pictureOr(const char* file, const QSize& size, const std::function<void(QPainter&)>& draw) {
    QPixmap pm = loadPicture(QString::fromLatin1(file));
    if (!pm.isNull()) return pm;
    pm = QPixmap(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    draw(p);
    return pm;
}

QPixmap ratingBox() {
    return pictureOr("_gif/wertung_box.gif", QSize(17, 17), [](QPainter& p) {
        p.setPen(Qt::black);
        p.drawRect(0, 0, 16, 16);
    });
}

// When their pictures are missing, offensive ticks are drawn red and defensive ones blue.
QPixmap tick(bool attack) {
    return pictureOr(attack ? "_gif/wertung_off.gif" : "_gif/wertung_def.gif", QSize(11, 11), [attack](QPainter& p) {
        p.fillRect(0, 0, 11, 11, attack ? QColor(0xc0, 0x20, 0x20) : QColor(0x20, 0x40, 0xc0));
    });
}

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Testspielstart::Testspielstart(QWidget* parent) : Screen("Testspielstart", parent) {
    setTitle(QStringLiteral("Freundschaftsspiel"));
    setPanelRect(480, 840, 9375, 5655);
    const QFont plain = verdana(9.75, false, false);
    const QFont bold = verdana(9.75, true, false);

    // Labels 0 and 1 are the captions; 2 and 3 are the chosen club names inside the white boxes.
    labListe_[0] = addLabel("Team Spieler:", twRect(720, 1080, 3855, 255), plain);
    labListe_[1] = addLabel("Team Computer:", twRect(5400, 1080, 3855, 255), plain);
    const int side[2] = {720, 5400};
    for (int k = 0; k < 2; ++k) {
        QLabel* shape = addLabel(QString(), twRect(side[k], 1560, 3855, 375), plain);
        shape->setObjectName(QStringLiteral("Shape%1").arg(k + 1));
        shape->setStyleSheet("background: white; border: 1px solid black;");
        labListe_[2 + k] = addLabel(QString(), twRect(side[k] + 120, 1605, 3615, 285), bold,
                                    Qt::AlignLeft | Qt::AlignVCenter);
        // End buttons 1 and 2 are the drop-down arrows of the left and the right list.
        addEndButton(k + 1, side[k] + 3960, 1560, "v");
        list1_[k] = new QListWidget(this);
        list1_[k]->setObjectName(QStringLiteral("List1_%1").arg(k));
        list1_[k]->setGeometry(twRect(side[k], 2040, 3855, 4110));
        list1_[k]->setFont(plain);
        list1_[k]->setStyleSheet("QListWidget { background: white; color: black; border: 1px solid black; }");
        // A list stays hidden until its arrow opens it; clicking a row picks club row + 1.
        list1_[k]->hide();
        connect(list1_[k], &QListWidget::itemClicked, this,
                [this, k](QListWidgetItem* item) { chooseClub(k, list1_[k]->row(item)); });
    }
    for (int i = 0; i < 4; ++i) labListe_[i]->setObjectName(QStringLiteral("labListe%1").arg(i));

    const struct {
        int index, left, top;
        const char* caption;
    } ratingLabels[] = {{0, 960, 2400, "Offensive:"},
                        {1, 960, 3000, "Deffensive:"},
                        {3, 5640, 2400, "Offensive:"},
                        {2, 5640, 3000, "Deffensive:"}};
    for (const auto& r : ratingLabels)
        addLabel(r.caption, twRect(r.left, r.top, 1395, 255), plain)->setObjectName(QStringLiteral("Label1_%1").arg(r.index));
    auto rating = [&](const char* name, int left, int top) {
        QLabel* l = addLabel(QString(), twRect(left, top, 975, 255), bold, Qt::AlignHCenter | Qt::AlignTop);
        l->setObjectName(name);
        return l;
    };
    lblMOff_ = rating("lblMOff", 2880, 2160);
    lblMDef_ = rating("lblMDef", 2880, 2760);
    lblMOff2_ = rating("lblMOff2", 7560, 2160);
    lblMDef2_ = rating("lblMDef2", 7560, 2760);

    const QPixmap box = ratingBox(), tickOff = tick(true), tickDef = tick(false);
    for (int i = 1; i <= 16; ++i) {
        // Boxes 1..8 belong to the left club and 9..16 to the right one. For example, box 3 stands
        // at 2400 + 480 = 2880 twips and box 11 at 7080 + 480 = 7560. Row 0 holds offence, row 1
        // defence.
        const int left = i <= 8 ? 2400 + 240 * (i - 1) : 7080 + 240 * (i - 9);
        for (int row = 0; row < 2; ++row) {
            const int top = row == 0 ? 2400 : 3000;
            QLabel* b = addLabel(QString(), twRect(left, top, 255, 255), plain);
            b->setObjectName(QStringLiteral("%1_%2").arg(row == 0 ? "Image1" : "Image4").arg(i));
            b->setPixmap(box);
            // Each tick sits 40 twips inside its box's corner and stays hidden until Anzeige
            // counts it.
            QLabel* t = addLabel(QString(), QRect(b->x() + tw(40), b->y() + tw(40), tickOff.width(), tickOff.height()),
                                 plain);
            t->setObjectName(QStringLiteral("%1_%2").arg(row == 0 ? "picTic1" : "picTic2").arg(i));
            t->setPixmap(row == 0 ? tickOff : tickDef);
            t->hide();
            (row == 0 ? picTic1_ : picTic2_)[i] = t;
        }
    }
    const int crestLeft[2] = {960, 5520};
    for (int k = 0; k < 2; ++k) {
        imgWappen_[k] = addLabel(QString(), twRect(crestLeft[k], 3480, 780, 780), plain, Qt::AlignCenter);
        imgWappen_[k]->setObjectName(QStringLiteral("imgWappen%1").arg(k));
        imgWappen_[k]->setStyleSheet("background: transparent; border: 1px solid black;");
    }
    // Index 1 is the user's club on the left, index 0 the computer's club on the right.
    picture3_[1] = addLabel(QString(), twRect(2400, 3480, 1530, 2280), plain, Qt::AlignCenter);
    picture3_[0] = addLabel(QString(), twRect(7080, 3480, 1530, 2280), plain, Qt::AlignCenter);
    for (int k = 0; k < 2; ++k) {
        picture3_[k]->setObjectName(QStringLiteral("Picture3_%1").arg(k));
        picture3_[k]->setStyleSheet(kFigureGround);
    }
    // The lists open over everything below them.
    for (QListWidget* l : list1_) l->raise();

    addButton(1, 4320, 6960, "Einstellungen");
    addButton(0, 8400, 6960, "weiter");
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(4, kMinimiseX, kTitleY, "_");
    addEndButton(3, kCloseX, kTitleY, "X");
    // A press on a caption acts at once, without waiting for the release.
    for (int i : {0, 1}) button(i)->setCaptionMode(ImageButton::CaptionMode::PressActs);
    for (int i : {0, 1, 2, 3, 4}) endButton(i)->setCaptionMode(ImageButton::CaptionMode::PressActs);
}

// Row r of both lists names club r + 1; chooseClub and the drop-down scrolling rely on this
// numbering.
void Testspielstart::Load() {
    const GameState& g = game();
    for (QListWidget* l : list1_)
        for (int c = 1; c <= kClubCount; ++c) l->addItem(text(g.Teams[c].Name));
    // A remembered choice that names no club (no settings file) shows the first clubs.
    TestTeam1 = friendlyClub(g.TestDefault1, 1);
    TestTeam2 = friendlyClub(g.TestDefault2, 2);
    Anzeige();
}

void Testspielstart::Activate() {
    // Every activation starts the buttons from their normal picture.
    for (int i : {0, 1}) button(i)->showPicture(button(i)->normalPicture());
    for (int i : {0, 1, 2, 3, 4}) endButton(i)->showPicture(endButton(i)->normalPicture());
    // A friendly is never played in the career mode.
    game().KarriereModus = 0;
}

void Testspielstart::Anzeige() {
    const GameState& g = game();
    const Team& t1 = g.Teams[TestTeam1];
    const Team& t2 = g.Teams[TestTeam2];
    labListe_[2]->setText(text(t1.Name));
    labListe_[3]->setText(text(t2.Name));
    lblMOff_->setText(text(blankLed(t1.Offensive)));
    lblMDef_->setText(text(blankLed(t1.Defensive)));
    lblMOff2_->setText(text(blankLed(t2.Offensive)));
    lblMDef2_->setText(text(blankLed(t2.Defensive)));
    // ratingTicks turns a rating into the number of boxes to tick.
    const int off1 = ratingTicks(t1.Offensive), off2 = ratingTicks(t2.Offensive);
    const int def1 = ratingTicks(t1.Defensive), def2 = ratingTicks(t2.Defensive);
    // Box i of the left club is paired with box i + 8 of the right one. With off1 = 5, ticks 1..5
    // show and the rest stay hidden.
    for (int i = 1; i <= kRatingBoxes; ++i) {
        picTic1_[i]->setVisible(i <= off1);
        picTic1_[i + 8]->setVisible(i <= off2);
        picTic2_[i]->setVisible(i <= def1);
        picTic2_[i + 8]->setVisible(i <= def2);
    }
    // A missing crest or figure leaves its frame empty.
    imgWappen_[0]->setPixmap(loadPicture(text(crestFile(t1.Wappen))));
    imgWappen_[1]->setPixmap(loadPicture(text(crestFile(t2.Wappen))));
    picture3_[1]->setPixmap(loadPicture(text(standFile(t1.Heimtrikot))));
    // The right figure wears the kit that opponentKit picks from the second club's home and away
    // kits, given the first club's home kit.
    picture3_[0]->setPixmap(
        loadPicture(text(standFile(opponentKit(t1.Heimtrikot, t2.Heimtrikot, t2.Auswaertstrikot)))));
}

void Testspielstart::chooseClub(int k, int row) {
    // Rows outside the club list change nothing and leave the list open.
    if (row < 0 || row >= kClubCount) return;
    (k == 0 ? TestTeam1 : TestTeam2) = row + 1;
    Anzeige();
    list1_[k]->hide();
}

void Testspielstart::hideLists() {
    for (QListWidget* l : list1_) l->hide();
}

// A click released on the screen's own background closes any open list.
void Testspielstart::mouseReleaseEvent(QMouseEvent*) { hideLists(); }

void Testspielstart::unload() {
    GameState& g = game();
    // The picks become the defaults that Load restores next time.
    g.TestDefault1 = static_cast<Int16>(TestTeam1);
    g.TestDefault2 = static_cast<Int16>(TestTeam2);
    // The set-up closes after the notice all the same: the choices hold for this run.
    QPointer<Testspielstart> self(this);
    saveSettingsOrTell();
    // saveSettingsOrTell may show a notice during which the screen can be closed, so it is closed
    // here only if it still exists.
    if (self) ScreenStack::instance().close(this);
}

void Testspielstart::buttonReleased(int index) {
    ScreenStack& stack = ScreenStack::instance();
    if (index == 1) {
        stack.show<Einstellungen>();
    } else if (index == 0) {
        GameState& g = game();
        // The two clubs are handed over before either follow-up screen opens. SpielTaktik 1 asks
        // for the tactic screen first; any other value goes straight to the match.
        friendlyHandOver(g, TestTeam1, TestTeam2);
        if (g.SpielTaktik == 1)
            stack.show<Taktik>();
        else
            stack.show<Game>();
    }
}

void Testspielstart::endButtonReleased(int index) {
    switch (index) {
    case 0: unload(); break;
    case 1:
    case 2: {
        // The drop-down's "v" opens its list or closes it again.
        QListWidget* l = list1_[index - 1];
        l->setVisible(l->isHidden());
        if (l->isVisible()) {
            l->raise();
            // The chosen club's row is its number minus one, scrolled into view.
            l->scrollToItem(l->item((index == 1 ? TestTeam1 : TestTeam2) - 1));
        }
        break;
    }
    case 3: SpielBeenden(); break;
    case 4: minimiseMain(); break;
    default: break;
    }
}

}  // namespace frb
