// SPDX-License-Identifier: GPL-3.0-or-later
// The result window.
#pragma once

#include "board/Random.h"

#include <memory>
#include <string>

class QWidget;

namespace bw {

struct Game;

class WinnerWindow {
public:
    virtual ~WinnerWindow() = default;
    virtual void Show(const std::string& message, int widthPx) = 0;
    // Returns once the window has been closed.
    virtual void Wait() = 0;
};

// Loads the window hidden, centred over the play field. The gradient's
// brightness comes from `colours`, a source of the window's own (by default
// one seeded once when the window is made), never from the game's: the deals
// of a seeded game must not depend on how long a result stayed on the screen.
std::unique_ptr<WinnerWindow> LoadWinnerWindow(Game& game, QWidget* playField,
                                               std::unique_ptr<Random> colours = nullptr);

} // namespace bw
