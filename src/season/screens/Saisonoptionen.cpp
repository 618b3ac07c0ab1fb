/*
 * Runs the options screen that opens a new season: the season name, five drop-downs for the league
 * format, six tick boxes for the competitions and career mode, and the player's name. The choices
 * live in GameState and in form_, the optionen::Form that says which rows are enabled. Each change
 * goes through choose or toggle and is followed by showForm, which redraws every widget from those
 * two. "weiter" passes both names to optionen::weiter and opens Teamauswahl when it returns true,
 * otherwise Teamwahl.
 */
#include "season/screens/Saisonoptionen.h"

#include <QMouseEvent>

#include <algorithm>

#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Teamauswahl.h"
#include "season/screens/Teamwahl.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

using namespace optionen;

namespace {
// Caption colour of a ticked box; an unticked one uses kGreyOnPanel.
const QColor kBlau(0, 0, 128);
// Drop-down button and list of each drop-down.
constexpr int kDropButton[6] = {0, 2, 3, 4, 5, 6};
// Tick boxes are end buttons with these indices; showForm and endButtonReleased walk this list.
constexpr int kBoxes[] = {kSaison, kEuropapokal, kPokal, kChampions, kQualifiziert, kKarriere};
// Caption of each box.
int boxCaption(int box) {
    switch (box) {
    case kSaison: return 0;
    case kEuropapokal: return 7;
    case kPokal: return 8;
    case kChampions: return 9;
    case kQualifiziert: return 10;
    default: return 11;
    }
}
}  // namespace

Saisonoptionen::Saisonoptionen(QWidget* parent) : Screen("Saisonoptionen", parent) {
    setTitle(QStringLiteral("Neue Saison"))->setFont(verdana(15.75));
    setPanelRect(600, 1080, 9375, 5055);
    const QFont plain = verdana(9.75, false, false);
    const QFont box = arial(9.75);

    // Stores the caption in label1_[k] and greys it while disabled; the width defaults to 1680
    // twips.
    auto caption = [&](int k, const char* text, int left, int top, const QFont& f, int width = 1680) {
        QLabel* l = addLabel(QString::fromUtf8(text), twRect(left, top, width, 375), f, Qt::AlignLeft | Qt::AlignVCenter);
        l->setObjectName(QStringLiteral("Label1_%1").arg(k));
        setGreyWhenDisabled(l);
        label1_[k] = l;
    };
    caption(2, "Saisonname:", 720, 1200, plain);
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(twRect(2160, 1200, 3615, 360));
    text1_->setFont(verdana(9.75, true, false));

    struct Zeile {
        int liste, caption, top;
        const char* text;
        int listHeight;
    };
    // listHeight is the height of the open list, e.g. 1950 twips for "Anzahl Teams" against 510
    // for the shortest lists.
    const Zeile zeilen[] = {{kLigen, 4, 2160, "Anzahl Liegen:", 510},    {kTeams, 1, 2760, "Anzahl Teams:", 1950},
                            {kRunden, 3, 3360, "Begegnungen:", 510},      {kAufAbsteiger, 5, 3960, "Auf / Absteiger:", 990},
                            {kEuroquali, 6, 5160, "Euroquali.:", 510}};
    for (const Zeile& z : zeilen) {
        caption(z.caption, z.text, 1200, z.top, plain);
        // Field and list start at the same top, so an open list covers its field; the button then
        // moves to x 5280, just right of the field, which ends at 5175.
        drop_[z.liste] = addDropDown(kDropButton[z.liste], QRect(2880, z.top, 2295, 375), QRect(2880, z.top, 2295, z.listHeight));
        DropDown& d = drop_[z.liste];
        d.button->move(tw(5280), tw(z.top));
        d.field->setObjectName(QStringLiteral("Label2_%1").arg(z.liste));
        d.field->setStyleSheet(
            QStringLiteral("QLabel { color: black; background: white; border: 1px solid black; padding-left: 2px; }"
                           "QLabel:disabled { color: %1; }")
                .arg(kGreyOnLight.name()));
        d.list->setObjectName(QStringLiteral("List1_%1").arg(z.liste));
        d.list->setFont(plain);
        d.list->setStyleSheet("QListWidget { color: black; background: white; border: 1px solid black; }");
        for (const std::string& e : entries(z.liste)) d.list->addItem(QString::fromStdString(e));
        const int liste = z.liste;
        // liste is copied into the lambda because z does not outlive the loop. A picked row is
        // applied, its list closes and the whole form is redrawn.
        connect(d.list, &QListWidget::itemClicked, this, [this, liste](QListWidgetItem* item) {
            choose(game(), form_, liste, drop_[liste].list->row(item));
            drop_[liste].list->hide();
            showForm();
        });
    }

    addCheckBox(kSaison, 720, 1680, true);
    caption(0, "Saison", 1200, 1680, box, 2400);
    addCheckBox(kEuropapokal, 720, 4560, true);
    caption(7, "Europapokal", 1200, 4560, box, 2400);
    addCheckBox(kPokal, 6120, 1680, true);
    caption(8, "Nationaler Pokal", 6600, 1680, box, 2400);
    addCheckBox(kChampions, 6120, 2760, true);
    caption(9, "Champions League", 6600, 2760, box, 2400);
    // "qualifiziert" sits indented under "Champions League" and starts unticked, like
    // "Karriere-Modus".
    addCheckBox(kQualifiziert, 6600, 3240, false);
    caption(10, "qualifiziert", 7080, 3240, plain, 1920);
    addCheckBox(kKarriere, 6120, 4560, false);
    caption(11, "Karriere-Modus", 6600, 4560, box, 2400);
    caption(12, "Dein Spielername:", 6600, 5160, plain, 3135);
    // The player's name starts at kStandardspieler.
    text2_ = new QLineEdit(QString::fromUtf8(kStandardspieler), this);
    text2_->setObjectName("Text2");
    text2_->setGeometry(twRect(6600, 5520, 3135, 360));
    text2_->setFont(verdana(9.75, true, false));

    // The panel's dividing lines.
    for (QRect r : {QRect(5880, 1080, 15, 5040), QRect(600, 4440, 5280, 15), QRect(5880, 2640, 3960, 15),
                    QRect(5880, 4440, 4080, 15)}) {
        // Each size is at least one pixel, so the 15-twip lines do not vanish when converted.
        QLabel* line = addLabel(QString(), QRect(tw(r.x()), tw(r.y()), std::max(1, tw(r.width())), std::max(1, tw(r.height()))),
                                plain);
        line->setStyleSheet("background: black;");
        line->lower();
    }

    addButton(0, 8400, 6960, "weiter");
    addEndButton(13, kBackX, kTitleY, "<");
    addEndButton(0, kMinimiseX, kTitleY, "_");
    addEndButton(12, kCloseX, kTitleY, "X");
    // Open lists lie over the rows below them.
    for (int k = 1; k <= 5; ++k) drop_[k].list->raise();
}

