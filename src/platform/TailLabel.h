#pragma once
// A label that shows the end of its text: as many whole characters, counted
// from the right, as fit its width. A form column grows by one character a
// match, and its latest results are the ones worth seeing; a character cut
// in half at the left edge could read as another one (a "+" as a "-").
// text() keeps the whole string.
#include <QLabel>
#include <QString>

class QFontMetrics;

namespace frb {

// The longest end of text, in whole characters, no wider than width.
QString tailThatFits(const QString& text, const QFontMetrics& metrics, int width);

class TailLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // What the label draws.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace frb
