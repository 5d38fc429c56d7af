// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a round can be taken back to, kept with the game. What they
// hold and when they are kept is the business of core/Undo.
#pragma once

#include "board/GameState.h"

#include <array>
#include <string>
#include <vector>

namespace bw {

struct UndoPoint {
    GameState state;
    std::array<std::string, 3> status;   // status bar panels 1..3
    std::array<std::string, 4> captions; // the hand window's panels, in HandPanel order
    std::string random;                  // the random source, as it saves itself
};

struct UndoHistory {
    std::vector<UndoPoint> points;
};

} // namespace bw
