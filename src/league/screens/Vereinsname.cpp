/*
 * Makes a club-name label clickable: vereinsnameKlickbar gives the label a help cursor and
 * installs a Klick filter parented to the label, so it is deleted with it. A press arms the
 * filter; a release inside the label's rectangle asks league::teaminfoNachName for the club named
 * by the text and, when that succeeds, shows Teaminfo through the screen stack.
 */
#include "league/screens/Vereinsname.h"

#include <QEvent>
#include <QMouseEvent>

#include "editor/screens/Teaminfo.h"
#include "league/LigaText.h"
#include "platform/ScreenStack.h"
#include "state/GameState.h"

namespace frb {

namespace {

class Klick : public QObject {
public:
    explicit Klick(QLabel* label) : QObject(label), label_(label) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            gedrueckt_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease && gedrueckt_) {
            gedrueckt_ = false;
            // A click ends with the release over the label it began on.
            if (label_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                if (league::teaminfoNachName(game(), label_->text().toStdString()))
                    ScreenStack::instance().show<Teaminfo>();
                // The release is consumed even when no club matched, so the label never sees the
                // release of a completed click.
                return true;
            }
        }
        return false;
    }

private:
    QLabel* label_;
    bool gedrueckt_ = false;
};

}  // namespace

void vereinsnameKlickbar(QLabel* label) {
    label->setCursor(Qt::WhatsThisCursor);
    label->installEventFilter(new Klick(label));
}

}  // namespace frb
