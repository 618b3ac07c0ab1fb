/*
 * Sets up the club information screen and fills it from a teaminfo::Model. The constructor places
 * every label, the five motivation arrows, the three striker rows, the results list and the end
 * buttons at fixed twip rectangles. Load runs Anzeige, which builds the model from the game,
 * copies its strings into the labels, shows one arrow, loads the crest and lists the results. It
 * also adds a Graph child that paints the model's grid, axes and line segments. Which parts stay
 * visible depends on the model's valid and ownLeague flags.
 */
#include "editor/screens/Teaminfo.h"

#include <QPainter>

#include "league/screens/Spielplan.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {

// The graph's corner in twips: the axes, segments, grid and place labels
// are painted on one transparent widget from here.
constexpr int kGraphLeft = 6480, kGraphTop = 2340, kGraphWidth = 3720, kGraphHeight = 4200;

// Lets mouse events pass through to the widgets below, because the graph covers part of the panel.
class Graph : public QWidget {
public:
    Graph(QWidget* parent, const teaminfo::Model& model) : QWidget(parent), model_(model) {
        setObjectName("Graph");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(twRect(kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Turns absolute twips into pixels inside this widget: subtract the graph's corner, then
        // divide by 15 twips per pixel. For example, x = 6840 gives (6840 - 6480) / 15 = 24 px.
        auto at = [](double x, double y) { return QPointF((x - kGraphLeft) / 15.0, (y - kGraphTop) / 15.0); };
        p.setPen(QPen(Qt::black, 1));
        for (const teaminfo::GridLine& k : model_.grid) p.drawLine(at(6840, k.y), at(10080, k.y));
        p.setFont(arial(8.25, false, false));
        for (const teaminfo::GridLine& k : model_.grid) {
            // Right-aligned in its 255-twip box, centred on its line.
            const QPointF tl = at(6510, k.y - 127.5);
            p.drawText(QRectF(tl, QSizeF(255 / 15.0, 255 / 15.0)), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(k.label));
        }
        // The axes are drawn only for the user's own league. The horizontal one lies at (2400 -
        // 2340) / 15 = 4 px. The vertical one runs down to (6480 - 2340) / 15 = 276 px of the 280
        // px height.
        if (model_.ownLeague) {
            p.drawLine(at(6840, 2400), at(10080, 2400));
            p.drawLine(at(6840, 2400), at(6840, 6480));
        }
        // Antialiasing is switched on only after the black grid, axes and labels are drawn. Only
        // the white place segments are smoothed.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        for (const teaminfo::Line& s : model_.segments)
            if (s.visible) p.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
    }

private:
    // Holds a reference to the screen's model, not a copy, so every repaint shows model_ as it
    // stands at that moment.
    const teaminfo::Model& model_;
};

}  // namespace

// The title text is cleared here and filled by Anzeige from the model.
Teaminfo::Teaminfo(QWidget* parent) : Screen("Teaminfo", parent) {
    setTitle(QString());
    title()->resize(tw(5535), tw(495));
    setPanelRect(120, 720, 10215, 5895);
    const QFont wert = verdana(9.75, true, false);
    const QFont kopf = verdana(9.75, true, true);
    // Every label made this way is 255 twips high. Unnamed labels either keep no object name or
    // get one set afterwards.
    auto label = [&](const char* name, const QString& text, int left, int top, int width, const QFont& f) {
        QLabel* l = addLabel(text, twRect(left, top, width, 255), f);
        if (name) l->setObjectName(name);
        return l;
    };
    imgWappen_ = addLabel(QString(), twRect(240, 840, 780, 780), wert);
    imgWappen_->setObjectName("imgWappen");
    imgWappen_->setScaledContents(true);
    imgWappen_->setStyleSheet("border: 1px solid black; background: transparent;");
    label(nullptr, "Offensive:", 1440, 840, 1680, kopf);
    lblMOff_ = label("lblMOff", {}, 3120, 840, 700, wert);
    label(nullptr, "Deffensive:", 1440, 1200, 1680, kopf);
    lblMDef_ = label("lblMDef", {}, 3120, 1200, 700, wert);
    platzText_ = label(nullptr, "Tabellenplatz:", 3840, 840, 1680, kopf);
    label2_ = label("Label2", {}, 5520, 840, 3855, wert);
    label(nullptr, "Motivation:", 3840, 1200, 1680, kopf);
    // All five arrows share one 300 x 300 rectangle and start hidden. Anzeige shows exactly the
    // one that model_.arrow selects.
    for (int k = 0; k < 5; ++k) {
        QLabel* a = addLabel(QString(), twRect(5520, 1200, 300, 300), wert);
        a->setObjectName(QStringLiteral("Image1_%1").arg(k));
        a->setScaledContents(true);
        // Arrow k is the fixture screen's picture 5 - k.
        a->setPixmap(Spielplan::motivationsBild(5 - k));
        a->hide();
        image1_[k] = a;
    }
    label3_ = label("Label3", {}, 6120, 1200, 1200, wert);
    label(nullptr, QString::fromUtf8("Stürmer:"), 240, 2040, 2000, kopf);
    label(nullptr, "Tore / Chancen / TQ", 3240, 2040, 2775, kopf);
    // The striker rows are 360 twips apart, so row i = 2 sits at top 3120. Their object names run
    // Label1_6..8 and Label4_0..2.
    for (int i = 0; i < 3; ++i) {
        const int top = 2400 + 360 * i;
        label1_[i] = label(nullptr, {}, 240, top, 3000, wert);
        label1_[i]->setObjectName(QStringLiteral("Label1_%1").arg(6 + i));
        label4_[i] = label(nullptr, {}, 3240, top, 2775, wert);
        label4_[i]->setObjectName(QStringLiteral("Label4_%1").arg(i));
    }
    begegnungen_ = label(nullptr, "Die letzten Begegnungen", 240, 3840, 4000, kopf);
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setGeometry(twRect(240, 4200, 6135, 2190));
    list1_->setFont(verdana(9.75, false, false));
    list1_->setFocusPolicy(Qt::NoFocus);
    list1_->setStyleSheet("QListWidget { color: black; background: white; }");
    verlauf_ = label(nullptr, "Tabellenplatz-Verlauf", 7680, 2040, 2500, kopf);
    // The indices 0, 4 and 3 given here are the values that endButtonReleased dispatches on.
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(4, kMinimiseX, kTitleY, "_");
    addEndButton(3, kCloseX, kTitleY, "X");
}

void Teaminfo::Load() { Anzeige(); }

// Each call assigns a fresh model and adds a new Graph child bound to it.
void Teaminfo::Anzeige() {
    model_ = teaminfo::anzeige(game());
    graph_ = new Graph(this, model_);
    graph_->show();
    // Returns before any label is filled, so the labels keep the empty texts from the constructor.
    if (!model_.valid) {
        // No club to show: the headings and an empty screen.
        for (QWidget* w : {static_cast<QWidget*>(list1_), static_cast<QWidget*>(begegnungen_),
                           static_cast<QWidget*>(verlauf_), static_cast<QWidget*>(platzText_)})
            w->hide();
        return;
    }
    auto text = [](QLabel* l, const std::string& s) { l->setText(QString::fromStdString(s)); };
    text(title(), model_.title);
    text(lblMOff_, model_.offensive);
    text(lblMDef_, model_.defensive);
    text(label2_, model_.placeLine);
    text(label3_, model_.motivation);
    // model_.arrow indexes the five arrows directly, so it must lie in 0..4.
    image1_[model_.arrow]->show();
    // A missing crest leaves the frame empty.
    imgWappen_->setPixmap(loadPicture(QStringLiteral("wappen/") + QString::fromStdString(model_.crest)));
    for (const std::string& z : model_.results) list1_->addItem(QString::fromStdString(z));
    // Writes one label pair per striker, so the model may hold at most three strikers.
    for (std::size_t i = 0; i < model_.strikers.size(); ++i) {
        text(label1_[i], model_.strikers[i].name);
        text(label4_[i], model_.strikers[i].figures);
    }
    // Outside the user's league, the results list, its heading, the graph heading and the place
    // line are hidden. The graph also leaves out its axes in that case.
    const bool own = model_.ownLeague;
    for (QWidget* w : {static_cast<QWidget*>(list1_), static_cast<QWidget*>(begegnungen_),
                       static_cast<QWidget*>(verlauf_), static_cast<QWidget*>(platzText_),
                       static_cast<QWidget*>(label2_)})
        w->setVisible(own);
}

// Index 0 closes this screen, 3 runs SpielBeenden and 4 minimises the main window. Any other index
// does nothing.
void Teaminfo::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
