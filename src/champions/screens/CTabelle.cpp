/*
 * Builds and drives the champions league group table screen: a header and four club rows of twelve
 * columns, six fixture rows of seven columns, a hidden "weiter" and the end buttons. Load reads
 * the template and lets tabelleLaden rank the groups, then TabelleAnzeigen copies the view from
 * tabelleAnzeige into the labels. The group buttons and "..." change the shown group or fixture
 * half and redraw at once. "weiter" and "<" both close the screen and bring the hub forward.
 */
#include "champions/screens/CTabelle.h"

#include <QFrame>
#include <QPainter>

#include "champions/CPokal.h"
#include "league/screens/Vereinsname.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "platform/TailLabel.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
// One label column: object name prefix, header text, left edge and width in twips, and horizontal
// alignment.
struct Spalte {
    const char* name;
    const char* kopf;
    int left, width;
    Qt::Alignment align;
};
// Column order here matches the werte array in TabelleAnzeigen, so index 3 is the form column and
// 9 the fixed ":" between goals.
const Spalte kTabelle[CTabelle::kSpalten] = {
    {"labPlatz", "Pl.", 600, 375, Qt::AlignRight},      {"labPlatzOld", "", 1080, 375, Qt::AlignRight},
    {"labListe", "Mannschaft", 1680, 3000, Qt::AlignLeft}, {"labString", "Verlauf", 4320, 1095, Qt::AlignRight},
    {"labGew", "g", 5520, 375, Qt::AlignRight},         {"labUn", "u", 6000, 375, Qt::AlignRight},
    {"labVer", "v", 6480, 375, Qt::AlignRight},         {"labPkt", "Pkt", 7200, 375, Qt::AlignRight},
    {"labTor1", "To", 7920, 375, Qt::AlignRight},       {"labT", "r", 8280, 135, Qt::AlignHCenter},
    {"labTor2", "e", 8400, 375, Qt::AlignLeft},         {"labDif", "Diff.", 8880, 495, Qt::AlignRight},
};
const Spalte kSpiele[CTabelle::kSpielSpalten] = {
    {"labListe1", "", 2040, 3000, Qt::AlignRight}, {"labTA", "-", 5160, 135, Qt::AlignHCenter},
    {"labListe2", "", 5400, 3000, Qt::AlignLeft},  {"labGleich", "=", 8640, 135, Qt::AlignHCenter},
    {"labTore1", "", 8880, 375, Qt::AlignRight},   {"labTS", ":", 9240, 135, Qt::AlignHCenter},
    {"labTore2", "", 9360, 375, Qt::AlignLeft},
};
// kVerlauf picks the form column for the tail label; kSpalteListe is the club-name column made
// clickable.
enum { kVerlauf = 3, kSpalteListe = 2 };
}  // namespace

CTabelle::CTabelle(QWidget* parent) : Screen("CTabelle", parent) {
    setTitle(QString());
    // Row 0 is the header; rows 1..4 are the clubs, so z=4 sits at 1080 + 290*4 = 2240 twips.
    for (int z = 0; z <= 4; ++z) {
        const int top = 1080 + 290 * z;
        for (int s = 0; s < kSpalten; ++s) {
            const Spalte& sp = kTabelle[s];
            const QRect rect = twRect(sp.left, top, sp.width, 255);
            const Qt::Alignment align = sp.align | Qt::AlignVCenter;
            // Club rows use a monospace tail label for the form string; every other cell is a
            // plain label, with ":" placed once in column 9 of the club rows.
            QLabel* l = z > 0 && s == kVerlauf
                            ? addTailLabel(QString(), rect, courierNew(9.75), align)
                            : addLabel(z == 0 ? QString::fromUtf8(sp.kopf) : QString(s == 9 ? ":" : ""), rect,
                                       z == 0 ? verdana(9.75, true, true) : verdana(9.75, false, false), align);
            l->setObjectName(QStringLiteral("%1_%2").arg(sp.name).arg(z));
            tabelle_[z][s] = l;
            if (z > 0 && s == kSpalteListe) vereinsnameKlickbar(l);
        }
    }
    // The line under the header.
    auto* line1 = new QFrame(this);
    line1->setObjectName("Line1");
    // A one-pixel rule from 600 to 9600 twips, just under the header row.
    line1->setGeometry(tw(600), tw(1320), tw(9600) - tw(600), 1);
    line1->setStyleSheet("background: black; border: none;");
    // Fixture rows run from 3240 twips in steps of 450, so the sixth row starts at 5490.
    for (int z = 1; z <= 6; ++z) {
        const int top = 3240 + 450 * (z - 1);
        for (int s = 0; s < kSpielSpalten; ++s) {
            const Spalte& sp = kSpiele[s];
            QLabel* l = addLabel(QString::fromUtf8(sp.kopf), twRect(sp.left, top, sp.width, 255),
                                 verdana(9.75, true, false), sp.align | Qt::AlignVCenter);
            l->setObjectName(QStringLiteral("%1_%2").arg(sp.name).arg(z));
            spiele_[z][s] = l;
            // Columns 0 and 2 hold the home and away club names.
            if (s == 0 || s == 2) vereinsnameKlickbar(l);
        }
    }
    // Stays hidden until Activate, and is hidden again on release.
    addButton(0, 8400, 6960, "weiter")->hide();
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(11, kMinimiseX, kTitleY, "_");
    addEndButton(10, kCloseX, kTitleY, "X");
    // Group buttons A..H take indices 1..8, 480 twips apart, matching gruppeWaehlen's 1..8.
    for (int n = 1; n <= 8; ++n) addEndButton(n, 3360 + 480 * (n - 1), 6960, QString(QChar('A' + n - 1)));
    addEndButton(9, 5040, 6000, "...");
}

