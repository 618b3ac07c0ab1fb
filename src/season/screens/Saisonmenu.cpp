/*
 * Builds and runs the season hub. The constructor lays out the crest, the status labels, the
 * calendar list, seven big view buttons with three red markers, and the calendar and title-bar
 * buttons. Load enables each view by whether its competition is active. Activate repaints every
 * button, then (unless the season close is running) fills the status, runs the hub's season step,
 * lists the days still to come and swaps "weiter" for "Saisonergebnis" once the calendar is
 * complete. The event filter turns a click on the title into renaming the season, and a click on
 * the crest or a status value into the team info.
 */
#include "season/screens/Saisonmenu.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <tuple>

#include "champions/CPokal.h"
#include "champions/screens/CSpielplan.h"
#include "champions/screens/CTabelle.h"
#include "cups/EPokal.h"
#include "cups/Pokal.h"
#include "cups/screens/EPokalplan.h"
#include "cups/screens/Pokalplan.h"
#include "editor/screens/Editor.h"
#include "editor/screens/Einstellungen.h"
#include "editor/screens/Teaminfo.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "league/screens/TorTabelle.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "season/Saisonlauf.h"
#include "season/screens/Historie.h"
#include "season/screens/Saisonende.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/Save.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Startbildschirm.h"
#include "state/GameState.h"

