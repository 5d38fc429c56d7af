// Setting up positions of a round for the tests of the computer and the end
// of a round.
#pragma once

#include "core/GameState.h"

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
    int total = 0;
    for (const auto& [a, b] : hand)
        total += a + b;
    s.ComputerHandTotal = static_cast<int16_t>(total);
}

inline void SetPlayerHand(GameState& s, std::initializer_list<Domino> hand) {
    FillSlots(s.PlayerDominos, hand);
    s.PlayerCount = static_cast<int>(hand.size());
    int total = 0;
    for (const auto& [a, b] : hand)
        total += a + b;
    s.PlayerHandTotal = total;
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
    s.DominoLeftCount = 1;
    s.DominoRightCount = 1;
    s.DominoLeft[1][1] = 1;
    s.DominoLeft[2][1] = static_cast<int16_t>(right);
    s.DominoLeft[3][1] = static_cast<int16_t>(left);
    s.DominoRight[1][1] = 1;
    s.DominoRight[2][1] = static_cast<int16_t>(left);
    s.DominoRight[3][1] = static_cast<int16_t>(right);
}

} // namespace bw::test
