#include "shell/screens/Message.h"

#include <QFontMetrics>

#include "platform/Clock.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

namespace {
std::deque<std::string> gNext;
}

Message::Message(QWidget* parent) : Screen("Message", parent) {
    setTitle(QString());
    setPanelRect(2400, 2280, 5415, 2175);
    labMainTitel_ = addLabel(QString(), twRect(2520, 2400, 4935, 1095), verdana(9.75));
    labMainTitel_->setObjectName("labMainTitel");
    labMainTitel_->setWordWrap(true);
    addButton(0, 2520, 3960, "OK")->hide();
    addButton(1, 5760, 3960, "NEIN")->hide();
    addEndButton(3, kCloseX, kTitleY, "X");
    addEndButton(4, kMinimiseX, kTitleY, "_");
}

void Message::setNextAnswer(const std::string& a) { gNext.push_back(a); }
void Message::clearNextAnswers() { gNext.clear(); }

bool Message::takeNextAnswer(std::string& a) {
    if (gNext.empty()) return false;
    a = gNext.front();
    gNext.pop_front();
    return true;
}

void Message::Load() {
    const GameState& g = game();
    title()->setText(QString::fromStdString(g.MessageTitel));
    labMainTitel_->setText(QString::fromStdString(g.MessageText));
    fitText();
    if (g.MessageOkKnopf == -1) button(0)->show();
    if (g.MessageNeinKnopf == -1) button(1)->show();
}

void Message::fitText() {
    // A long notice (a damaged file with its reason, say) is set smaller
    // rather than cut off at the label's bottom edge.
    QFont f = verdana(9.75);
    const QString text = labMainTitel_->text();
    const QRect room(0, 0, labMainTitel_->width(), 100000);
    while (f.pixelSize() > 9 &&
           QFontMetrics(f).boundingRect(room, Qt::TextWordWrap, text).height() > labMainTitel_->height())
        f.setPixelSize(f.pixelSize() - 1);
    labMainTitel_->setFont(f);
}

void Message::answer(const char* a) {
    // The answer is there before the box goes, so the waiting caller finds it.
    game().MessageAntwort = a;
    ScreenStack::instance().close(this);
    wakeWaiters();
}

void Message::buttonReleased(int index) {
    if (index == 0) answer("OK");
    if (index == 1) answer("NEIN");
}

void Message::endButtonReleased(int index) {
    if (index == 3) answer("Abbruch");
    if (index == 4) minimiseMain();
}

std::string frage(const std::string& titel, const std::string& text, bool okKnopf, bool neinKnopf) {
    GameState& g = game();
    ScreenStack& stack = ScreenStack::instance();
    // One box and one answer: a second question would take over the open
    // box and leave its first caller waiting with nothing on screen.
    if (stack.find<Message>()) return "Abbruch";
    g.MessageTitel = titel;
    g.MessageText = text;
    g.MessageOkKnopf = okKnopf ? -1 : 0;
    g.MessageNeinKnopf = neinKnopf ? -1 : 0;
    g.MessageAntwort.clear();
    std::string a;
    if (Message::takeNextAnswer(a)) return a;
    stack.show<Message>();
    // A box closed without an answer (the program tearing its screens down)
    // counts as "Abbruch", so no caller waits for ever.
    waitUntil([&] { return !g.MessageAntwort.empty() || !stack.find<Message>(); });
    a = g.MessageAntwort.empty() ? std::string("Abbruch") : g.MessageAntwort;
    g.MessageAntwort.clear();
    return a;
}

}  // namespace frb
