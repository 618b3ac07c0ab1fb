/*
 * Takes a name for the save game in a line edit, prefilled with the season's name. A name that
 * isValidSaveName rejects is refused with a message box, and nothing is written. Otherwise the
 * name goes into Spielstandname, the save is started, and the screen waits for SpeichernFertig
 * before closing. The back button returns to the season menu.
 */
#include "shell/screens/Save.h"

#include "base/TextFile.h"
#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "season/screens/Saisonmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Spielstand.h"
#include "state/SaveGame.h"

namespace frb {

Save::Save(QWidget* parent) : Screen("Save", parent) {
    setTitle(QStringLiteral("Spiel speichern"));
    setPanelRect(1800, 2160, 5895, 1335);
    QLabel* l = addLabel(QString::fromUtf8("Bitte geben Sie einen Namen für den Spielstand ein:"),
                         twRect(1800, 2280, 5895, 255), verdana(9.75, true, false), Qt::AlignHCenter | Qt::AlignTop);
    l->setObjectName("labMainTitel");
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(twRect(1920, 2880, 5655, 405));
    text1_->setFont(verdana(9.75, true, false));
    text1_->setStyleSheet("color: black; background: white;");
    addButton(0, 8400, 6960, "speichern");
    addEndButton(0, kBackX, kTitleY, "<");
    addEndButton(3, kCloseX, kTitleY, "X");
    addEndButton(4, kMinimiseX, kTitleY, "_");
}

// Shows the season's name each time the screen loads, so the player can accept it or type over it.
void Save::Load() { text1_->setText(QString::fromStdString(game().Saisonname)); }

void Save::buttonReleased(int index) {
    if (index != 0) return;
    GameState& g = game();
    const std::string name = text1_->text().toStdString();
    // A name holding a folder part, a control character, a leading point or
    // nothing at all would write somewhere unexpected or a file the load list
    // cannot show; one too long for the file system would fail half-way. It
    // is refused before anything is written.
    if (!isValidSaveName(name)) {
        // The length given to the player is the file-name byte limit minus the room taken by the
        // save suffix and the temporary suffix.
        const std::string laenge = std::to_string(kMaxFileNameBytes - kSaveSuffixLength - kTempSuffixLength);
        frage("Ungültiger Name!",
              "Unter diesem Namen kann kein Spielstand gespeichert werden. Der Name darf nicht leer sein, nicht "
              "mit \".\" beginnen, höchstens " + laenge + " Zeichen lang sein (Umlaute zählen doppelt) und "
              "weder \"/\", \"\\\" noch \"..\" oder Steuerzeichen enthalten.",
              true, false);
        return;
    }
    // The save routine reads the name from the game state, so it must be set before the call.
    g.Spielstandname = name;
    SpielstandSpeichern();
    // On failure, SpielstandSpeichern sets SpeichernFertig itself once its message has been
    // answered, so this wait also ends when the save failed.
    waitUntil([&g] { return g.SpeichernFertig == kTrue; });
    ScreenStack& s = ScreenStack::instance();
    // Only with SpeichernFehler set is the season menu shown again before this screen closes;
    // otherwise the screen simply closes.
    if (g.SpeichernFehler == kTrue) s.show<Saisonmenu>();
    s.close(this);
}

void Save::endButtonReleased(int index) {
    ScreenStack& s = ScreenStack::instance();
    if (index == 0) {
        s.show<Saisonmenu>();
        s.close(this);
    }
    if (index == 3) SpielBeenden();
    if (index == 4) minimiseMain();
}

}  // namespace frb
