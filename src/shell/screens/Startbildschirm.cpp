/*
 * The start screen shows the title graphic, the home-page link, the version line and the buttons
 * to continue or check for updates. Load resets StaerkeAngepasst, reads the settings and sets the
 * music volume. Each Activate first makes sure this is the only copy running in the folder and
 * that a club list can be read. Only then does it set the boss-key timer, start the music and,
 * with Autoupdate, go straight on to the update screen.
 */
#include "shell/screens/Startbildschirm.h"

#include <QDir>
#include <QEvent>
#include <QPainter>

#include "base/FolderLock.h"
#include "editor/screens/Internetupdate.h"
#include "platform/Clock.h"
#include "platform/Media.h"
#include "platform/Pictures.h"
#include "platform/ScreenStack.h"
#include "platform/UrlOpener.h"
#include "shell/StateFiles.h"
#include "shell/screens/Form2.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/Programm.h"
#include "shell/screens/SpielBeenden.h"
#include "state/GameState.h"

namespace frb {

namespace {
// Drawn when the title graphic is missing.
QPixmap titleGraphic(const QSize& size) {
    // A picture that loads is used as it is, whatever its size; the drawn fallback takes the
    // label's size.
    QPixmap pm = loadPicture(QStringLiteral("images/titel.gif"));
    if (!pm.isNull()) return pm;
    pm = QPixmap(size);
    pm.fill(QColor(0x2e, 0x7d, 0x32));
    QPainter p(&pm);
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(pm.rect().adjusted(4, 4, -5, -5));
    // The drawn line runs down the middle, from the frame's top edge to its bottom edge.
    p.drawLine(pm.width() / 2, 4, pm.width() / 2, pm.height() - 5);
    p.drawEllipse(pm.rect().center(), 36, 36);
    p.setFont(verdana(30));
    p.drawText(pm.rect(), Qt::AlignCenter, "Ferrobal");
    return pm;
}
}  // namespace

QString Startbildschirm::versionLine() {
    // For instance, kMajor 2, kMinor 1 and kBuild 7 give "Version: 2.1 Build: 7".
    return QStringLiteral("Version: %1.%2 Build: %3").arg(kMajor).arg(kMinor).arg(kBuild);
}

const char* Startbildschirm::homePage() { return "https://ferrobal.example.org/"; }

Startbildschirm::Startbildschirm(QWidget* parent) : Screen("Startbildschirm", parent) {
    setTitle("Ferrobal V2");
    setPanelRect(1080, 960, 8415, 5415);
    auto* pic = new QLabel(this);
    pic->setObjectName("Picture1");
    pic->setGeometry(twRect(2640, 1440, 5280, 3705));
    pic->setPixmap(titleGraphic(pic->size()));
    QFont link = verdana(9.75, true, false);
    link.setUnderline(true);
    label7_ = addLabel(homePage(), twRect(3600, 5280, 3495, 240), link, Qt::AlignCenter);
    label7_->setObjectName("Label7");
    label7_->setCursor(Qt::PointingHandCursor);
    // The label is not a button; its click is caught by eventFilter below.
    label7_->installEventFilter(this);
    addLabel(QString::fromUtf8("Über die Taste \"F1\" gelangen Sie jederzeit zum Hilfemenü."),
             twRect(2040, 6000, 6495, 240), verdana(9.75, true, false), Qt::AlignCenter)
        ->setObjectName("Label3");
    label1_ = addLabel(QString(), twRect(8160, 6480, 2175, 255), verdana(8.25), Qt::AlignRight | Qt::AlignVCenter);
    label1_->setObjectName("Label1");
    addButton(0, 8400, 6960, "weiter");
    addButton(1, 4320, 6960, "Update-Check");
    addEndButton(0, kCloseX, kTitleY, "X");
    addEndButton(1, kMinimiseX, kTitleY, "_");
    // Moves over any caption here count as moves onto the button.
    for (int i : {0, 1}) {
        button(i)->setCaptionMode(ImageButton::CaptionMode::MovesAtOrigin);
        endButton(i)->setCaptionMode(ImageButton::CaptionMode::MovesAtOrigin);
        endButton(i)->setNormalAfterRelease(true);
    }
}

void Startbildschirm::Load() {
    GameState& g = game();
    // Resets the adjusted-strength flag on every load of this screen, before the settings are
    // read.
    g.StaerkeAngepasst = 0;
    EinstellungenLaden(g);
    // The music player starts at the holder's -6 dB; left there, a settings
    // page left with the music off would store that over the file's volume.
    Media::players().setVolume(Media::MediaPlayer10, g.Volume);
}

void Startbildschirm::Activate() {
    GameState& g = game();
    // Both checks come first: a refused second copy or an unusable club list stops the rest of the
    // activation.
    if (!onlyCopy() || !teamsLesen(g)) return;
    label1_->setText(versionLine());
    setFocus();
    if (Programm* w = Programm::instance()) {
        // Any other value of Bosstaste leaves the timer as it is.
        if (g.Bosstaste == 1) w->setTimer1Interval(10);
        if (g.Bosstaste == 0) w->setTimer1Interval(0);
    }
    if (g.Music == 1) startMusic();
    // Closes this screen before showing the update screen, so the player does not return to it
    // from there.
    if (g.Autoupdate == 1) {
        ScreenStack::instance().close(this);
        ScreenStack::instance().show<Internetupdate>();
    }
}

bool Startbildschirm::onlyCopy() {
    // Once refused, later activations return at once and do not ask again.
    if (refused_) return false;
    if (claimDataFolder()) return true;
    refused_ = true;
    frage("Spiel läuft bereits!",
          "Das Spiel läuft bereits. Zwei Spiele im selben Ordner würden sich gegenseitig die gespeicherten Daten "
          "überschreiben, daher wird dieses beendet.",
          true, false);
    endProgram();
    return false;
}

bool Startbildschirm::teamsLesen(GameState& g) {
    std::string notice;
    bool usable = true;
    // Variablen returns an error text when teams.txt cannot be used; with none, notice stays empty
    // and the list counts as usable.
    if (auto err = Variablen(g)) {
        // The delivered clubs stand in; teams.txt itself stays as it is, so
        // whatever the user had in it can still be mended by hand.
        if (auto orgErr = Variablen(g, "teamsorg.txt")) {
            usable = false;
            // Both reasons are shown, one per line, before the program ends.
            notice = *err + "\n" + *orgErr + "\nOhne Vereine kann das Spiel nicht gestartet werden.";
        } else {
            notice = *err + "\nDas Spiel verwendet stattdessen die mitgelieferten Vereine aus teamsorg.txt; "
                            "die Datei teams.txt bleibt unverändert.";
        }
    }
    // Closing the box activates this screen again: the same notice is not repeated.
    if (!notice.empty() && notice != shownError_) {
        shownError_ = notice;
        frage("Fehler beim Laden!", notice, true, false);
        if (!usable) endProgram();
    } else if (notice.empty()) {
        shownError_.clear();
    }
    return usable;
}

void Startbildschirm::startMusic() {
    GameState& g = game();
    // If Form2 cannot start the music, both music and sound are switched off in the game state.
    if (!Form2::startMusic(g.Volume)) {
        // Silent for the rest of the run, unless switched on again in the settings.
        g.Music = 0;
        g.Sound = 0;
    }
}

void Startbildschirm::buttonReleased(int index) {
    ScreenStack& stack = ScreenStack::instance();
    if (index == 0) {
        // The screen closes and yields once before the next one is shown.
        stack.close(this);
        Clock::yield();
        stack.show<Hauptmenu>();
    } else if (index == 1) {
        stack.close(this);
        Clock::yield();
        stack.show<Internetupdate>();
    }
}

void Startbildschirm::endButtonReleased(int index) {
    if (index == 0) SpielBeenden();
    if (index == 1) minimiseMain();
}

bool Startbildschirm::eventFilter(QObject* o, QEvent* e) {
    if (o == label7_ && e->type() == QEvent::MouseButtonRelease) {
        openUrl(homePage());
        // Returning true consumes the release, so the label does nothing else with it.
        return true;
    }
    // All other events go to Screen's own filter.
    return Screen::eventFilter(o, e);
}

}  // namespace frb
