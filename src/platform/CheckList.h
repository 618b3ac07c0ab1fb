#pragma once
// A list with a tick box per entry. A click or Space toggles the one entry
// under the pointer or the current one; there is no range selection (no
// Shift or Ctrl click, no drag, no Ctrl+A), so one release changes at most
// one tick. Every mouse or key release is reported after the list has done
// its own part.
#include <QListWidget>

#include <functional>

namespace frb {

class CheckList : public QListWidget {
    Q_OBJECT
public:
    explicit CheckList(QWidget* parent);

    void setEntries(const QStringList& entries);
    bool isTicked(int row) const;
    void setTicked(int row, bool ticked);
    int tickCount() const;
    // Leaves the list with no current entry.
    void clearCurrent();

signals:
    void released();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void toggle(int row);
};

// The system's own modal message box: a text, a title and "OK" only.
void systemMessage(QWidget* parent, const QString& title, const QString& text);
// Tests see the box here instead of it opening; nullptr shows it again.
void setSystemMessageHook(std::function<void(const QString& title, const QString& text)> hook);

}  // namespace frb
