/*
 * The Qt team-editor screen, drawn over an EditorSession. Every text box writes each change
 * straight into the session. redraw pushes the session back into the widgets, and the choice lists
 * and rating boxes update session and widgets together. The buttons take values over, reset them
 * from the tables or reload a team file. Leaving asks whether to save through leaveEditor.
 */
#include "editor/screens/Editor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QValidator>

#include "match/MatchFlow.h"
#include "match/MatchScreens.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {

// The boxes refuse any text the team file could not store as one line.
class TeamFileTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Returning Invalid makes Qt refuse the edit that would produce such text.
        return teamFileText(input.toStdString()) ? Acceptable : Invalid;
    }
};

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The friendly set-up's rating pictures; drawn plainly when they are missing.
QPixmap ratingPicture(const char* file, QSize size, QColor fill) {
    QPixmap pm = loadPicture(QString::fromLatin1(file));
    if (!pm.isNull()) return pm;
    pm = QPixmap(size);
    pm.fill(fill);
    if (fill == Qt::white) {
        QPainter p(&pm);
        p.setPen(Qt::black);
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    return pm;
}

// Kit figures stand on the dark green of their pictures.
const char* const kKitGround = "background: rgb(0, 126, 0);";

}  // namespace

Editor::Editor(QWidget* parent)
    : Screen("Editor", parent), noticeTimer_(std::make_unique<ClockTimer>([this] {
          // The timer repeats unless stopped: the notice shows once.
          noticeTimer_->setInterval(0);
          picture1_->hide();
      })) {
    setTitle(QStringLiteral("Team-Editor"));
    setPanelRect(480, 840, 9495, 5655);
    const QFont caption = verdana(9.75, true, true);
    const QFont boxFont = verdana(9.75, true, false);
    const QFont listFont = verdana(9.75, false, false);
    const QFont valueFont = verdana(9.75, true, false);
    // One validator, owned by the screen, is shared by every box built below.
    auto* validator = new TeamFileTextValidator(this);

    auto box = [&](const char* name, QRect rect) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(rect);
        e->setFont(boxFont);
        e->setStyleSheet("color: black; background: white;");
        e->setValidator(validator);
        return e;
    };
    auto list = [&](const char* name, QRect rect) {
        auto* l = new QListWidget(this);
        l->setObjectName(name);
        l->setGeometry(rect);
        l->setFont(listFont);
        l->setStyleSheet("QListWidget { background: white; color: black; border: 1px solid black; }");
        l->hide();
        return l;
    };

    addLabel("Team:", twRect(600, 960, 1335, 255), caption);
    text1_ = box("Text1", twRect(600, 1320, 3015, 375));
    addEndButton(1, 3720, 1320, "v");
    list1_ = list("List1", twRect(600, 1800, 3015, 4110));

    addLabel("Wappen:", twRect(5280, 1320, 1095, 255), caption);
    imgWappen_ = addLabel(QString(), twRect(6360, 960, 780, 780), listFont, Qt::AlignCenter);
    imgWappen_->setObjectName("imgWappen");
    imgWappen_->setStyleSheet("background: transparent; border: 1px solid black;");
    text2_ = box("Text2", twRect(7200, 1320, 2175, 375));
    addEndButton(2, 9480, 1320, "v");
    file1_ = list("File1", twRect(7200, 1800, 2175, 1710));

    addLabel("Offensive:", twRect(720, 2160, 1395, 255), caption);
    addLabel("Deffensive:", twRect(720, 2760, 1395, 255), caption);
    lblMOff_ = addLabel(QString(), twRect(2640, 1920, 975, 255), valueFont, Qt::AlignHCenter | Qt::AlignTop);
    lblMOff_->setObjectName("lblMOff");
    lblMDef_ = addLabel(QString(), twRect(2640, 2520, 975, 255), valueFont, Qt::AlignHCenter | Qt::AlignTop);
    lblMDef_->setObjectName("lblMDef");
    const QPixmap boxPicture = ratingPicture("_gif/wertung_box.gif", QSize(17, 17), Qt::white);
    const QPixmap tickPicture[2] = {ratingPicture("_gif/wertung_off.gif", QSize(11, 11), QColor(0x20, 0xa0, 0x20)),
                                    ratingPicture("_gif/wertung_def.gif", QSize(11, 11), QColor(0x20, 0xa0, 0x20))};
    for (int row = 0; row < 2; ++row) {
        const bool attack = row == 0;
        for (int i = 1; i <= kRatingBoxes; ++i) {
            // Box i of a row stands at x = 2160 + 240 x (i - 1). Its tick is inset 40 twips inside
            // it. Both get the event filter, so a click on either counts.
            QLabel* b = addLabel(QString(), twRect(2160 + 240 * (i - 1), attack ? 2160 : 2760, 255, 255), listFont);
            b->setObjectName(QStringLiteral("%1_%2").arg(attack ? "Image1" : "Image4").arg(i));
            b->setPixmap(boxPicture);
            QLabel* t = addLabel(QString(), QRect(b->x() + tw(40), b->y() + tw(40), tw(165), tw(180)), listFont);
            t->setObjectName(QStringLiteral("%1_%2").arg(attack ? "picTic1" : "picTic2").arg(i));
            t->setPixmap(tickPicture[row]);
            t->hide();
            b->installEventFilter(this);
            t->installEventFilter(this);
            (attack ? image1_ : image4_)[i] = b;
            (attack ? picTic1_ : picTic2_)[i] = t;
        }
    }

    addLabel("Spieler:", twRect(720, 3600, 1335, 255), caption);
    for (int i = 0; i < 3; ++i) {
        text3_[i] = box("", twRect(720, 4080 + 480 * i, 2415, 360));
        text3_[i]->setObjectName(QStringLiteral("Text3_%1").arg(i));
    }

    picture3_ = addLabel(QString(), twRect(4800, 2040, 1530, 2280), listFont, Qt::AlignCenter);
    picture3_->setObjectName("Picture3");
    picture2_ = addLabel(QString(), twRect(7440, 2040, 1530, 2280), listFont, Qt::AlignCenter);
    picture2_->setObjectName("Picture2");
    for (QLabel* p : {picture3_, picture2_}) p->setStyleSheet(kKitGround);
    addLabel("Heimtrikot:", twRect(4800, 4320, 1455, 255), listFont);
    addEndButton(3, 6360, 4320, "v");
    list2_ = list("List2", twRect(4800, 4680, 2415, 1470));
    addLabel(QString::fromUtf8("Auswärtstrikot:"), twRect(7440, 4320, 1560, 255), listFont);
    addEndButton(4, 9000, 4320, "v");
    list3_ = list("List3", twRect(7440, 4680, 2415, 1470));

    // The button indices follow the cases in buttonReleased, not the order on screen: 2 and 3
    // reload, 1 resets, 0 takes over.
    addButton(2, 120, 6960, "Originaldaten");
    addButton(3, 2160, 6960, QString::fromUtf8("Alles zurück"));
    addButton(1, 4200, 6960, QString::fromUtf8("zurücksetzen"));
    addButton(0, 8400, 6960, QString::fromUtf8("übernehmen"));
    addEndButton(6, kBackX, kTitleY, "<");
    addEndButton(0, kMinimiseX, kTitleY, "_");
    addEndButton(5, kCloseX, kTitleY, "X");

    // The notice panel starts at the corner, and showNotice centres it each time it is shown.
    picture1_ = addLabel(QString(), twRect(0, 0, 3015, 495), listFont);
    picture1_->setObjectName("Picture1");
    picture1_->setStyleSheet("background: rgb(32, 32, 32); border: 1px solid white;");
    label2_ = new QLabel(picture1_);
    label2_->setObjectName("Label2");
    label2_->setGeometry(QRect(tw(240), tw(120), picture1_->width() - tw(240) - 1, tw(255)));
    label2_->setFont(verdana(9, true, false));
    label2_->setStyleSheet("color: white; background: transparent; border: none;");
    picture1_->hide();

    // These handlers also fire for the setText calls in redraw and in the crest list's handler, so
    // programmatic changes reach the session too.
    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& t) { session_.name = t.toStdString(); });
    connect(text2_, &QLineEdit::textChanged, this, [this](const QString& t) { session_.wappen = t.toStdString(); });
    for (int i = 0; i < 3; ++i)
        connect(text3_[i], &QLineEdit::textChanged, this,
                [this, i](const QString& t) { session_.stuermer[i] = t.toStdString(); });
    connect(list1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Row r of the club list is club r + 1. Choosing a club drops the pending values of the
        // one shown before.
        session_.chooseClub(game(), list1_->row(item) + 1);
        list1_->hide();
        redraw();
    });
    connect(list2_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseKit(true, list2_->row(item)); });
    connect(list3_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { chooseKit(false, list3_->row(item)); });
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const std::string name = item->text().toStdString();
        // Setting the box text also updates session_.wappen through its change handler.
        text2_->setText(item->text());
        imgWappen_->setPixmap(loadPicture(qs(crestPicture(name))));
        file1_->hide();
    });
}

