#include "platform/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/Media.h"
#include "platform/Pictures.h"

namespace frb {

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint) {
    setObjectName("Programm");
    setWindowTitle("Ferrobal");
    setFixedSize(kOuterWidth, kOuterHeight);
    background_ = loadPicture(QStringLiteral("images/newbg4.bmp"));
    const QPixmap icon = loadPicture(QStringLiteral("images/icon.png"));
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setGeometry(kBorder, kBorder, kOuterWidth - 2 * kBorder, kOuterHeight - 2 * kBorder);
}

void MainWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (activated_) return;
    activated_ = true;
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    QTimer::singleShot(0, this, [this] { firstActivate(); });
}

void MainWindow::systemClose() { Media::players().stopAll(); }

void MainWindow::closeEvent(QCloseEvent* e) {
    systemClose();
    e->accept();
}

// Neither maximised, full screen nor resized: only minimise and restore. A
// window manager may grant such a request all the same (the fixed size is
// only a hint to it), so the window is put back once the change has landed.
void MainWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && (windowState() & kBigStates))
        QTimer::singleShot(0, this, [this] { keepForm(); });
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (size() != QSize(kOuterWidth, kOuterHeight)) QTimer::singleShot(0, this, [this] { keepForm(); });
}

void MainWindow::keepForm() {
    if (windowState() & kBigStates) setWindowState(windowState() & ~kBigStates);
    if (windowState() & Qt::WindowMinimized) return;
    if (size() != QSize(kOuterWidth, kOuterHeight)) resize(kOuterWidth, kOuterHeight);
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!background_.isNull()) p.drawPixmap(kBorder, kBorder, background_);
    // A plain border instead of the system's caption bar.
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace frb
