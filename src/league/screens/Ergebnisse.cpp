/*
 * Shows one league matchday's results and then hands over to the league table. Load builds one row
 * of seven labels per pairing and calls league::ergebnisseLaden. Activate has
 * league::ergebnisseAktivieren settle the matchday and then fills the rows from
 * league::ergebnisZeilen. The "weiter" button runs league::ergebnisseWeiter, autosaves, and
 * replaces this screen with Tabelle.
 */
#include "league/screens/Ergebnisse.h"

#include <QPointer>

#include "league/Ergebnisse.h"
#include "league/screens/Tabelle.h"
#include "league/screens/Vereinsname.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Spielstand.h"
#include "state/GameState.h"

namespace frb {

Ergebnisse::Ergebnisse(QWidget* parent) : Screen("Ergebnisse", parent) {
    setTitle(QString());
    ImageButton* weiter = addButton(0, 8400, 6960, "weiter");
    // Stays hidden until Activate has settled the matchday without error, so the user cannot move
    // on from an unbooked day.
    weiter->hide();
    addEndButton(3, kCloseX, kTitleY, "X");
    addEndButton(4, kMinimiseX, kTitleY, "_");
}

void Ergebnisse::Load() {
    GameState& g = game();
    // A league of 4..18 clubs has half as many pairings, so 18 clubs give 9 rows. Any other count
    // builds no rows.
    const int n = g.AnzahlTeams >= 4 && g.AnzahlTeams <= 18 ? g.AnzahlTeams / 2 : 0;
    const QFont f = verdana(9.75, true, false);
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignTop, links = Qt::AlignLeft | Qt::AlignTop,
                        mitte = Qt::AlignHCenter | Qt::AlignTop;
    for (int i = 1; i <= n; ++i) {
        // Rows are 600 twips apart starting at 1080, so row 9 starts at 5880.
        const int top = 1080 + 600 * (i - 1);
        auto label = [&](const char* art, const QString& text, int left, int width, Qt::Alignment a) {
            QLabel* l = addLabel(text, twRect(left, top, width, 255), f, a);
            // The row number is appended to each label's object name, giving names such as
            // labTor1_3.
            l->setObjectName(QStringLiteral("%1_%2").arg(art).arg(i));
            return l;
        };
        zeilen_.push_back({label("labListe1", {}, 1920, 3000, rechts), label("labT", "-", 5040, 135, mitte),
                           label("labListe2", {}, 5280, 3000, links), label("labGleich", "=", 8520, 135, mitte),
                           label("labTor1", {}, 8760, 375, rechts), label("labTS", ":", 9120, 135, mitte),
                           label("labTor2", {}, 9240, 375, links)});
        // Only the two club names react to clicks.
        vereinsnameKlickbar(zeilen_.back().labListe1);
        vereinsnameKlickbar(zeilen_.back().labListe2);
    }
    league::ergebnisseLaden(g);
}

void Ergebnisse::Activate() {
    GameState& g = game();
    const std::string fehler = league::ergebnisseAktivieren(g);
    NeuAnzeigen();
    if (!fehler.empty()) {
        // Nothing was booked, so there is nothing to autosave either: tell
        // it and go back to the hub instead of offering "weiter".
        QPointer<Ergebnisse> self(this);
        frage("Fehler beim Spieltag!", fehler, true, false);
        // Returns at once if the screen was destroyed while the message box was open.
        if (!self) return;
        ScreenStack& s = ScreenStack::instance();
        s.show<Saisonmenu>();
        s.close(this);
        return;
    }
    button(0)->show();
}

void Ergebnisse::NeuAnzeigen() {
    const GameState& g = game();
    const std::vector<league::ErgebnisZeile> z = league::ergebnisZeilen(g);
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const Zeile& l = zeilen_[i];
        // Rows beyond the result count are blanked. The fixed "-", "=" and ":" labels stay as
        // built.
        const bool da = i < z.size();
        l.labListe1->setText(da ? QString::fromStdString(z[i].heimName) : QString());
        l.labListe2->setText(da ? QString::fromStdString(z[i].gastName) : QString());
        l.labTor1->setText(da ? QString::fromStdString(z[i].tore1) : QString());
        l.labTor2->setText(da ? QString::fromStdString(z[i].tore2) : QString());
    }
    title()->setText(QString::fromStdString(league::ergebnisTitel(g)));
}

void Ergebnisse::buttonReleased(int index) {
    if (index != 0) return;
    // Hidden before the work starts so it cannot be released again mid-step. The yield gives the
    // event loop a turn to show the change.
    button(0)->hide();
    Clock::yield();
    league::ergebnisseWeiter(game());
    // A failed autosave has been told; the season goes on all the same.
    SpielstandSpeichern();
    ScreenStack& s = ScreenStack::instance();
    s.show<Tabelle>();
    s.close(this);
}

void Ergebnisse::endButtonReleased(int index) {
    // Any other end-button index is ignored.
    if (index != 3 && index != 4) return;
    button(0)->hide();
    Clock::yield();
    if (index == 4) minimiseMain();
    if (index == 3) SpielBeenden();
}

}  // namespace frb
