#include "season/screens/Saisonmenu.h"

#include <tuple>

#include "champions/CPokal.h"
#include "champions/screens/CSpielplan.h"
#include "champions/screens/CTabelle.h"
#include "cups/screens/EPokalplan.h"
#include "cups/screens/Pokalplan.h"
#include "league/Saisonlauf.h"
#include "league/screens/Spielplan.h"
#include "league/screens/Tabelle.h"
#include "league/screens/TorTabelle.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/Save.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
enum Big { kTabelle = 0, kSaison = 1, kChampions = 2, kTorschuetzen = 3, kPokal = 5, kEPokal = 6 };
enum Knopf { kWeiter = 0, kSpeichern = 5 };
}  // namespace

Saisonmenu::Saisonmenu(QWidget* parent) : Screen("Saisonmenu", parent) {
    setTitle(QString());
    setPanelRect(480, 840, 9495, 1935);

    imgWappen_ = addLabel(QString(), twRect(840, 1440, 780, 780), verdana(9.75));
    imgWappen_->setObjectName("imgWappen");
    imgWappen_->setScaledContents(true);
    imgWappen_->setStyleSheet("border: 1px solid black; background: transparent;");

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
        QLabel* v = addLabel(QString(), twRect(f.valueLeft, f.top, f.index == 3 ? 1500 : 3400, 255),
                             verdana(9.75, true, false));
        v->setObjectName(QStringLiteral("Label2_%1").arg(f.index));
        label2_[f.index] = v;
    }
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
        {kPokal, "Nationaler Pokal", 5520, 3960},    {kEPokal, "Europa-Pokal", 1200, 4800},
    };
    for (const Gross& b : gross)
        addBigButton(b.index, b.left, b.top, QString::fromUtf8(b.caption))->setNormalAfterRelease(true);
    for (auto [index, left, caption] : {std::tuple{kWeiter, 8400, "weiter"}, std::tuple{kSpeichern, 4560, "speichern"}}) {
        ImageButton* b = addButton(index, left, 6960, caption);
        b->setNormalAfterRelease(true);
    }
    for (auto [index, left, caption] : {std::tuple{0, kBackX, "<"}, std::tuple{4, kMinimiseX, "_"},
                                        std::tuple{3, kCloseX, "X"}})
        addEndButton(index, left, kTitleY, caption)->setNormalAfterRelease(true);
}

void Saisonmenu::Load() {
    const GameState& g = game();
    if (g.EigenesTeam >= 1 && g.EigenesTeam <= kClubCount)
        imgWappen_->setPixmap(loadPicture(QStringLiteral("wappen/") + QString::fromStdString(g.Teams[g.EigenesTeam].Wappen)));
    auto sperren = [this](int i, bool aus) {
        bigButton(i)->setEnabled(!aus);
        bigButton(i)->caption()->setStyleSheet(aus ? "color: gray; background: transparent;"
                                                   : "color: black; background: transparent;");
    };
    sperren(kTabelle, g.LigaAktiv == 0);
    sperren(kSaison, g.LigaAktiv == 0);
    sperren(kPokal, g.PokalAktiv == 0);
    sperren(kEPokal, g.EPokalAktiv == 0);
    sperren(kChampions, g.CPokalAktiv == 0);
    button(kWeiter)->show();
}

void Saisonmenu::Activate() {
    GameState& g = game();
    // The champions league's knock-out round is drawn once it is due.
    if (g.CPokalAusgelost == 0 && g.CPokalAktiv == kTrue && g.CPokalBeendet == 0 && g.CPokalRunde > 6)
        CPokalAuslosung(g);
    if (cpokal::takeAbortNotice(g)) frage(cpokal::kAbbruchTitel, cpokal::kAbbruchText, true, false);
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
    list1_->clear();
    for (const std::string& tag : saison::kalenderRest(g)) list1_->addItem(QString::fromStdString(tag));
    g.SpieldatenGeaendert = kTrue;
    button(kSpeichern)->setEnabled(true);
}

void Saisonmenu::bigButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    switch (index) {
        case kTabelle: s.show<Tabelle>(); break;
        case kSaison: s.show<Spielplan>(); break;
        case kChampions:
            // The group tables during the group stage, the plan from the knock-out rounds on.
            if (game().CPokalRunde < 7)
                s.show<CTabelle>();
            else
                s.show<CSpielplan>();
            break;
        case kTorschuetzen: s.show<TorTabelle>(); break;
        case kPokal: s.show<Pokalplan>(); break;
        case kEPokal: s.show<EPokalplan>(); break;
        default: break;
    }
}

void Saisonmenu::buttonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    if (index == kSpeichern) {
        s.show<Save>();
        return;
    }
    if (index != kWeiter) return;
    switch (saison::weiter(game())) {
        case 1: s.show<Spielplan>(); break;
        case 2: s.show<Pokalplan>(); break;
        case 3: s.show<EPokalplan>(); break;
        case 4: s.show<CSpielplan>(); break;
        default: break;
    }
}

void Saisonmenu::endButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
    if (index != 0) return;
    if (game().SpieldatenGeaendert == kTrue) {
        const std::string a = frage("Spiel speichern?", "Sollen die Spieldaten vor dem Verlassen gespeichert werden?",
                                    true, true);
        if (a == "Abbruch") return;
        s.show<Hauptmenu>();
        if (a == "OK") s.show<Save>();
    } else {
        s.show<Hauptmenu>();
    }
    s.close(this);
}

}  // namespace frb
