// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the result window, one for every way a round or a game ends.
#pragma once

#include "board/GameState.h"

#include <string>

namespace bw {

enum class ResultId {
    P1, // the player went out, every round a game of its own
    P2, // the player went out, points still below the target
    C1, // the computer went out, every round a game of its own
    C2, // the computer went out, points still below the target
    B1, // blocked, the player lower, every round a game of its own
    B2, // blocked, the player lower, playing to a target
    B3, // blocked, the computer lower, every round a game of its own
    B4, // blocked, the computer lower, playing to a target
    T,  // blocked, equal pip totals
    G1, // the player reached the target
    G2, // the computer reached the target
};

// The text for the round just finished, from the hands, totals and points as
// they stand after this round's award, and the two "last play" captions.
std::string ResultText(ResultId which, const GameState& s, const std::string& playerLastPlay,
                       const std::string& computerLastPlay);
// The width in pixels of the panel that shows the text.
int ResultWidth(ResultId which);

} // namespace bw
