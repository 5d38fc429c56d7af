// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a round can be taken back to, kept with the game. What they
// hold and when they are kept is the business of core/Undo.
#pragma once

#include "board/GameState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw {

// A domino by its two halves.
using DominoHalves = std::array<int16_t, 2>;

struct UndoPoint {
    GameState state;
    std::optional<DominoHalves> drawn;   // what the move drew, when it was a draw
    std::array<std::string, 3> status;   // status bar panels 1..3
    std::array<std::string, 4> captions; // the hand window's panels, in HandPanel order
    std::string random;                  // the random source, as it saves itself
};

struct UndoHistory {
    std::vector<UndoPoint> points;
    // What the draws taken back gave, the next to give last.
    std::vector<DominoHalves> drawsTakenBack;
};

} // namespace bw
