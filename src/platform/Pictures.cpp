/*
 * Loads pictures from paths relative to the working directory and builds the shared table of ten
 * button pictures on the first standard() call. Each entry comes from its file or, when that is
 * missing or unreadable, from a placeholder drawn at the size buttonSize() gives for that number.
 */
#include "platform/Pictures.h"

#include <QFileInfo>
#include <QFont>
#include <QPainter>

namespace frb {

QPixmap loadPicture(const QString& relativePath) {
    QPixmap pm;
    // Checking for a file first means a missing path gives an empty pixmap without any load
    // attempt.
    if (QFileInfo(relativePath).isFile()) pm.load(relativePath);
    return pm;
}

QSize buttonSize(int n) {
    if (n >= 1 && n <= 3) return {250, 30};
    if (n >= 4 && n <= 6) return {130, 25};
    if (n >= 7 && n <= 9) return {25, 25};
    // Number 10 (the tick) and any number outside 1 to 9 get 13 x 12.
    return {13, 12};
}

QString ImageList::fileName(int number) {
    static const char* const names[] = {
        "",
        "images/bigbutton_normal.bmp",   "images/bigbutton_hover.bmp",   "images/bigbutton_pressed.bmp",
        "images/button_normal.bmp",      "images/button_hover.bmp",      "images/button_pressed.bmp",
        "images/smallbutton_normal.bmp", "images/smallbutton_hover.bmp", "images/smallbutton_pressed.bmp",
        "images/tick.bmp"};
    // Entry 0 is never returned; numbers outside 1 to 10 give an empty string.
    if (number < 1 || number > 10) return {};
    return QString::fromLatin1(names[number]);
}

namespace {
// Drawn when a button picture is missing so a screen stays usable.
QPixmap placeholder(int n) {
    QPixmap pm(buttonSize(n));
    // The position within each group of three: n = 5 gives (5 - 1) % 3 = 1, the hover colour. The
    // tick always uses the normal colour.
    const int state = n == 10 ? 0 : (n - 1) % 3;  // 0 normal, 1 hover, 2 pressed
    const QColor fill[] = {QColor(0xd8, 0xd8, 0xd0), QColor(0xf4, 0xe8, 0x9c), QColor(0xa8, 0xa8, 0xa0)};
    pm.fill(fill[state]);
    QPainter p(&pm);
    if (n == 10) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(2, 6, 5, 10);
        p.drawLine(5, 10, 11, 2);
        return pm;
    }
    // Light top and left edges over dark bottom and right edges look raised; the pressed state
    // swaps them so the button looks sunken.
    p.setPen(state == 2 ? QColor(0x40, 0x40, 0x40) : QColor(0xff, 0xff, 0xff));
    p.drawLine(0, 0, pm.width() - 1, 0);
    p.drawLine(0, 0, 0, pm.height() - 1);
    p.setPen(state == 2 ? QColor(0xff, 0xff, 0xff) : QColor(0x40, 0x40, 0x40));
    p.drawLine(0, pm.height() - 1, pm.width() - 1, pm.height() - 1);
    p.drawLine(pm.width() - 1, 0, pm.width() - 1, pm.height() - 1);
    return pm;
}
}  // namespace

ImageList::ImageList() {
    for (int n = 1; n <= 10; ++n) {
        QPixmap pm = loadPicture(fileName(n));
        // pics_[0] is left as an empty pixmap.
        pics_[n] = pm.isNull() ? placeholder(n) : pm;
    }
}

const ImageList& ImageList::standard() {
    // Built on the first call. QPixmap needs the application object, so that call must come after
    // it exists.
    static const ImageList list;
    return list;
}

const QPixmap& ImageList::picture(int number) const {
    static const QPixmap none;
    return number >= 1 && number <= 10 ? pics_[number] : none;
}

void installFontSubstitutes() {
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

}  // namespace frb