// The template is read before the table is drawn, since TabelleAnzeigen passes zeilen_ to
// tabelleAnzeige for the fixture rows.
void CTabelle::Load() {
    // A faulty template leaves the table without its fixtures; the plan
    // screen tells the fault.
    cpokal::vorlageLaden(".", zeilen_);
    cpokal::tabelleLaden(game());
    TabelleAnzeigen();
}

void CTabelle::TabelleAnzeigen() {
    const cpokal::TabellenAnzeige a = cpokal::tabelleAnzeige(game(), zeilen_);
    title()->setText(QString::fromStdString(a.titel));
    for (int z = 1; z <= 4; ++z) {
        // Rows beyond what the view holds are blanked, so a short list leaves no stale names from
        // the last group.
        const bool da = z <= static_cast<int>(a.zeilen.size());
        const cpokal::TabellenZeile* t = da ? &a.zeilen[static_cast<std::size_t>(z - 1)] : nullptr;
        const std::string werte[kSpalten] = {
            da ? t->platz : "",    da ? t->vorplatz : "",      da ? t->name : "",        da ? t->verlauf : "",
            da ? t->siege : "",    da ? t->unentschieden : "", da ? t->niederlagen : "", da ? t->punkte : "",
            da ? t->tore : "",     da ? ":" : "",              da ? t->gegentore : "",   da ? t->differenz : "",
        };
        for (int s = 0; s < kSpalten; ++s) {
            QLabel* l = tabelle_[z][s];
            l->setText(QString::fromStdString(werte[s]));
            QFont f = l->font();
            // Set on every cell each time, because the same labels are reused across groups and a
            // previous bold must be undone.
            f.setBold(da && t->eigene);
            l->setFont(f);
        }
    }
    for (int z = 1; z <= 6; ++z) {
        const bool da = z <= static_cast<int>(a.spiele.size());
        const cpokal::GruppenSpiel* s = da ? &a.spiele[static_cast<std::size_t>(z - 1)] : nullptr;
        spiele_[z][0]->setText(da ? QString::fromStdString(s->heim) : QString());
        spiele_[z][2]->setText(da ? QString::fromStdString(s->gast) : QString());
        // The "-" shows only for a pairing that exists.
        spiele_[z][1]->setVisible(da);
        const bool ergebnis = da && s->ergebnis;
        spiele_[z][4]->setText(ergebnis ? QString::fromStdString(s->tore1) : QString());
        spiele_[z][6]->setText(ergebnis ? QString::fromStdString(s->tore2) : QString());
        // "=", both scores and ":" appear only once the match has a result.
        for (int c : {3, 4, 5, 6}) spiele_[z][c]->setVisible(ergebnis);
    }
}

void CTabelle::Activate() {
    button(0)->show();
    // The frame's hover step: "weiter" shows its hover picture until the pointer moves off it.
    button(0)->moveRule(QPoint(0, 0));
}

void CTabelle::zumHub() {
    // The hub comes forward; a plan screen below stays loaded as it was.
    ScreenStack& s = ScreenStack::instance();
    s.close(this);
    s.show<Saisonmenu>();
}

void CTabelle::buttonReleased(int index) {
    // Only "weiter" (index 0) is handled here; the hide and yield let the screen repaint before it
    // closes.
    if (index != 0) return;
    button(0)->hide();
    Clock::yield();
    // The group stage was settled, and the European cup released, by the
    // sixth matchday's "weiter": leaving the tables changes nothing.
    zumHub();
}

// Index 0 is "<", 10 closes the game, 11 minimises, 1..8 choose a group, 9 switches the fixture
// half.
void CTabelle::endButtonReleased(int index) {
    GameState& g = game();
    if (index == 0) {
        zumHub();
    } else if (index == 10) {
        SpielBeenden();
    } else if (index == 11) {
        minimiseMain();
    } else if (index >= 1 && index <= 8) {
        cpokal::gruppeWaehlen(g, index);
        TabelleAnzeigen();
    } else if (index == 9) {
        cpokal::haelfteWechseln(g);
        TabelleAnzeigen();
    }
}

}  // namespace frb
