#include "editor/screens/Internetupdate.h"

#include <QListWidget>
#include <QPointer>

#include "editor/UpdatePage.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/ScreenStack.h"
#include "platform/UrlOpener.h"
#include "shell/screens/Hauptmenu.h"
#include "shell/screens/Message.h"
#include "shell/screens/SpielBeenden.h"
#include "shell/screens/Startbildschirm.h"

#ifndef FRB_UPDATE_HOST
// Never resolves: a build without a configured host reports "Fehler!" at once.
#define FRB_UPDATE_HOST "update.frb.invalid"
#endif

namespace frb {

namespace {
enum Buttons { kWeiter = 0, kUpdateseite = 1, kNichtUpdaten = 2 };
enum EndButtons { kX = 0, kMinimise = 2 };

std::string gAddress;
int gTimeoutMs = 10000;
}  // namespace

std::string Internetupdate::address() {
    if (!gAddress.empty()) return gAddress;
    return std::string("http://") + FRB_UPDATE_HOST + "/frb/download.php";
}
void Internetupdate::setAddress(const std::string& url) { gAddress = url; }
int Internetupdate::timeoutMs() { return gTimeoutMs; }
void Internetupdate::setTimeoutMs(int ms) { gTimeoutMs = ms; }

Internetupdate::Internetupdate(QWidget* parent) : Screen("Internetupdate", parent) {
    setTitle(QString::fromUtf8("Internetupdate"));
    setPanelRect(2160, 1320, 6735, 3615);
    addLabel("Verlauf:", twRect(2520, 1560, 3000, 255), verdana(9.75, true, false))->setObjectName("Label2");
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setGeometry(twRect(2520, 1920, 6015, 2430));
    list1_->setFont(verdana(8.25, false, false));
    list1_->setSelectionMode(QAbstractItemView::NoSelection);
    list1_->setFocusPolicy(Qt::NoFocus);
    list1_->setStyleSheet("QListWidget { color: black; background: white; }");
    label1_ = addLabel(QString(), twRect(8160, 6480, 2175, 255), verdana(8.25), Qt::AlignRight | Qt::AlignVCenter);
    label1_->setObjectName("Label1");

    addButton(kWeiter, 8400, 6960, "weiter");
    addButton(kUpdateseite, 4320, 6960, "Updateseite");
    // In the place of "weiter", over it.
    addButton(kNichtUpdaten, 8400, 6960, "nicht updaten");
    addEndButton(kMinimise, kMinimiseX, kTitleY, "_")->setNormalAfterRelease(true);
    addEndButton(kX, kCloseX, kTitleY, "X")->setNormalAfterRelease(true);
    button(kWeiter)->setEnabled(false);
    button(kUpdateseite)->hide();
    button(kNichtUpdaten)->hide();
}

void Internetupdate::Load() {}

void Internetupdate::Activate() {
    label1_->setText(Startbildschirm::versionLine());
    Update();
}

void Internetupdate::append(const std::string& line) {
    list1_->addItem(QString::fromStdString(line));
    list1_->scrollToBottom();
}

void Internetupdate::enableWeiter() { button(kWeiter)->setEnabled(true); }

void Internetupdate::Update() {
    // The check yields, and whatever runs then may activate this screen
    // again: the running check finishes first, alone.
    if (checking_) return;
    checking_ = true;
    QPointer<Internetupdate> self(this);
    // Every yield may end the program or close this screen; then nothing
    // here is touched any more.
    auto gone = [&self] { return !self || Clock::stopping(); };
    auto say = [&](const std::string& line) {
        append(line);
        Clock::yield();
        return !gone();
    };

    const auto& start = update::startLines();
    if (!say(start[0])) return;
    Clock::yield();
    if (gone()) return;
    setCursor(Qt::WaitCursor);
    if (!say(start[1])) return;

    HttpRequest req;
    req.url = address();
    req.userAgent = "Wininet Test";
    req.timeoutMs = gTimeoutMs;
    req.maxBytes = update::kMaxPageBytes;
    const HttpReply reply = httpGet(req);
    if (reply.stopping || gone()) return;

    update::Fetch f;
    f.connected = reply.connected;
    f.timedOut = reply.timedOut;
    f.failed = !reply.error.empty();
    f.status = reply.status;
    f.body = reply.body;
    const update::Verdict v = update::judge(f, Startbildschirm::kBuild, Startbildschirm::homePage());
    for (const std::string& line : v.lines)
        if (!say(line)) return;
    if (v.outcome == update::Outcome::Offered) {
        button(kUpdateseite)->show();
        button(kNichtUpdaten)->show();
        button(kNichtUpdaten)->raise();
    } else {
        enableWeiter();
    }
    unsetCursor();
    checking_ = false;
}

void Internetupdate::toMainMenu() {
    ScreenStack& stack = ScreenStack::instance();
    stack.close(this);
    Clock::yield();
    stack.show<Hauptmenu>();
}

void Internetupdate::buttonReleased(int index) {
    if (index == kWeiter || index == kNichtUpdaten) {
        toMainMenu();
        return;
    }
    if (index != kUpdateseite) return;
    if (!openUrl(address())) {
        // Quitting now would leave the player with no page to update from:
        // the address goes to the log instead, and no quit is offered.
        for (const std::string& line : {std::string("Die Updateseite konnte nicht geöffnet werden!"),
                                        std::string("Bitte versuchen Sie es manuell unter"), address()})
            append(line);
        return;
    }
    QPointer<Internetupdate> self(this);
    const std::string a = frage("Programm beenden?",
                                "Soll das Programm beendet werden, damit Sie das Update einspielen können?", true, true);
    // The box's closing activates this screen again, and its check runs
    // here, before the answer counts.
    Clock::yield();
    if (a == "OK") {
        // Nothing is written: the update replaces the program as it stands.
        endProgram();
    } else if (a == "NEIN" && self) {
        toMainMenu();
    }
}

void Internetupdate::endButtonReleased(int index) {
    if (index == kX) SpielBeenden();
    if (index == kMinimise) minimiseMain();
}

}  // namespace frb
