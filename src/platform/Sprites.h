#pragma once
// Pictures drawn with a transparent key colour, the way the match screen
// lays its figures over the pitch. The key colour is turned into
// transparency once, when the picture is loaded, so every later draw is a
// plain image copy.
#include <QImage>
#include <QPainter>
#include <QString>

namespace frb {

class KeyedPicture {
public:
    KeyedPicture() = default;
    // Every pixel of exactly the key colour becomes transparent; all others
    // stay as they are (the key must have a hard edge in the picture).
    KeyedPicture(const QImage& picture, QRgb key);
    // A missing or unreadable file gives a null picture, which draws nothing.
    static KeyedPicture load(const QString& relativePath, QRgb key);

    bool isNull() const { return image_.isNull(); }
    QSize size() const { return image_.size(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

// Draws the picture with its top left corner at `at`, stretched to `size`
// when its own size differs (a frame list is drawn in the size of its first
// frame).
void drawKeyed(QPainter& p, const QPoint& at, const QSize& size, const KeyedPicture& pic);

}  // namespace frb