Editor::~Editor() = default;

void Editor::Load() {
    fillClubList();
    for (QListWidget* l : {list2_, list3_})
        for (const KitEntry& k : kitList()) l->addItem(qs(k.text));
    // The crest list is filled from the wappen folder in the current directory.
    for (const std::string& f : crestFiles("wappen")) file1_->addItem(qs(f));
    // Each load starts on club 1.
    session_.EditorTeam = 1;
    session_.Anzeige(game());
    redraw();
}

void Editor::fillClubList() {
    const GameState& g = game();
    list1_->clear();
    // This keeps row c - 1 on club c, which buttonReleased and toggle rely on.
    for (int c = 1; c <= kClubCount; ++c) list1_->addItem(qs(g.Teams[c].Name));
}

void Editor::redraw() {
    // The boxes report every change back into the session: copy first.
    const EditorSession s = session_;
    text1_->setText(qs(s.name));
    lblMOff_->setText(qs(s.offText));
    lblMDef_->setText(qs(s.defText));
    const int off = s.ticks(true), def = s.ticks(false);
    for (int i = 1; i <= kRatingBoxes; ++i) {
        // Ticks 1 up to the session's tick count are shown, and the rest are hidden.
        picTic1_[i]->setVisible(i <= off);
        picTic2_[i]->setVisible(i <= def);
    }
    // A crest or kit without a picture leaves its frame empty.
    imgWappen_->setPixmap(loadPicture(qs(crestPicture(s.wappen))));
    text2_->setText(qs(s.wappen));
    picture3_->setPixmap(loadPicture(qs(standFile(s.heimtrikot))));
    picture2_->setPixmap(loadPicture(qs(standFile(s.auswaertstrikot))));
    for (int i = 0; i < 3; ++i) {
        text3_[i]->setText(qs(s.stuermer[i]));
        // A club short of strikers (only an old save game can hold one) has nobody to rename there.
        text3_[i]->setEnabled(s.EditorStuermer[i + 1] != 0);
    }
}

