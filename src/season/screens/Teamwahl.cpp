/*
 * Lets the user pick his club, either from a drop-down of all clubs or, in career mode, from a
 * list of starting offers that takes its place. Either way the choice ends up in text1_, the
 * chosen list position as text, which "weiter" hands to seasonSetup. When that succeeds, every
 * open screen is closed and the season menu starts alone. An accepted offer records the names it
 * moved in moved_, and "<" puts them back before closing.
 */
#include "season/screens/Teamwahl.h"

#include <QPointer>

#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"
#include "state/NumberFormat.h"

namespace frb {

Teamwahl::Teamwahl(QWidget* parent) : Screen("Teamwahl", parent) {
    setTitle(QStringLiteral("Neue Saison"));
    labMainTitel_ = addLabel(QString::fromUtf8("Wählen Sie Ihre Mannschaft aus:"), twRect(1560, 1440, 5535, 375),
                             verdana(9.75));
    labMainTitel_->setObjectName("labMainTitel");
    drop_ = addDropDown(1, QRect(1560, 1920, 5535, 375), QRect(1560, 2295, 5910, 3840));
    drop_.field->setObjectName("Label1");
    drop_.field->setStyleSheet("color: black; background: white; border: 1px solid black; padding-left: 2px;");
    drop_.list->setObjectName("List1");
    drop_.list->setFont(verdana(9.75, false, false));
    drop_.list->setStyleSheet("QListWidget { color: black; background: white; border: 1px solid black; }");
    connect(drop_.list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = drop_.list->row(item);
        drop_.field->setText(item->text());
        // text1_ holds the 1-based position row + 1 as text; row 2, for example, gives position 3.
        text1_ = QString::fromStdString(blankLed(static_cast<long long>(row + 1)));
        drop_.list->hide();
    });
    list3_ = new QListWidget(this);
    list3_->setObjectName("List3");
    // List3 covers the drop-down list's place and starts hidden; Karriere shows and raises it.
    list3_->setGeometry(twRect(1560, 2295, 5910, 3840));
    list3_->setFont(verdana(9.75, false, false));
    list3_->setStyleSheet(drop_.list->styleSheet());
    list3_->hide();
    connect(list3_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { offerClicked(list3_->row(item)); });
    addButton(0, 8400, 6960, "weiter");
    addEndButton(13, kBackX, kTitleY, "<");
    addEndButton(0, kMinimiseX, kTitleY, "_");
    addEndButton(12, kCloseX, kTitleY, "X");
}

void Teamwahl::Load() {
    entries_ = frb::clubList(game());
    for (const ClubEntry& e : entries_) drop_.list->addItem(QString::fromStdString(e.text));
    drop_.field->setText(entries_.empty() ? QString() : QString::fromStdString(entries_.front().text));
    // Position 1 holds until a row is clicked, matching the field that shows the first entry.
    text1_ = QStringLiteral("1");
    if (game().KarriereModus == kTrue) Karriere();
}

void Teamwahl::Karriere() {
    labMainTitel_->setText(QString::fromUtf8("Bitte wählen Sie ein Angebot aus:"));
    // With the drop button hidden, the offers are the only way to choose.
    drop_.button->hide();
    drop_.field->setText(QString());
    offers_ = karriere::startangebote(game(), static_cast<int>(entries_.size()));
    for (const auto& a : offers_) list3_->addItem(QString::fromStdString(a.text));
    list3_->show();
    list3_->raise();
}

void Teamwahl::offerClicked(int row) {
    // Clock::yield can run other events, so the QPointer catches a screen that is gone by then. A
    // valid moved_ keeps a second click from accepting a second offer.
    QPointer<Teamwahl> self(this);
    Clock::yield();
    if (!self || moved_.gueltig || row < 0 || row >= static_cast<int>(offers_.size())) return;
    const karriere::Startangebot& a = offers_[static_cast<std::size_t>(row)];
    drop_.field->setText(QString::fromStdString(a.text));
    // The position comes from the offered club's Listenplatz, not from the row in List3.
    text1_ = QString::fromStdString(blankLed(static_cast<long long>(game().Teams[a.verein].Listenplatz)));
    list3_->hide();
    moved_ = karriere::startangebotAnnehmen(game(), a);
    button(0)->setEnabled(true);
}

void Teamwahl::Activate() {
    // The career's offers are the only way on in the career mode; once one
    // is taken "weiter" stays usable, since the list is gone for this load.
    if (game().KarriereModus == kTrue && !moved_.gueltig) button(0)->setEnabled(false);
}

// A click on the screen itself closes an open drop-down list.
void Teamwahl::mouseReleaseEvent(QMouseEvent*) { drop_.list->hide(); }

void Teamwahl::buttonReleased(int index) {
    if (index != 0) return;
    // valueOf turns the stored text back into a number; if seasonSetup fails, the screen stays
    // open.
    if (!seasonSetup(game(), entries_, static_cast<int>(valueOf(text1_.toStdString())))) return;
    // The hub starts alone: the main menu and whatever an earlier season
    // left loaded are unloaded with this screen.
    ScreenStack& s = ScreenStack::instance();
    s.close(this);
    for (Screen* other : s.screens()) s.close(other);
    s.show<Saisonmenu>();
}

void Teamwahl::endButtonReleased(int index) {
    if (index == 0) minimiseMain();
    if (index == 12) SpielBeenden();
    if (index == 13) {
        // The career name must not stay in a club of the next game.
        karriere::namenZuruecklegen(game(), moved_);
        // Resetting moved_ lets a later offer be taken and keeps the names from being put back
        // twice.
        moved_ = {};
        game().KarriereModus = kFalse;
        ScreenStack::instance().close(this);
    }
}

}  // namespace frb
