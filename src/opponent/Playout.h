// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's passes over plain hands, and whole rounds played out with
// them: what Master's search runs thousands of times a move, so it works on
// small arrays of its own instead of the game's state, and tells nobody.
#pragma once

#include "board/GameState.h"

#include <cstdint>

namespace bw {

// A hand in slot order, slot 0 first (the game's slot 1).
struct PlainHand {
    int8_t first[HandLimit] = {};
    int8_t second[HandLimit] = {};
    int count = 0;

    int Total() const;
    bool Shows(int value) const;
    void Add(int a, int b);
    void Remove(int slot); // the slots after it close up, as the game's hands do
};

// One placement of a slot on an end: which half of the domino meets the open
// end decides the end's new value. slot -1: nothing fits.
struct Move {
    int slot = -1;
    bool onLeft = true;
    bool firstHalfTouches = true;
};

// The first domino that fits, left before right, first half first: the
// novice's turn after its doubles, and every level's turn after a draw.
Move FirstFitMove(const PlainHand& mine, int left, int right);
// A turn by the passes of a level: the block of the other side's last domino
// and keeping it short (both read its hand), then doubles, then the first fit.
Move PassesMove(const PlainHand& mine, const PlainHand& theirs, int left, int right,
                bool blocksLastDomino, bool keepsPlayerShort);

// A small, fast generator for the play-outs (splitmix64): a play-out draws a
// few dominoes and must cost next to nothing to start.
class PlayoutRandom {
public:
    explicit PlayoutRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in 0..n-1, n >= 1.
    int Below(int n) { return static_cast<int>((Next() >> 33) % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// A round in play with every hand known: the two hands, the dominoes left
// to draw and the open ends.
struct Table {
    PlainHand hands[2];
    int8_t poolFirst[Slots] = {};
    int8_t poolSecond[Slots] = {};
    int poolCount = 0;
    int left = 0;
    int right = 0;
    int toMove = 0; // 0 or 1, an index of hands
};

// Lays hands[toMove]'s move on the line; the turn stays where it is.
void Apply(Table& table, const Move& move);

// Plays the round to its end with Expert's passes for both sides and random
// draws; gives side `side`'s result: its points less the other's (points as
// in a game to a target: going out earns the other side's pips, a blocked
// round earns none), and winBonus more, or less, for the round won or lost.
int PlayOut(Table table, int side, PlayoutRandom& random, int winBonus);

} // namespace bw