namespace frb {

namespace {
// Indices given to addBigButton and matched in bigButtonReleased; Load and Activate address the
// same seven buttons by number, 0 to 6.
enum Big { kTabelle = 0, kSaison = 1, kChampions = 2, kTorschuetzen = 3, kHistorie = 4, kPokal = 5, kEPokal = 6 };
// Small-button indices beside the hub's public kWeiter, kSaisonergebnis and kNeueSaison (0, 1, 2),
// so all six buttons have distinct indices.
enum Knopf { kEditor = 3, kSpeichern = 5, kEinstellungen = 6 };
// Caption style of the two season-end buttons, which share their place with "weiter".
constexpr const char* kDunkelblau = "color: #000080; background: transparent;";

// A crest is a plain file name of the crest folder: anything that could
// reach another folder is not loaded.
bool wappenNameSauber(const std::string& name) {
    // For example "club.gif" passes, while "../club.gif", "a/club.gif" and an empty name fail, so
    // the frame stays blank.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
}  // namespace

Saisonmenu::Saisonmenu(QWidget* parent) : Screen("Saisonmenu", parent) {
    setTitle(QString());
    title()->setCursor(Qt::UpArrowCursor);
    // A released click on the title reaches eventFilter, which opens text1_ over it to rename the
    // season.
    title()->installEventFilter(this);
    setPanelRect(480, 840, 9495, 1935);

    // The season-name editor stays hidden until the title is clicked; Return or Enter in
    // eventFilter stores its text and hides it again.
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(twRect(120, 120, 5295, 345));
    text1_->setFont(verdana(9.75, false, false));
    text1_->hide();
    text1_->installEventFilter(this);

    imgWappen_ = addLabel(QString(), twRect(840, 1440, 780, 780), verdana(9.75));
    imgWappen_->setObjectName("imgWappen");
    imgWappen_->setScaledContents(true);
    imgWappen_->setStyleSheet("border: 1px solid black; background: transparent;");
    imgWappen_->setCursor(Qt::WhatsThisCursor);
    // Clicks on the crest open the team info of the user's club, as the status values do.
    imgWappen_->installEventFilter(this);

    // index is the slot in label2_ that statusZeigen fills. No row uses slot 5, so label2_[5]
    // stays null and status(5) returns nullptr.
    struct Feld {
        const char* caption;
        int capLeft, top, index, valueLeft;
    };
    const Feld felder[] = {
        {"Team:", 1920, 960, 0, 3600},         {"Tabellenplatz:", 1920, 1320, 1, 3600},
        {"Liga:", 4560, 1320, 6, 5280},        {"Pokalstatus:", 1920, 1680, 2, 3600},
        {"Euro-Pokalst.:", 1920, 2040, 4, 3600}, {"CL-Status:", 1920, 2400, 7, 3600},
        {"gespielt:", 7200, 960, 3, 8280},
    };
    for (const Feld& f : felder) {
        addLabel(QString::fromUtf8(f.caption), twRect(f.capLeft, f.top, 1680, 255), verdana(9.75, false, true));
        // Value widths in twips: "gespielt" (3) gets 1500, "Tabellenplatz" (1) 900, and every
        // other row 3400.
        const int breite = f.index == 3 ? 1500 : (f.index == 1 ? 900 : 3400);
        QLabel* v = addLabel(QString(), twRect(f.valueLeft, f.top, breite, 255), verdana(9.75, true, false));
        v->setObjectName(QStringLiteral("Label2_%1").arg(f.index));
        // Only the team value shows the question cursor, but every value label gets the filter, so
        // a click on any of them opens the team info.
        if (f.index == 0) v->setCursor(Qt::WhatsThisCursor);
        v->installEventFilter(this);
        label2_[f.index] = v;
    }
    // Holds the calendar days still to come; each full Activate clears and refills it.
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setGeometry(twRect(7200, 1320, 2415, 1230));
    list1_->setFont(verdana(8.25, false, false));
    list1_->setToolTip("Spielplan");
    list1_->setFocusPolicy(Qt::NoFocus);
    list1_->setStyleSheet("QListWidget { color: black; background: white; }");

    struct Gross {
        int index;
        const char* caption;
        int left, top;
    };
    const Gross gross[] = {
        {kTabelle, "Tabelle", 1200, 3120},           {kSaison, "Saison", 1200, 3960},
        {kChampions, "Champions League", 5520, 4800}, {kTorschuetzen, "Torschützen", 5520, 3120},
        {kHistorie, "Erfolge / Historie", 3360, 5640}, {kPokal, "Nationaler Pokal", 5520, 3960},
        {kEPokal, "Europa-Pokal", 1200, 4800},
    };
    for (const Gross& b : gross)
        addBigButton(b.index, b.left, b.top, QString::fromUtf8(b.caption))->setNormalAfterRelease(true);
    // The red "!" of a new draw sits near the right end of its button.
    const int markiert[3] = {kPokal, kEPokal, kChampions};
    // label6_[i] follows markiert, so slot 0 is the national cup, 1 the Euro cup and 2 the
    // champions league, as Activate's draw flags expect.
    for (int i = 0; i < 3; ++i) {
        ImageButton* b = bigButton(markiert[i]);
        auto* l = new QLabel(QStringLiteral("!"), b);
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        l->setFont(verdana(14.25, true, false));
        l->setStyleSheet("color: red; background: transparent;");
        // Placed 3480 twips in from the button's left and 50 down, and as tall as the button less
        // those 50.
        l->setGeometry(tw(3480), tw(50), tw(240), b->height() - tw(50));
        // A click on the marker falls through to the button below it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        label6_[i] = l;
    }

    // All six sit at top 6960. The three calendar buttons share left 8400, so only one of them may
    // show at a time, and the constructor hides the two season-end ones.
    const std::tuple<int, int, const char*> knoepfe[] = {
        {kWeiter, 8400, "weiter"},       {kSaisonergebnis, 8400, "Saisonergebnis"},
        {kNeueSaison, 8400, "Neue Saison"}, {kEditor, 240, "Editor"},
        {kSpeichern, 4560, "speichern"}, {kEinstellungen, 2400, "Einstellungen"},
    };
    for (auto [index, left, caption] : knoepfe) addButton(index, left, 6960, caption)->setNormalAfterRelease(true);
    button(kSaisonergebnis)->caption()->setStyleSheet(kDunkelblau);
    button(kNeueSaison)->caption()->setStyleSheet(kDunkelblau);
    button(kSaisonergebnis)->hide();
    button(kNeueSaison)->hide();

    // Index 0 is back, 4 minimise and 3 close, matching endButtonReleased.
    for (auto [index, left, caption] : {std::tuple{0, kBackX, "<"}, std::tuple{4, kMinimiseX, "_"},
                                        std::tuple{3, kCloseX, "X"}})
        addEndButton(index, left, kTitleY, caption)->setNormalAfterRelease(true);

    // The version line, written in statusZeigen.
    label1_ = addLabel(QString(), twRect(8160, 6480, 2175, 255), verdana(8.25), Qt::AlignRight | Qt::AlignTop);
    label1_->setObjectName("Label1");
    QLabel* strip = addLabel(QString(), twRect(90, 6730, 3045, 690), verdana(9.75));
    strip->setObjectName("Picture4");
    strip->setPixmap(loadPicture(QStringLiteral("images/picture4.gif")));
    // Lowered so the picture strip lies behind every other widget.
    strip->lower();
}

// The crest loads only for a club index from 1 to kClubCount with a clean file name; otherwise pic
// stays a null pixmap and the frame is cleared. Both Load and Activate call this, so a change of
// club shows on the next activation.
void Saisonmenu::wappenLaden() {
    const GameState& g = game();
    QPixmap pic;
    if (g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount && wappenNameSauber(g.Teams[g.EigenesTeam].Wappen))
        pic = loadPicture(QStringLiteral("wappen/") + QString::fromStdString(g.Teams[g.EigenesTeam].Wappen));
    // A missing crest leaves the frame empty.
    imgWappen_->setPixmap(pic);
}

// Each view button is disabled while its competition's flag is 0; "Torschützen" and "Historie"
// stay enabled. The calendar place is reset to "weiter".
void Saisonmenu::Load() {
    const GameState& g = game();
    wappenLaden();
    auto sperren = [this](int i, bool aus) { bigButton(i)->setEnabled(!aus); };
    sperren(kTabelle, g.LigaAktiv == 0);
    sperren(kSaison, g.LigaAktiv == 0);
    sperren(kPokal, g.PokalAktiv == 0);
    sperren(kEPokal, g.EPokalAktiv == 0);
    sperren(kChampions, g.CPokalAktiv == 0);
    button(kSaisonergebnis)->hide();
    button(kNeueSaison)->hide();
    button(kWeiter)->show();
}

// Every text comes from saison::status; the slot numbers match the constructor's rows, e.g. "Liga"
// is slot 6.
void Saisonmenu::statusZeigen() {
    const GameState& g = game();
    label1_->setText(QString::fromStdString(
        saison::versionsZeile(Startbildschirm::kMajor, Startbildschirm::kMinor, Startbildschirm::kBuild)));
    const saison::Status st = saison::status(g);
    auto setze = [this](int i, const std::string& t) { label2_[i]->setText(QString::fromStdString(t)); };
    setze(0, st.team);
    setze(1, st.platz);
    setze(6, st.liga);
    setze(2, st.pokal);
    setze(4, st.ePokal);
    setze(7, st.cPokal);
    setze(3, st.gespielt);
    title()->setText(QString::fromStdString(g.Saisonname));
}

// Buttons return to their normal picture before the yield. If the hub is destroyed during the
// yield, or saisonabschluss has set abschlussLaeuft_, nothing after the repaint runs, so the
// season step in hubAktivierung stays untouched while the rollover works.
void Saisonmenu::Activate() {
    GameState& g = game();
    wappenLaden();
    label6_[0]->hide();
    for (int i = 0; i <= 6; ++i) bigButton(i)->showPicture(bigButton(i)->normalPicture());
    for (int i : {0, 4, 3}) endButton(i)->showPicture(endButton(i)->normalPicture());
    for (int i : {1, 2, 3, 5, 6, 0}) button(i)->showPicture(button(i)->normalPicture());
    QPointer<Saisonmenu> self(this);
    Clock::yield();
    if (!self || abschlussLaeuft_) return;

    button(kWeiter)->show();
    statusZeigen();
    saison::hubAktivierung(g);
    list1_->clear();
    for (const std::string& tag : saison::kalenderRest(g)) list1_->addItem(QString::fromStdString(tag));
    // Once the calendar is complete, "Saisonergebnis" takes the place of "weiter" and "weiter"
    // stays hidden.
    if (saison::kalenderKomplett(g)) {
        button(kSaisonergebnis)->show();
        button(kWeiter)->hide();
    }
    // Each marker shows exactly while its draw flag is kTrue, and hides again once the flag is
    // cleared.
    label6_[0]->setVisible(g.PokalNeueAuslosung == kTrue);
    label6_[1]->setVisible(g.EPokalNeueAuslosung == kTrue);
    label6_[2]->setVisible(g.CPokalNeueAuslosung == kTrue);
    // A draw that had to end the cup (a damaged field) says so once.
    if (pokal::takeAbortNotice(g)) frage(pokal::kAbbruchTitel, pokal::kAbbruchText, true, false);
    // And for a Euro cup leg whose draw found too few clubs.
    if (epokal::takeAbortNotice(g)) frage(epokal::kAbbruchTitel, epokal::kAbbruchText, true, false);
    // The same for a knock-out draw that found too few clubs for the champions league.
    if (cpokal::takeAbortNotice(g)) frage(cpokal::kAbbruchTitel, cpokal::kAbbruchText, true, false);
}

void Saisonmenu::bigButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    switch (index) {
        case kTabelle: s.show<Tabelle>(); break;
        case kSaison: s.show<Spielplan>(); break;
        case kChampions:
            // The champions league opens its table while CPokalRunde is below 7 and its fixture
            // list from then on; for example, round 6 opens CTabelle and round 7 opens CSpielplan.
            if (game().CPokalRunde < 7) {
                s.show<CTabelle>();
            } else {
                s.show<CSpielplan>();
            }
            break;
        case kTorschuetzen: s.show<TorTabelle>(); break;
        case kHistorie: s.show<Historie>(); break;
        case kPokal: s.show<Pokalplan>(); break;
        case kEPokal: s.show<EPokalplan>(); break;
        default: break;
    }
}

void Saisonmenu::buttonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    switch (index) {
        case kWeiter: {
            // Hidden before anything else, so a second click cannot start a
            // second day, even one already queued when the first is handled.
            if (button(kWeiter)->isHidden()) return;
            button(kWeiter)->hide();
            QPointer<Saisonmenu> self(this);
            Clock::yield();
            if (!self) return;
            // The day's result picks the screen to show: 1 the league fixtures, 2 the national cup
            // plan, 3 the Euro cup plan and 4 the champions league fixtures. Any other value opens
            // nothing. "weiter" stays hidden until the next Activate shows it.
            switch (saison::weiter(game())) {
                case 1: s.show<Spielplan>(); break;
                case 2: s.show<Pokalplan>(); break;
                case 3: s.show<EPokalplan>(); break;
                case 4: s.show<CSpielplan>(); break;
                default: break;
            }
            break;
        }
        case kSaisonergebnis: saisonergebnisZeigen(*this); break;
        case kNeueSaison: saisonabschluss(*this); break;
        case kEditor: s.show<Editor>(); break;
        case kSpeichern: s.show<Save>(); break;
        case kEinstellungen: s.show<Einstellungen>(); break;
        default: break;
    }
}

