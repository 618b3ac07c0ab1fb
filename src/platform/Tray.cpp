#include "platform/Tray.h"

#include <QPainter>

#include "platform/Pictures.h"

namespace frb {

namespace {
std::optional<bool> gForced;

// Drawn when the icon picture is missing: the area never shows a blank.
QIcon trayIcon() {
    const QPixmap pic = loadPicture(QStringLiteral("images/icon.png"));
    if (!pic.isNull()) return QIcon(pic);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(pm.rect().adjusted(2, 2, -3, -3));
    return QIcon(pm);
}
}  // namespace

Tray::Tray(const QString& tip, QMenu* menu, QObject* parent) : QObject(parent) {
    icon_.setIcon(trayIcon());
    icon_.setToolTip(tip);
    icon_.setContextMenu(menu);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
        // The right button opens the context menu by itself.
        if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick) emit leftClicked();
    });
}

bool Tray::available() { return gForced ? *gForced : QSystemTrayIcon::isSystemTrayAvailable(); }

void Tray::forceAvailable(std::optional<bool> available) { gForced = available; }

void Tray::showIcon() {
    shown_ = true;
    // Under test the desktop may have no area at all; the state is kept anyway.
    if (QSystemTrayIcon::isSystemTrayAvailable()) icon_.show();
}

void Tray::removeIcon() {
    shown_ = false;
    icon_.hide();
}

}  // namespace frb
