/*
 * Edits the board arrays in GameState: taking boneyard slots into a hand, counting and compacting
 * what is left, laying the set domino and growing a branch. Arrays are indexed from 1, and a slot
 * holding EmptyHalf counts as taken.
 */
#include "core/Board.h"

#include <bit>

namespace bw {

namespace {

// Bumps count and fills column n with its index, the touching half and the open half; from a count
// of 2, n is 3 and branch[1][3] is 3.
template <typename Count> void Append(BranchArray& branch, Count& count, int touching, int open) {
    const int n = count + 1;
    count = static_cast<Count>(n);
    branch[1][n] = static_cast<int16_t>(n);
    branch[2][n] = static_cast<int16_t>(touching);
    branch[3][n] = static_cast<int16_t>(open);
}

} // namespace

// Setting both halves to EmptyHalf keeps the slot in its place but marks it as taken.
void TakeBoneyardSlot(GameState& s, HandArray& hand, int into, int k) {
    hand[1][into] = s.Boneyard[1][k];
    hand[2][into] = s.Boneyard[2][k];
    s.Boneyard[1][k] = EmptyHalf;
    s.Boneyard[2][k] = EmptyHalf;
}

int UntakenBoneyardSlots(const GameState& s) {
    return CountSlots(UntakenBoneyardMask(s) & SlotsUpTo(s.BoneyardCount));
}

bool BoneyardHasDomino(const GameState& s) {
    return (UntakenBoneyardMask(s) & SlotsUpTo(s.BoneyardCount)) != 0;
}

bool BoneyardHasDominoes(const GameState& s, int n) {
    return CountSlots(UntakenBoneyardMask(s) & SlotsUpTo(s.BoneyardCount)) >= n;
}

int LastUntakenBoneyardSlot(const GameState& s) {
    // The highest bit set is the last untaken slot; none gives 0.
    return static_cast<int>(std::bit_width(UntakenBoneyardMask(s) & SlotsUpTo(s.BoneyardCount)));
}

void CompactBoneyard(GameState& s) {
    // kept never passes k, so copying down never overwrites a slot not yet read: untaken slots 2,
    // 5 and 9 move to 1, 2 and 3.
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
    if (kept > BoneyardAfterDraw)
        kept = BoneyardAfterDraw;
    for (int k = kept + 1; k <= Slots; ++k) {
        s.Boneyard[1][k] = 0;
        s.Boneyard[2][k] = 0;
    }
    s.BoneyardCount = BoneyardAfterDraw;
}

void ClearHandSlot(HandArray& hand, int slot) {
    hand[1][slot] = EmptyHalf;
    hand[2][slot] = EmptyHalf;
}

void LaySetDomino(GameState& s, int a, int b) {
    // The set domino is the first entry of both branches, turned so the left branch opens on a and
    // the right on b: an a of 3 and a b of 5 give ends 3 and 5.
    s.DominoLeftCount = 1;
    s.DominoLeft[1][1] = 1;
    s.DominoLeft[2][1] = static_cast<int16_t>(b);
    s.DominoLeft[3][1] = static_cast<int16_t>(a);
    s.DominoRightCount = 1;
    s.DominoRight[1][1] = 1;
    s.DominoRight[2][1] = static_cast<int16_t>(a);
    s.DominoRight[3][1] = static_cast<int16_t>(b);
}

void AppendToBranch(BranchArray& branch, int& count, int touching, int open) {
    Append(branch, count, touching, open);
}
void AppendToBranch(BranchArray& branch, int16_t& count, int touching, int open) {
    Append(branch, count, touching, open);
}

void GivePlayerTheStart(GameState& s) {
    s.PlayerSelectedValue = 5;
    s.ComputerSelectedValue = 3;
}
void GiveComputerTheStart(GameState& s) {
    s.PlayerSelectedValue = 3;
    s.ComputerSelectedValue = 5;
}

} // namespace bw
