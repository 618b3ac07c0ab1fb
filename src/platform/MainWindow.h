#pragma once
// The program's one main window: frameless, a fixed 708 x 508 pixels,
// centred, minimisable, with the screens inside its thin border.
#include <QWidget>

namespace frb {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOuterWidth = 708;   // 10620 twips
    static constexpr int kOuterHeight = 508;  // 7620 twips
    static constexpr int kBorder = 4;

    MainWindow();
    // The area the screens are placed in, at its top left.
    QWidget* client() const { return client_; }

protected:
    // Runs once, after the window has first come up.
    virtual void firstActivate() {}
    // The window is being closed through the system (window menu, Alt+F4,
    // the desktop ending the session): stops the players, asks nothing.
    virtual void systemClose();

    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    static constexpr Qt::WindowStates kBigStates = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Back to the normal state and the fixed size, unless minimised.
    void keepForm();
    QWidget* client_;
    QPixmap background_;
    bool activated_ = false;
};

}  // namespace frb
