#include "league/screens/Tabelle.h"

#include <QPainter>

#include "league/AufAbstieg.h"
#include "league/Tabelle.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
struct Spalte {
    const char* kopf;
    int left, width;
    Qt::Alignment align;
};
// Place, previous place, club, matches, won, drawn, lost, goals, difference, points.
const Spalte kLayout[Tabelle::kSpalten] = {
    {"Pl.", 600, 375, Qt::AlignRight},     {"(Vpl.)", 1020, 600, Qt::AlignLeft},
    {"Verein", 1680, 3000, Qt::AlignLeft}, {"Sp.", 4740, 450, Qt::AlignRight},
    {"S", 5280, 375, Qt::AlignRight},      {"U", 5730, 375, Qt::AlignRight},
    {"N", 6180, 375, Qt::AlignRight},      {"Tore", 6720, 900, Qt::AlignHCenter},
    {"Diff.", 7740, 600, Qt::AlignRight},  {"Pkt.", 8520, 600, Qt::AlignRight},
};
// Opened by "Saisonergebnis" over the winner screens: leaving only uncovers
// them one by one, so none is left beneath the hub when the season rolls over.
bool nurSchliessen(Tabelle* t) {
    if (game().TabelleOffen != kTrue) return false;
    game().TabelleOffen = kFalse;
    ScreenStack::instance().close(t);
    return true;
}
constexpr int kKopfTop = 960, kErsteTop = 1260, kAbstand = 285;
}  // namespace

Tabelle::Tabelle(QWidget* parent) : Screen("Tabelle", parent) {
    setTitle(QStringLiteral("Tabelle"));
    for (int z = 0; z <= 18; ++z) {
        const int top = z == 0 ? kKopfTop : kErsteTop + kAbstand * (z - 1);
        for (int s = 0; s < kSpalten; ++s) {
            const Spalte& sp = kLayout[s];
            QLabel* l = addLabel(z == 0 ? QString::fromUtf8(sp.kopf) : QString(), twRect(sp.left, top, sp.width, 255),
                                 verdana(z == 0 ? 9.75 : 8.25, z == 0, z == 0), sp.align | Qt::AlignVCenter);
            l->setObjectName(QStringLiteral("tab_%1_%2").arg(z).arg(s));
            zellen_[z][s] = l;
        }
    }
    ImageButton* weiter = addButton(0, 8400, 6960, "weiter");
    weiter->hide();
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(3, kCloseX, kTitleY, "X");
    addEndButton(4, kMinimiseX, kTitleY, "_");
}

void Tabelle::Load() {
    LigaTabelleBerechnen(game());
    saisonendeFlaggen(game());
}

void Tabelle::Activate() {
    const GameState& g = game();
    const std::vector<TabellenZeile> zeilen = tabellenZeilen(g);
    for (int z = 1; z <= 18; ++z) {
        const bool da = z <= static_cast<int>(zeilen.size());
        const TabellenZeile* t = da ? &zeilen[static_cast<std::size_t>(z - 1)] : nullptr;
        const QString werte[kSpalten] = {
            da ? QString::number(t->platz) : QString(),
            // Before the first matchday there is no previous place to show.
            da && t->vorplatz > 0 ? QStringLiteral("(%1)").arg(t->vorplatz) : QString(),
            da ? QString::fromStdString(t->name) : QString(),
            da ? QString::number(t->spiele) : QString(),
            da ? QString::number(t->siege) : QString(),
            da ? QString::number(t->unentschieden) : QString(),
            da ? QString::number(t->niederlagen) : QString(),
            da ? QStringLiteral("%1:%2").arg(t->tore).arg(t->gegentore) : QString(),
            da ? QString::number(t->differenz) : QString(),
            da ? QString::number(t->punkte) : QString(),
        };
        for (int s = 0; s < kSpalten; ++s) {
            QLabel* l = zellen_[z][s];
            l->setText(werte[s]);
            QFont f = l->font();
            f.setBold(da && t->eigener);
            l->setFont(f);
        }
    }
    button(0)->show();
}

void Tabelle::paintEvent(QPaintEvent* e) {
    Screen::paintEvent(e);
    // A lighter strip under the header row sets it off from the clubs.
    QPainter p(this);
    p.fillRect(twRect(480, kKopfTop - 30, 9495, 315), QColor(255, 255, 255, 90));
}

void Tabelle::buttonReleased(int index) {
    if (index != 0) return;
    button(0)->hide();
    Clock::yield();
    ScreenStack& s = ScreenStack::instance();
    if (nurSchliessen(this)) return;
    s.show<Saisonmenu>();
    s.close(this);
}

void Tabelle::endButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    if (index == 0) {
        if (nurSchliessen(this)) return;
        s.close(this);
        s.show<Saisonmenu>();
    }
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
