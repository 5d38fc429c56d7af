// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PlayKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace bw {

std::optional<GameKey> GameKeyFor(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int key = event.key();
    if (held == Qt::ControlModifier && key == Qt::Key_Z)
        return GameKey{PlayKey::Undo};
    if (held != Qt::NoModifier)
        return std::nullopt;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return GameKey{PlayKey::ChooseDomino, key - Qt::Key_0};
    switch (key) {
    case Qt::Key_0:
        return GameKey{PlayKey::ChooseDomino, 10};
    case Qt::Key_Left:
        return GameKey{PlayKey::PreviousDomino};
    case Qt::Key_Right:
        return GameKey{PlayKey::NextDomino};
    case Qt::Key_L:
        return GameKey{PlayKey::PlayLeft};
    case Qt::Key_R:
        return GameKey{PlayKey::PlayRight};
    case Qt::Key_D:
        return GameKey{PlayKey::Draw};
    case Qt::Key_C:
        return GameKey{PlayKey::CantPlay};
    case Qt::Key_H:
        return GameKey{PlayKey::Hint};
    default:
        return std::nullopt;
    }
}

bool PlayKeyFilter::InGameWindows(const QWidget* widget) const {
    for (const QPointer<QWidget>& window : windows_)
        if (window && (window == widget || window->isAncestorOf(widget)))
            return true;
    return false;
}

bool PlayKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // An open menu keeps its keys, even those it hands on to its menu bar:
    // Right there moves to the next menu, not to the next domino.
    if (QApplication::activePopupWidget() != nullptr)
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!InGameWindows(widget))
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const std::optional<GameKey> key = GameKeyFor(*keyEvent);
    if (!key)
        return false;
    // A menu bar left holding the keyboard lets go of it with its highlight.
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
        bar->clearFocus();
    if (widget->isEnabled())
        PlayKeyPressed(game_, key->Key, key->Place, keyEvent->isAutoRepeat());
    return true;
}

} // namespace bw
