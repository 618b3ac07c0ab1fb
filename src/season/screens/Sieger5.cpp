/*
 * Builds the milestone screen: seven pictures sharing one rectangle, a centred text line and a ">"
 * button. Load hides every picture. Each zeigen call shows one picture, raises it above the others
 * and replaces the text, so several calls during one opening pile up pictures while only the last
 * text remains. Releasing ">" closes the screen through the screen stack.
 */
#include "season/screens/Sieger5.h"

#include "platform/Pictures.h"
#include "platform/ScreenStack.h"

namespace frb {

Sieger5::Sieger5(QWidget* parent) : Screen("Sieger5", parent) {
    setTitle(QStringLiteral("Ferrobal"));
    for (int k = 0; k < kBilder; ++k) {
        QLabel* l = addLabel(QString(), twRect(2640, 1440, 5280, 3030), verdana(9.75));
        l->setObjectName(QStringLiteral("Picture1_%1").arg(k));
        const QPixmap pic = loadPicture(QStringLiteral("images/meldung%1.gif").arg(k));
        l->setPixmap(pic);
        // Sized to its picture, as the picture boxes are.
        if (!pic.isNull()) l->resize(pic.size());
        picture1_[k] = l;
    }
    labtext_ = addLabel(QString(), twRect(600, 4920, 9255, 255), verdana(9.75, true, false),
                        Qt::AlignHCenter | Qt::AlignTop);
    labtext_->setObjectName("labtext");
    addEndButton(0, 9960, 6960, ">");
}

void Sieger5::Load() {
    // Pictures from an earlier opening stay visible only until the next load.
    for (QLabel* l : picture1_) l->hide();
}

void Sieger5::Activate() {
    // The way on is offered at once: ">" shows its hover picture.
    if (ImageButton* b = endButton(0)) b->moveRule(QPoint(0, 0));
}

void Sieger5::zeigen(int k, const QString& text) {
    // bild gives null outside 0..6, so such a k still sets the text but shows no picture.
    if (QLabel* l = bild(k)) {
        l->show();
        l->raise();
    }
    labtext_->setText(text);
}

void Sieger5::endButtonReleased(int index) {
    if (index == 0) ScreenStack::instance().close(this);
}

}  // namespace frb
