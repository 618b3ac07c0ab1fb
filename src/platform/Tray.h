#pragma once
// The program's icon in the desktop's notification area, with a popup menu
// on a right click and a signal for a left click.
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <optional>

namespace frb {

class Tray : public QObject {
    Q_OBJECT
public:
    Tray(const QString& tip, QMenu* menu, QObject* parent = nullptr);

    // Whether the desktop has a notification area to put the icon into.
    static bool available();
    // Tests decide it instead of the desktop; nullopt asks the desktop again.
    static void forceAvailable(std::optional<bool> available);

    void showIcon();
    void removeIcon();
    bool iconShown() const { return shown_; }
    QSystemTrayIcon* icon() { return &icon_; }

signals:
    // A left click (or double click) on the icon.
    void leftClicked();

private:
    QSystemTrayIcon icon_;
    bool shown_ = false;
};

}  // namespace frb
