#include "shell/screens/Laden.h"

#include <QDir>

#include "platform/ScreenStack.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Spielstand.h"
#include "state/GameState.h"

namespace frb {

Laden::Laden(QWidget* parent) : Screen("Laden", parent) {
    setTitle(QStringLiteral("Spiel laden"));
    setPanelRect(2280, 1440, 5055, 3735);
    QLabel* l = addLabel(QString::fromUtf8("Bitte wählen Sie einen Spielstand aus:"), twRect(2400, 1560, 4815, 255),
                         verdana(9.75, true, false), Qt::AlignHCenter | Qt::AlignTop);
    l->setObjectName("labMainTitel");
    file1_ = new QListWidget(this);
    file1_->setObjectName("File1");
    file1_->setGeometry(twRect(3120, 2040, 3495, 2430));
    file1_->setFont(verdana(9.75, false, false));
    file1_->setStyleSheet("QListWidget { color: black; background: white; }");
    connect(file1_, &QListWidget::itemClicked, this, &Laden::file1Click);
    addButton(0, 8400, 6960, "laden");
    setLadenEnabled(false);
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(3, kCloseX, kTitleY, "X");
    addEndButton(4, kMinimiseX, kTitleY, "_");
}

void Laden::Load() { readList(); }

void Laden::readList() {
    // The saved games of the current folder, which is where they are written.
    const QStringList files =
        QDir::current().entryList({QStringLiteral("*.frb")}, QDir::Files | QDir::Readable, QDir::Name);
    file1_->clear();
    file1_->addItems(files);
    file1_->setCurrentRow(-1);
    setLadenEnabled(false);
}

void Laden::setLadenEnabled(bool on) { button(0)->setEnabled(on); }

void Laden::file1Click(QListWidgetItem* item) {
    const std::string name = item ? item->text().toStdString() : std::string();
    game().Spielstandname = name;
    if (name.empty()) return;
    setLadenEnabled(true);
}

void Laden::buttonReleased(int index) {
    if (index != 0) return;
    // A file that cannot be read leaves the list open to choose another. The
    // list is read anew: the file may have vanished (or others appeared)
    // since it was shown; a file still there stays chosen.
    if (SpielstandLaden()) {
        ScreenStack::instance().close(this);
        return;
    }
    const QString chosen = QString::fromStdString(game().Spielstandname);
    readList();
    const auto same = file1_->findItems(chosen, Qt::MatchExactly);
    if (!same.isEmpty()) {
        file1_->setCurrentItem(same.front());
        setLadenEnabled(true);
    }
}

void Laden::endButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    if (index == 0) {
        s.show<Hauptmenu>();
        s.close(this);
    }
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
