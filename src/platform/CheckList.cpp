#include "platform/CheckList.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

#include <functional>

#include "platform/Clock.h"

namespace frb {

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setDragEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CheckList::setEntries(const QStringList& entries) {
    clear();
    for (const QString& e : entries) {
        auto* item = new QListWidgetItem(e, this);
        // The tick is shown from the check state; the entry itself is not
        // user-checkable, so the view's own handling never toggles it.
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::CheckStateRole, Qt::Unchecked);
    }
    clearCurrent();
}

bool CheckList::isTicked(int row) const {
    const QListWidgetItem* i = item(row);
    return i && i->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CheckList::setTicked(int row, bool ticked) {
    if (QListWidgetItem* i = item(row)) i->setData(Qt::CheckStateRole, ticked ? Qt::Checked : Qt::Unchecked);
}

int CheckList::tickCount() const {
    int n = 0;
    for (int r = 0; r < count(); ++r) n += isTicked(r) ? 1 : 0;
    return n;
}

void CheckList::clearCurrent() { setCurrentIndex(QModelIndex()); }

void CheckList::toggle(int row) {
    if (row >= 0 && row < count()) setTicked(row, !isTicked(row));
}

void CheckList::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton) return;
    const QModelIndex at = indexAt(e->position().toPoint());
    if (!at.isValid()) return;
    setCurrentIndex(at);
    toggle(at.row());
}

// A quick second click toggles again, as a second single click would.
void CheckList::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

// No drag selection: a move with the button held changes nothing.
void CheckList::mouseMoveEvent(QMouseEvent*) {}

void CheckList::mouseReleaseEvent(QMouseEvent*) { emit released(); }

void CheckList::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        toggle(currentRow());
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) return;
    // Moving the current entry is the list's own; modifiers select nothing here.
    QListWidget::keyPressEvent(e);
}

void CheckList::keyReleaseEvent(QKeyEvent* e) {
    QListWidget::keyReleaseEvent(e);
    emit released();
}

namespace {
std::function<void(const QString&, const QString&)>& hook() {
    static std::function<void(const QString&, const QString&)> h;
    return h;
}
}  // namespace

void setSystemMessageHook(std::function<void(const QString&, const QString&)> h) { hook() = std::move(h); }

void systemMessage(QWidget* parent, const QString& title, const QString& text) {
    if (hook()) {
        hook()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    Clock::Nest nest;
    box.exec();
}

}  // namespace frb
