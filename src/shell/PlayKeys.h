// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game, read from the two game windows and handed to the
// keyboard rule. Only plain keys count, and Ctrl+Z for "Undo": any other key
// held with Ctrl, Alt or Meta belongs to the menus and the window system.
#pragma once

#include "core/KeyboardPlay.h"

#include <QObject>
#include <optional>

class QKeyEvent;

namespace bw {

struct GameKey {
    PlayKey Key;
    int Place = 0; // the hand's place for ChooseDomino
};

// 1-9 and 0 (the tenth) choose a domino, Left and Right move the choice, L and
// R play on the left and right end, D draws, C says "Can't Play", H gives the
// hint and Ctrl+Z takes the last move back.
std::optional<GameKey> GameKeyFor(const QKeyEvent& event);

// Watches a game window for the game's keys. A window that is disabled (the
// game is busy) takes none, as it takes no click.
class PlayKeyFilter : public QObject {
public:
    PlayKeyFilter(Game& game, QObject* parent) : QObject(parent), game_(game) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game_;
};

} // namespace bw
