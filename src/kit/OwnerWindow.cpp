// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/OwnerWindow.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace bw {

namespace {

QPointer<QWidget>& Owner() {
    static QPointer<QWidget> owner;
    return owner;
}

} // namespace

void SetGameWindow(QWidget* gameWindow) {
    Owner() = gameWindow;
}

QWidget* GameWindow() {
    return Owner().data();
}

void OpenOverGameWindow(QWidget* window) {
    if (window == nullptr)
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        window->setWindowFlags(flags &
                               ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QWidget* owner = Owner();
    if (owner == nullptr || owner == window)
        return;
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void ShowOverGameWindow(QWidget* window) {
    OpenOverGameWindow(window);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace bw
