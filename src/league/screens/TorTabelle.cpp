/*
 * Scorer-table screen with a header and 15 rows of five columns, one button per goal scope, and
 * "weiter" back to the hub. Load ranks the total scope. Each scope button stores its scope in
 * bereich_, reranks with tortabelle::rangieren and refills the rows from
 * tortabelle::GesamtAnzeigen, using the locale's decimal separator. Rows of the user's club are
 * bold, and rows without data are blanked.
 */
#include "league/screens/TorTabelle.h"

#include <QFrame>
#include <QLocale>

#include "league/TorTabelle.h"
#include "league/screens/Vereinsname.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
// Header text, left edge and width in twips, and alignment of one column.
struct Spalte {
    const char* kopf;
    int left, width;
    Qt::Alignment align;
};
// labPlatz, labListe, labString, labTor1, labDif
const Spalte kLayout[TorTabelle::kSpalten] = {
    {"Pl.", 600, 375, Qt::AlignRight},   {"Spieler", 1680, 2640, Qt::AlignLeft},
    {"Team", 4320, 3255, Qt::AlignLeft}, {"Tore", 7440, 735, Qt::AlignRight},
    {"TQ", 9000, 495, Qt::AlignLeft},
};

// Uses the locale's decimal point only when it is a single ASCII character, since quoteText takes
// a char. Anything else gives ",".
char dezimalzeichen() {
    const QString p = QLocale().decimalPoint();
    return p.size() == 1 && p.at(0).unicode() < 0x80 ? static_cast<char>(p.at(0).unicode()) : ',';
}
}  // namespace

TorTabelle::TorTabelle(QWidget* parent) : Screen("TorTabelle", parent) {
    setTitle(QString::fromUtf8("Torschützen"));
    // Row 0 is the header and rows 1..15 hold data, 290 twips apart from 960.
    for (int z = 0; z <= tortabelle::kZeilen; ++z) {
        const int top = 960 + 290 * z;
        for (int s = 0; s < kSpalten; ++s) {
            const Spalte& sp = kLayout[s];
            QLabel* l = addLabel(QString(), twRect(sp.left, top, sp.width, 255), verdana(9.75, false, false),
                                 sp.align | Qt::AlignVCenter);
            l->setObjectName(QStringLiteral("tor_%1_%2").arg(z).arg(s));
            zellen_[z][s] = l;
        }
        // Only the team column of the data rows is clickable.
        if (z > 0) vereinsnameKlickbar(zellen_[z][2]);
    }
    auto* line1 = new QFrame(this);
    line1->setObjectName("Line1");
    line1->setGeometry(tw(600), tw(1200), tw(9000), 1);
    line1->setStyleSheet("background: black;");
    struct Knopf {
        int index;
        const char* caption;
        int left, top;
    };
    // Indexes 1..6 equal the scope values Gesamt..CPokal, so buttonReleased can store the index
    // itself as the scope.
    const Knopf knoepfe[] = {{1, "Gesamt", 120, 6720},     {2, "Intern", 2040, 6720},
                             {3, "Saison", 3960, 6720},     {4, "Nat. Pokal", 120, 7080},
                             {5, "Euro Pokal", 2040, 7080}, {6, "CL", 3960, 7080},
                             {0, "weiter", 8400, 6960}};
    for (const Knopf& k : knoepfe)
        addButton(k.index, k.left, k.top, k.caption);
    button(0)->hide();
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(4, kMinimiseX, kTitleY, "_");
    addEndButton(3, kCloseX, kTitleY, "X");
}

void TorTabelle::Load() {
    for (int s = 0; s < kSpalten; ++s) {
        zellen_[0][s]->setText(QString::fromUtf8(kLayout[s].kopf));
        zellen_[0][s]->setFont(verdana(9.75, true, true));
    }
    // Every load starts again from the total scope.
    bereich_ = tortabelle::Gesamt;
    tortabelle::TabelleBerechnen(game());
    GesamtAnzeigen();
}

void TorTabelle::GesamtAnzeigen() {
    const std::vector<tortabelle::Zeile> zeilen = tortabelle::GesamtAnzeigen(game(), bereich_, dezimalzeichen());
    for (int z = 1; z <= tortabelle::kZeilen; ++z) {
        const bool da = z <= static_cast<int>(zeilen.size());
        const tortabelle::Zeile* t = da ? &zeilen[static_cast<std::size_t>(z - 1)] : nullptr;
        // The values follow the kLayout column order: place, name, club, goals, hit rate.
        const QString werte[kSpalten] = {
            da ? QString::number(t->platz) : QString(),      da ? QString::fromStdString(t->name) : QString(),
            da ? QString::fromStdString(t->vereinName) : QString(), da ? QString::number(t->tore) : QString(),
            da ? QString::fromStdString(t->quote) : QString(),
        };
        for (int s = 0; s < kSpalten; ++s) {
            zellen_[z][s]->setText(werte[s]);
            // The font is set on every refill, so bold from an earlier scope does not linger on a
            // row.
            zellen_[z][s]->setFont(verdana(9.75, da && t->eigenerVerein, false));
        }
    }
}

void TorTabelle::Activate() {
    title()->setText(QString::fromUtf8("Torschützen"));
    button(0)->show();
}

void TorTabelle::buttonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    // A scope button ranks and redraws only, staying on this screen.
    if (index >= 1 && index <= 6) {
        bereich_ = index;
        tortabelle::rangieren(game(), bereich_);
        GesamtAnzeigen();
        return;
    }
    if (index != 0) return;
    // Hidden first so a second release cannot open the hub twice.
    button(0)->hide();
    Clock::yield();
    s.show<Saisonmenu>();
    s.close(this);
}

void TorTabelle::endButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    if (index == 0) {
        // Leaving by "<" ends on the hub as "weiter" does.
        s.close(this);
        s.show<Saisonmenu>();
    }
    // 3 closes the game and 4 minimises the main window.
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
