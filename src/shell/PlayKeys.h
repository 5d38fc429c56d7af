// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the game, read from the two game windows and handed to the
// keyboard rule. Only plain keys count, and Ctrl+Z for "Undo": any other key
// held with Ctrl, Alt or Meta belongs to the menus and the window system.
#pragma once

#include "core/KeyboardPlay.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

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

// Takes the game's keys wherever they land in the game's windows, installed
// on the whole application: whatever holds the keyboard there (the window
// itself, or the menu bar a menu or a dialog left it with), the keys are the
// game's, and a menu bar that held them lets go. The menus' own windows and
// the dialogs keep theirs. A window that is disabled (the game is busy)
// takes none, as it takes no click.
class PlayKeyFilter : public QObject {
public:
    PlayKeyFilter(Game& game, std::vector<QPointer<QWidget>> windows, QObject* parent)
        : QObject(parent), game_(game), windows_(std::move(windows)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InGameWindows(const QWidget* widget) const;

    Game& game_;
    std::vector<QPointer<QWidget>> windows_;
};

} // namespace bw
