#include "shell/QtStacking.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace bw {

namespace {

QPointer<QWidget>& PlayField() {
    static QPointer<QWidget> field;
    return field;
}

QPointer<QWidget>& Hand() {
    static QPointer<QWidget> hand;
    return hand;
}

} // namespace

void SetGameWindows(QWidget* playField, QWidget* hand) {
    PlayField() = playField;
    Hand() = hand;
}

void KeepAboveGameWindows(QWidget* window) {
    QWidget* hand = Hand();
    QWidget* owner = hand && hand->isVisible() && !hand->isMinimized() ? hand : PlayField().data();
    if (window == nullptr || owner == nullptr || owner == window)
        return;
    // Only the window system's transient link, not a parent widget: a child
    // window would be disabled with the game windows while input is locked.
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

} // namespace bw
