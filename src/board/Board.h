// SPDX-License-Identifier: GPL-3.0-or-later
// The board: every operation on the state's hands, Boneyard and line of play,
// in one place under the rules. The rules, the painters, the readers and the
// tests all move dominoes through these, so a fix to one reaches every caller.
#pragma once

#include "board/GameState.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace bw {

using HandArray = int16_t[3][Slots + 1];
using BranchArray = int16_t[4][Slots + 1];

// Moves Boneyard slot k into slot `into` of a hand and marks the Boneyard
// slot taken (7,7).
inline void TakeBoneyardSlot(GameState& s, HandArray& hand, int into, int k) {
    hand[1][into] = s.Boneyard[1][k];
    hand[2][into] = s.Boneyard[2][k];
    s.Boneyard[1][k] = EmptyHalf;
    s.Boneyard[2][k] = EmptyHalf;
}
// The untaken slots among Boneyard slots 1..28 as bits: bit k - 1 stands for
// slot k.
inline uint32_t UntakenBoneyardMask(const GameState& s) {
    uint32_t mask = 0;
    for (int k = 1; k <= Slots; ++k)
        mask |= static_cast<uint32_t>(!IsEmptyHalf(s.Boneyard[1][k])) << (k - 1);
    return mask;
}

// The bits of slots 1..last (0..28) of a mask like the one above.
inline uint32_t SlotsUpTo(int last) {
    return last <= 0 ? 0 : last >= Slots ? 0x0FFFFFFFu : (1u << last) - 1;
}

// How many slots a mask holds.
constexpr int CountSlots(uint32_t mask) {
    return std::popcount(mask);
}

// The untaken slots among Boneyard slots 1..BoneyardCount.
inline uint32_t UntakenWithinCount(const GameState& s) {
    return UntakenBoneyardMask(s) & SlotsUpTo(s.BoneyardCount);
}
// How many of the Boneyard slots 1..BoneyardCount are still untaken.
inline int UntakenBoneyardSlots(const GameState& s) {
    return CountSlots(UntakenWithinCount(s));
}
// Whether one of the Boneyard slots 1..BoneyardCount is still untaken.
inline bool BoneyardHasDomino(const GameState& s) {
    return UntakenWithinCount(s) != 0;
}
// Whether at least n of the Boneyard slots 1..BoneyardCount are untaken.
inline bool BoneyardHasDominoes(const GameState& s, int n) {
    return CountSlots(UntakenWithinCount(s)) >= n;
}
// The highest untaken Boneyard slot of 1..BoneyardCount, or 0.
int LastUntakenBoneyardSlot(const GameState& s);
// Once both hands are drawn the 14 dominoes left in the grid move to the
// front of the Boneyard, in their order, and every slot past them is cleared.
void CompactBoneyard(GameState& s);

// What compacting a hand leaves: the new count and the pips of slots
// 1..count.
struct CompactedHand {
    int count;
    int total;
};

// Slots 1..count keep their order, played slots (7,7) drop out, and every
// slot past the new count is cleared to 0,0. The pip total of what is left
// comes from the same pass.
inline CompactedHand CompactHandWithTotal(HandArray& hand, int count) {
    // The kept slots go to fresh rows, which then replace the hand's whole:
    // every slot past the new count comes out clear, and so do row 0 and
    // slot 0, which are never used.
    int16_t first[Slots + 1] = {};
    int16_t second[Slots + 1] = {};
    int k = 0;
    int total = 0;
    for (int i = 1; i <= count && i <= Slots; ++i) {
        const int16_t a = hand[1][i];
        if (a < EmptyHalf) {
            const int16_t b = hand[2][i];
            ++k;
            first[k] = a;
            second[k] = b;
            total += a + b;
        }
    }
    std::memset(hand[0], 0, sizeof hand[0]);
    std::memcpy(hand[1], first, sizeof first);
    std::memcpy(hand[2], second, sizeof second);
    return {k, total};
}

// CompactHandWithTotal for the callers that want only the new count.
inline int CompactHand(HandArray& hand, int count) {
    return CompactHandWithTotal(hand, count).count;
}

// The pips of slots 1..count.
inline int HandTotal(const HandArray& hand, int count) {
    int total = 0;
    for (int i = 1; i <= count; ++i)
        total += hand[1][i] + hand[2][i];
    return total;
}

// Closes up the player's hand and totals its pips (PlayerCount,
// PlayerHandTotal) after a move; returns the count before, which the hand
// window's width follows.
inline int CompactPlayerHand(GameState& s) {
    const int before = s.PlayerCount;
    const CompactedHand compacted = CompactHandWithTotal(s.PlayerDominos, before);
    s.PlayerCount = compacted.count;
    s.PlayerHandTotal = compacted.total;
    return before;
}

// The same for the computer's hand (ComputerCount, ComputerHandTotal).
inline void CompactComputerHand(GameState& s) {
    const CompactedHand compacted = CompactHandWithTotal(s.ComputerDominos, s.ComputerCount);
    s.ComputerCount = compacted.count;
    s.ComputerHandTotal = static_cast<int16_t>(compacted.total);
}

// Marks slot `slot` of a hand played (7,7).
inline void ClearHandSlot(HandArray& hand, int slot) {
    hand[1][slot] = EmptyHalf;
    hand[2][slot] = EmptyHalf;
}

// Lays the set domino (a, b): both branches hold it as their entry 1, the
// left open at a, the right at b.
void LaySetDomino(GameState& s, int a, int b);
// Adds an entry to a branch: `touching` meets the open end, `open` becomes
// the branch's new open value.
template <typename Count>
void AppendToBranch(BranchArray& branch, Count& count, int touching, int open) {
    const int n = count + 1;
    count = static_cast<Count>(n);
    branch[1][n] = static_cast<int16_t>(n);
    branch[2][n] = static_cast<int16_t>(touching);
    branch[3][n] = static_cast<int16_t>(open);
}

// The pick values that name the side to draw first and lay the set domino
// when the winner of a round starts the next without a pick.
void GivePlayerTheStart(GameState& s);
void GiveComputerTheStart(GameState& s);

// Whether a domino fits an open end.
inline bool Fits(int first, int second, int end) {
    return first == end || second == end;
}

// The open ends a domino fits: a bit for each.
enum EndsFitted : int { FitsNeither = 0, FitsLeft = 1, FitsRight = 2, FitsBoth = 3 };

// The ends hand slot `slot` fits on the line as it stands; FitsNeither for an
// empty slot or before the line exists.
EndsFitted EndsFittedBy(const GameState& s, int slot);

} // namespace bw
