// SPDX-License-Identifier: GPL-3.0-or-later
// How the four panels of the status bar share its width.
#pragma once

#include <array>

namespace bw {

// The widths of the prompt, the player's score, the computer's score and the
// clock on a bar `barWidth` pixels wide. The other three ask for the widths
// they want; the prompt keeps its fixed width (no more than the bar) where
// they fit beside it, else it narrows for them, to half the bar at the
// least. The three share what is left: each gets its want when all fit, the
// clock taking the rest of the bar. Otherwise the room is shared evenly, a
// panel that wants less than its share leaving the difference to the others.
// The four never run past the bar's edge.
std::array<int, 4> StatusPanelWidths(int barWidth, int promptWidth, int wantPlayer,
                                     int wantComputer, int wantClock);

} // namespace bw