// The indices are those of the constructor: 3 close, 4 minimise, 0 back.
void Saisonmenu::endButtonReleased(int index) {
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
    if (index == 0) verlassen();
}

// The question is asked only when the game data changed. Any answer but "OK" or "NEIN", or the
// hub's loss while it waits, cancels leaving. "OK" also opens the save screen.
void Saisonmenu::verlassen() {
    ScreenStack& s = ScreenStack::instance();
    bool speichern = false;
    if (game().SpieldatenGeaendert == kTrue) {
        QPointer<Saisonmenu> self(this);
        const std::string a = frage("Spiel speichern?", "Sollen die Spieldaten vor dem Verlassen gespeichert werden?",
                                    true, true);
        if (!self || (a != "OK" && a != "NEIN")) return;
        speichern = a == "OK";
    }
    // The main menu and the save screen are shown before the loop, so the loop spares them while
    // closing the rest.
    s.show<Hauptmenu>();
    if (speichern) s.show<Save>();
    // Every screen of the season goes with the hub, so none of them can hand
    // a stale day to the next game.
    for (Screen* o : s.screens())
        if (o != this && !qobject_cast<Hauptmenu*>(o) && !qobject_cast<Save*>(o)) s.close(o);
    // The hub itself closes last.
    s.close(this);
}

bool Saisonmenu::eventFilter(QObject* o, QEvent* e) {
    // Only Return or Enter commits the name. The event is never consumed, so the editor still
    // receives every key.
    if (o == text1_ && e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            game().Saisonname = text1_->text().toStdString();
            text1_->hide();
            title()->setText(QString::fromStdString(game().Saisonname));
        }
        return false;
    }
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* w = qobject_cast<QWidget*>(o);
    // Only a release inside the widget's own rectangle counts, so a press dragged off the widget
    // does nothing.
    if (!w || !w->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) return false;
    if (o == title()) {
        text1_->setText(QString::fromStdString(game().Saisonname));
        text1_->show();
        text1_->raise();
        text1_->setFocus();
        text1_->selectAll();
        return true;
    }
    // The crest or any status value sets TeaminfoTeam to the user's club, opens Teaminfo and
    // consumes the click.
    if (o == imgWappen_ || std::find(std::begin(label2_), std::end(label2_), o) != std::end(label2_)) {
        game().TeaminfoTeam = game().EigenesTeam;
        ScreenStack::instance().show<Teaminfo>();
        return true;
    }
    return false;
}

}  // namespace frb