// The form is rebuilt from the game state, and every list starts closed.
void Saisonoptionen::Load() {
    GameState& g = game();
    form_ = load(g);
    text1_->setText(QString::fromStdString(g.Saisonname));
    hideLists();
    showForm();
}

void Saisonoptionen::Activate() {
    text1_->setFocus();
    button(0)->moveRule(QPoint(0, 0));
    // The season counter restarts at 0 each time this screen becomes active.
    game().Saisonzaehler = 0;
}

// Fields show shownEntry and boxes tick by isOn. Captions turn blue or grey with their box, except
// "qualifiziert", which greys only when disabled. A disabled row also closes its list, so no open
// list is left on a row that cannot be used.
void Saisonoptionen::showForm() {
    const GameState& g = game();
    for (int k = 1; k <= 5; ++k) drop_[k].field->setText(QString::fromStdString(shownEntry(g, k)));
    for (int b : kBoxes) {
        endButton(b)->setTicked(isOn(g, b));
        if (b != kQualifiziert)
            label1_[boxCaption(b)]->setStyleSheet(panelTextStyle(isOn(g, b) ? kBlau : kGreyOnPanel));
    }
    auto enable = [](QWidget* w, bool on) { w->setEnabled(on); };
    // Caption slots 1, 3, 4 and 5 belong to Teams, Begegnungen, Liegen and Auf / Absteiger.
    for (int k : {1, 3, 4, 5}) enable(label1_[k], form_.ligaZeilen);
    for (int k : {kTeams, kRunden, kLigen, kAufAbsteiger}) {
        enable(drop_[k].field, form_.ligaZeilen);
        enable(drop_[k].button, form_.ligaZeilen);
        if (!form_.ligaZeilen) drop_[k].list->hide();
    }
    enable(label1_[6], form_.euroquali);
    enable(drop_[kEuroquali].field, form_.euroquali);
    enable(drop_[kEuroquali].button, form_.euroquali);
    if (!form_.euroquali) drop_[kEuroquali].list->hide();
    enable(endButton(kQualifiziert), form_.qualifiziert);
    enable(label1_[10], form_.qualifiziert);
    enable(endButton(kKarriere), form_.karriere);
    enable(label1_[12], form_.spielername);
    enable(text2_, form_.spielername);
    // The promotion row is hidden, not disabled, when form_.aufAbstieg is off.
    for (QWidget* w : {static_cast<QWidget*>(label1_[5]), static_cast<QWidget*>(drop_[kAufAbsteiger].field),
                       static_cast<QWidget*>(drop_[kAufAbsteiger].button)})
        w->setVisible(form_.aufAbstieg);
    if (!form_.aufAbstieg) drop_[kAufAbsteiger].list->hide();
    enable(button(0), form_.weiter);
}

// With the default except of 0 every list closes, since k starts at 1.
void Saisonoptionen::hideLists(int except) {
    for (int k = 1; k <= 5; ++k)
        if (k != except) drop_[k].list->hide();
}

// A click on the bare panel closes any open list.
void Saisonoptionen::mouseReleaseEvent(QMouseEvent*) { hideLists(); }

void Saisonoptionen::endButtonReleased(int index) {
    GameState& g = game();
    ScreenStack& s = ScreenStack::instance();
    // Drop-down buttons are checked first, then the boxes; both return early, so only the
    // remaining indices recompute form_.weiter.
    for (int k = 1; k <= 5; ++k)
        if (index == kDropButton[k]) {
            // The frame has flipped this list already; the others close.
            hideLists(k);
            return;
        }
    for (int b : kBoxes)
        if (index == b) {
            toggle(g, form_, b);
            showForm();
            return;
        }
    form_.weiter = weiterEnabled(g);
    button(0)->setEnabled(form_.weiter);
    // End button 0 is the minimise button; drop-down 0 is never matched, since the loop starts at
    // 1.
    if (index == 0) minimiseMain();
    if (index == 12) SpielBeenden();
    if (index == 13) {
        // Going back clears career mode before the screen closes.
        g.KarriereModus = kFalse;
        s.close(this);
        Clock::yield();
    }
}

void Saisonoptionen::buttonReleased(int index) {
    if (index != 0) return;
    // Both names are read here, and the return value decides which team screen follows once this
    // one closes.
    const bool liga = weiter(game(), text1_->text().toStdString(), text2_->text().toStdString());
    ScreenStack& s = ScreenStack::instance();
    s.close(this);
    if (liga)
        s.show<Teamauswahl>();
    else
        s.show<Teamwahl>();
}

}  // namespace frb
