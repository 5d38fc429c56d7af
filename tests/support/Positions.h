// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up positions of a round in the state, for the tests of the player's
// moves, the computer and the end of a round alike.
#pragma once

#include "board/Board.h"

#include <initializer_list>
#include <utility>

namespace bw::test {

using Domino = std::pair<int, int>;

template <size_t Columns>
inline void FillSlots(int16_t (&array)[Columns][Slots + 1],
                      std::initializer_list<Domino> dominoes) {
    for (int k = 1; k <= Slots; ++k)
        array[1][k] = array[2][k] = 0;
    int k = 0;
    for (const auto& [a, b] : dominoes) {
        ++k;
        array[1][k] = static_cast<int16_t>(a);
        array[2][k] = static_cast<int16_t>(b);
    }
}

inline void SetComputerHand(GameState& s, std::initializer_list<Domino> hand) {
    FillSlots(s.ComputerDominos, hand);
    s.ComputerCount = static_cast<int>(hand.size());
    s.ComputerHandTotal = static_cast<int16_t>(HandTotal(s.ComputerDominos, s.ComputerCount));
}

inline void SetPlayerHand(GameState& s, std::initializer_list<Domino> hand) {
    FillSlots(s.PlayerDominos, hand);
    s.PlayerCount = static_cast<int>(hand.size());
    s.PlayerHandTotal = HandTotal(s.PlayerDominos, s.PlayerCount);
}

// The 14-slot Boneyard of a round under way: the given slots hold dominoes,
// every other slot is taken (7,7).
inline void SetBoneyard(GameState& s, std::initializer_list<std::pair<int, Domino>> slots) {
    s.BoneyardCount = BoneyardAfterDraw;
    for (int k = 1; k <= Slots; ++k) {
        s.Boneyard[1][k] = k <= BoneyardAfterDraw ? EmptyHalf : 0;
        s.Boneyard[2][k] = k <= BoneyardAfterDraw ? EmptyHalf : 0;
    }
    for (const auto& [slot, domino] : slots) {
        s.Boneyard[1][slot] = static_cast<int16_t>(domino.first);
        s.Boneyard[2][slot] = static_cast<int16_t>(domino.second);
    }
}

// A line of play holding only the set domino (left, right): the open ends are
// left and right.
inline void SetLine(GameState& s, int left, int right) {
    LaySetDomino(s, left, right);
}

// A line of play of any length: the set domino (left, right), then each
// branch's dominoes outward, each written as (the half touching the open end,
// the new open end).
inline void SetLine(GameState& s, int left, int right, std::initializer_list<Domino> leftBranch,
                    std::initializer_list<Domino> rightBranch) {
    LaySetDomino(s, left, right);
    for (const auto& [touching, open] : leftBranch)
        AppendToBranch(s.DominoLeft, s.DominoLeftCount, touching, open);
    for (const auto& [touching, open] : rightBranch)
        AppendToBranch(s.DominoRight, s.DominoRightCount, touching, open);
}

} // namespace bw::test
