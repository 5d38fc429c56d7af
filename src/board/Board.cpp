// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"

#include <bit>

namespace bw {

// For example, with only slots 3 and 5 untaken within the count, the mask is 0b10100 and its bit
// width is 5.
int LastUntakenBoneyardSlot(const GameState& s) {
    // The highest bit set is the last untaken slot; none gives 0.
    return static_cast<int>(std::bit_width(UntakenWithinCount(s)));
}

// The copy runs in place, front to back. Kept never passes k, so no slot is overwritten before it
// is read.
void CompactBoneyard(GameState& s) {
    int kept = 0;
    for (int k = 1; k <= Slots; ++k) {
        if (IsEmptyHalf(s.Boneyard[1][k]))
            continue;
        ++kept;
        if (kept > BoneyardAfterDraw)
            break; // a whole set leaves exactly 14; never let a damaged one overrun the strip
        s.Boneyard[1][kept] = s.Boneyard[1][k];
        s.Boneyard[2][kept] = s.Boneyard[2][k];
    }
    // The break leaves kept at 15, so it is brought back to 14 and the clearing starts at slot 15.
    if (kept > BoneyardAfterDraw)
        kept = BoneyardAfterDraw;
    for (int k = kept + 1; k <= Slots; ++k) {
        s.Boneyard[1][k] = 0;
        s.Boneyard[2][k] = 0;
    }
    // The count is 14 however many dominoes were kept.
    s.BoneyardCount = BoneyardAfterDraw;
}

// Each branch holds the same domino turned the other way round, so LeftEnd() reads a and
// RightEnd() reads b.
void LaySetDomino(GameState& s, int a, int b) {
    s.DominoLeftCount = 1;
    s.DominoLeft[1][1] = 1;
    s.DominoLeft[2][1] = static_cast<int16_t>(b);
    s.DominoLeft[3][1] = static_cast<int16_t>(a);
    s.DominoRightCount = 1;
    s.DominoRight[1][1] = 1;
    s.DominoRight[2][1] = static_cast<int16_t>(a);
    s.DominoRight[3][1] = static_cast<int16_t>(b);
}

void GivePlayerTheStart(GameState& s) {
    s.PlayerSelectedValue = 5;
    s.ComputerSelectedValue = 3;
}
void GiveComputerTheStart(GameState& s) {
    s.PlayerSelectedValue = 3;
    s.ComputerSelectedValue = 5;
}

// The result is a bit per open end. For example, (3,5) on open ends 3 and 5 fits both, and 3 | 2
// gives FitsBoth.
EndsFitted EndsFittedBy(const GameState& s, int slot) {
    if (s.DominoLeftCount == 0 || slot < 1 || slot > s.PlayerCount)
        return FitsNeither;
    const int p = s.PlayerDominos[1][slot];
    const int q = s.PlayerDominos[2][slot];
    if (IsEmptyHalf(static_cast<int16_t>(p)))
        return FitsNeither;
    int ends = FitsNeither;
    if (Fits(p, q, s.LeftEnd()))
        ends |= FitsLeft;
    if (Fits(p, q, s.RightEnd()))
        ends |= FitsRight;
    return static_cast<EndsFitted>(ends);
}

} // namespace bw
