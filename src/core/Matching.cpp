// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Matching.h"
#include "core/PlayerTurn.h"

namespace bw {

bool HandFitsLine(const HandArray& hand, int count, int leftEnd, int rightEnd) {
    for (int i = 1; i <= count; ++i) {
        // A played slot (7,7) never matches: the ends are 0..6.
        if (Fits(hand[1][i], hand[2][i], leftEnd) || Fits(hand[1][i], hand[2][i], rightEnd))
            return true;
    }
    return false;
}

} // namespace bw
