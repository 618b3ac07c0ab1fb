/*
 * A Qt screen that shows one season of the history record at a time. The constructor lays out
 * caption and value labels, a picture and the buttons in twip rectangles. Load starts at the
 * current Saisonzaehler, and Anzeige fills the labels from historieAnzeige's texts. "<" and ">"
 * move through the seasons by historieBlaettern, which picks the next season. historieSaison_ is
 * the only state kept between calls.
 */
#include "season/screens/Historie.h"

#include <QPointer>

#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "season/HistorieText.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

Historie::Historie(QWidget* parent) : Screen("Historie", parent) {
    // The title stays empty here; Anzeige writes the season name on each display.
    setTitle(QString());
    setPanelRect(120, 720, 10215, 5895);
    labName_[0] = addLabel(QStringLiteral("Bisherigen Erfolge:"), twRect(360, 840, 2300, 255), verdana(9.75));
    labName_[1] = addLabel(QString::fromUtf8("Persönlicher Erfolg:"), twRect(360, 4560, 2300, 255), verdana(9.75));
    // Each row pairs a caption label slot with a value label slot. These slots are not in row
    // order, so "Vereinstitel:" uses slot 4 though it is the eighth row.
    struct Zeile {
        const char* caption;
        int capIndex, capLeft, top, valIndex, valLeft, valWidth, valHeight;
    };
    const Zeile zeilen[] = {
        {"Jahr:", 0, 2760, 840, 0, 3480, 1095, 255},
        {"Verein:", 3, 480, 1440, 1, 1920, 5055, 255},
        {"Liga:", 1, 480, 1920, 2, 1800, 495, 255},
        {"Platz:", 2, 2400, 1920, 3, 3120, 495, 255},
        {"Pokal:", 9, 480, 2400, 9, 1800, 3000, 255},
        {"E-Pokal:", 10, 480, 2880, 10, 1800, 3000, 255},
        {"C-League:", 11, 480, 3360, 11, 1800, 3000, 255},
        {"Vereinstitel:", 4, 480, 3840, 4, 1920, 5055, 510},
        {"Tore:", 5, 480, 4920, 5, 1920, 1095, 255},
        {"Chancen:", 6, 480, 5280, 6, 1920, 1095, 255},
        {"Durchschnitt:", 7, 480, 5640, 7, 1920, 1095, 255},
        {"Torschützenkönig:", 8, 480, 6000, 8, 2400, 4575, 510},
    };
    for (const Zeile& z : zeilen) {
        label1_[z.capIndex] = addLabel(QString::fromUtf8(z.caption), twRect(z.capLeft, z.top, 1920, 255),
                                       verdana(9.75, false, false));
        label1_[z.capIndex]->setObjectName(QStringLiteral("Label1_%1").arg(z.capIndex));
        QLabel* v = addLabel(QString(), twRect(z.valLeft, z.top, z.valWidth, z.valHeight), verdana(9.75, true, false));
        // Rows taller than 255 twips (club titles, top scorer) wrap onto two lines.
        v->setWordWrap(z.valHeight > 255);
        v->setObjectName(QStringLiteral("Label2_%1").arg(z.valIndex));
        label2_[z.valIndex] = v;
    }
    // The career striker's name, beside "Persönlicher Erfolg:".
    label2_[12] = addLabel(QString(), twRect(2760, 4560, 3600, 255), verdana(9.75, true, false));
    label2_[12]->setObjectName("Label2_12");
    QLabel* bild = addLabel(QString(), twRect(7200, 1200, 2745, 3630), verdana(9.75));
    bild->setObjectName("Picture1");
    bild->setPixmap(loadPicture(QStringLiteral("images/historie.gif")));
    bild->setScaledContents(true);
    struct Knopf {
        int index, left, top;
        const char* caption;
    };
    // Slots 1 and 2 move between seasons, 0 closes the screen, 3 ends the program and 4 minimises
    // it.
    for (const Knopf& k : {Knopf{1, 4680, 840, "<"}, Knopf{2, 5400, 840, ">"}, Knopf{0, kBackX, kTitleY, "<"},
                           Knopf{4, kMinimiseX, kTitleY, "_"}, Knopf{3, kCloseX, kTitleY, "X"}})
        addEndButton(k.index, k.left, k.top, k.caption)->setNormalAfterRelease(true);
}

void Historie::Load() {
    historieSaison_ = game().Saisonzaehler;
    Anzeige();
}

void Historie::Anzeige() {
    const GameState& g = game();
    const saison::HistorieAnzeige a = saison::historieAnzeige(g, historieSaison_);
    title()->setText(qs(g.Saisonname));
    for (int i = 0; i <= 8; ++i) label2_[i]->clear();
    const std::pair<int, const std::string*> werte[] = {
        {0, &a.jahr},  {1, &a.verein},  {2, &a.liga},   {3, &a.platz},        {9, &a.pokal},
        {10, &a.ePokal}, {11, &a.cPokal}, {4, &a.vereinstitel}, {5, &a.tore}, {6, &a.chancen},
        {7, &a.durchschnitt}, {8, &a.torschuetzenkoenig},
    };
    for (auto [i, text] : werte) label2_[i]->setText(qs(*text));
    // Goals, chances, average and top scorer, in both captions and values, appear only with the
    // career rows.
    for (int i = 5; i <= 8; ++i) {
        label1_[i]->setVisible(a.karriereZeilen);
        label2_[i]->setVisible(a.karriereZeilen);
    }
    // When karriereKopf holds no value, the heading and the striker label keep their earlier
    // visibility and text.
    if (a.karriereKopf) {
        labName_[1]->setVisible(*a.karriereKopf);
        label2_[12]->setVisible(*a.karriereKopf);
        label2_[12]->setText(qs(a.stuermer));
    }
    for (int i : {1, 2}) {
        // Both arrows are shown and set back to their normal picture before their visibility is
        // set for this season.
        endButton(i)->show();
        endButton(i)->showPicture(endButton(i)->normalPicture());
    }
    endButton(1)->setVisible(a.zurueck);
    endButton(2)->setVisible(a.vor);
    Clock::yield();
}

void Historie::endButtonReleased(int index) {
    // The QPointer turns null if the screen is deleted during Clock::yield, and the handler then
    // stops before touching it.
    QPointer<Historie> self(this);
    Clock::yield();
    if (!self) return;
    switch (index) {
        case 0: ScreenStack::instance().close(this); break;
        case 1:
        case 2:
            // "<" steps back one season and ">" forward; historieBlaettern returns the season to
            // show.
            historieSaison_ = saison::historieBlaettern(game(), historieSaison_, index == 1 ? -1 : +1);
            Anzeige();
            break;
        case 3: SpielBeenden(); break;
        case 4: minimiseMain(); break;
        default: break;
    }
}

}  // namespace frb