void Editor::chooseKit(bool home, int row) {
    // A row outside the kit table is ignored.
    if (row < 0 || row >= kKitCount) return;
    const int code = kitList()[row].code;
    (home ? session_.heimtrikot : session_.auswaertstrikot) = code;
    (home ? picture3_ : picture2_)->setPixmap(loadPicture(qs(standFile(code))));
    (home ? list2_ : list3_)->hide();
}

void Editor::showNotice(const QString& text, bool timed) {
    picture1_->move((width() - picture1_->width()) / 2, (height() - picture1_->height()) / 2);
    label2_->setText(text);
    picture1_->show();
    picture1_->raise();
    // A timed notice sets the timer, whose callback hides the panel. An untimed one, as in leave,
    // stays until it is hidden by hand.
    noticeTimer_->setInterval(timed ? 1000 : 0);
}

void Editor::hideLists() {
    for (QListWidget* l : {list1_, file1_, list2_, list3_}) l->hide();
}

void Editor::toggle(QListWidget* list) {
    // Each press flips the list between shown and hidden.
    list->setVisible(list->isHidden());
    if (list->isVisible()) list->raise();
    // The club list opens scrolled to the club currently shown.
    if (list == list1_ && list->isVisible()) list1_->scrollToItem(list1_->item(session_.EditorTeam - 1));
}

