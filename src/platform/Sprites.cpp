/*
 * Turns the key colour into transparency once, when the picture is built, so drawKeyed only copies
 * the converted image and stretches it only when the requested size differs.
 */
#include "platform/Sprites.h"

#include "platform/Pictures.h"

namespace frb {

KeyedPicture::KeyedPicture(const QImage& picture, QRgb key) {
    if (picture.isNull()) return;
    image_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Alpha is masked off on both sides, so a key given with any alpha still matches; only fully
    // opaque matching pixels become zero, which is transparent.
    const QRgb want = key & 0x00ffffff;
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            if ((line[x] & 0x00ffffff) == want && qAlpha(line[x]) == 255) line[x] = 0;
    }
}

KeyedPicture KeyedPicture::load(const QString& relativePath, QRgb key) {
    return KeyedPicture(loadPicture(relativePath).toImage(), key);
}

void drawKeyed(QPainter& p, const QPoint& at, const QSize& size, const KeyedPicture& pic) {
    if (pic.isNull() || size.isEmpty()) return;
    if (pic.size() == size)
        p.drawImage(at, pic.image());
    else
        p.drawImage(QRect(at, size), pic.image());
}

}  // namespace frb
