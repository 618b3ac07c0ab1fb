/*
 * Draws the right end of the label's text that fits its contents width; when the whole text fits,
 * QLabel paints it the usual way.
 */
#include "platform/TailLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace frb {

QString tailThatFits(const QString& text, const QFontMetrics& metrics, int width) {
    // Starts from the whole text and drops one code unit from the left until the tail fits; n
    // reaches 0 when not even one character fits.
    qsizetype n = text.size();
    while (n > 0 && metrics.horizontalAdvance(text.right(n)) > width) --n;
    // Never start on the low half of a surrogate pair.
    if (n > 0 && n < text.size() && text.at(text.size() - n).isLowSurrogate()) --n;
    return text.right(n);
}

QString TailLabel::shownText() const { return tailThatFits(text(), fontMetrics(), contentsRect().width()); }

void TailLabel::paintEvent(QPaintEvent* e) {
    const QString shown = shownText();
    // An equal length means nothing was cut.
    if (shown.size() == text().size()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

}  // namespace frb
