// SPDX-License-Identifier: GPL-3.0-or-later
// Questions the player's moves ask about the position: does a hand hold a
// domino that fits an open end, and does the boneyard still hold a domino.
#pragma once

#include "board/Board.h"

namespace bw {

// Whether a domino of slots 1..count fits the left or the right end.
bool HandFitsLine(const HandArray& hand, int count, int leftEnd, int rightEnd);

} // namespace bw