// A click on bare screen area closes any open list.
void Editor::mouseReleaseEvent(QMouseEvent*) { hideLists(); }

bool Editor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return Screen::eventFilter(watched, event);
    for (int row = 0; row < 2; ++row) {
        const bool attack = row == 0;
        for (int i = 1; i <= kRatingBoxes; ++i) {
            if (watched != ratingBox(attack, i) && watched != ratingTick(attack, i)) continue;
            // A click on box or tick i sets the rating to i, and the caption shows i as a whole
            // number.
            session_.clickRating(attack, i);
            (attack ? lblMOff_ : lblMDef_)->setText(QString::number(i));
            for (int k = 1; k <= kRatingBoxes; ++k) ratingTick(attack, k)->setVisible(k <= i);
            // The click is consumed, so the screen's own filter never sees it.
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void Editor::buttonReleased(int index) {
    GameState& g = game();
    switch (index) {
    case 0:
        session_.uebernehmen(g);
        // The club list row is renamed so the list matches a changed name right away.
        list1_->item(session_.EditorTeam - 1)->setText(qs(g.Teams[session_.EditorTeam].Name));
        showNotice(QString::fromUtf8("Änderungen übernommen"), true);
        break;
    case 1:
        // Reads the shown club from the tables again, dropping every pending value.
        session_.Anzeige(g);
        redraw();
        showNotice(QStringLiteral("Daten zurückgesetzt"), true);
        break;
    case 2:
    case 3: {
        const std::string notice = session_.reload(g, index == 2 ? Reload::Original : Reload::LastSaved);
        // A refused file changed nothing, the boxes included.
        if (session_.loadError.empty()) {
            // A sound reload can rename every club, so the whole list is rebuilt. The notice
            // appears whether the reload succeeded or not.
            fillClubList();
            redraw();
        }
        showNotice(qs(notice), true);
        break;
    }
    default: break;
    }
}

void Editor::endButtonReleased(int index) {
    switch (index) {
    case 1: toggle(list1_); break;
    case 2: toggle(file1_); break;
    case 3: toggle(list2_); break;
    case 4: toggle(list3_); break;
    // End button 6 leaves through the save question, 0 minimises and 5 ends the game.
    case 6: leave(); break;
    case 0: minimiseMain(); break;
    case 5: SpielBeenden(); break;
    default: break;
    }
}

void Editor::leave() {
    showNotice(QStringLiteral("Bitte warten"), false);
    // The editor may be gone when frage returns. The guard then returns without touching it.
    QPointer<Editor> self(this);
    const std::string answer =
        frage("Daten speichern?", "Sollen die geänderten Daten gespeichert werden?", true, true);
    if (!self) return;
    // leaveEditor writes to its default file, "teams.txt".
    switch (leaveEditor(game(), answer)) {
    case Leave::Close: ScreenStack::instance().close(this); break;
    // Any answer other than "OK" or "NEIN" keeps the editor open and only removes the waiting
    // notice.
    case Leave::Stay: picture1_->hide(); break;
    case Leave::SaveFailed:
        // The old team file is still whole; the user may try again or leave with "NEIN".
        picture1_->hide();
        frage("Fehler beim Speichern!", "Beim Speichern der Daten ist ein Fehler aufgetreten!", true, false);
        break;
    }
}

}  // namespace frb
