#include "shell/screens/Hilfe.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>

#include "base/Rtf.h"
#include "platform/ScreenStack.h"
#include "shell/screens/SpielBeenden.h"

namespace frb {

Hilfe::Hilfe(QWidget* parent) : Screen("Hilfe", parent) {
    setTitle(QStringLiteral("Ferrobal - Hilfe"));
    setPanelRect(120, 840, 10215, 5655);
    const QFont heading = verdana(9.75);
    addLabel(QStringLiteral("Themen"), twRect(240, 960, 2775, 255), heading)->setObjectName("labListe12");
    addLabel(QStringLiteral("Hilfetext"), twRect(3480, 960, 3015, 255), heading)->setObjectName("labListe0");

    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setGeometry(twRect(240, 1320, 2775, 5070));
    list1_->setFont(verdana(9.75));
    list1_->setStyleSheet("QListWidget { color: black; background: white; }");
    // The page follows the current entry however it was chosen: a click,
    // the arrow keys, or Enter on it.
    auto zeige = [this](QListWidgetItem* item) {
        if (item) zeigeThema(item->text());
    };
    connect(list1_, &QListWidget::currentItemChanged, this, zeige);
    connect(list1_, &QListWidget::itemClicked, this, zeige);
    connect(list1_, &QListWidget::itemActivated, this, zeige);

    rtb1_ = new QTextBrowser(this);
    rtb1_->setObjectName("rtb1");
    rtb1_->setGeometry(twRect(3480, 1320, 6735, 5055));
    rtb1_->setReadOnly(true);
    // The pages hold no links; nothing in the view may lead anywhere.
    rtb1_->setOpenLinks(false);
    rtb1_->setFont(verdana(9.75, false, false));
    rtb1_->setStyleSheet("QTextBrowser { color: black; background: white; }");
    rtb1_->document()->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 6px; }"));

    addEndButton(6, kBackX, kTitleY, "<");
    addEndButton(0, kMinimiseX, kTitleY, "_");
    addEndButton(5, kCloseX, kTitleY, "X");
}

void Hilfe::Load() {
    zeigeThema(QString::fromUtf8(kThemen[0]));
    list1_->clear();
    for (const char* thema : kThemen) list1_->addItem(QString::fromUtf8(thema));
    list1_->setCurrentRow(-1);
    list1_->clearSelection();
}

void Hilfe::zeigeThema(const QString& thema) {
    // One click both makes an entry current and clicks it: the page is read
    // once. Asked for again once scrolled, it starts from its top again.
    if (thema == shown_ && rtb1_->verticalScrollBar()->value() == 0) return;
    shown_ = thema;
    const QString path = QDir::current().filePath(QStringLiteral("hilfe/%1.rtf").arg(thema));
    const auto html = rtfFileToHtml(QFile::encodeName(path).toStdString());
    if (html && !html->empty()) {
        rtb1_->setHtml(QString::fromStdString(*html));
    } else {
        rtb1_->setHtml(QStringLiteral("<p><b>%1</b></p><p>Zu diesem Thema ist keine Hilfe vorhanden: "
                                      "Die Datei %2 fehlt oder kann nicht gelesen werden.</p>")
                           .arg(thema.toHtmlEscaped(), QStringLiteral("hilfe/%1.rtf").arg(thema).toHtmlEscaped()));
    }
    rtb1_->verticalScrollBar()->setValue(0);
}

void Hilfe::endButtonReleased(int index) {
    if (index == 6) ScreenStack::instance().close(this);
    if (index == 0) minimiseMain();
    if (index == 5) SpielBeenden();
}

}  // namespace frb
