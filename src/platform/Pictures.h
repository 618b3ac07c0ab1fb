#pragma once
// Picture loading (BMP, GIF, PNG) relative to the data folder, the frame's
// image list of button pictures, and the font names the screens ask for.
#include <QPixmap>
#include <QString>

#include <array>

namespace frb {

// A missing or unreadable picture gives an empty pixmap.
QPixmap loadPicture(const QString& relativePath);

// The ten button pictures every screen shares, numbered from 1:
// 1-3 big button, 4-6 button, 7-9 small button (normal, hover, pressed), 10 tick.
class ImageList {
public:
    static const ImageList& standard();
    // The file each picture is read from, under the data folder.
    static QString fileName(int number);
    const QPixmap& picture(int number) const;

private:
    ImageList();
    std::array<QPixmap, 11> pics_;
};

// Sizes in pixels of the three button kinds and the tick.
QSize buttonSize(int normalPictureNumber);

// "Verdana", "Arial" and "Courier New" are shown with the free fonts installed here.
void installFontSubstitutes();

}  // namespace frb
